/*
 * Implements scalar interpolation, angle, rounding and damping helpers as functions without stored
 * state. The angle helpers build on one another: Repeat wraps a value, DeltaAngle uses it to find
 * the short way round, and LerpAngle and MoveTowardsAngle step along that difference. The int
 * conversions round in double first and then pass through one saturating cast. SmoothDamp carries
 * motion from call to call through the velocity its caller holds.
 */
#include "platform/maths/Mathf.h"

#include <cmath>

namespace engine {

namespace {

// Rounds half to even whatever the floating-point environment's rounding mode is.
double RoundHalfToEven(double value) {
    double floor = std::floor(value);
    double diff = value - floor;
    if (diff < 0.5) {
        return floor;
    }
    if (diff > 0.5) {
        return floor + 1.0;
    }
    // An exact half goes to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2. NaN
    // and infinities also reach this line and come out unchanged.
    return std::fmod(floor, 2.0) == 0.0 ? floor : floor + 1.0;
}

// A float outside the int range (or NaN) must not be cast directly: that is undefined.
// Out-of-range values saturate; NaN gives the lowest int, as the hardware conversion does.
int SaturatingToInt(double value) {
    // NaN fails both range comparisons below, so it has to be caught first or it would reach the
    // cast.
    if (std::isnan(value)) {
        return std::numeric_limits<int>::min();
    }
    if (value <= static_cast<double>(std::numeric_limits<int>::min())) {
        return std::numeric_limits<int>::min();
    }
    if (value >= static_cast<double>(std::numeric_limits<int>::max())) {
        return std::numeric_limits<int>::max();
    }
    return static_cast<int>(value);
}

}  // namespace

// NaN fails both comparisons and is returned as it came.
float Mathf::Clamp01(float value) {
    if (value < 0.0f) {
        return 0.0f;
    }
    return value > 1.0f ? 1.0f : value;
}

float Mathf::Lerp(float a, float b, float t) {
    return LerpUnclamped(a, b, Clamp01(t));
}

float Mathf::LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}

// Works for a descending range too: InverseLerp(10, 0, 7.5) is -2.5 / -10 = 0.25. Equal ends
// return 0 to avoid dividing by zero.
float Mathf::InverseLerp(float a, float b, float value) {
    if (a == b) {
        return 0.0f;
    }
    return Clamp01((value - a) / (b - a));
}

// The result is not wrapped: from 350 to 10 the difference is +20, so t = 0.5 gives 360, not 0.
float Mathf::LerpAngle(float a, float b, float t) {
    return a + DeltaAngle(a, b) * Clamp01(t);
}

// Returns the target itself once it is within reach, so repeated calls settle on it exactly. A
// negative maxDelta moves away from the target.
float Mathf::MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) {
        return target;
    }
    return current + Sign(target - current) * maxDelta;
}

float Mathf::MoveTowardsAngle(float current, float target, float maxDelta) {
    float delta = DeltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta) {
        return target;
    }
    // The target is re-expressed next to current so the step takes the short way: from 350 to 10
    // with maxDelta 5, it heads for 370 and gives 355.
    return MoveTowards(current, current + delta, maxDelta);
}

float Mathf::SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    // The cubic 3t² - 2t³ has zero slope at both ends; t = 0.25 becomes 0.15625.
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                        float maxSpeed, float deltaTime) {
    // With no time passing nothing may move; the overshoot branch below would divide by zero.
    if (!(deltaTime > 0.0f)) {
        return current;
    }
    // Keeps the division for omega finite when smoothTime is zero or negative.
    smoothTime = Max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    // A cheap rational approximation of exp(-x).
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float maxChange = maxSpeed * smoothTime;
    float change = Clamp(current - target, -maxChange, maxChange);
    float originalTarget = target;
    // Limits speed by pulling the target to within maxChange of current; the real one is kept for
    // the overshoot test. An infinite maxSpeed leaves the distance unlimited.
    target = current - change;
    float temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // Never overshoot the real target.
    if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
        output = originalTarget;
        // The difference is now zero, so this stops the motion.
        currentVelocity = (output - originalTarget) / deltaTime;
    }
    return output;
}

// Floor, unlike truncation, wraps negatives upwards: Repeat(-1, 3) is -1 + 3 = 2. Rounding can
// make the result equal length, as for a tiny negative t. The length must be positive.
float Mathf::Repeat(float t, float length) {
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

// Folds a double-length cycle about its middle: PingPong(5, 3) is 3 - |5 - 3| = 1.
float Mathf::PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    return length - std::fabs(t - length);
}

// The result lies in (-180, 180], so an exact half turn counts as positive. From 10 to 350, Repeat
// gives 340 and the result is -20.
float Mathf::DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) {
        delta -= 360.0f;
    }
    return delta;
}

// The tolerance is a millionth of the larger magnitude. Near zero it shrinks to a few denormals,
// so 1e-6 does not match 0.
bool Mathf::Approximately(float a, float b) {
    return std::fabs(b - a) < Max(1e-6f * Max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
}

float Mathf::Round(float f) {
    return static_cast<float>(RoundHalfToEven(f));
}

int Mathf::RoundToInt(float f) {
    return SaturatingToInt(RoundHalfToEven(f));
}

float Mathf::Floor(float f) {
    return std::floor(f);
}

int Mathf::FloorToInt(float f) {
    return SaturatingToInt(std::floor(static_cast<double>(f)));
}

float Mathf::Ceil(float f) {
    return std::ceil(f);
}

int Mathf::CeilToInt(float f) {
    return SaturatingToInt(std::ceil(static_cast<double>(f)));
}

float Mathf::Sign(float f) {
    return f >= 0.0f ? 1.0f : -1.0f;
}

int Mathf::Abs(int value) {
    // The lowest int has no positive counterpart; keep it rather than overflow.
    return value < 0 && value != std::numeric_limits<int>::min() ? -value : value;
}

float Mathf::Abs(float f) {
    return std::fabs(f);
}

double Mathf::Abs(double d) {
    return std::fabs(d);
}

float Mathf::Pow(float f, float p) {
    return std::pow(f, p);
}

float Mathf::Sqrt(float f) {
    return std::sqrt(f);
}

float Mathf::Exp(float power) {
    return std::exp(power);
}

float Mathf::Log(float f) {
    return std::log(f);
}

float Mathf::Log(float f, float base) {
    return std::log(f) / std::log(base);
}

float Mathf::Log10(float f) {
    return std::log10(f);
}

// This and the other trigonometric wrappers work in radians, unlike the angle helpers above;
// Deg2Rad and Rad2Deg convert.
float Mathf::Sin(float f) {
    return std::sin(f);
}

float Mathf::Cos(float f) {
    return std::cos(f);
}

float Mathf::Tan(float f) {
    return std::tan(f);
}

float Mathf::Asin(float f) {
    return std::asin(f);
}

float Mathf::Acos(float f) {
    return std::acos(f);
}

float Mathf::Atan(float f) {
    return std::atan(f);
}

float Mathf::Atan2(float y, float x) {
    return std::atan2(y, x);
}

}  // namespace engine
