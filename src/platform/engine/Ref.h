#pragma once

#include <memory>
#include <type_traits>

#include "platform/engine/Object.h"

namespace engine {

// Weak handle to a scene object or component: reads as null once the object
// has been destroyed, like the engine's own references.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : pointer_(object) {
        if (object != nullptr) {
            token_ = static_cast<const Object*>(object)->LivenessToken();
        }
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}

    T* get() const {
        auto token = token_.lock();
        if (!token || token->object == nullptr) {
            return nullptr;
        }
        return pointer_;
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

    // Two handles are equal when they name the same living object, or are both null.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return static_cast<const void*>(get()) == static_cast<const void*>(other.get());
    }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    bool operator==(const T* other) const { return get() == other; }

private:
    T* pointer_ = nullptr;
    std::weak_ptr<Object::Liveness> token_;
};

}  // namespace engine
