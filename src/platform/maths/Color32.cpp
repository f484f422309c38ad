/*
 * Converts between float and byte colours and blends byte colours channel by channel.
 */
#include "platform/maths/Color32.h"

#include "platform/maths/Mathf.h"

namespace engine {

namespace {

std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(Mathf::RoundToInt(Mathf::Clamp01(channel) * 255.0f));
}

// Unclamped blends can leave 0..255; keep the byte in range rather than wrap.
std::uint8_t BlendByte(std::uint8_t from, std::uint8_t to, float t) {
    float value = static_cast<float>(from) + (static_cast<float>(to) - from) * t;
    // Written as a negation so that NaN also ends up as 0 and never reaches the cast.
    if (!(value > 0.0f)) {
        return 0;
    }
    // The cast drops the fraction: 0 to 255 at 0.5 gives 127.5 and so 127, while ToByte(0.5)
    // rounds to 128.
    return static_cast<std::uint8_t>(Mathf::Min(value, 255.0f));
}

}  // namespace

Color32::Color32(Color color)
    : r(ToByte(color.r)), g(ToByte(color.g)), b(ToByte(color.b)), a(ToByte(color.a)) {}

Color32::operator Color() const {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

Color32 Color32::Lerp(Color32 a, Color32 b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Color32 Color32::LerpUnclamped(Color32 a, Color32 b, float t) {
    return {BlendByte(a.r, b.r, t), BlendByte(a.g, b.g, t), BlendByte(a.b, b.b, t),
            BlendByte(a.a, b.a, t)};
}

}  // namespace engine
