/*
 * Converts between RGB and HSV. FromColor takes value and saturation from the largest and smallest
 * channel and leaves the hue to Hue; ToColor rebuilds the channels from a table of six hue
 * sectors. Grey has no hue and is stored with 0.
 */
#include "extras/ColorHSV.h"

#include <algorithm>
#include <cmath>

#include "extras/ColorPickerEvents.h"

namespace ColorPickerUtil {
namespace {

constexpr float kFullTurn = 360.0f;
constexpr float kSector = 60.0f;

// Ties between channels holding the maximum go to red, then green.
float Hue(float r, float g, float b, float max, float delta) {
    if (delta == 0) {
        return 0;
    }
    float hue = 0;
    if (max == r) {
        // For (1, 0, 0.5) this is 60 x -0.5 = -30, which the wrap below turns into 330.
        hue = kSector * std::fmod((g - b) / delta, 6.0f);
    } else if (max == g) {
        hue = kSector * ((b - r) / delta + 2.0f);
    } else {
        hue = kSector * ((r - g) / delta + 4.0f);
    }
    // fmod keeps the dividend's sign: -30 comes back here as 330.
    hue -= std::floor(hue / kFullTurn) * kFullTurn;
    // A tiny negative hue plus 360 can round to exactly 360, so that value stays possible and
    // ToColor has to handle it.
    return ClampRange(hue, 0, kFullTurn);
}

}  // namespace

ColorHSV::ColorHSV(float h, float s, float v) : ColorHSV(h, s, v, 1.0f) {}

ColorHSV::ColorHSV(float h, float s, float v, float alpha)
    : h(ClampRange(h, 0, kFullTurn)),
      s(ClampRange(s, 0, 1)),
      v(ClampRange(v, 0, 1)),
      alpha(ClampRange(alpha, 0, 1)) {}

void ColorHSV::FromColor(engine::Color color) {
    const float max = std::max({color.r, color.g, color.b});
    const float min = std::min({color.r, color.g, color.b});
    const float delta = max - min;
    h = Hue(color.r, color.g, color.b, max, delta);
    s = max == 0 ? 0 : delta / max;
    v = max;
    alpha = color.a;
}

engine::Color ColorHSV::ToColor() {
    const float c = v * s;
    if (h == kFullTurn) {
        h = 0;
    }
    // The middle channel rises and falls across each pair of sectors. With h = 330, s = v = 1: 330
    // / 60 = 5.5, modulo 2 is 1.5, so x = 0.5 and the last row gives (1, 0, 0.5).
    const float x = c * (1.0f - std::fabs(std::fmod(h / kSector, 2.0f) - 1.0f));
    const float m = v - c;
    // One row per sector of 60 degrees, lowest first.
    struct Sector {
        float below;
        float r, g, b;
    };
    const Sector sectors[] = {{60, c, x, 0},  {120, x, c, 0}, {180, 0, c, x},
                              {240, 0, x, c}, {300, x, 0, c}, {360, c, 0, x}};
    for (const Sector& sector : sectors) {
        if (h < sector.below) {
            return {sector.r + m, sector.g + m, sector.b + m, alpha};
        }
    }
    // Reached when no row matches, as for a hue above 360 written straight to the public field.
    return {m, m, m, alpha};
}

}  // namespace ColorPickerUtil
