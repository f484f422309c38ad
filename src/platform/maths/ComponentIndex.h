#pragma once

#include <cstddef>
#include <initializer_list>
#include <stdexcept>

namespace engine {

// The component at `index` of a maths type whose components are `fields`, in order, as its
// operator[] gives it; an index outside them throws std::out_of_range with `message`.
template <typename S>
S& ComponentAt(std::initializer_list<S*> fields, int index, const char* message) {
    if (index < 0 || static_cast<std::size_t>(index) >= fields.size()) {
        throw std::out_of_range(message);
    }
    return *fields.begin()[index];
}

}  // namespace engine
