#pragma once

#include <functional>

// The real-time clock and the sleep of the frame limiter. The clock keeps moving inside a
// frame, so a limiter that spins on it always reaches its target; tests replace both.
class FrameClock {
public:
    using NowSource = std::function<double()>;
    using SleepAction = std::function<void(int milliseconds)>;

    // Real seconds since the app started: the engine's real time at the start of this
    // frame plus the time that has passed since then.
    static double Now();
    // Blocks the main thread.
    static void Sleep(int milliseconds);

    static void Set(NowSource now, SleepAction sleep);
    static void ResetStatics();
};
