#pragma once

#include "platform/maths/Color.h"

namespace ColorPickerUtil {

// Hue in degrees (0..360), saturation, value and alpha (0..1). The constructors with
// components clamp them; FromColor stores what it computes.
class ColorHSV {
public:
    float h = 0;
    float s = 0;
    float v = 0;
    float alpha = 0;

    ColorHSV() = default;
    ColorHSV(float h, float s, float v);
    ColorHSV(float h, float s, float v, float alpha);
    explicit ColorHSV(engine::Color color) { FromColor(color); }

    void FromColor(engine::Color color);
    // A hue of exactly 360 is the same as 0 and is written back as 0; the result is not
    // clamped.
    engine::Color ToColor();
};

}  // namespace ColorPickerUtil
