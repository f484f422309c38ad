/*
 * Steps coroutines from the frame loop. Start wraps a coroutine in a shared RoutineState, adds it
 * to the Active list and runs it at once up to its first wait. Each co_await passes through
 * await_transform, which writes the wait into that state, and Step later resumes the routines
 * whose wait is over. Stopping a routine while it runs only sets a flag; its coroutine frame is
 * destroyed after it suspends.
 */
#include "platform/engine/Routine.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

namespace engine {

struct RoutineState {
    enum class Wait { None, NextFrame, EndOfFrame, Seconds, Realtime, Until, Child };

    Routine::Handle handle;
    Ref<Component> owner;
    // The owner's address, kept for comparison only. With `owner` it tells a routine that never
    // had an owner (null here) from one whose owner is gone (set here, while `owner` reads null).
    const Component* ownerKey = nullptr;
    // Copied at the start so that log lines can still name the type after the owner is destroyed.
    std::string ownerType;
    Wait wait = Wait::None;
    int frame = 0;
    // Deadline on the clock of the current wait: Time::timeAsDouble for Seconds,
    // Time::realtimeSinceStartupAsDouble for Realtime.
    double until = 0;
    std::function<bool()> predicate;
    std::weak_ptr<RoutineState> child;
    // `done` means Finish has taken over and the entry may be pruned; `stopped` only asks for the
    // end, which a running routine reaches later.
    bool done = false;
    bool stopped = false;
    bool running = false;

