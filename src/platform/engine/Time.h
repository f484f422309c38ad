#pragma once

namespace engine {

// Frame timing. In tests the loop advances it by a fixed step; in the app by the
// real time between frames.
class Time {
public:
    static float deltaTime() { return deltaTime_; }
    static float unscaledDeltaTime() { return unscaledDeltaTime_; }
    static float time() { return static_cast<float>(time_); }
    static double timeAsDouble() { return time_; }
    static float unscaledTime() { return static_cast<float>(unscaledTime_); }
    static float realtimeSinceStartup() { return static_cast<float>(realtime_); }
    static double realtimeSinceStartupAsDouble() { return realtime_; }
    static int frameCount() { return frameCount_; }
    static float timeScale() { return timeScale_; }
    static void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
    // Longest frame the scaled clock accepts, like the engine's own cap.
    static constexpr float maximumDeltaTime = 0.3333333f;

    // Moves the clocks on by one frame of `unscaledSeconds`.
    static void Advance(double unscaledSeconds);
    static void ResetStatics();

private:
    static inline float deltaTime_ = 0;
    static inline float unscaledDeltaTime_ = 0;
    static inline double time_ = 0;
    static inline double unscaledTime_ = 0;
    static inline double realtime_ = 0;
    static inline int frameCount_ = 0;
    static inline float timeScale_ = 1;
};

}  // namespace engine
