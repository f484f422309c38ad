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

struct State {
    bool fixed = true;
    double step = 1.0 / 60.0;
    Clock::time_point last{};
    bool started = false;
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
    if (!S().started) {
        S().started = true;
        S().last = now;
        return 0;
    }
    // Hold the engine's target frame rate when one is set.
    int rate = Application::targetFrameRate;
    if (rate > 0) {
        auto frame =
            std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / rate));
        if (now - S().last < frame) {
            std::this_thread::sleep_until(S().last + frame);
            now = Clock::now();
        }
    }
    double seconds = std::chrono::duration<double>(now - S().last).count();
    S().last = now;
    return seconds;
}

}  // namespace

void Loop::UseFixedStep(double seconds) {
    S().fixed = true;
    S().step = seconds;
}

void Loop::UseRealTime() {
    S().fixed = false;
    S().started = false;
}

bool Loop::IsFixedStep() {
    return S().fixed;
}

void Loop::Step() {
    Time::Advance(S().fixed ? S().step : RealFrameSeconds());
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
    S().fixed = true;
    S().step = 1.0 / 60.0;
    S().started = false;
}

}  // namespace engine
