#pragma once

#include "flight/CameraLookJoystick.h"
#include "flight/CameraMoveJoystick.h"
#include "flight/DistanceCheck.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Scene.h"
#include "platform/space/FloatingRigidbody.h"
#include "sector/Scene3Globals.h"

namespace scenes {

// The flyable ship of the sector scene: the ship body ("SpaceShip", first child of the ship
// root, so that the bodies of a system follow it there) carries the ship rig, the scene's ship
// parent, with the move and look joysticks and the proximity check beside them; the loaded ship
// model hangs under the rig. All three start switched off: flight switches them on and off.
struct ShipRig {
    engine::Ref<space::FloatingRigidbody> body;
    engine::Ref<Orvenna::CameraMoveJoystick> move;
    engine::Ref<Orvenna::CameraLookJoystick> look;
    engine::Ref<Orvenna::SectorScene::DistanceCheck> proximity;

    // Flight starts and ends with both joysticks and the proximity check.
    void SetFlying(bool flying) const;
};
ShipRig BuildShipRig(Scene3Globals& globals, engine::Scene* scene);

}  // namespace scenes
