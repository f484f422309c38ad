#pragma once

#include "platform/engine/Component.h"
#include "platform/input/InputAxis.h"
#include "platform/maths/Quaternion.h"

namespace input {

// Turns its object by a pitch and a yaw in degrees, moved by two input axes (drag
// to look); the rotation eases to them with damping.
class PitchYaw : public engine::Component {
public:
    float pitch = 0.0f;
    float yaw = 0.0f;
    InputAxis pitchAxis{1, false, FingerGesture::VerticalDrag, -0.1f};
    InputAxis yawAxis{1, false, FingerGesture::HorizontalDrag, 0.1f};
    bool pitchClamp = true;
    float pitchMin = -90.0f;
    float pitchMax = 90.0f;
    // 0 or less jumps at once.
    float damping = -1.0f;
    engine::Quaternion defaultRotation = engine::Quaternion::identity();

    engine::Quaternion TargetRotation() const;
    void ResetRotation();
    void Update() override;

private:
    float currentPitch_ = 0.0f;
    float currentYaw_ = 0.0f;
};

// Turns a pitch-yaw component by itself once no finger has been down for delay
// seconds, speeding up to speed degrees per second at acceleration per second.
class PitchYawAutoRotate : public engine::Component {
public:
    float delay = 5.0f;
    float speed = 5.0f;
    float acceleration = 1.0f;

    float currentSpeed() const { return currentSpeed_; }
    void Update() override;

private:
    float idle_ = 0.0f;
    float currentSpeed_ = 0.0f;
};

}  // namespace input
