/*
 * Chooses the seed for new generators, a fixed one before the clock, and draws uniform indexes
 * from them.
 */
#include "platform/maths/ClockRandom.h"

#include <chrono>

namespace engine {

unsigned ClockRandom::Seed() {
    if (seed) {
        return *seed;
    }
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    return static_cast<unsigned>(ticks);
}

std::size_t ClockRandom::Index(std::mt19937& generator, std::size_t count) {
    // Without this, count - 1 would wrap around.
    if (count == 0) {
        return 0;
    }
    return std::uniform_int_distribution<std::size_t>(0, count - 1)(generator);
}

}  // namespace engine
