#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace input {

// A list of listeners called in the order they were added; a listener may remove
// itself or others while it is called. Copies carry the listeners with them.
template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    int AddListener(Listener listener) {
        listeners_.emplace_back(++lastId_, std::move(listener));
        return lastId_;
    }
    void RemoveListener(int id) {
        for (auto& entry : listeners_) {
            if (entry.first == id) {
                entry.second = nullptr;
            }
        }
    }
    void RemoveAllListeners() {
        for (auto& entry : listeners_) {
            entry.second = nullptr;
        }
    }
    void Invoke(Args... args) {
        // Listeners added while calling wait for the next invoke.
        size_t count = listeners_.size();
        for (size_t index = 0; index < count; ++index) {
            Listener listener = listeners_[index].second;
            if (listener) {
                listener(args...);
            }
        }
        Compact();
    }
    size_t listenerCount() const {
        size_t count = 0;
        for (const auto& entry : listeners_) {
            count += entry.second ? 1 : 0;
        }
        return count;
    }

private:
    void Compact() {
        std::erase_if(listeners_, [](const auto& entry) { return !entry.second; });
    }
    std::vector<std::pair<int, Listener>> listeners_;
    int lastId_ = 0;
};

}  // namespace input
