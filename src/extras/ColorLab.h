#pragma once

#include "platform/maths/Color.h"

namespace ColorPickerUtil {

// CIE L*a*b* of an sRGB colour under the D65 white point: L 0..100, a and b -128..127, and
// alpha 0..1. The constructors with components clamp them; FromColor stores what it
// computes; ToColor clamps each channel to 0..1, so out-of-gamut values come back clipped.
class ColorLab {
public:
    float L = 0;
    float a = 0;
    float b = 0;
    float alpha = 0;

    ColorLab() = default;
    ColorLab(float L, float a, float b);
    ColorLab(float L, float a, float b, float alpha);
    explicit ColorLab(engine::Color color) { FromColor(color); }

    void FromColor(engine::Color color);
    engine::Color ToColor() const;
};

}  // namespace ColorPickerUtil
