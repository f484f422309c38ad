/*
 * Converts sRGB to L*a*b* and back by way of linear light and XYZ. FromColor linearises the
 * channels, applies the matrix, divides by the white point and applies F; ToColor runs the inverse
 * steps in reverse order. The constants of the two directions belong together, so changing one
 * side alone breaks the round trip.
 */
#include "extras/ColorLab.h"

#include <cmath>

#include "extras/ColorPickerEvents.h"

namespace ColorPickerUtil {
namespace {

// The D65 white point, X and Z (Y is 1).
constexpr float kWhiteX = 0.950456f;
constexpr float kWhiteZ = 1.088754f;
// Where the cube root gives way to the straight line near black, and the line's slope.
constexpr float kEpsilon = 0.008856f;
constexpr float kKappa = 903.3f;
// kKappa x kEpsilon in single precision: the L below which Y is on the straight line.
constexpr float kKappaEpsilon = 7.999625f;

// Undoes the sRGB transfer curve; the straight part also takes negative input, so pow never gets a
// negative base.
float Linearise(float value) {
    return value <= 0.04045f ? value / 12.92f : std::pow((value + 0.055f) / 1.055f, 2.4f);
}

// Inverse of Linearise; the exponent is 1 / 2.4.
float Compand(float value) {
    return value <= 0.0031308f ? value * 12.92f : 1.055f * std::pow(value, 0.4166667f) - 0.055f;
}

// The two branches meet at kEpsilon, where both give about 0.2069.
float F(float t) {
    return t > kEpsilon ? std::pow(t, 0.3333333f) : (kKappa * t + 16.0f) / 116.0f;
}

// Tests the cube, not f, because kEpsilon is a limit on F's input.
float FInverse(float f) {
    const float cube = f * f * f;
    return cube > kEpsilon ? cube : (116.0f * f - 16.0f) / kKappa;
}

}  // namespace

ColorLab::ColorLab(float L, float a, float b) : ColorLab(L, a, b, 1.0f) {}

ColorLab::ColorLab(float L, float a, float b, float alpha)
    : L(ClampRange(L, 0, 100)),
      a(ClampRange(a, -128, 127)),
      b(ClampRange(b, -128, 127)),
      alpha(ClampRange(alpha, 0, 1)) {}

void ColorLab::FromColor(engine::Color color) {
    const float r = Linearise(color.r);
    const float g = Linearise(color.g);
    const float bl = Linearise(color.b);
    const float x = 0.4124564f * r + 0.3575761f * g + 0.1804375f * bl;
    const float y = 0.2126729f * r + 0.7151522f * g + 0.0721750f * bl;
    const float z = 0.0193339f * r + 0.1191920f * g + 0.9503041f * bl;
    const float fx = F(x / kWhiteX);
    const float fy = F(y);
    const float fz = F(z / kWhiteZ);
    // White gives fx, fy and fz of about 1, so L is about 100 and a and b are near 0.
    L = 116.0f * fy - 16.0f;
    a = 500.0f * (fx - fy);
    b = 200.0f * (fy - fz);
    alpha = color.a;
}

engine::Color ColorLab::ToColor() const {
    const float fy = (L + 16.0f) / 116.0f;
    const float fx = fy + a / 500.0f;
    const float fz = fy - b / 200.0f;
    const float x = FInverse(fx) * kWhiteX;
    // Y depends on L alone, so the branch is chosen from L directly; L = 50 gives fy = 0.569 and Y
    // = 0.184.
    const float y = L > kKappaEpsilon ? fy * fy * fy : L / kKappa;
    const float z = FInverse(fz) * kWhiteZ;
    const float r = 3.2404542f * x - 1.5371385f * y - 0.4985314f * z;
    const float g = -0.9692660f * x + 1.8760108f * y + 0.0415560f * z;
    const float bl = 0.0556434f * x - 0.2040259f * y + 1.0572252f * z;
    return {ClampRange(Compand(r), 0, 1), ClampRange(Compand(g), 0, 1),
            ClampRange(Compand(bl), 0, 1), alpha};
}

}  // namespace ColorPickerUtil
