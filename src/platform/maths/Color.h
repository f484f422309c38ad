#pragma once

#include "platform/maths/Vector4.h"

namespace engine {

// A linear RGBA colour with float channels, normally 0..1 (above 1 for HDR colours).
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    constexpr Color() = default;
    constexpr Color(float r, float g, float b, float a) : r(r), g(g), b(b), a(a) {}
    constexpr Color(float r, float g, float b) : r(r), g(g), b(b), a(1.0f) {}
    constexpr Color(Vector4 v) : r(v.x), g(v.y), b(v.z), a(v.w) {}
    constexpr operator Vector4() const { return {r, g, b, a}; }

    float& operator[](int index);
    float operator[](int index) const { return const_cast<Color&>(*this)[index]; }

    // Perceived brightness.
    float grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
    float maxColorComponent() const;

    static constexpr Color white() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
    static constexpr Color blue() { return {0.0f, 0.0f, 1.0f, 1.0f}; }
    // The engine's yellow is not pure: (1, 235/255, 4/255).
    static constexpr Color yellow() { return {1.0f, 0.921568632f, 0.0156862754f, 1.0f}; }
    static constexpr Color cyan() { return {0.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color magenta() { return {1.0f, 0.0f, 1.0f, 1.0f}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1.0f}; }
    static constexpr Color grey() { return {0.5f, 0.5f, 0.5f, 1.0f}; }
    static constexpr Color clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }

    static Color Lerp(Color a, Color b, float t);
    static Color LerpUnclamped(Color a, Color b, float t);

    // Hue, saturation and value, each 0..1 for a colour in 0..1; V is above 1 for an HDR
    // colour. Alpha is ignored.
    static void RGBToHSV(Color rgbColor, float& h, float& s, float& v);
    // Opaque colour from hue (a fraction of a turn, taken modulo 1), saturation and value;
    // with hdr false every channel is clamped to 0..1.
    static Color HSVToRGB(float h, float s, float v, bool hdr = true);
};

// Channel-wise arithmetic, the same as on the four channels as a vector.
inline Color operator+(Color a, Color b) {
    return Vector4(a) + Vector4(b);
}
inline Color operator-(Color a, Color b) {
    return Vector4(a) - Vector4(b);
}
inline Color operator*(Color a, Color b) {
    return Vector4::Scale(a, b);
}
inline Color operator*(Color a, float f) {
    return Vector4(a) * f;
}
inline Color operator*(float f, Color a) {
    return Vector4(a) * f;
}
inline Color operator/(Color a, float f) {
    return Vector4(a) / f;
}
inline Color& operator+=(Color& a, Color b) {
    return a = a + b;
}
inline Color& operator-=(Color& a, Color b) {
    return a = a - b;
}
inline Color& operator*=(Color& a, Color b) {
    return a = a * b;
}
inline Color& operator*=(Color& a, float f) {
    return a = a * f;
}
inline Color& operator/=(Color& a, float f) {
    return a = a / f;
}
// Approximate, as in the engine: the four channels as a vector closer than 1e-5.
inline bool operator==(Color a, Color b) {
    return Vector4(a) == Vector4(b);
}
inline bool operator!=(Color a, Color b) {
    return !(a == b);
}

}  // namespace engine
