#pragma once

namespace engine {

// Frame timing. In tests the loop advances it by a fixed step; in the app by the
// real time between frames.
class Time {
public:
    // Inside a fixed step the frame time is the fixed step, as physics code expects.
    static float deltaTime() {
        return state_.inFixedTimeStep ? state_.fixedDeltaTime : state_.deltaTime;
    }
    static float unscaledDeltaTime() { return state_.unscaledDeltaTime; }
    static float time() { return static_cast<float>(state_.time); }
    static double timeAsDouble() { return state_.time; }
    static float unscaledTime() { return static_cast<float>(state_.unscaledTime); }
    static float realtimeSinceStartup() { return static_cast<float>(state_.realtime); }
    static double realtimeSinceStartupAsDouble() { return state_.realtime; }
    static int frameCount() { return state_.frameCount; }
    static float timeScale() { return state_.timeScale; }
    static void SetTimeScale(float scale) { state_.timeScale = scale < 0 ? 0 : scale; }
    // Longest frame the scaled clock accepts, like the engine's own cap. It also caps
    // the fixed steps of one frame: a long frame runs at most this much physics time.
    static constexpr float maximumDeltaTime = 0.3333333f;

    // The physics step, in scaled seconds.
    static float fixedDeltaTime() { return state_.fixedDeltaTime; }
    // Refuses (and logs) a step that is not finite or shorter than the shortest the
    // engine accepts; a step of a millionth of a second would stall every frame.
    static bool SetFixedDeltaTime(float seconds);
    static constexpr float minimumFixedDeltaTime = 0.0001f;
    // Scaled time the fixed steps have reached: the end of the current (or last) one.
    static float fixedTime() { return static_cast<float>(state_.fixedTime); }
    static double fixedTimeAsDouble() { return state_.fixedTime; }
    static bool inFixedTimeStep() { return state_.inFixedTimeStep; }

    // Moves the clocks on by one frame of `unscaledSeconds`.
    static void Advance(double unscaledSeconds);
    // The frame loop's side of the fixed step: takes one step due this frame (false
    // when none is left), marking the clocks as inside it until EndFixedStep.
    static bool BeginFixedStep();
    static void EndFixedStep();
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
        float fixedDeltaTime = 0.02f;
        double fixedTime = 0;
        bool inFixedTimeStep = false;
    };
    static State state_;
};

}  // namespace engine
