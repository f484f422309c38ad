#pragma once

#include <chrono>
#include <functional>

namespace engine {

// The date clock. Tests inject a fixed or stepping clock.
class Clock {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    static TimePoint Now();
    static void Set(std::function<TimePoint()> source);
    static void ResetStatics();
};

}  // namespace engine
