#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/maths/Quaternion.h"
#include "platform/maths/Vector3d.h"

namespace space {

class FloatingPoint;

// Keeps this object's floating point at a place relative to a target point: the
// ship camera behind the ship, the ship beside a moon.
class FloatingFollow : public engine::Component {
public:
    engine::Ref<FloatingPoint> target;
    // How fast the gap closes; 0 or less jumps there at once.
    float damping = 10.0f;
    // Offset from the target, in the target's rotation.
    engine::Vector3d localPosition;
    engine::Quaternion localRotation = engine::Quaternion::identity();
    bool followRotation = true;

    // Moves by one frame of deltaTime towards the followed place.
    void Follow(float deltaTime);
    void LateUpdate() override;
};

}  // namespace space
