/*
 * A timer starts rounds of coroutines, one per ring, and each waits out its own delay before
 * hiding and showing its child.
 */
#include "sector/MagnetarPulse.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/maths/Random.h"

void MagnetarPulse::Start() {
    StartPulse();
}

void MagnetarPulse::Update() {
    elapsedTime += engine::Time::deltaTime();
    if (elapsedTime < repeatTime) {
        return;
    }
    // Subtracting keeps the overshoot, so rounds do not drift: at 4.1 s with a repeatTime of 4,
    // 0.1 s already counts towards the next.
    elapsedTime -= repeatTime;
    StartPulse();
}

void MagnetarPulse::StartPulse() {
    for (int index = 0; index < kRingCount; ++index) {
        StartCoroutine(HideAndShow(index));
    }
}

engine::Routine MagnetarPulse::HideAndShow(int index) {
    co_await engine::WaitForSeconds{index * kRingDelay};
    // A template with fewer rings simply has nothing to flicker at that index.
    if (index >= transform()->childCount()) {
        co_return;
    }
    engine::Ref<engine::GameObject> ring = transform()->GetChild(index)->gameObject();
    ring->SetActive(false);
    co_await engine::WaitForSeconds{engine::Random::Range(kDarkMin, kDarkMax)};
    // The ring can be destroyed during the wait, so the reference is tested again.
    if (ring) {
        ring->SetActive(true);
    }
}
