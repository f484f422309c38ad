#include "platform/services/Deferred.h"

#include <exception>
#include <string>
#include <vector>

#include "platform/engine/Log.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Time.h"

namespace services {
namespace {

struct Posted {
    int frame;
    std::function<void()> run;
};

struct State {
    std::vector<Posted> posted;
    bool hooked = false;
};

State& S() {
    static auto* state = new State();
    return *state;
}

}  // namespace

void Deferred::Post(std::function<void()> completion) {
    if (!S().hooked) {
        S().hooked = true;
        engine::Loop::AddHook(engine::Loop::Stage::BeforeUpdate, [] { Deferred::Step(); });
    }
    S().posted.push_back({engine::Time::frameCount(), std::move(completion)});
}

void Deferred::Step() {
    int frame = engine::Time::frameCount();
    auto posted = std::move(S().posted);
    S().posted.clear();
    std::vector<Posted> later;
    for (auto& item : posted) {
        if (item.frame >= frame) {
            later.push_back(std::move(item));
            continue;
        }
        try {
            item.run();
        } catch (const std::exception& error) {
            engine::Log::Line(std::string("Exception in a service callback: ") + error.what());
        }
    }
    // Answers posted by this frame's callbacks wait for the next frame.
    for (auto& item : S().posted) {
        later.push_back(std::move(item));
    }
    S().posted = std::move(later);
}

size_t Deferred::Pending() {
    return S().posted.size();
}

void Deferred::ResetStatics() {
    S().posted.clear();
}

}  // namespace services
