#pragma once

#include "platform/engine/Component.h"
#include "platform/input/Gestures.h"
#include "platform/maths/Vector3.h"

namespace input {

// Keeps its object at a distance along a direction from its parent (the camera
// behind its pivot). A pinch divides the distance by the pinch scale, the mouse
// wheel scales it by wheelSensitivity per notch, and the current distance eases
// towards the wanted one.
class MaintainDistance : public engine::Component {
public:
    FingerFilter use{true, 2};
    engine::Vector3 direction = engine::Vector3::back();
    float distance = 10.0f;
    bool clamp = true;
    float distanceMin = 1.0f;
    float distanceMax = 100.0f;
    // How fast the current distance follows; 0 or less jumps at once.
    float damping = -1.0f;
    float wheelSensitivity = 0.1f;

    float currentDistance() const { return currentDistance_; }
    // Jumps to the wanted distance at once.
    void SnapToDistance();

    void Start() override;
    void LateUpdate() override;

private:
    void Place();
    float currentDistance_ = 10.0f;
    bool started_ = false;
};

}  // namespace input
