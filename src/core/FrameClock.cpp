/*
 * Gives the frame limiter a time that advances between engine frames and a blocking sleep, both
 * replaceable through Set; replacements and the live clock's anchor share one static state.
 */
#include "core/FrameClock.h"

#include <chrono>
#include <thread>
#include <utility>

#include "platform/engine/Time.h"

namespace {

using Steady = std::chrono::steady_clock;

struct State {
    FrameClock::NowSource now;
    FrameClock::SleepAction sleep;
    // The engine's real time of the current frame and when this clock first saw it.
    double frameStart = -1;
    Steady::time_point frameSeenAt;
};

State& S() {
    static State state;
    return state;
}

double LiveNow() {
    const double frameStart = engine::Time::realtimeSinceStartupAsDouble();
    const Steady::time_point now = Steady::now();
    // A changed engine time sets a new anchor. If frame start 10.0 is first seen at steady time
    // 500.0, a call at 500.004 returns 10.004.
    if (frameStart != S().frameStart) {
        S().frameStart = frameStart;
        S().frameSeenAt = now;
    }
    return frameStart + std::chrono::duration<double>(now - S().frameSeenAt).count();
}

}  // namespace

double FrameClock::Now() {
    return S().now ? S().now() : LiveNow();
}

void FrameClock::Sleep(int milliseconds) {
    if (S().sleep) {
        S().sleep(milliseconds);
        return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

void FrameClock::Set(NowSource now, SleepAction sleep) {
    S().now = std::move(now);
    S().sleep = std::move(sleep);
}

void FrameClock::ResetStatics() {
    // Drops the replacements and the anchor together.
    S() = State{};
}
