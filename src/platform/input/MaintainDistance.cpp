/*
 * Pinch and wheel change the wanted distance, which is then clamped; the current distance follows
 * it and sets the local position. The clamp comes before the easing so that the current distance
 * never chases a value out of range.
 */
#include "platform/input/MaintainDistance.h"

#include <cmath>

#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace input {

void MaintainDistance::Start() {
    // A repeated Start must not cut short an easing under way.
    if (!started_) {
        SnapToDistance();
        started_ = true;
    }
}

void MaintainDistance::SnapToDistance() {
    currentDistance_ = distance;
    Place();
}

void MaintainDistance::LateUpdate() {
    std::vector<Finger> fingers = use.GetFingers();
    if (fingers.size() >= 2) {
        float scale = Touch::GetPinchScale(fingers);
        if (scale > 0.0f) {
            distance /= scale;
        }
    }
    float wheel = Touch::MouseWheel();
    if (wheel != 0.0f) {
        // At the default sensitivity a wheel value of 1 takes 10 to 9, and -1 takes it to 11.
        distance *= 1.0f - wheel * wheelSensitivity;
    }
    if (clamp) {
        distance = engine::Mathf::Clamp(distance, distanceMin, distanceMax);
    }
    // The exponential makes easing independent of frame rate: damping 5 covers about 39% of the
    // gap in 0.1 seconds, whether in one step or two.
    float factor = damping > 0.0f ? 1.0f - std::exp(-damping * engine::Time::deltaTime()) : 1.0f;
    currentDistance_ += (distance - currentDistance_) * factor;
    Place();
}

void MaintainDistance::Place() {
    if (transform() != nullptr) {
        transform()->localPosition = direction.normalized() * currentDistance_;
    }
}

}  // namespace input
