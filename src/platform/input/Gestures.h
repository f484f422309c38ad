#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Transform.h"
#include "platform/input/Event.h"
#include "platform/input/Touch.h"
#include "platform/maths/Vector2.h"
#include "platform/maths/Vector3.h"

namespace input {

// Which fingers a gesture listens to: all fingers down, optionally not those that
// started over the UI, and exactly requiredFingerCount of them when above 0.
struct FingerFilter {
    bool ignoreStartedOverGui = true;
    int requiredFingerCount = 0;

    std::vector<Finger> GetFingers() const {
        return Touch::GetFingers(ignoreStartedOverGui, requiredFingerCount);
    }
};

// Reports what the fingers did this frame: the drag of their centre, the pinch
// scale and the twist. Gestures elsewhere bind to its events.
class MultiUpdate : public engine::Component {
public:
    FingerFilter use{true, 0};
    float multiplier = 1.0f;
    Event<engine::Vector2> onDelta;
    Event<float> onPinch;
    Event<float> onTwist;

    void Update() override;
};

// Raises the pinch scale of each frame with two or more fingers; above 1 when the
// fingers spread. Sensitivity bends the scale: 1 leaves it, 0 flattens it to 1.
class PinchScale : public engine::Component {
public:
    FingerFilter use{true, 0};
    float sensitivity = 1.0f;
    Event<float> onPinch;

    // The scale of this frame, or 1 when the gesture is not in use.
    float GetScale() const;
    void Update() override;
};

// Turns its object about an axis by the fingers' twist.
class TwistRotate : public engine::Component {
public:
    FingerFilter use{true, 2};
    engine::Vector3 axis = engine::Vector3::forward();
    engine::Space space = engine::Space::Self;
    float multiplier = 1.0f;

    void Update() override;
};

// Turns its object by a finger drag: horizontal movement about axisX, vertical
// about axisY, in degrees per pixel times the multiplier.
class ManualRotate : public engine::Component {
public:
    FingerFilter use{true, 1};
    engine::Vector3 axisX = engine::Vector3::down();
    engine::Vector3 axisY = engine::Vector3::right();
    engine::Space space = engine::Space::World;
    float multiplier = 0.1f;

    void Update() override;
};

}  // namespace input
