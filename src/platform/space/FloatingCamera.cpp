#include "platform/space/FloatingCamera.h"

#include "platform/engine/Transform.h"
#include "platform/space/FloatingObject.h"

namespace space {

using engine::Vector3d;

Vector3d FloatingCamera::CalculatePosition(const FloatingPosition& floating) const {
    return FloatingPosition::Vector(snappedPoint, floating);
}

FloatingPosition FloatingCamera::CalculatePosition(engine::Vector3 world) const {
    return snappedPoint + Vector3d(world);
}

FloatingPosition FloatingCamera::GetPosition() const {
    if (transform() == nullptr) {
        return snappedPoint;
    }
    return CalculatePosition(transform()->position());
}

void FloatingCamera::SetPosition(const FloatingPosition& value) {
    if (engine::Transform* own = transform()) {
        // The camera may hang under a parent; only its world position is reset.
        own->SetPosition(engine::Vector3::zero());
        snappedPoint = value - Vector3d(own->position());
    } else {
        snappedPoint = value;
    }
    FloatingObject::ApplyAll();
}

void FloatingCamera::SetSnappedPoint(const FloatingPosition& value) {
    snappedPoint = value;
    FloatingObject::ApplyAll();
}

FloatingPosition FloatingCamera::PositionOf(engine::Vector3 world) {
    FloatingCamera* camera = First();
    return camera ? camera->CalculatePosition(world) : FloatingPosition(Vector3d(world));
}

void FloatingCamera::LateUpdate() {
    engine::Transform* own = transform();
    if (own == nullptr || snapDistance <= 0.0) {
        return;
    }
    Vector3d world(own->position());
    if (world.magnitude() <= snapDistance) {
        return;
    }
    // Shift render space so the camera is back at the origin; the objects under
    // the camera's rig move with it.
    snappedPoint += world;
    FloatingObject::ApplyAll();
    // A camera outside any floating rig did not move with the objects.
    if (Vector3d(own->position()).magnitude() > snapDistance) {
        own->SetPosition(engine::Vector3::zero());
    }
}

}  // namespace space
