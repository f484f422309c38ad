#pragma once

#include <cmath>

#include "platform/maths/Vector3.h"
#include "platform/maths/Vector3Ops.h"

namespace engine {

// A double-precision 3D vector for space positions, which lose too much as floats.
// A float vector widens implicitly; narrowing back to float must be asked for explicitly.
struct Vector3d : Vector3Ops<Vector3d, double> {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;

    constexpr Vector3d() = default;
    constexpr Vector3d(double x, double y, double z) : x(x), y(y), z(z) {}
    constexpr Vector3d(Vector3 v) : x(v.x), y(v.y), z(v.z) {}
    constexpr explicit operator Vector3() const {
        return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
    }
    constexpr Vector3 ToVector3() const { return static_cast<Vector3>(*this); }

    Vector3d normalized() const {
        double length = magnitude();
        // Directions between nearby space positions are still directions; only a zero
        // (or non-finite) length has none.
        if (!(length > 0.0) || !std::isfinite(length)) {
            return {};
        }
        return {x / length, y / length, z / length};
    }
};

static_assert(sizeof(Vector3d) == 3 * sizeof(double), "Vector3d is three packed doubles");

}  // namespace engine
