#pragma once

#include <cstdint>

#include "platform/maths/Color.h"

namespace engine {

// A colour with one byte per channel. Converting from a float colour clamps each channel
// to 0..1 and rounds it to the nearest of 256 steps (ties to even).
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a)
        : r(r), g(g), b(b), a(a) {}
    Color32(Color color);
    operator Color() const;

    static Color32 Lerp(Color32 a, Color32 b, float t);
    static Color32 LerpUnclamped(Color32 a, Color32 b, float t);
};

// Exact, channel by channel.
inline bool operator==(Color32 x, Color32 y) {
    return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a;
}
inline bool operator!=(Color32 x, Color32 y) {
    return !(x == y);
}

}  // namespace engine
