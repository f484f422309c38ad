#pragma once

#include "platform/maths/Color.h"

namespace ColorPickerUtil {

// Cyan, magenta, yellow and black, each 0..1, with alpha. The constructors with components
// clamp them; FromColor stores what it computes.
class ColorCMYK {
public:
    float c = 0;
    float m = 0;
    float y = 0;
    float k = 0;
    float alpha = 0;

    ColorCMYK() = default;
    ColorCMYK(float c, float m, float y, float k);
    ColorCMYK(float c, float m, float y, float k, float alpha);
    explicit ColorCMYK(engine::Color color) { FromColor(color); }

    void FromColor(engine::Color color);
    engine::Color ToColor() const;
};

}  // namespace ColorPickerUtil
