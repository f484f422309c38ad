#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace services {

// The result of an asynchronous service call. Continuations run when it completes, or at
// once when it already has; routines can await it.
template <class T>
class Task {
public:
    using Continuation = std::function<void(const Task&)>;

    Task() : state_(std::make_shared<State>()) {}

    bool IsDone() const { return state_->done; }
    const T& Result() const { return state_->result; }

    void ContinueWith(Continuation continuation) const {
        if (!continuation) {
            return;
        }
        if (state_->done) {
            continuation(*this);
            return;
        }
        state_->continuations.push_back(std::move(continuation));
    }

    void Complete(T result) const {
        if (state_->done) {
            return;
        }
        state_->result = std::move(result);
        state_->done = true;
        auto continuations = std::move(state_->continuations);
        state_->continuations.clear();
        for (const auto& continuation : continuations) {
            continuation(*this);
        }
    }

private:
    struct State {
        bool done = false;
        T result{};
        std::vector<Continuation> continuations;
    };
    std::shared_ptr<State> state_;
};

}  // namespace services
