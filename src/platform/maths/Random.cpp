/*
 * Draws numbers, points, rotations and colours from one xorshift128 state shared by the whole
 * process. Seeded fills that state from the clock on first use, unless InitState or the state
 * setter has already done so. NextUInt advances it and value() turns the result into a float, on
 * which the shapes and colours are built. The number and order of draws in a function therefore
 * decide what a given seed yields afterwards.
 */
#include "platform/maths/Random.h"

#include <chrono>
#include <cmath>
#include <random>

#include "platform/maths/Mathf.h"

namespace engine {

namespace {

struct Generator {
    Random::State state;
    bool seeded = false;
};

Generator& Shared() {
    static Generator generator;
    return generator;
}

Random::State StateFromSeed(std::uint32_t seed) {
    // Each word from the previous by the multiplier of the classic Mersenne Twister seeding.
    Random::State state;
    state.s0 = seed;
    // Unsigned arithmetic wraps modulo 2^32. The added 1 keeps the state from being all zero: seed
    // 0 gives 0, 1, 1812433254 and so on.
    state.s1 = state.s0 * 1812433253u + 1u;
    state.s2 = state.s1 * 1812433253u + 1u;
    state.s3 = state.s2 * 1812433253u + 1u;
    return state;
}

std::uint32_t ClockSeed() {
    auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    std::random_device device;
    return static_cast<std::uint32_t>(ticks) ^ static_cast<std::uint32_t>(device());
}

Generator& Seeded() {
    Generator& generator = Shared();
    if (!generator.seeded) {
        generator.state = StateFromSeed(ClockSeed());
        generator.seeded = true;
    }
    return generator;
}

}  // namespace

void Random::InitState(int seed) {
    Generator& generator = Shared();
    generator.state = StateFromSeed(static_cast<std::uint32_t>(seed));
    generator.seeded = true;
}

Random::State Random::state() {
    return Seeded().state;
}

void Random::state(State value) {
    Generator& generator = Shared();
    // An all-zero xorshift state would only ever give zeros.
    if (value.s0 == 0 && value.s1 == 0 && value.s2 == 0 && value.s3 == 0) {
        value = StateFromSeed(0);
    }
    generator.state = value;
    // Without the flag the next draw would overwrite this state with a clock seed.
    generator.seeded = true;
}

std::uint32_t Random::NextUInt() {
    State& s = Seeded().state;
    // Taken from the oldest word before the others move down. From the state 1, 0, 0, 0, t is 1 ^
    // 2048 = 2049 and the new s3 is 2049 ^ 8 = 2057.
    std::uint32_t t = s.s0 ^ (s.s0 << 11);
    s.s0 = s.s1;
    s.s1 = s.s2;
    s.s2 = s.s3;
    s.s3 = s.s3 ^ (s.s3 >> 19) ^ t ^ (t >> 8);
    return s.s3;
}

float Random::value() {
    constexpr std::uint32_t kMask = 0x7FFFFF;
    // 23 bits fit a float exactly, and dividing by the mask itself lets all ones give exactly 1.
    return static_cast<float>(NextUInt() & kMask) / static_cast<float>(kMask);
}

int Random::Range(int min, int max) {
    if (max <= min) {
        return min;
    }
    // The 64-bit subtraction keeps wide ranges from overflowing int. For min -3 and max 2 the span
    // is 5, so a draw of 12 gives -3 + 2 = -1.
    auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(max) - min);
    return static_cast<int>(static_cast<std::int64_t>(min) + NextUInt() % span);
}

float Random::Range(float min, float max) {
    float low = Mathf::Min(min, max);
    float high = Mathf::Max(min, max);
    // Rounding in the blend must not step outside the bounds.
    return Mathf::Clamp(Mathf::LerpUnclamped(min, max, value()), low, high);
}

Vector3 Random::onUnitSphere() {
    float z = Range(-1.0f, 1.0f);
    float angle = Range(0.0f, 2.0f * Mathf::PI);
    // Slices of equal height cover equal areas of a sphere, so z can be uniform; at z = 0.6 the
    // ring has radius 0.8.
    float radius = std::sqrt(Mathf::Max(0.0f, 1.0f - z * z));
    return {radius * std::cos(angle), radius * std::sin(angle), z};
}

Vector3 Random::insideUnitSphere() {
    Vector3 direction = onUnitSphere();
    // The cube root spreads points evenly through the volume rather than towards the centre.
    return direction * std::cbrt(value());
}

Vector2 Random::insideUnitCircle() {
    float angle = Range(0.0f, 2.0f * Mathf::PI);
    float radius = std::sqrt(value());
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

Quaternion Random::rotation() {
    // Uniform over all rotations: three uniform numbers mapped onto the unit 4-sphere.
    float u1 = value();
    float u2 = Range(0.0f, 2.0f * Mathf::PI);
    float u3 = Range(0.0f, 2.0f * Mathf::PI);
    // The squares of a and b add up to 1, so the four components have unit length up to rounding.
    float a = std::sqrt(1.0f - u1);
    float b = std::sqrt(u1);
    return Quaternion(a * std::sin(u2), a * std::cos(u2), b * std::sin(u3), b * std::cos(u3))
        .normalized();
}

Color Random::ColorHSV() {
    return ColorHSV(0.0f, 1.0f, 0.0f, 1.0f, 0.0f, 1.0f, 1.0f, 1.0f);
}

Color Random::ColorHSV(float hueMin, float hueMax) {
    return ColorHSV(hueMin, hueMax, 0.0f, 1.0f, 0.0f, 1.0f, 1.0f, 1.0f);
}

Color Random::ColorHSV(float hueMin, float hueMax, float saturationMin, float saturationMax) {
    return ColorHSV(hueMin, hueMax, saturationMin, saturationMax, 0.0f, 1.0f, 1.0f, 1.0f);
}

Color Random::ColorHSV(float hueMin, float hueMax, float saturationMin, float saturationMax,
                       float valueMin, float valueMax) {
    return ColorHSV(hueMin, hueMax, saturationMin, saturationMax, valueMin, valueMax, 1.0f, 1.0f);
}

Color Random::ColorHSV(float hueMin, float hueMax, float saturationMin, float saturationMax,
                       float valueMin, float valueMax, float alphaMin, float alphaMax) {
    // Separate statements fix the draw order as hue, saturation, value, alpha. Alpha is drawn even
    // when its bounds are equal, so each overload uses up four draws.
    float h = Mathf::Lerp(hueMin, hueMax, value());
    float s = Mathf::Lerp(saturationMin, saturationMax, value());
    float v = Mathf::Lerp(valueMin, valueMax, value());
    Color color = Color::HSVToRGB(h, s, v, true);
    color.a = Mathf::Lerp(alphaMin, alphaMax, value());
    return color;
}

void Random::ResetStatics() {
    Shared() = Generator{};
}

}  // namespace engine
