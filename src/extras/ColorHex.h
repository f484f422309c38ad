#pragma once

#include <string>

#include "platform/maths/Color.h"

namespace ColorPickerUtil {

// Six hexadecimal digits, red first, no prefix; alpha is kept beside the text, never in it.
// The constructors that take a text pad a short one with leading zeros and replace one that
// is still not six digits by "000000".
class ColorHex {
public:
    std::string hex = "000000";
    float alpha = 0;

    ColorHex() = default;
    explicit ColorHex(const std::string& hex);
    ColorHex(const std::string& hex, float alpha);
    explicit ColorHex(engine::Color color) { FromColor(color); }

    void FromColor(engine::Color color);
    // A text that is not six digits (the field is public) reads as black.
    engine::Color ToColor() const;

    // Exactly six digits 0-9, a-f or A-F.
    static bool IsValid(const std::string& text);
    // Leading zeros up to six characters; "000000" when the result is not valid.
    static std::string Normalise(std::string text);
};

}  // namespace ColorPickerUtil
