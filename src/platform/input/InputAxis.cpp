/*
 * Sums a finger gesture and held keys into one signed number per frame. Drags and twists are
 * already amounts for this frame, while pulls and keys act as rates and are therefore multiplied
 * by the frame time.
 */
#include "platform/input/InputAxis.h"

namespace input {

namespace {

float FingerValue(const InputAxis& axis, float deltaTime) {
    // A count above 0 must match exactly, so a second finger silences a one-finger axis.
    std::vector<Finger> fingers = Touch::GetFingers(true, axis.fingersCount);
    if (fingers.empty()) {
        return 0.0f;
    }
    engine::Vector2 delta = Touch::GetScreenDelta(fingers);
    engine::Vector2 pull;
    // The mean offset from the starting points. A finger resting 200 pixels right of its start
    // gives 4 per frame at 0.02 seconds, for as long as it stays there.
    for (const Finger& finger : fingers) {
        pull += finger.screenPosition - finger.startScreenPosition;
    }
    pull /= static_cast<float>(fingers.size());
    float value = 0.0f;
    switch (axis.fingersGesture) {
        case FingerGesture::HorizontalDrag:
            value = delta.x;
            break;
        case FingerGesture::VerticalDrag:
            value = delta.y;
            break;
        case FingerGesture::Twist:
            value = Touch::GetTwistDegrees(fingers);
            break;
        case FingerGesture::HorizontalPull:
            value = pull.x * deltaTime;
            break;
        case FingerGesture::VerticalPull:
            value = pull.y * deltaTime;
            break;
    }
    value *= axis.fingersSensitivity;
    return axis.fingersInvert ? -value : value;
}

bool Held(KeyCode key) {
    return key != KeyCode::None && Touch::IsKeyHeld(key);
}

}  // namespace

float InputAxis::GetValue(float deltaTime) const {
    float value = FingerValue(*this, deltaTime);
    float keys = 0.0f;
    // Two positive keys count once, and a positive with a negative key cancels out.
    if (Held(keyPositive) || Held(keyPositiveAlt)) {
        keys += 1.0f;
    }
    if (Held(keyNegative) || Held(keyNegativeAlt)) {
        keys -= 1.0f;
    }
    return value + keys * keySensitivity * deltaTime;
}

}  // namespace input
