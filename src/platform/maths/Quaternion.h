#pragma once

#include "platform/maths/Vector3.h"
#include "platform/maths/Vector3d.h"

namespace engine {

// A rotation. Angles are in degrees; Euler angles are applied z first, then x, then y,
// each about the fixed world axes, which is y about the object's x about its z.
struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}

    float& operator[](int index);
    float operator[](int index) const { return const_cast<Quaternion&>(*this)[index]; }

    void Set(float newX, float newY, float newZ, float newW) {
        x = newX;
        y = newY;
        z = newZ;
        w = newW;
    }
    // Each angle in [0, 360); x comes back in [0, 90] or [270, 360).
    Vector3 eulerAngles() const;
    void SetEulerAngles(Vector3 euler);
    Quaternion normalized() const;
    void Normalize() { *this = normalized(); }
    // Angle in degrees and unit axis; the identity gives 0 about the x axis.
    void ToAngleAxis(float& angle, Vector3& axis) const;

    static constexpr Quaternion identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

    static Quaternion Euler(float x, float y, float z);
    static Quaternion Euler(Vector3 euler) { return Euler(euler.x, euler.y, euler.z); }
    static Quaternion AngleAxis(float angle, Vector3 axis);
    // The rotation that turns forward to `forward` and up as near to `upwards` as it can;
    // the identity for a zero forward.
    static Quaternion LookRotation(Vector3 forward, Vector3 upwards = Vector3::up());
    static Quaternion FromToRotation(Vector3 fromDirection, Vector3 toDirection);
    static Quaternion Inverse(Quaternion rotation);
    static float Dot(Quaternion a, Quaternion b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    // Angle in degrees between two rotations.
    static float Angle(Quaternion a, Quaternion b);
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
    static Quaternion Lerp(Quaternion a, Quaternion b, float t);
    static Quaternion LerpUnclamped(Quaternion a, Quaternion b, float t);
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta);
    static Quaternion Normalize(Quaternion q) { return q.normalized(); }
};

Quaternion operator*(Quaternion lhs, Quaternion rhs);
Vector3 operator*(Quaternion rotation, Vector3 point);
Vector3d operator*(Quaternion rotation, Vector3d point);
inline Quaternion& operator*=(Quaternion& lhs, Quaternion rhs) {
    return lhs = lhs * rhs;
}
// Approximate, as in the engine: the same rotation to within the dot-product tolerance.
inline bool operator==(Quaternion a, Quaternion b) {
    return Quaternion::Dot(a, b) > 1.0f - 1e-6f;
}
inline bool operator!=(Quaternion a, Quaternion b) {
    return !(a == b);
}

}  // namespace engine
