/*
 * Converts between RGB and six-digit hexadecimal text. Text entering through a constructor passes
 * Normalise, while ToColor checks again because the field can be written directly; both fall back
 * to black.
 */
#include "extras/ColorHex.h"

#include <cmath>

#include "extras/ColorPickerEvents.h"

namespace ColorPickerUtil {
namespace {

constexpr std::size_t kDigits = 6;
constexpr const char* kBlack = "000000";

bool IsHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Expects a character that IsHexDigit accepts; 'c' and 'C' both give 12.
int DigitValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    return (c >= 'a' && c <= 'f' ? c - 'a' : c - 'A') + 10;
}

// Rounded to the nearest byte with ties to the even one: 0.5 x 255 = 127.5 gives 128.
int Byte(float channel) {
    return static_cast<int>(std::nearbyint(ClampRange(channel, 0, 1) * 255.0f));
}

}  // namespace

ColorHex::ColorHex(const std::string& hex) : ColorHex(hex, 1.0f) {}

ColorHex::ColorHex(const std::string& hex, float alpha)
    : hex(Normalise(hex)), alpha(ClampRange(alpha, 0, 1)) {}

bool ColorHex::IsValid(const std::string& text) {
    if (text.size() != kDigits) {
        return false;
    }
    for (char c : text) {
        if (!IsHexDigit(c)) {
            return false;
        }
    }
    return true;
}

// Padding goes in front, so "ff" becomes "0000ff", a blue, and an empty text becomes black.
std::string ColorHex::Normalise(std::string text) {
    // A longer text is never cut, so it is never valid.
    if (text.size() < kDigits) {
        text.insert(0, kDigits - text.size(), '0');
    }
    return IsValid(text) ? text : std::string(kBlack);
}

void ColorHex::FromColor(engine::Color color) {
    static constexpr char kLower[] = "0123456789abcdef";
    hex.clear();
    for (float channel : {color.r, color.g, color.b}) {
        // Byte clamps first, so both digit indexes stay within 0..15; 200 gives 12 and 8, written
        // "c8".
        const int byte = Byte(channel);
        hex += kLower[byte / 16];
        hex += kLower[byte % 16];
    }
    alpha = color.a;
}

engine::Color ColorHex::ToColor() const {
    // Both branches yield a temporary string, which the reference keeps alive until the function
    // returns.
    const std::string& text = IsValid(hex) ? hex : std::string(kBlack);
    float channels[3];
    for (std::size_t i = 0; i < 3; ++i) {
        // Digits 2i and 2i + 1 belong to channel i: "c8" is 12 x 16 + 8 = 200, or about 0.784.
        const int value = DigitValue(text[2 * i]) * 16 + DigitValue(text[2 * i + 1]);
        channels[i] = static_cast<float>(value) / 255.0f;
    }
    return {channels[0], channels[1], channels[2], alpha};
}

}  // namespace ColorPickerUtil
