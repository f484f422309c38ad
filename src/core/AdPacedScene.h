#pragma once

#include "core/AdPacing.h"
#include "platform/engine/Component.h"
#include "platform/engine/Time.h"

namespace adpacing {

// A 3D scene's controller that runs the ad minute counter every frame. The counting fields
// are its own; the thresholds are static per scene type (TScene), so that each scene carries
// its own across loads.
template <class TScene>
class PacedScene : public engine::Component {
public:
    // Counted minutes since the last due time, in this scene instance.
    float time = 0.0f;
    // The rating request of this instance is done.
    bool sendOnce = false;
    // The next advance keeps the current threshold.
    bool doubleFibo = true;

    // Every static field with its default, so that a reset is one assignment.
    struct Statics {
        int fibo = 2;
        int fiboMinus1 = 1;
    };
    static inline Statics statics;

    // The current threshold in minutes and the one before.
    static inline int& fibo = statics.fibo;
    static inline int& fiboMinus1 = statics.fiboMinus1;

    // The minute counter.
    void Update() override { CountFrame(Fields(), engine::Time::deltaTime()); }
    void GetNextFibonacci() { NextThreshold(Fields()); }

    static void ResetStatics() { statics = Statics{}; }

private:
    Counter Fields() { return {time, sendOnce, doubleFibo, fibo, fiboMinus1}; }
};

}  // namespace adpacing
