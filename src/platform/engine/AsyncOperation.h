#pragma once

#include <memory>

namespace engine {

// Progress of a scene load or unload; routines can await it.
class AsyncOperation {
public:
    struct State {
        bool done = false;
        float progress = 0;
    };

    AsyncOperation() : state_(std::make_shared<State>()) {}
    explicit AsyncOperation(std::shared_ptr<State> state) : state_(std::move(state)) {}

    bool IsDone() const { return state_->done; }
    float progress() const { return state_->progress; }
    void Complete() const {
        state_->done = true;
        state_->progress = 1;
    }

private:
    std::shared_ptr<State> state_;
};

}  // namespace engine
