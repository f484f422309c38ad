#pragma once

#include "platform/input/Touch.h"

namespace input {

enum class FingerGesture { HorizontalDrag, VerticalDrag, Twist, HorizontalPull, VerticalPull };

// One input value made of a finger gesture and keys. Drags give the pixels moved
// this frame, pulls the pixels from where the fingers went down times the frame
// time, twists the degrees turned; each times the finger sensitivity. Keys give
// +1 or -1 per second times the key sensitivity.
struct InputAxis {
    int fingersCount = 1;
    bool fingersInvert = false;
    FingerGesture fingersGesture = FingerGesture::HorizontalDrag;
    float fingersSensitivity = 1.0f;
    KeyCode keyNegative = KeyCode::None;
    KeyCode keyPositive = KeyCode::None;
    KeyCode keyNegativeAlt = KeyCode::None;
    KeyCode keyPositiveAlt = KeyCode::None;
    float keySensitivity = 45.0f;

    InputAxis() = default;
    InputAxis(int count, bool invert, FingerGesture gesture, float sensitivity,
              KeyCode negative = KeyCode::None, KeyCode positive = KeyCode::None,
              KeyCode negativeAlt = KeyCode::None, KeyCode positiveAlt = KeyCode::None,
              float keys = 45.0f)
        : fingersCount(count),
          fingersInvert(invert),
          fingersGesture(gesture),
          fingersSensitivity(sensitivity),
          keyNegative(negative),
          keyPositive(positive),
          keyNegativeAlt(negativeAlt),
          keyPositiveAlt(positiveAlt),
          keySensitivity(keys) {}

    // The signed input of this frame.
    float GetValue(float deltaTime) const;
};

}  // namespace input
