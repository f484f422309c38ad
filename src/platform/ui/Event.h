#pragma once

#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Log.h"

namespace ui {

using ListenerId = std::size_t;

// A UI event with listeners, as widgets raise them. Listeners run in the order they were
// added; one that throws is logged and the others still run. Listeners may add or remove
// listeners (their own included) while the event is being raised: added ones wait for the
// next Invoke, removed ones do not run again. A copied event (a widget copied from a
// template) keeps the listeners that scene data set up.
template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    Event() = default;
    Event(const Event& other) { CopyFrom(other); }
    Event& operator=(const Event& other) {
        if (this != &other) {
            entries_.clear();
            CopyFrom(other);
        }
        return *this;
    }

    ListenerId AddListener(Listener listener) {
        if (!listener) {
            return 0;
        }
        auto entry = std::make_shared<Entry>();
        entry->id = ++lastId_;
        entry->listener = std::move(listener);
        entries_.push_back(entry);
        return entry->id;
    }

    // False when no listener has that id.
    bool RemoveListener(ListenerId id) {
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if ((*it)->id == id) {
                (*it)->removed = true;
                entries_.erase(it);
                return true;
            }
        }
        return false;
    }

    void RemoveAllListeners() {
        for (auto& entry : entries_) {
            entry->removed = true;
        }
        entries_.clear();
    }

    // Replaces every listener by this one: what a row does when it is bound again.
    ListenerId SetListener(Listener listener) {
        RemoveAllListeners();
        return AddListener(std::move(listener));
    }

    std::size_t GetListenerCount() const { return entries_.size(); }

    void Invoke(Args... args) {
        auto snapshot = entries_;
        for (auto& entry : snapshot) {
            if (entry->removed) {
                continue;
            }
            try {
                entry->listener(args...);
            } catch (const std::exception& error) {
                engine::Log::Line(std::string("Exception in UI event listener: ") + error.what());
            } catch (...) {
                engine::Log::Line("Exception in UI event listener");
            }
        }
    }

private:
    struct Entry {
        ListenerId id = 0;
        Listener listener;
        bool removed = false;
    };

    void CopyFrom(const Event& other) {
        for (const auto& entry : other.entries_) {
            AddListener(entry->listener);
        }
    }

    std::vector<std::shared_ptr<Entry>> entries_;
    ListenerId lastId_ = 0;
};

}  // namespace ui
