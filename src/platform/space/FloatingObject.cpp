/*
 * Keeps transforms in step with floating positions, and reads a position back from a transform on
 * request, both through the first floating camera or plain metres without one.
 */
#include "platform/space/FloatingObject.h"

#include "platform/engine/Transform.h"
#include "platform/space/FloatingCamera.h"

namespace space {

void FloatingObject::ApplyPosition() {
    engine::Transform* own = transform();
    if (own == nullptr) {
        return;
    }
    FloatingCamera* camera = FloatingCamera::First();
    engine::Vector3d world = camera ? camera->CalculatePosition(position) : position.ToMeters();
    // Narrowing to float comes last, after the camera's snapped point is subtracted in double;
    // narrowing first would lose small differences between large positions.
    own->SetPosition(world.ToVector3());
}

void FloatingObject::DerivePosition() {
    if (transform() == nullptr) {
        return;
    }
    position = FloatingCamera::PositionOf(transform()->position());
}

void FloatingObject::ApplyAll() {
    // Every frame: walked in place, since placing an object neither adds nor removes one.
    registry_.ForEach([](FloatingObject* object) { object->ApplyPosition(); });
}

void FloatingObject::OnEnable() {
    registry_.Add(this);
    ApplyPosition();
}

void FloatingObject::OnDisable() {
    registry_.Remove(this);
}

}  // namespace space
