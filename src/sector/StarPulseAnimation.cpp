/*
 * Update moves both prominence radii by one shared progress value and swaps the ends of both
 * ranges when a sweep is over, so the same formula then runs backwards.
 */
#include "sector/StarPulseAnimation.h"

#include <algorithm>
#include <utility>

#include "platform/engine/Time.h"
#include "platform/maths/Random.h"

void StarPulseAnimation::Update() {
    space::Prominence* first = Prominence1.get();
    space::Prominence* second = Prominence2.get();
    if (first == nullptr || second == nullptr) {
        return;
    }
    if (pr1Rmin == pr1Rmax && pr2Rmin == pr2Rmax) {
        return;
    }
    // t counts sweeps, not seconds: with a duration of 2, a frame of 0.1 s adds 0.05.
    t += engine::Time::deltaTime() / duration;
    float progress = std::clamp(t, 0.0f, 1.0f);
    first->radiusMax = pr1Rmin + progress * (pr1Rmax - pr1Rmin);
    second->radiusMax = pr2Rmin + progress * (pr2Rmax - pr2Rmin);
    if (first->radiusMax != pr1Rmax && first->radiusMax != pr1Rmin) {
        return;
    }
    t = 0.0f;
    std::swap(pr1Rmin, pr1Rmax);
    std::swap(pr2Rmin, pr2Rmax);
    if (erratic) {
        duration = engine::Random::Range(kErraticMin, kErraticMax);
    }
}
