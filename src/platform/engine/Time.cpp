#include "platform/engine/Time.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/engine/Log.h"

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

bool Time::SetFixedDeltaTime(float seconds) {
    if (!std::isfinite(seconds) || seconds < minimumFixedDeltaTime) {
        Log::Line("Fixed time step refused: " + std::to_string(seconds) + " s (at least " +
                  std::to_string(minimumFixedDeltaTime) + " s)");
        return false;
    }
    state_.fixedDeltaTime = seconds;
    return true;
}

bool Time::BeginFixedStep() {
    // Fixed time trails the frame's time by less than one step. The tolerance keeps a
    // frame of exactly one step from missing it by a rounding error.
    double step = state_.fixedDeltaTime;
    if (state_.fixedTime + step > state_.time + step * 1e-6) {
        return false;
    }
    state_.fixedTime += step;
    state_.inFixedTimeStep = true;
    return true;
}

void Time::EndFixedStep() {
    state_.inFixedTimeStep = false;
}

void Time::ResetStatics() {
    state_ = {};
}

}  // namespace engine
