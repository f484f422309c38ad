/*
 * Switches both animation parts together; without an animator, nothing happens.
 */
#include "extras/ShakeButton.h"

void ShakeButton::SetShake(bool on) {
    ui::SelectableAnimator* shaken = animator.get();
    if (shaken == nullptr) {
        return;
    }
    shaken->normalState.move.enabled = on;
    shaken->normalState.scale.enabled = on;
}
