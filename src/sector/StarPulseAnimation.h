#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/space/Effects.h"

// Makes a star's two prominences breathe: their outer radii sweep from the minimum to the maximum
// of their ranges over duration seconds, and back on the next sweep (each sweep a new random
// length when erratic).
class StarPulseAnimation : public engine::Component {
public:
    static constexpr float kErraticMin = 0.1f;
    static constexpr float kErraticMax = 5.0f;

    engine::Ref<space::Prominence> Prominence1;
    engine::Ref<space::Prominence> Prominence2;
    float t = 0.0f;
    float pr1Rmin = 1.5f;
    float pr1Rmax = 1.7f;
    float pr2Rmin = 1.2f;
    float pr2Rmax = 1.3f;
    float duration = 2.0f;
    bool erratic = false;

    void Update() override;
};
