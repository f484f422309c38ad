#pragma once

#include "platform/maths/Vector3d.h"
#include "platform/space/FloatingObject.h"

namespace space {

// A floating object that moves by its velocity every frame (the flyable ship).
class FloatingRigidbody : public FloatingObject {
public:
    engine::Vector3d velocity;
    float mass = 1.0f;
    // Share of the velocity lost per second.
    float drag = 0.0f;

    // A force for this frame, in world axes: velocity changes by force / mass × dt.
    void AddForce(engine::Vector3d force);
    void Update() override;

private:
    engine::Vector3d pendingForce_;
};

}  // namespace space
