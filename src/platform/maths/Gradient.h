#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "platform/maths/Color.h"

namespace engine {

struct GradientColorKey {
    Color color;
    float time = 0.0f;

    GradientColorKey() = default;
    GradientColorKey(Color color, float time) : color(color), time(time) {}
};

struct GradientAlphaKey {
    float alpha = 1.0f;
    float time = 0.0f;

    GradientAlphaKey() = default;
    GradientAlphaKey(float alpha, float time) : alpha(alpha), time(time) {}
};

// Keys compare exactly by time, and by the colour's approximate equality.
bool operator==(const GradientColorKey& a, const GradientColorKey& b);
bool operator==(const GradientAlphaKey& a, const GradientAlphaKey& b);

enum class GradientMode {
    // Colours blend linearly between neighbouring keys.
    Blend,
    // Each key's value holds from the previous key up to its own time.
    Fixed,
};

// A colour ramp over 0..1 made of colour keys and alpha keys, evaluated independently.
// A new gradient is opaque white: two white keys and two opaque keys at 0 and 1.
class Gradient {
public:
    static constexpr std::size_t MaxKeys = 8;

    Gradient();

    // Keys are kept sorted by time (equal times keep their given order). More than
    // MaxKeys of either kind throws std::length_error and leaves the gradient unchanged;
    // an empty list of either kind stands for a single default key (white, opaque).
    void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
    const std::vector<GradientColorKey>& colorKeys() const { return colorKeys_; }
    const std::vector<GradientAlphaKey>& alphaKeys() const { return alphaKeys_; }
    void colorKeys(std::vector<GradientColorKey> keys) { SetKeys(std::move(keys), alphaKeys_); }
    void alphaKeys(std::vector<GradientAlphaKey> keys) { SetKeys(colorKeys_, std::move(keys)); }

    GradientMode mode = GradientMode::Blend;

    // Colour at time t; before the first key and after the last the end key holds.
    Color Evaluate(float time) const;

    friend bool operator==(const Gradient& a, const Gradient& b);
    friend bool operator!=(const Gradient& a, const Gradient& b) { return !(a == b); }

private:
    std::vector<GradientColorKey> colorKeys_;
    std::vector<GradientAlphaKey> alphaKeys_;
};

}  // namespace engine
