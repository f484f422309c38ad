/*
 * PitchYaw adds its axes to the wanted angles, clamps the pitch and lets the current angles ease
 * after them into the local rotation. PitchYawAutoRotate only pushes the wanted yaw of a PitchYaw
 * found through GetComponent, so its turning passes through the same damping.
 */
#include "platform/input/PitchYaw.h"

#include <cmath>

#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace input {

// Built from the wanted angles, so it can run ahead of the rotation shown while damping is on.
engine::Quaternion PitchYaw::TargetRotation() const {
    return engine::Quaternion::Euler(pitch, yaw, 0.0f) * defaultRotation;
}

// Clears wanted and current angles together, so no easing follows; the transform changes at the
// next Update.
void PitchYaw::ResetRotation() {
    pitch = 0.0f;
    yaw = 0.0f;
    currentPitch_ = 0.0f;
    currentYaw_ = 0.0f;
}

void PitchYaw::Update() {
    float dt = engine::Time::deltaTime();
    pitch += pitchAxis.GetValue(dt);
    yaw += yawAxis.GetValue(dt);
    if (pitchClamp) {
        pitch = engine::Mathf::Clamp(pitch, pitchMin, pitchMax);
    }
    float factor = damping > 0.0f ? 1.0f - std::exp(-damping * dt) : 1.0f;
    currentPitch_ += (pitch - currentPitch_) * factor;
    currentYaw_ += (yaw - currentYaw_) * factor;
    if (transform() != nullptr) {
        transform()->localRotation =
            engine::Quaternion::Euler(currentPitch_, currentYaw_, 0.0f) * defaultRotation;
    }
}

void PitchYawAutoRotate::Update() {
    float dt = engine::Time::deltaTime();
    // Fingers that started over the UI count here too, and the next turn starts again from rest.
    if (Touch::FingerCount() > 0) {
        idle_ = 0.0f;
        currentSpeed_ = 0.0f;
        return;
    }
    idle_ += dt;
    if (idle_ < delay) {
        return;
    }
    // The sign of acceleration is ignored; speed alone sets the direction. The min and max stop
    // the ramp exactly at speed, which the defaults reach after 5 seconds.
    float step = std::fabs(acceleration) * dt;
    currentSpeed_ = currentSpeed_ < speed ? std::min(currentSpeed_ + step, speed)
                                          : std::max(currentSpeed_ - step, speed);
    if (PitchYaw* target = GetComponent<PitchYaw>()) {
        target->yaw += currentSpeed_ * dt;
    }
}

}  // namespace input
