#pragma once

namespace engine {

// Frame timing. In tests the loop advances it by a fixed step; in the app by the
// real time between frames.
class Time {
public:
    static float deltaTime() { return state_.deltaTime; }
    static float unscaledDeltaTime() { return state_.unscaledDeltaTime; }
    static float time() { return static_cast<float>(state_.time); }
    static double timeAsDouble() { return state_.time; }
    static float unscaledTime() { return static_cast<float>(state_.unscaledTime); }
    static float realtimeSinceStartup() { return static_cast<float>(state_.realtime); }
    static double realtimeSinceStartupAsDouble() { return state_.realtime; }
    static int frameCount() { return state_.frameCount; }
    static float timeScale() { return state_.timeScale; }
    static void SetTimeScale(float scale) { state_.timeScale = scale < 0 ? 0 : scale; }
    // Longest frame the scaled clock accepts, like the engine's own cap.
    static constexpr float maximumDeltaTime = 0.3333333f;

    // Moves the clocks on by one frame of `unscaledSeconds`.
    static void Advance(double unscaledSeconds);
    static void ResetStatics();

private:
    // The clocks at start-up; a reset restores these.
    struct State {
        float deltaTime = 0;
        float unscaledDeltaTime = 0;
        double time = 0;
        double unscaledTime = 0;
        double realtime = 0;
        int frameCount = 0;
        float timeScale = 1;
    };
    static State state_;
};

}  // namespace engine
