/*
 * Converts between RGB and CMYK by taking the brightest channel as the lack of black and measuring
 * the other inks relative to it.
 */
#include "extras/ColorCMYK.h"

#include <algorithm>

#include "extras/ColorPickerEvents.h"

namespace ColorPickerUtil {

ColorCMYK::ColorCMYK(float c, float m, float y, float k) : ColorCMYK(c, m, y, k, 1.0f) {}

ColorCMYK::ColorCMYK(float c, float m, float y, float k, float alpha)
    : c(ClampRange(c, 0, 1)),
      m(ClampRange(m, 0, 1)),
      y(ClampRange(y, 0, 1)),
      k(ClampRange(k, 0, 1)),
      alpha(ClampRange(alpha, 0, 1)) {}

// For (0.2, 0.4, 0.8) the maximum is 0.8, so k = 0.2, c = 0.75, m = 0.5, y = 0.
void ColorCMYK::FromColor(engine::Color color) {
    const float max = std::max({color.r, color.g, color.b});
    k = 1.0f - max;
    // Black has no ink of any colour, only black.
    c = max != 0 ? (max - color.r) / max : 0;
    m = max != 0 ? (max - color.g) / max : 0;
    y = max != 0 ? (max - color.b) / max : 0;
    alpha = color.a;
}

engine::Color ColorCMYK::ToColor() const {
    return {(1 - c) * (1 - k), (1 - m) * (1 - k), (1 - y) * (1 - k), alpha};
}

}  // namespace ColorPickerUtil
