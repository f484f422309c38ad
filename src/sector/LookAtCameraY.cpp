/*
 * Measures how far the heading is off on each update and turns by just that angle, so the tilt of
 * the up axis is left as it was.
 */
#include "sector/LookAtCameraY.h"

#include "platform/engine/Transform.h"
#include "platform/maths/Vector3.h"
#include "platform/space/Camera.h"

namespace {

// Below this a direction has no heading to turn to.
constexpr float kTinySqr = 1e-12f;

}  // namespace

void LookAtCameraY::Update() {
    space::Camera* camera = space::Camera::main();
    if (camera == nullptr) {
        return;
    }
    engine::Transform* own = transform();
    engine::Vector3 up = own->up();
    engine::Vector3 away =
        engine::Vector3::ProjectOnPlane(own->position() - camera->transform()->position(), up);
    engine::Vector3 facing = engine::Vector3::ProjectOnPlane(own->forward(), up);
    // With the camera straight above or below along the up axis, flattening leaves almost nothing
    // to measure an angle from.
    if (away.sqrMagnitude() < kTinySqr || facing.sqrMagnitude() < kTinySqr) {
        return;
    }
    float turn = engine::Vector3::SignedAngle(facing, away, up);
    own->Rotate(up, turn, engine::Space::World);
}
