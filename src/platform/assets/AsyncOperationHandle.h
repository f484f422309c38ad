#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Log.h"

namespace assets {

enum class AsyncOperationStatus { None, Succeeded, Failed };

// The caller's view of an asset operation. Copies share one operation; routines can
// await it (IsDone), and completion callbacks run on the frame that finishes it.
template <class R>
class AsyncOperationHandle {
public:
    using Callback = std::function<void(const AsyncOperationHandle&)>;

    AsyncOperationHandle() = default;
    static AsyncOperationHandle Create() {
        AsyncOperationHandle handle;
        handle.state_ = std::make_shared<State>();
        return handle;
    }

    bool IsValid() const { return state_ != nullptr; }
    bool IsDone() const { return !state_ || state_->done; }
    AsyncOperationStatus Status() const {
        return state_ ? state_->status : AsyncOperationStatus::None;
    }
    // The loaded value; the type's empty value until the operation succeeded.
    const R& Result() const {
        static const R empty{};
        return state_ ? state_->result : empty;
    }
    // Why the operation failed; empty otherwise.
    const std::string& OperationException() const {
        static const std::string none;
        return state_ ? state_->error : none;
    }

    // Called when the operation completes, or at once when it already has.
    void Completed(Callback callback) const {
        if (!state_ || !callback) {
            return;
        }
        if (state_->done) {
            Invoke(callback);
            return;
        }
        state_->callbacks.push_back(std::move(callback));
    }

    // Ends the operation and runs the waiting callbacks; later calls change nothing.
    void Finish(AsyncOperationStatus status, R result, std::string error = {}) const {
        if (!state_ || state_->done) {
            return;
        }
        state_->status = status;
        state_->result = std::move(result);
        state_->error = std::move(error);
        state_->done = true;
        auto callbacks = std::move(state_->callbacks);
        state_->callbacks.clear();
        for (const auto& callback : callbacks) {
            Invoke(callback);
        }
    }
    void Succeed(R result) const { Finish(AsyncOperationStatus::Succeeded, std::move(result)); }
    void Fail(std::string error) const {
        Finish(AsyncOperationStatus::Failed, R{}, std::move(error));
    }

private:
    struct State {
        bool done = false;
        AsyncOperationStatus status = AsyncOperationStatus::None;
        R result{};
        std::string error;
        std::vector<Callback> callbacks;
    };

    // A callback that throws must not stop the other completions of the frame.
    void Invoke(const Callback& callback) const {
        try {
            callback(*this);
        } catch (const std::exception& error) {
            engine::Log::Line(std::string("Exception in an asset completion callback: ") +
                              error.what());
        }
    }

    std::shared_ptr<State> state_;
};

}  // namespace assets
