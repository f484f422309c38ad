/*
 * Turns finger events into presses and taps on 3D objects by casting a ray from the main camera.
 * While enabled, a trigger hears of fingers going down and up anywhere; a down that hits it stores
 * the finger's index, and the up with that index taps if the ray still finds this trigger.
 */
#include "platform/input/TouchTrigger.h"

#include <algorithm>

#include "platform/input/Touch.h"
#include "platform/maths/Vector3.h"
#include "platform/space/Camera.h"
#include "platform/space/Collider.h"

namespace input {

TouchTrigger* TouchTrigger::TouchedAt(engine::Vector2 screenPoint, int layerMask) {
    const space::Camera* camera = space::Camera::main();
    if (camera == nullptr) {
        return nullptr;
    }
    const engine::Ray ray =
        camera->ScreenPointToRay(engine::Vector3(screenPoint.x, screenPoint.y, 0));
    space::RaycastHit hit;
    if (!space::Physics::Raycast(ray, hit, camera->farClipPlane, layerMask) ||
        hit.collider == nullptr) {
        return nullptr;
    }
    // Only the first collider counts, so one with no trigger on it or above it gives null even
    // when a trigger lies behind it.
    return hit.collider->GetComponentInParent<TouchTrigger>();
}

bool TouchTrigger::Touches(engine::Vector2 screenPoint) const {
    return isActiveAndEnabled() && TouchedAt(screenPoint, layerMask) == this;
}

void TouchTrigger::OnEnable() {
    pressed_.clear();
    downListener_ =
        Touch::OnFingerDown.AddListener([this](const Finger& finger) { FingerDown(finger); });
    upListener_ = Touch::OnFingerUp.AddListener([this](const Finger& finger) { FingerUp(finger); });
}

void TouchTrigger::OnDisable() {
    Touch::OnFingerDown.RemoveListener(downListener_);
    Touch::OnFingerUp.RemoveListener(upListener_);
    downListener_ = 0;
    upListener_ = 0;
    // A finger held when the object went away taps nothing when it lifts.
    pressed_.clear();
}

void TouchTrigger::FingerDown(const Finger& finger) {
    if (finger.startedOverGui || !Touches(finger.screenPosition)) {
        return;
    }
    pressed_.push_back(finger.index);
    onFingerDown.Invoke(*this);
}

void TouchTrigger::FingerUp(const Finger& finger) {
    const auto held = std::find(pressed_.begin(), pressed_.end(), finger.index);
    if (held == pressed_.end()) {
        return;
    }
    // Removed before the second hit test, so a finger that slid off and lifted elsewhere leaves no
    // entry behind.
    pressed_.erase(held);
    if (Touches(finger.screenPosition)) {
        onTap.Invoke(*this);
    }
}

}  // namespace input
