#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/engine/Ref.h"

namespace engine {

class Component;
struct RoutineState;

// Waits a routine can await.
struct NextFrame {};
struct EndOfFrame {};
struct WaitForSeconds {
    float seconds = 0;
};
struct WaitForSecondsRealtime {
    float seconds = 0;
};
struct WaitUntil {
    std::function<bool()> predicate;
};
struct WaitWhile {
    std::function<bool()> predicate;
};

// Anything with `bool IsDone() const`, held directly or through a pointer, can be
// awaited: web requests, asset loads, scene loads.
template <class T>
concept DirectPollable = requires(const T& value) {
    { value.IsDone() } -> std::convertible_to<bool>;
};
template <class T>
concept PointerPollable = requires(const T& value) {
    { value->IsDone() } -> std::convertible_to<bool>;
};

class RoutineHandle;

// A resumable routine: a C++20 coroutine that the frame loop steps. Take
// arguments by value; name an awaitable before awaiting it when it would need a
// capturing lambda in the co_await expression.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct Waiter {
        RoutineState* state;
        bool ready;
        bool await_ready() const noexcept { return ready; }
        void await_suspend(std::coroutine_handle<>) const noexcept {}
        void await_resume() const noexcept {}
    };

    struct promise_type {
        RoutineState* state = nullptr;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        Waiter await_transform(NextFrame);
        Waiter await_transform(EndOfFrame);
        Waiter await_transform(WaitForSeconds wait);
        Waiter await_transform(WaitForSecondsRealtime wait);
        Waiter await_transform(WaitUntil wait);
        Waiter await_transform(WaitWhile wait);
        Waiter await_transform(Routine child);
        Waiter await_transform(const RoutineHandle& handle);
        template <DirectPollable T>
        Waiter await_transform(T pollable) {
            auto held = std::make_shared<T>(std::move(pollable));
            return Until([held] { return held->IsDone(); });
        }
        template <PointerPollable T>
        Waiter await_transform(T pollable) {
            return Until([held = std::move(pollable)] { return !held || held->IsDone(); });
        }

    private:
        Waiter Until(std::function<bool()> predicate);
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool valid() const { return static_cast<bool>(handle_); }

private:
    friend class Routines;
    explicit Routine(Handle handle) : handle_(handle) {}
    Handle release() { return std::exchange(handle_, {}); }

    Handle handle_;
};

// A started routine: lets its starter stop it or ask whether it still runs.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> state) : state_(std::move(state)) {}

    bool IsRunning() const;
    bool IsDone() const { return !IsRunning(); }
    void Stop() const;
    bool operator==(const RoutineHandle& other) const;
    const std::weak_ptr<RoutineState>& state() const { return state_; }

private:
    friend class Routines;
    std::weak_ptr<RoutineState> state_;
};

// The scheduler behind the frame loop's routine steps.
class Routines {
public:
    enum class Phase { AfterUpdate, EndOfFrame };

    static RoutineHandle Start(Component* owner, Routine routine);
    static void Step(Phase phase);
    static void StopOwnedBy(const Component* owner);
    static void Stop(const RoutineHandle& handle);
    static size_t RunningCount();
    static void ResetStatics();
};

}  // namespace engine
