#pragma once

#include "platform/engine/Scene.h"
#include "sector/Scene3Globals.h"

namespace scenes {

// The sector scene's globals object and the scene data it points at: the canvas "MasterCanvas"
// with the scene's buttons, joystick tooltips and captions, sliders and labels; the backdrop
// "Background" (its child 0 the star backdrop); the roots "Scene3", "RocketShip" (with the ship
// parent) and "SpaceShipCamera"; the label templates. Joystick widgets are not built here.
Scene3Globals* BuildSectorGlobals(engine::Scene& scene);

}  // namespace scenes
