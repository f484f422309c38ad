/*
 * Each component asks its own filter for fingers in Update and turns their movement since the last
 * frame into events or a rotation. The measuring is done by Touch's static helpers. Nothing is
 * accumulated here, so a frame without matching fingers has no effect.
 */
#include "platform/input/Gestures.h"

#include <cmath>

namespace input {

void MultiUpdate::Update() {
    std::vector<Finger> fingers = use.GetFingers();
    if (fingers.empty()) {
        return;
    }
    onDelta.Invoke(Touch::GetScreenDelta(fingers) * multiplier);
    // The pinch goes out without the multiplier because it is a factor that rests at 1, not an
    // amount that rests at 0.
    if (fingers.size() >= 2) {
        onPinch.Invoke(Touch::GetPinchScale(fingers));
        onTwist.Invoke(Touch::GetTwistDegrees(fingers) * multiplier);
    }
}

float PinchScale::GetScale() const {
    std::vector<Finger> fingers = use.GetFingers();
    if (fingers.size() < 2) {
        return 1.0f;
    }
    // With sensitivity 2 a scale of 1.1 becomes 1.21.
    return std::pow(Touch::GetPinchScale(fingers), sensitivity);
}

void PinchScale::Update() {
    std::vector<Finger> fingers = use.GetFingers();
    if (fingers.size() < 2) {
        return;
    }
    onPinch.Invoke(GetScale());
}

void TwistRotate::Update() {
    std::vector<Finger> fingers = use.GetFingers();
    if (fingers.size() < 2 || transform() == nullptr) {
        return;
    }
    float degrees = Touch::GetTwistDegrees(fingers) * multiplier;
    if (degrees != 0.0f) {
        transform()->Rotate(axis, degrees, space);
    }
}

void ManualRotate::Update() {
    std::vector<Finger> fingers = use.GetFingers();
    if (fingers.empty() || transform() == nullptr) {
        return;
    }
    // At the default multiplier a drag of 50 pixels to the right turns 5 degrees about axisX.
    engine::Vector2 delta = Touch::GetScreenDelta(fingers) * multiplier;
    if (delta.x != 0.0f) {
        transform()->Rotate(axisX, delta.x, space);
    }
    if (delta.y != 0.0f) {
        transform()->Rotate(axisY, delta.y, space);
    }
}

}  // namespace input
