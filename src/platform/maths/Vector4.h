/*
 * Does arithmetic on four floats component by component. The static functions and binary operators
 * return new vectors, while Set, Normalize, the non-const index and the compound assignments
 * change one in place. Lengths, distances, normalising and equality all rest on the same sum of
 * squares, sqrMagnitude. Normalising, projecting and moving towards a target handle a zero length
 * before they divide.
 */
#pragma once

#include <cmath>

#include "platform/maths/ComponentIndex.h"
#include "platform/maths/Vector3.h"

namespace engine {

// A 4D vector (shader parameters, homogeneous points). Converts to and from the smaller
// vectors as the engine does: missing components are 0, extra ones are dropped.
struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    constexpr Vector4() = default;
    constexpr Vector4(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}
    constexpr Vector4(float x, float y, float z) : x(x), y(y), z(z) {}
    constexpr Vector4(float x, float y) : x(x), y(y) {}
    constexpr Vector4(Vector3 v) : x(v.x), y(v.y), z(v.z) {}
    constexpr Vector4(Vector2 v) : x(v.x), y(v.y) {}
    constexpr operator Vector3() const { return {x, y, z}; }
    constexpr operator Vector2() const { return {x, y}; }

    float& operator[](int index) {
        return ComponentAt({&x, &y, &z, &w}, index, "Invalid Vector4 index!");
    }
    // Reuses the non-const lookup. The cast changes nothing, since the component is only read and
    // returned as a copy.
    float operator[](int index) const { return const_cast<Vector4&>(*this)[index]; }

    void Set(float newX, float newY, float newZ, float newW) {
        x = newX;
        y = newY;
        z = newZ;
        w = newW;
    }
    float sqrMagnitude() const { return x * x + y * y + z * z + w * w; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    Vector4 normalized() const {
        float length = magnitude();
        // Negated so that a NaN length, for which the comparison is false, also gives the zero
        // vector, as does a tiny length such as 1e-6.
        if (!(length > 1e-5f)) {
            return {};
        }
        return {x / length, y / length, z / length, w / length};
    }
    void Normalize() { *this = normalized(); }

    static constexpr Vector4 zero() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    static constexpr Vector4 one() { return {1.0f, 1.0f, 1.0f, 1.0f}; }

    static float Dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    static float Distance(Vector4 a, Vector4 b) {
        return Vector4(a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w).magnitude();
    }
    static Vector4 LerpUnclamped(Vector4 a, Vector4 b, float t) {
        // t is not limited: from 2 to 4, t = 1.5 gives 2 + 2 * 1.5 = 5, past b.
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                a.w + (b.w - a.w) * t};
    }
    static Vector4 Lerp(Vector4 a, Vector4 b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    static Vector4 MoveTowards(Vector4 current, Vector4 target, float maxDistanceDelta) {
        Vector4 to(target.x - current.x, target.y - current.y, target.z - current.z,
                   target.w - current.w);
        float sqrDistance = to.sqrMagnitude();
        // Equal points return here, so the division below never sees a zero distance. The sign
        // test is needed because squaring drops the sign: at distance 2 with delta -3, 4 <= 9
        // would jump to the target instead of moving 3 away from it.
        if (sqrDistance == 0.0f ||
            (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta)) {
            return target;
        }
        float step = maxDistanceDelta / std::sqrt(sqrDistance);
        return {current.x + to.x * step, current.y + to.y * step, current.z + to.z * step,
                current.w + to.w * step};
    }
    static Vector4 Scale(Vector4 a, Vector4 b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
    }
    static Vector4 Project(Vector4 a, Vector4 b) {
        float sqrLength = Dot(b, b);
        if (sqrLength < Mathf::Epsilon) {
            return {};
        }
        // Dividing by the squared length cancels the scale of b, so b need not be a unit vector:
        // (3, 4, 0, 0) on (2, 0, 0, 0) gives 6 / 4 = 1.5 and the result (3, 0, 0, 0).
        float factor = Dot(a, b) / sqrLength;
        return {b.x * factor, b.y * factor, b.z * factor, b.w * factor};
    }
    static Vector4 Max(Vector4 a, Vector4 b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z),
                Mathf::Max(a.w, b.w)};
    }
    static Vector4 Min(Vector4 a, Vector4 b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z),
                Mathf::Min(a.w, b.w)};
    }
};

inline Vector4 operator+(Vector4 a, Vector4 b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
}
inline Vector4 operator-(Vector4 a, Vector4 b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w};
}
inline Vector4 operator-(Vector4 a) {
    return {-a.x, -a.y, -a.z, -a.w};
}
inline Vector4 operator*(Vector4 a, float d) {
    return {a.x * d, a.y * d, a.z * d, a.w * d};
}
inline Vector4 operator*(float d, Vector4 a) {
    return {a.x * d, a.y * d, a.z * d, a.w * d};
}
inline Vector4 operator/(Vector4 a, float d) {
    return {a.x / d, a.y / d, a.z / d, a.w / d};
}
inline Vector4& operator+=(Vector4& a, Vector4 b) {
    return a = a + b;
}
inline Vector4& operator-=(Vector4& a, Vector4 b) {
    return a = a - b;
}
inline Vector4& operator*=(Vector4& a, float d) {
    return a = a * d;
}
inline Vector4& operator/=(Vector4& a, float d) {
    return a = a / d;
}
// Approximate, as in the engine: closer than 1e-5.
inline bool operator==(Vector4 a, Vector4 b) {
    // Compares squares to avoid a root. Not transitive: x values 0, 8e-6 and 1.6e-5 each match
    // their neighbour, but the first and last differ. A vector holding NaN is not equal even to
    // itself.
    return (a - b).sqrMagnitude() < 1e-5f * 1e-5f;
}
inline bool operator!=(Vector4 a, Vector4 b) {
    return !(a == b);
}

}  // namespace engine
