#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"

// Flickers a magnetar's pulse rings (its first eight children): every repeatTime seconds each
// ring goes dark in turn, half a second after the one before, and lights up again a moment later.
class MagnetarPulse : public engine::Component {
public:
    static constexpr int kRingCount = 8;
    static constexpr float kRingDelay = 0.5f;
    static constexpr float kDarkMin = 0.25f;
    static constexpr float kDarkMax = 0.6f;

    float elapsedTime = 0.0f;
    float repeatTime = 4.0f;

    void Start() override;
    void Update() override;

private:
    void StartPulse();
    engine::Routine HideAndShow(int index);
};
