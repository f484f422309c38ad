#pragma once

#include <cstddef>
#include <optional>
#include <random>

namespace engine {

// A generator of the caller's own, apart from the shared Random: each one is seeded from the
// clock when it is made, so two draws of one choice differ between runs. Tests fix the seed.
class ClockRandom {
public:
    struct Statics {
        // When set, every new generator starts from it.
        std::optional<unsigned> seed;
    };
    static inline Statics statics;
    static inline std::optional<unsigned>& seed = statics.seed;

    static unsigned Seed();
    static std::mt19937 Generator() { return std::mt19937(Seed()); }
    // A uniform index below count (0 when count is 0).
    static std::size_t Index(std::mt19937& generator, std::size_t count);

    static void ResetStatics() { statics = Statics{}; }
};

}  // namespace engine
