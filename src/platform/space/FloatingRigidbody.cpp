#include "platform/space/FloatingRigidbody.h"

#include <cmath>

#include "platform/engine/Time.h"

namespace space {

void FloatingRigidbody::AddForce(engine::Vector3d force) {
    pendingForce_ += force;
}

void FloatingRigidbody::Update() {
    double dt = engine::Time::deltaTime();
    if (mass > 0.0f) {
        velocity += pendingForce_ * (dt / mass);
    }
    pendingForce_ = engine::Vector3d::zero();
    if (drag > 0.0f) {
        velocity *= std::exp(-static_cast<double>(drag) * dt);
    }
    SetPosition(position + velocity * dt);
    ApplyPosition();
}

}  // namespace space
