#pragma once

#include "platform/engine/Component.h"

// Spins a pulsar jet about its own tilted axis at (0, angle1, angle2) x rotSpeed degrees per
// second. A frame that finds rot at the threshold reverses the spin instead of turning.
class RotateAxisTilt : public engine::Component {
public:
    static constexpr float kReverseThreshold = 30.0f;

    float rotSpeed = 1.0f;
    float angle1 = -12.0f;
    float angle2 = 4.0f;
    float rot = 0.0f;
    float dir = 1.0f;

    void Update() override;
};
