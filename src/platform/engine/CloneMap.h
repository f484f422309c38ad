#pragma once

#include <unordered_map>

#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"

namespace engine {

// What one Instantiate copied: every object and component of the original hierarchy with its
// copy. A copied component that names a part of its own template asks it for the copy's part, as
// the engine does with a prefab's internal references; a reference to anything outside the
// copied hierarchy stays as it is.
class CloneMap {
public:
    void Add(const Object* original, Object* copy) { copies_[original] = copy; }

    template <class T>
    void Remap(Ref<T>& reference) const {
        T* original = reference.get();
        if (original == nullptr) {
            return;
        }
        const auto found = copies_.find(original);
        if (found == copies_.end()) {
            return;
        }
        reference = dynamic_cast<T*>(found->second);
    }

private:
    std::unordered_map<const Object*, Object*> copies_;
};

}  // namespace engine
