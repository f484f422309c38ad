#pragma once

#include <functional>

namespace engine {

// The frame loop. Each Step: advance the clocks, run the before-update hooks
// (web transfers, asset loads), Start, the fixed steps the frame's time asks for
// (FixedUpdate, then the fixed-step hooks: physics), Update, resume routines, LateUpdate,
// end-of-frame routines, destroy what was marked, finish scene loads and
// unloads, then the end-of-frame hooks (the save file).
class Loop {
public:
    enum class Stage { BeforeUpdate, FixedStep, EndOfFrame };

    // Tests step a fixed time per frame; the app steps real time.
    static void UseFixedStep(double seconds);
    static void UseRealTime();
    static bool IsFixedStep();

    static void Step();
    static void Run(int frames);
    // Steps until the condition holds or maxFrames have run; returns the condition.
    static bool RunUntil(const std::function<bool()>& condition, int maxFrames);

    static int AddHook(Stage stage, std::function<void()> hook);
    static void RemoveHook(int id);
    static void ResetStatics();
};

}  // namespace engine
