#include "platform/engine/Loop.h"

#include <chrono>
#include <cstddef>
#include <deque>
#include <exception>
#include <thread>

#include "platform/engine/Application.h"
#include "platform/engine/Graphics.h"
#include "platform/engine/Lifecycle.h"
#include "platform/engine/Log.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

struct Hook {
    int id;
    Loop::Stage stage;
    std::function<void()> run;
    bool removed = false;
};

// How frames are timed; a reset restores these.
struct Stepping {
    bool fixed = true;
    double step = 1.0 / 60.0;
    Clock::time_point last{};
    bool started = false;
};

struct State {
    Stepping stepping;
    // Hooks are installed once by the platform layers and outlive a reset. A deque, so
    // that a hook added while the hooks run leaves the others where they are.
    std::deque<Hook> hooks;
    int nextId = 1;
    // Hook passes under way; removed hooks are only dropped once none is.
    int hookPasses = 0;
};

State& S() {
    static auto* state = new State();
    return *state;
}

void DropRemovedHooks() {
    if (S().hookPasses == 0) {
        std::erase_if(S().hooks, [](const Hook& hook) { return hook.removed; });
    }
}

// Runs every frame, so it walks the hooks in place instead of copying them: a hook added
// by a hook waits for the next pass, and one removed meanwhile does not run again.
void RunHooks(Loop::Stage stage) {
    struct Pass {
        Pass() { ++S().hookPasses; }
        ~Pass() {
            --S().hookPasses;
            DropRemovedHooks();
        }
    } pass;
    const std::size_t count = S().hooks.size();
    for (std::size_t i = 0; i < count; ++i) {
        Hook& hook = S().hooks[i];
        if (hook.removed || hook.stage != stage) {
            continue;
        }
        try {
            hook.run();
        } catch (const std::exception& error) {
            Log::Line(std::string("Exception in a frame hook: ") + error.what());
        }
    }
}

double RealFrameSeconds() {
    Clock::time_point now = Clock::now();
    if (!S().stepping.started) {
        S().stepping.started = true;
        S().stepping.last = now;
        return 0;
    }
    // Hold the engine's target frame rate when one is set.
    int rate = Application::targetFrameRate;
    if (rate > 0) {
        auto frame =
            std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / rate));
        if (now - S().stepping.last < frame) {
            std::this_thread::sleep_until(S().stepping.last + frame);
            now = Clock::now();
        }
    }
    double seconds = std::chrono::duration<double>(now - S().stepping.last).count();
    S().stepping.last = now;
    return seconds;
}

// As many fixed steps as the frame's scaled time asks for. The frame time is already
// capped, so a long frame runs at most the cap's worth of steps and the loop never
// falls behind for good.
void RunFixedSteps() {
    while (Time::BeginFixedStep()) {
        Lifecycle::RunFixedUpdates();
        RunHooks(Loop::Stage::FixedStep);
        Time::EndFixedStep();
    }
}

}  // namespace

void Loop::UseFixedStep(double seconds) {
    S().stepping.fixed = true;
    S().stepping.step = seconds;
}

void Loop::UseRealTime() {
    S().stepping.fixed = false;
    S().stepping.started = false;
}

bool Loop::IsFixedStep() {
    return S().stepping.fixed;
}

void Loop::Step() {
    Time::Advance(S().stepping.fixed ? S().stepping.step : RealFrameSeconds());
    RunHooks(Stage::BeforeUpdate);
    Lifecycle::RunStarts();
    RunFixedSteps();
    Lifecycle::RunUpdates();
    Routines::Step(Routines::Phase::AfterUpdate);
    Lifecycle::RunLateUpdates();
    {
        // The frame is drawn here; its end-of-frame routines may read the screen back.
        Graphics::FrameDrawnWindow drawn;
        Routines::Step(Routines::Phase::EndOfFrame);
    }
    Lifecycle::ProcessDestroys();
    SceneManager::ProcessPending();
    RunHooks(Stage::EndOfFrame);
}

void Loop::Run(int frames) {
    for (int i = 0; i < frames; ++i) {
        Step();
    }
}

bool Loop::RunUntil(const std::function<bool()>& condition, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (condition()) {
            return true;
        }
        Step();
    }
    return condition();
}

int Loop::AddHook(Stage stage, std::function<void()> hook) {
    int id = S().nextId++;
    S().hooks.push_back({id, stage, std::move(hook)});
    return id;
}

void Loop::RemoveHook(int id) {
    for (Hook& hook : S().hooks) {
        if (hook.id == id) {
            hook.removed = true;
        }
    }
    DropRemovedHooks();
}

void Loop::ResetStatics() {
    S().stepping = {};
}

}  // namespace engine
