/*
 * Turns an orbit's current angle into a speed once per update, keeps it in calculatedVelocity and
 * writes it to the orbit as degreesPerSecond. The same angle then sets the heading of Sphere.
 * Start has to find the orbit first, since Update does nothing without one.
 */
#include "sector/RadialVelocitySine.h"

#include <cmath>

#include "platform/maths/Vector3.h"

namespace {

constexpr double kE = 2.718281828459045;
constexpr float kPi = 3.1415927f;
constexpr double kGravity = 6.67408;

float ClampToMax(float v) {
    if (std::fabs(v) > RadialVelocitySine::kMaxVelocity) {
        return std::copysign(RadialVelocitySine::kMaxVelocity, v);
    }
    return v;
}

}  // namespace

float RadialVelocitySine::VelocityAt(double angle) const {
    float fallback = objectDefaultVelocity * defaultVelocity;
    float v = fallback;
    if (period != 0.0f) {
        // A period of 90 with a factor of 1 gives 360 / 90 = 4 at every angle.
        v = objectDefaultVelocity * 360.0f / period;
    } else {
        float sine = std::sin((static_cast<float>(angle) + 180.0f) * kPi / 180.0f);
        // At angle 0 with inverse and smaxis 1 the sine is about 0, so the quotient is 6.67408 /
        // 2.71828 = 2.455 and the factor becomes 1.567 + 1 = 2.567.
        double quotient =
            kGravity / ((static_cast<double>(inverse) * sine + kE) * static_cast<double>(smaxis));
        // A quotient of zero or less, or none at all, has no wobble: the body keeps its speed.
        if (std::isfinite(quotient) && quotient >= 0.0) {
            v = objectDefaultVelocity * defaultVelocity *
                static_cast<float>(std::sqrt(quotient) + 1.0);
        }
    }
    if (!std::isfinite(v)) {
        v = fallback;
    }
    return ClampToMax(v);
}

void RadialVelocitySine::Start() {
    orbit = GetComponent<space::FloatingOrbit>();
}

void RadialVelocitySine::Update() {
    space::FloatingOrbit* target = orbit.get();
    if (target == nullptr) {
        return;
    }
    float v = VelocityAt(target->angle);
    // ClampToMax lets NaN through, because NaN compares false with the limit, so it is stopped
    // here before it reaches the orbit.
    if (!std::isfinite(v)) {
        return;
    }
    calculatedVelocity = v;
    target->degreesPerSecond = v;
    engine::Transform* sphere = Sphere.get();
    if (sphere != nullptr && std::isfinite(target->angle)) {
        sphere->SetLocalEulerAngles(
            engine::Vector3(0.0f, 90.0f - static_cast<float>(target->angle), 0.0f));
    }
}
