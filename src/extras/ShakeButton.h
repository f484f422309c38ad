#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/SelectableAnimator.h"

// Switches the shake of a button that asks for attention: the move and scale parts of its
// resting animation.
class ShakeButton : public engine::Component {
public:
    engine::Ref<ui::SelectableAnimator> animator;

    void EnableAnimation() { SetShake(true); }
    void DisableAnimation() { SetShake(false); }

private:
    void SetShake(bool on);
};
