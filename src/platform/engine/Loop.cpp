#include "platform/engine/Loop.h"

#include <chrono>
#include <exception>
#include <thread>
#include <vector>

#include "platform/engine/Application.h"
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
    // Hooks are installed once by the platform layers and outlive a reset.
    std::vector<Hook> hooks;
    int nextId = 1;
};

State& S() {
    static auto* state = new State();
    return *state;
}

void RunHooks(Loop::Stage stage) {
    auto hooks = S().hooks;
    for (const auto& hook : hooks) {
        if (hook.stage != stage) {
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
    Lifecycle::RunUpdates();
    Routines::Step(Routines::Phase::AfterUpdate);
    Lifecycle::RunLateUpdates();
    Routines::Step(Routines::Phase::EndOfFrame);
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
    std::erase_if(S().hooks, [id](const Hook& hook) { return hook.id == id; });
}

void Loop::ResetStatics() {
    S().stepping = {};
}

}  // namespace engine
