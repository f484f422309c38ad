/*
 * Keeps two key lists and turns a time into a colour by sampling them separately. The constructor
 * and SetKeys leave both lists non-empty and sorted by time, and Sample relies on that: it reads
 * the front key unchecked and stops at the first key not before the given time. Evaluate then
 * joins the two results under one shared mode.
 */
#include "platform/maths/Gradient.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "platform/maths/Mathf.h"

namespace engine {

namespace {

template <typename Key>
void SortByTime(std::vector<Key>& keys) {
    // Stability matters for equal times: the first such key ends the segment before it and the
    // last one starts the segment after, which makes a hard step.
    std::stable_sort(keys.begin(), keys.end(),
                     [](const Key& a, const Key& b) { return a.time < b.time; });
}

template <typename Key>
void CheckCount(const std::vector<Key>& keys, const char* kind) {
    if (keys.size() > Gradient::MaxKeys) {
        throw std::length_error(std::string("A gradient takes at most 8 ") + kind + " keys, got " +
                                std::to_string(keys.size()));
    }
}

// Blends (or, in fixed mode, picks) the value of sorted keys at `time`; `value` reads a key.
template <typename Key, typename Value, typename Read>
Value Sample(const std::vector<Key>& keys, float time, GradientMode mode, Read value) {
    if (time <= keys.front().time) {
        return value(keys.front());
    }
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const Key& next = keys[i];
        if (time > next.time) {
            continue;
        }
        if (mode == GradientMode::Fixed) {
            return value(next);
        }
        // Here previous.time < time <= next.time. With keys at 0.2 and 0.6, time 0.3 gives span
        // 0.4 and t = 0.25.
        const Key& previous = keys[i - 1];
        float span = next.time - previous.time;
        float t = span > 0.0f ? (time - previous.time) / span : 1.0f;
        return value(previous) + (value(next) - value(previous)) * t;
    }
    return value(keys.back());
}

}  // namespace

Gradient::Gradient()
    : colorKeys_{{Color::white(), 0.0f}, {Color::white(), 1.0f}},
      alphaKeys_{{1.0f, 0.0f}, {1.0f, 1.0f}} {}

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys,
                       std::vector<GradientAlphaKey> alphaKeys) {
    // Both counts are checked before the members are touched, so a throw leaves the old keys in
    // place.
    CheckCount(colorKeys, "colour");
    CheckCount(alphaKeys, "alpha");
    if (colorKeys.empty()) {
        colorKeys.emplace_back(Color::white(), 0.0f);
    }
    if (alphaKeys.empty()) {
        alphaKeys.emplace_back(1.0f, 0.0f);
    }
    SortByTime(colorKeys);
    SortByTime(alphaKeys);
    colorKeys_ = std::move(colorKeys);
    alphaKeys_ = std::move(alphaKeys);
}

Color Gradient::Evaluate(float time) const {
    Color color = Sample<GradientColorKey, Color>(
        colorKeys_, time, mode, [](const GradientColorKey& key) { return key.color; });
    // The alpha stored in the colour keys is overwritten here and has no effect on the result.
    color.a = Sample<GradientAlphaKey, float>(
        alphaKeys_, time, mode, [](const GradientAlphaKey& key) { return key.alpha; });
    return color;
}

// Compares stored keys, not the resulting ramp: a new gradient has two keys per list, so it
// differs from one set with empty lists, though both evaluate to opaque white.
bool operator==(const Gradient& a, const Gradient& b) {
    return a.mode == b.mode && a.colorKeys_ == b.colorKeys_ && a.alphaKeys_ == b.alphaKeys_;
}

bool operator==(const GradientColorKey& a, const GradientColorKey& b) {
    return a.color == b.color && a.time == b.time;
}

bool operator==(const GradientAlphaKey& a, const GradientAlphaKey& b) {
    return a.alpha == b.alpha && a.time == b.time;
}

}  // namespace engine
