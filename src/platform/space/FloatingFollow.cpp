/*
 * Each LateUpdate eases this object's point, and if asked its rotation, towards a place fixed in
 * the target's rotated frame.
 */
#include "platform/space/FloatingFollow.h"

#include <cmath>

#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/space/FloatingPoint.h"

namespace space {

void FloatingFollow::Follow(float deltaTime) {
    FloatingPoint* followed = target.get();
    FloatingPoint* own = GetComponent<FloatingPoint>();
    if (followed == nullptr || own == nullptr) {
        return;
    }
    engine::Quaternion rotation = followed->transform()->rotation();
    FloatingPosition goal = followed->position + rotation * localPosition;
    // For a still goal, the exponential closes the same share of the gap over a given time at any
    // frame rate: damping 10 over 0.1 s gives 1 - e^-1, about 63%.
    double factor = damping > 0.0f ? 1.0 - std::exp(-damping * deltaTime) : 1.0;
    own->SetPosition(FloatingPosition::Lerp(own->position, goal, factor));
    own->ApplyPosition();
    if (followRotation) {
        transform()->SetRotation(engine::Quaternion::Slerp(
            transform()->rotation(), rotation * localRotation, static_cast<float>(factor)));
    }
}

void FloatingFollow::LateUpdate() {
    Follow(engine::Time::deltaTime());
}

}  // namespace space
