/*
 * Queues service callbacks and runs them from a hook in the frame loop's BeforeUpdate stage.
 */
#include "platform/services/Deferred.h"

#include <utility>

#include "platform/engine/FrameQueue.h"
#include "platform/engine/Loop.h"

namespace services {
namespace {

struct State {
    engine::FrameQueue posted;
    bool hooked = false;
};

State& S() {
    static auto* state = new State();
    return *state;
}

}  // namespace

void Deferred::Post(std::function<void()> completion) {
    // The hook is added on the first post and only once; a second would step the queue twice a
    // frame.
    if (!S().hooked) {
        S().hooked = true;
        engine::Loop::AddHook(engine::Loop::Stage::BeforeUpdate, [] { Deferred::Step(); });
    }
    S().posted.Post([completion = std::move(completion)] {
        completion();
        return true;
    });
}

void Deferred::Step() {
    S().posted.Run("a service callback");
}

size_t Deferred::Pending() {
    return S().posted.Pending();
}

void Deferred::ResetStatics() {
    // Drops waiting callbacks unrun. The hooked flag stays set because the loop hook is not
    // removed here.
    S().posted.Clear();
}

}  // namespace services
