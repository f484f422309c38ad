#pragma once

#include <atomic>

namespace engine {

// An atomic that can be copied and assigned, so that a struct of static fields holding one
// can still be reset by assigning a fresh struct. Each copy is a plain load and store: it is
// meant for resets on the main thread, not for handing values between threads.
template <class T>
class ResettableAtomic : public std::atomic<T> {
public:
    ResettableAtomic() = default;
    using std::atomic<T>::atomic;
    using std::atomic<T>::operator=;
    ResettableAtomic(const ResettableAtomic& other) : std::atomic<T>(other.load()) {}
    ResettableAtomic& operator=(const ResettableAtomic& other) {
        this->store(other.load());
        return *this;
    }
};

}  // namespace engine
