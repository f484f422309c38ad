/*
 * Switches the animator off at Start and on again from a coroutine after the random wait.
 */
#include "extras/RandomEnableAnimator.h"

#include "platform/maths/Random.h"

void RandomEnableAnimator::Start() {
    am = GetComponent<engine::Animator>();
    engine::Animator* animator = am.get();
    if (animator == nullptr) {
        return;
    }
    animator->SetEnabled(false);
    StartCoroutine(Show(engine::Random::Range(kMinDelay, kMaxDelay)));
}

engine::Routine RandomEnableAnimator::Show(float delay) {
    co_await engine::WaitForSeconds{delay};
    // The animator may be gone once the wait is over.
    if (engine::Animator* animator = am.get()) {
        animator->SetEnabled(true);
    }
}
