#pragma once

#include <cmath>

#include "platform/maths/Vector2.h"
#include "platform/maths/Vector3Ops.h"

namespace engine {

// A 3D vector in the engine's left-handed, Y-up space: x right, y up, z forward.
struct Vector3 : Vector3Ops<Vector3, float> {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float x, float y, float z) : x(x), y(y), z(z) {}
    constexpr Vector3(float x, float y) : x(x), y(y) {}
    // A 2D vector becomes a 3D one with z = 0, and back by dropping z, as in the engine.
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y) {}
    constexpr operator Vector2() const { return {x, y}; }

    // Zero for a vector shorter than 1e-5, as in the engine.
    Vector3 normalized() const;

    // Spherical interpolation of direction, linear of length (clamped t).
    static Vector3 Slerp(Vector3 a, Vector3 b, float t);
    static Vector3 SlerpUnclamped(Vector3 a, Vector3 b, float t);
    static Vector3 RotateTowards(Vector3 current, Vector3 target, float maxRadiansDelta,
                                 float maxMagnitudeDelta);
    // Frame time is passed in: this layer has no clock.
    static Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& currentVelocity,
                              float smoothTime, float maxSpeed, float deltaTime);
    // Angle in degrees, positive when `from` turns to `to` the way a positive rotation
    // about `axis` turns (Quaternion::AngleAxis), negative otherwise.
    static float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);
    static Vector3 Reflect(Vector3 direction, Vector3 normal);
};

static_assert(sizeof(Vector3) == 3 * sizeof(float), "Vector3 is three packed floats");

}  // namespace engine
