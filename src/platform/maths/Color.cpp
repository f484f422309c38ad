#include "platform/maths/Color.h"

#include <cmath>

#include "platform/maths/ComponentIndex.h"
#include "platform/maths/Mathf.h"

namespace engine {

namespace {

// Hue and saturation from the largest channel and the other two in hue order; `sector` is
// 0 for red, 2 for green and 4 for blue, in sixths of a turn.
void HueFromDominant(float sector, float dominant, float next, float previous, float& h, float& s,
                     float& v) {
    v = dominant;
    if (v == 0.0f) {
        h = 0.0f;
        s = 0.0f;
        return;
    }
    float smallest = Mathf::Min(next, previous);
    float spread = v - smallest;
    if (spread == 0.0f) {
        s = 0.0f;
        h = sector + (next - previous);
    } else {
        s = spread / v;
        h = sector + (next - previous) / spread;
    }
    h /= 6.0f;
    if (h < 0.0f) {
        h += 1.0f;
    }
}

}  // namespace

float& Color::operator[](int index) {
    return ComponentAt({&r, &g, &b, &a}, index, "Invalid Color index!");
}

float Color::maxColorComponent() const {
    return Mathf::Max(Mathf::Max(r, g), b);
}

Color Color::Lerp(Color a, Color b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Color Color::LerpUnclamped(Color a, Color b, float t) {
    return Vector4::LerpUnclamped(a, b, t);
}

void Color::RGBToHSV(Color rgbColor, float& h, float& s, float& v) {
    if (rgbColor.b > rgbColor.g && rgbColor.b > rgbColor.r) {
        HueFromDominant(4.0f, rgbColor.b, rgbColor.r, rgbColor.g, h, s, v);
    } else if (rgbColor.g > rgbColor.r) {
        HueFromDominant(2.0f, rgbColor.g, rgbColor.b, rgbColor.r, h, s, v);
    } else {
        HueFromDominant(0.0f, rgbColor.r, rgbColor.g, rgbColor.b, h, s, v);
    }
}

Color Color::HSVToRGB(float h, float s, float v, bool hdr) {
    Color result = white();
    if (s == 0.0f) {
        result.r = result.g = result.b = v;
    } else if (v == 0.0f) {
        result.r = result.g = result.b = 0.0f;
    } else {
        // Hue is a turn, so it wraps; a non-finite hue is read as red.
        float turn = std::isfinite(h) ? h - std::floor(h) : 0.0f;
        // A hue just below a whole number can round up to a full turn.
        if (turn >= 1.0f) {
            turn = 0.0f;
        }
        float scaled = turn * 6.0f;
        int sector = static_cast<int>(std::floor(scaled));
        float fraction = scaled - static_cast<float>(sector);
        float low = v * (1.0f - s);
        float falling = v * (1.0f - s * fraction);
        float rising = v * (1.0f - s * (1.0f - fraction));
        switch (sector) {
            case 0:
                result = {v, rising, low};
                break;
            case 1:
                result = {falling, v, low};
                break;
            case 2:
                result = {low, v, rising};
                break;
            case 3:
                result = {low, falling, v};
                break;
            case 4:
                result = {rising, low, v};
                break;
            default:
                result = {v, low, falling};
                break;
        }
    }
    if (!hdr) {
        result.r = Mathf::Clamp01(result.r);
        result.g = Mathf::Clamp01(result.g);
        result.b = Mathf::Clamp01(result.b);
    }
    return result;
}

}  // namespace engine
