/*
 * Turns the object each frame by its angular velocity times the frame time, except while a finger
 * is down, which two touch listeners held from enable to disable record in isFingerDown.
 */
#include "sector/CustomRotate.h"

#include "platform/engine/Time.h"
#include "platform/input/Touch.h"

// The listener ids stay 0 in the copy: they belong to the source, and the copy's Unsubscribe would
// otherwise remove the source's listeners.
CustomRotate::CustomRotate(const CustomRotate& other)
    : engine::Component(other),
      angularVelocity(other.angularVelocity),
      relativeTo(other.relativeTo),
      isFingerDown(other.isFingerDown) {}

void CustomRotate::OnEnable() {
    Unsubscribe();
    fingerDownListener_ = input::Touch::OnFingerDown.AddListener(
        [this](const input::Finger&) { isFingerDown = true; });
    fingerUpListener_ = input::Touch::OnFingerUp.AddListener(
        [this](const input::Finger&) { isFingerDown = false; });
}

void CustomRotate::OnDisable() {
    Unsubscribe();
}

void CustomRotate::OnDestroy() {
    Unsubscribe();
}

void CustomRotate::Unsubscribe() {
    if (fingerDownListener_ != 0) {
        input::Touch::OnFingerDown.RemoveListener(fingerDownListener_);
        // 0 marks no subscription, so a repeated call does nothing.
        fingerDownListener_ = 0;
    }
    if (fingerUpListener_ != 0) {
        input::Touch::OnFingerUp.RemoveListener(fingerUpListener_);
        fingerUpListener_ = 0;
    }
}

void CustomRotate::Update() {
    if (isFingerDown) {
        return;
    }
    transform()->Rotate(angularVelocity * engine::Time::deltaTime(), relativeTo);
}
