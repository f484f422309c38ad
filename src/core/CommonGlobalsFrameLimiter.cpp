#include "core/CommonGlobals.h"
#include "core/FrameClock.h"

engine::Routine CommonGlobals::WaitForNextFrame(int value) {
    // A rate of zero or less (a damaged "FPS" value) holds nothing: its target would grow
    // without bound and the spin below would never end.
    if (value <= 0) {
        co_return;
    }
    const float frame = 1.0f / static_cast<float>(value);
    while (true) {
        co_await engine::EndOfFrame{};
        currentFrameTime += frame;
        const double ahead = static_cast<double>(currentFrameTime) - FrameClock::Now() - 0.01;
        if (ahead > 0) {
            const int milliseconds = static_cast<int>(ahead * 1000);
            if (milliseconds > 0) {
                FrameClock::Sleep(milliseconds);
            }
        }
        // Sleep wakes up to 10 ms early; spin for the rest for an accurate frame end.
        while (FrameClock::Now() < static_cast<double>(currentFrameTime)) {
        }
    }
}
