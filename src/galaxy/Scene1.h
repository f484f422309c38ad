#pragma once

#include "platform/engine/Component.h"

namespace Orvenna::GalaxyScene {

// The galaxy scene's controller: counts the minutes the user spends in the scene outside the
// tutorials, makes an interstitial due at growing thresholds, asks for ads to be loaded just
// before each, and asks for the rating on its first counting frame.
class Scene1 : public engine::Component {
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
    static Statics statics;

    // The current threshold in minutes and the one before; they carry on across scenes.
    static inline int& fibo = statics.fibo;
    static inline int& fiboMinus1 = statics.fiboMinus1;

    // The minute counter.
    void Update() override;
    void GetNextFibonacci();

    static void ResetStatics() { statics = Statics{}; }
};

inline Scene1::Statics Scene1::statics;

}  // namespace Orvenna::GalaxyScene
