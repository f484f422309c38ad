/*
 * Implements a two-float value type whose arithmetic works component by component and returns new
 * values. Lengths, angles and clamps build on sqrMagnitude, so comparisons can be made on squares
 * and a root is taken only when a real length is needed. Cases without a usable direction get a
 * defined result before any division by length. The free operators at the end treat two vectors
 * component-wise; the scalar product is Dot.
 */
#pragma once

#include <cmath>

#include "platform/maths/ComponentIndex.h"
#include "platform/maths/Mathf.h"

namespace engine {

// A 2D vector or point (UI positions, sizes, touch positions).
struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x, float y) : x(x), y(y) {}

    float& operator[](int index) { return ComponentAt({&x, &y}, index, "Invalid Vector2 index!"); }
    // Borrows the writable lookup; the cast does no harm to a const vector because the element is
    // only read and returned by value.
    float operator[](int index) const { return const_cast<Vector2&>(*this)[index]; }

    void Set(float newX, float newY) {
        x = newX;
        y = newY;
    }
    float sqrMagnitude() const { return x * x + y * y; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    Vector2 normalized() const {
        // (3, 4) has length 5 and gives (0.6, 0.8). A NaN length fails the comparison too, so it
        // gives zero.
        float length = magnitude();
        return length > 1e-5f ? Vector2(x / length, y / length) : Vector2();
    }
    void Normalize() { *this = normalized(); }

    static constexpr Vector2 zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 one() { return {1.0f, 1.0f}; }
    static constexpr Vector2 up() { return {0.0f, 1.0f}; }
    static constexpr Vector2 down() { return {0.0f, -1.0f}; }
    static constexpr Vector2 left() { return {-1.0f, 0.0f}; }
    static constexpr Vector2 right() { return {1.0f, 0.0f}; }

    static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) {
        return Vector2(a.x - b.x, a.y - b.y).magnitude();
    }
    static Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    static Vector2 Lerp(Vector2 a, Vector2 b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
        Vector2 to(target.x - current.x, target.y - current.y);
        float sqrDistance = to.sqrMagnitude();
        // Returning target itself makes repeated steps arrive exactly, and the zero test avoids
        // dividing by zero below. The sign test matters because squaring would hide a negative
        // delta, which is meant to step away from the target. From (0, 0) towards (3, 4), a delta
        // of 2 gives (1.2, 1.6).
        if (sqrDistance == 0.0f ||
            (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta)) {
            return target;
        }
        float distance = std::sqrt(sqrDistance);
        return {current.x + to.x / distance * maxDistanceDelta,
                current.y + to.y / distance * maxDistanceDelta};
    }
    static Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    // Unsigned angle in degrees; 0 when either vector is (nearly) zero.
    static float Angle(Vector2 from, Vector2 to) {
        float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
        if (denominator < 1e-15f) {
            return 0.0f;
        }
        // Rounding can push the quotient just past 1 or -1, where acos would return NaN.
        float cosine = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
        return std::acos(cosine) * Mathf::Rad2Deg;
    }
    // Positive when `to` lies counter-clockwise of `from`.
    static float SignedAngle(Vector2 from, Vector2 to) {
        // The z part of the 3D cross product: from (1, 0) to (0, 1) it is 1, so the result is +90.
        float sign = Mathf::Sign(from.x * to.y - from.y * to.x);
        return Angle(from, to) * sign;
    }
    static Vector2 ClampMagnitude(Vector2 vector, float maxLength) {
        float sqrLength = vector.sqrMagnitude();
        // A zero vector leaves here, so the division below has a non-zero length. (6, 8) with a
        // limit of 5 becomes (3, 4).
        if (sqrLength <= maxLength * maxLength) {
            return vector;
        }
        float length = std::sqrt(sqrLength);
        return {vector.x / length * maxLength, vector.y / length * maxLength};
    }
    static Vector2 Max(Vector2 a, Vector2 b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)};
    }
    static Vector2 Min(Vector2 a, Vector2 b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)};
    }
    static Vector2 Perpendicular(Vector2 direction) { return {-direction.y, direction.x}; }
    static Vector2 Reflect(Vector2 direction, Vector2 normal) {
        // The normal must have unit length, or the bounce is scaled by its squared length.
        // Direction (1, -1) against normal (0, 1) has factor 2 and gives (1, 1).
        float factor = -2.0f * Dot(normal, direction);
        return {factor * normal.x + direction.x, factor * normal.y + direction.y};
    }
};

inline Vector2 operator+(Vector2 a, Vector2 b) {
    return {a.x + b.x, a.y + b.y};
}
inline Vector2 operator-(Vector2 a, Vector2 b) {
    return {a.x - b.x, a.y - b.y};
}
inline Vector2 operator*(Vector2 a, Vector2 b) {
    return {a.x * b.x, a.y * b.y};
}
inline Vector2 operator/(Vector2 a, Vector2 b) {
    return {a.x / b.x, a.y / b.y};
}
inline Vector2 operator-(Vector2 a) {
    return {-a.x, -a.y};
}
inline Vector2 operator*(Vector2 a, float d) {
    return {a.x * d, a.y * d};
}
inline Vector2 operator*(float d, Vector2 a) {
    return {a.x * d, a.y * d};
}
inline Vector2 operator/(Vector2 a, float d) {
    return {a.x / d, a.y / d};
}
inline Vector2& operator+=(Vector2& a, Vector2 b) {
    return a = a + b;
}
inline Vector2& operator-=(Vector2& a, Vector2 b) {
    return a = a - b;
}
inline Vector2& operator*=(Vector2& a, float d) {
    return a = a * d;
}
inline Vector2& operator/=(Vector2& a, float d) {
    return a = a / d;
}
// Approximate, as in the engine: closer than 1e-5.
inline bool operator==(Vector2 a, Vector2 b) {
    // Not transitive: x values 0, 0.000006 and 0.000012 match their neighbours, but the first and
    // last differ. A vector holding NaN is unequal even to itself.
    return (a - b).sqrMagnitude() < 1e-5f * 1e-5f;
}
inline bool operator!=(Vector2 a, Vector2 b) {
    return !(a == b);
}

}  // namespace engine
