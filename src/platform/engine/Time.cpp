#include "platform/engine/Time.h"

#include <algorithm>

namespace engine {

void Time::Advance(double unscaledSeconds) {
    double step = std::max(0.0, unscaledSeconds);
    unscaledDeltaTime_ = static_cast<float>(step);
    double capped = std::min(step, static_cast<double>(maximumDeltaTime));
    deltaTime_ = static_cast<float>(capped * timeScale_);
    time_ += capped * timeScale_;
    unscaledTime_ += step;
    realtime_ += step;
    ++frameCount_;
}

void Time::ResetStatics() {
    deltaTime_ = 0;
    unscaledDeltaTime_ = 0;
    time_ = 0;
    unscaledTime_ = 0;
    realtime_ = 0;
    frameCount_ = 0;
    timeScale_ = 1;
}

}  // namespace engine
