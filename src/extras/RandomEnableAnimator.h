#pragma once

#include "platform/engine/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

// Starts its object's animation after a random delay, so that many copies of one animated
// object do not move in step.
class RandomEnableAnimator : public engine::Component {
public:
    engine::Ref<engine::Animator> am;

    // Seconds the animation waits, drawn uniformly from this range.
    static constexpr float kMinDelay = 1.0f;
    static constexpr float kMaxDelay = 3.5f;

    void Start() override;
    engine::Routine Show(float delay);
};
