/*
 * Reads the system clock unless a source function is set; an empty function, as ResetStatics
 * leaves, brings the system clock back.
 */
#include "platform/engine/Clock.h"

namespace engine {
namespace {

std::function<Clock::TimePoint()>& Source() {
    static std::function<Clock::TimePoint()> source;
    return source;
}

}  // namespace

Clock::TimePoint Clock::Now() {
    return Source() ? Source()() : std::chrono::system_clock::now();
}

void Clock::Set(std::function<TimePoint()> source) {
    Source() = std::move(source);
}

void Clock::ResetStatics() {
    Source() = nullptr;
}

}  // namespace engine