    void Destroy() {
        if (handle) {
            handle.destroy();
            handle = {};
        }
    }
};

namespace {

std::vector<std::shared_ptr<RoutineState>>& Active() {
    // Never destroyed: components may stop their routines during static teardown.
    static auto* active = new std::vector<std::shared_ptr<RoutineState>>();
    return *active;
}

void SetWait(RoutineState* state, RoutineState::Wait wait) {
    state->wait = wait;
    state->frame = Time::frameCount();
}

// An expired or empty child counts as finished, so awaiting a handle whose state was already
// pruned does not block the parent.
bool ChildFinished(const RoutineState& state) {
    auto child = state.child.lock();
    return !child || child->done || child->stopped;
}

bool ReadyAfterUpdate(RoutineState& state) {
    // Timed and predicate waits last at least until the next frame. A zero-second wait begun in
    // frame 10 is already past its deadline, yet resumes in frame 11 at the earliest.
    bool laterFrame = Time::frameCount() > state.frame;
    switch (state.wait) {
        case RoutineState::Wait::None:
            return true;
        case RoutineState::Wait::NextFrame:
            return laterFrame;
        // These waits are picked up by Step itself in its EndOfFrame phase.
        case RoutineState::Wait::EndOfFrame:
            return false;
        case RoutineState::Wait::Seconds:
            return laterFrame && Time::timeAsDouble() >= state.until;
        case RoutineState::Wait::Realtime:
            return laterFrame && Time::realtimeSinceStartupAsDouble() >= state.until;
        case RoutineState::Wait::Until:
            return laterFrame && state.predicate();
        case RoutineState::Wait::Child:
            return ChildFinished(state);
    }
    return false;
}

// `done` is set before the frame is destroyed: destructors of the coroutine's locals may call Stop
// on this routine, which then returns early instead of destroying the frame twice.
void Finish(RoutineState& state) {
    state.done = true;
    state.predicate = nullptr;
    state.Destroy();
}

// Resumes one routine; a routine stopped from inside itself is destroyed once
// it has suspended again.
void Resume(RoutineState& state) {
    // Cleared before resuming, because the next co_await sets the new wait inside resume();
    // clearing afterwards would wipe it.
    state.wait = RoutineState::Wait::None;
    state.predicate = nullptr;
    // While this is set, the stop methods leave the frame alone, since destroying a coroutine that
    // is executing is undefined behaviour.
    state.running = true;
    state.handle.resume();
    state.running = false;
    if (state.stopped || state.handle.done()) {
        Finish(state);
    }
}

void Prune() {
    auto& active = Active();
    std::erase_if(active, [](const auto& state) { return state->done; });
}

}  // namespace

// Rethrows the current exception to read its message. Returning normally sends the coroutine to
// its final suspend point, so Resume sees it as done and finishes it, and the frame loop never
// sees the exception.
void Routine::promise_type::unhandled_exception() {
    std::string type = state ? state->ownerType : std::string("routine");
    try {
        throw;
    } catch (const std::exception& error) {
        Log::Line("Exception in a routine of " + type + ": " + error.what());
    } catch (...) {
        Log::Line("Exception in a routine of " + type);
    }
}

Routine::Waiter Routine::promise_type::await_transform(NextFrame) {
    SetWait(state, RoutineState::Wait::NextFrame);
    return {state, false};
}

Routine::Waiter Routine::promise_type::await_transform(EndOfFrame) {
    SetWait(state, RoutineState::Wait::EndOfFrame);
    return {state, false};
}

Routine::Waiter Routine::promise_type::await_transform(WaitForSeconds wait) {
    SetWait(state, RoutineState::Wait::Seconds);
    // At time 12.5 a wait of 2 seconds gives 14.5; the first AfterUpdate pass of a later frame at
    // or past that time resumes the routine.
    state->until = Time::timeAsDouble() + wait.seconds;
    return {state, false};
}

Routine::Waiter Routine::promise_type::await_transform(WaitForSecondsRealtime wait) {
    SetWait(state, RoutineState::Wait::Realtime);
    state->until = Time::realtimeSinceStartupAsDouble() + wait.seconds;
    return {state, false};
}

Routine::Waiter Routine::promise_type::await_transform(WaitUntil wait) {
    return Until(std::move(wait.predicate));
}

Routine::Waiter Routine::promise_type::await_transform(WaitWhile wait) {
    auto predicate = std::move(wait.predicate);
    return Until([predicate] { return !predicate(); });
}

// Shared by WaitUntil, WaitWhile and the pollable awaits. The predicate is first tested in a later
// frame, even if it already holds, and a std::exception thrown from it ends the routine in Step.
Routine::Waiter Routine::promise_type::Until(std::function<bool()> predicate) {
    SetWait(state, RoutineState::Wait::Until);
    state->predicate = std::move(predicate);
    return {state, false};
}

// Starts the child under the same owner, which runs it up to its first wait. If it ends without
// waiting, the parent carries on without suspending. The child is a routine of its own, so
// stopping only the parent leaves it running.
Routine::Waiter Routine::promise_type::await_transform(Routine child) {
    Component* owner = state->owner.get();
    RoutineHandle handle = Routines::Start(owner, std::move(child));
    return await_transform(handle);
}

Routine::Waiter Routine::promise_type::await_transform(const RoutineHandle& handle) {
    SetWait(state, RoutineState::Wait::Child);
    state->child = handle.state();
    return {state, ChildFinished(*state)};
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) {
            handle_.destroy();
        }
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

// Frees a coroutine that was never started; Start empties the handle through release(), after
// which the RoutineState owns the frame.
Routine::~Routine() {
    if (handle_) {
        handle_.destroy();
    }
}

bool RoutineHandle::IsRunning() const {
    auto state = state_.lock();
    return state && !state->done && !state->stopped;
}

void RoutineHandle::Stop() const {
    Routines::Stop(*this);
}

// Handles whose states are gone compare equal to each other and to an empty handle, as all of them
// lock to null.
bool RoutineHandle::operator==(const RoutineHandle& other) const {
    return state_.lock() == other.state_.lock();
}

RoutineHandle Routines::Start(Component* owner, Routine routine) {
    if (!routine.valid()) {
        return {};
    }
    auto state = std::make_shared<RoutineState>();
    state->handle = routine.release();
    state->owner = owner;
    state->ownerKey = owner;
    state->ownerType = owner ? owner->TypeName() : "routine";
    // Must be set before the first resume, because await_transform writes the wait through this
    // pointer.
    state->handle.promise().state = state.get();
    // Listed before it runs, so a child it awaits by value lands later in the list. When that
    // child ends during a pass, the parent has already been visited and resumes in the next
    // AfterUpdate pass.
    Active().push_back(state);
    Resume(*state);
    return RoutineHandle(state);
}

void Routines::Step(Phase phase) {
    // Routines started during the pass wait for the next one. Entries are only removed by
    // Prune below, so indices stay valid; each state is held while it runs, since a start
    // may grow the list.
    const std::size_t count = Active().size();
    // The second bound ends the pass if a resumed routine empties the list through ResetStatics.
    for (std::size_t i = 0; i < count && i < Active().size(); ++i) {
        const std::shared_ptr<RoutineState> state = Active()[i];
        if (state->done || state->stopped) {
            continue;
        }
        // The owner was destroyed, so the routine ends without running any more of its body.
        if (state->ownerKey != nullptr && !state->owner) {
            state->stopped = true;
            Finish(*state);
            continue;
        }
        bool ready = false;
        try {
            ready = phase == Phase::EndOfFrame ? state->wait == RoutineState::Wait::EndOfFrame
                                               : ReadyAfterUpdate(*state);
        } catch (const std::exception& error) {
            Log::Line("Exception in a routine wait of " + state->ownerType + ": " + error.what());
            state->stopped = true;
            Finish(*state);
            continue;
        }
        if (ready) {
            Resume(*state);
        }
    }
    Prune();
}

// Matches by address, so it works even when the weak handle to the owner already reads null. A
// null argument selects the routines started without an owner.
void Routines::StopOwnedBy(const Component* owner) {
    for (const auto& state : Active()) {
        if (state->ownerKey == owner && !state->done) {
            state->stopped = true;
            if (!state->running) {
                Finish(*state);
            }
        }
    }
}

void Routines::Stop(const RoutineHandle& handle) {
    auto state = handle.state_.lock();
    if (!state || state->done) {
        return;
    }
    state->stopped = true;
    if (!state->running) {
        Finish(*state);
    }
}

size_t Routines::RunningCount() {
    size_t count = 0;
    for (const auto& state : Active()) {
        if (!state->done && !state->stopped) {
            ++count;
        }
    }
    return count;
}

void Routines::ResetStatics() {
    // The list is moved out first, so routines started or stopped by destructors during the
    // teardown do not disturb this loop. A running routine is only flagged; Start or Step still
    // holds its state, and Resume finishes it.
    auto active = std::move(Active());
    Active().clear();
    for (const auto& state : active) {
        state->stopped = true;
        if (!state->running) {
            Finish(*state);
        }
    }
}

}  // namespace engine
