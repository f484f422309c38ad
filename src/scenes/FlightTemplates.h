#pragma once

#include "flight/CameraS3.h"
#include "flight/CustomZoomDistance.h"
#include "flight/ShakeShip.h"
#include "flight/WarpPinExtra.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Transform.h"
#include "sector/Scene3Globals.h"

namespace scenes {

// The orbit cameras of a visit: each a pivot turned by a look drag and zoomed by a pinch
// (child 0 the camera; the first one's camera holds the warp field at child 0), and the ship
// model's shake.
struct OrbitCameras {
    input::PitchYaw* look = nullptr;
    CustomZoomDistance* zoom = nullptr;
    CustomZoomDistance* zoom2 = nullptr;
    input::PinchScale* pinch = nullptr;
    input::PinchScale* pinch2 = nullptr;
    engine::GameObject* warpField = nullptr;
    ShakeShip* shake = nullptr;
};
OrbitCameras BuildOrbitCameras(engine::Scene& scene, Scene3Globals& globals);

// The target pin under the scene's canvas, picking with the system camera and warping it: the
// pin (title, icon, badge row, centre, deselect, visit and info buttons), the input-blocking
// overlay, the compact-object backdrop and the buttons of the later steps, and the flyable
// "SpaceShip" that the flight-mode buttons place and put back. It serves
// "General"/"Reset Target NO delay" and "Scene"/"WarpToPlanet".
Orvenna::SectorScene::WarpPinExtra* BuildWarpPin(Scene3Globals& globals, engine::Transform* camera,
                                                 const OrbitCameras& orbit);

}  // namespace scenes
