#pragma once

#include <limits>
#include <type_traits>

namespace engine {

// Scalar helpers with the engine's conventions: angles in degrees, rounding half to even,
// Sign(0) == 1, and conversions to int that saturate instead of overflowing.
struct Mathf {
    static constexpr float PI = 3.14159265358979f;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();
    static constexpr float Deg2Rad = PI * 2.0f / 360.0f;
    static constexpr float Rad2Deg = 1.0f / Deg2Rad;
    // The smallest positive float, as the engine defines it (a denormal).
    static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();

    // Clamp, Min and Max take mixed arithmetic arguments, so Clamp(x, 0, 1) with a float x
    // works on floats, as it would in the engine's language.
    template <typename T, typename L, typename H>
    requires std::is_arithmetic_v<T> && std::is_arithmetic_v<L> && std::is_arithmetic_v<H>
    static constexpr std::common_type_t<T, L, H> Clamp(T value, L min, H max) {
        using R = std::common_type_t<T, L, H>;
        if (static_cast<R>(value) < static_cast<R>(min)) {
            return static_cast<R>(min);
        }
        if (static_cast<R>(value) > static_cast<R>(max)) {
            return static_cast<R>(max);
        }
        return static_cast<R>(value);
    }
    template <typename A, typename B>
    requires std::is_arithmetic_v<A> && std::is_arithmetic_v<B>
    static constexpr std::common_type_t<A, B> Min(A a, B b) {
        using R = std::common_type_t<A, B>;
        return static_cast<R>(a) < static_cast<R>(b) ? static_cast<R>(a) : static_cast<R>(b);
    }
    template <typename A, typename B>
    requires std::is_arithmetic_v<A> && std::is_arithmetic_v<B>
    static constexpr std::common_type_t<A, B> Max(A a, B b) {
        using R = std::common_type_t<A, B>;
        return static_cast<R>(a) > static_cast<R>(b) ? static_cast<R>(a) : static_cast<R>(b);
    }

    static float Clamp01(float value);
    static float Lerp(float a, float b, float t);
    static float LerpUnclamped(float a, float b, float t);
    static float InverseLerp(float a, float b, float value);
    static float LerpAngle(float a, float b, float t);
    static float MoveTowards(float current, float target, float maxDelta);
    static float MoveTowardsAngle(float current, float target, float maxDelta);
    static float SmoothStep(float from, float to, float t);
    // Critically damped spring towards target; the frame time is passed in because this
    // layer has no clock. A zero or negative deltaTime leaves everything unchanged.
    static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime);
    static float Repeat(float t, float length);
    static float PingPong(float t, float length);
    static float DeltaAngle(float current, float target);
    static bool Approximately(float a, float b);

    static float Round(float f);
    static int RoundToInt(float f);
    static float Floor(float f);
    static int FloorToInt(float f);
    static float Ceil(float f);
    static int CeilToInt(float f);
    static float Sign(float f);

    static int Abs(int value);
    static float Abs(float f);
    static double Abs(double d);
    static float Pow(float f, float p);
    static float Sqrt(float f);
    static float Exp(float power);
    static float Log(float f);
    static float Log(float f, float base);
    static float Log10(float f);
    static float Sin(float f);
    static float Cos(float f);
    static float Tan(float f);
    static float Asin(float f);
    static float Acos(float f);
    static float Atan(float f);
    static float Atan2(float y, float x);
};

}  // namespace engine
