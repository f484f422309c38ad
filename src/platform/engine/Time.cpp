#include "platform/engine/Time.h"

#include <algorithm>

namespace engine {

Time::State Time::state_;

void Time::Advance(double unscaledSeconds) {
    double step = std::max(0.0, unscaledSeconds);
    state_.unscaledDeltaTime = static_cast<float>(step);
    double capped = std::min(step, static_cast<double>(maximumDeltaTime));
    state_.deltaTime = static_cast<float>(capped * state_.timeScale);
    state_.time += capped * state_.timeScale;
    state_.unscaledTime += step;
    state_.realtime += step;
    ++state_.frameCount;
}

void Time::ResetStatics() {
    state_ = {};
}

}  // namespace engine
