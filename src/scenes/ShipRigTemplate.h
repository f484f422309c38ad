#pragma once

#include "flight/CameraLookJoystick.h"
#include "flight/CameraMoveJoystick.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Scene.h"
#include "platform/space/FloatingRigidbody.h"
#include "sector/Scene3Globals.h"

namespace scenes {

// The flyable ship of the sector scene: the ship body ("SpaceShip", first child of the ship
// root, so that the bodies of a system follow it there) carries the ship rig, the scene's ship
// parent, with the move and look joysticks; the loaded ship model hangs under the rig. Both
// joysticks start switched off: flight switches them on and off.
struct ShipRig {
    engine::Ref<space::FloatingRigidbody> body;
    engine::Ref<Orvenna::CameraMoveJoystick> move;
    engine::Ref<Orvenna::CameraLookJoystick> look;

    // Flight starts and ends with both joysticks.
    void SetFlying(bool flying) const;
};
ShipRig BuildShipRig(Scene3Globals& globals, engine::Scene* scene);

}  // namespace scenes
