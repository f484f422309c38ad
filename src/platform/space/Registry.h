#pragma once

#include <algorithm>
#include <vector>

#include "platform/engine/Ref.h"

namespace space {

// The live members of one component kind, in the order they joined. Members join
// when enabled and leave when disabled; entries whose object died are skipped, so a
// registry never hands out a destroyed component.
template <class T>
class Registry {
public:
    void Add(T* member) {
        if (Contains(member)) {
            return;
        }
        members_.push_back(engine::Ref<T>(member));
    }
    void Remove(const T* member) {
        members_.erase(std::remove_if(members_.begin(), members_.end(),
                                      [member](const engine::Ref<T>& entry) {
                                          T* live = entry.get();
                                          return live == nullptr || live == member;
                                      }),
                       members_.end());
    }
    bool Contains(const T* member) const {
        return std::any_of(members_.begin(), members_.end(),
                           [member](const engine::Ref<T>& entry) { return entry == member; });
    }
    std::vector<T*> Live() const {
        std::vector<T*> result;
        for (const auto& entry : members_) {
            if (T* live = entry.get()) {
                result.push_back(live);
            }
        }
        return result;
    }
    // Calls fn on each live member without building a list, for per-step passes. fn
    // must not add or remove members.
    template <class Fn>
    void ForEach(Fn&& fn) const {
        for (const auto& entry : members_) {
            if (T* live = entry.get()) {
                fn(live);
            }
        }
    }
    T* First() const {
        for (const auto& entry : members_) {
            if (T* live = entry.get()) {
                return live;
            }
        }
        return nullptr;
    }
    void Clear() { members_.clear(); }

private:
    std::vector<engine::Ref<T>> members_;
};

}  // namespace space
