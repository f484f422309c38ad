#pragma once

#include <cmath>

#include "platform/maths/ComponentIndex.h"
#include "platform/maths/Mathf.h"

namespace engine {

// Where the float and the double 3D vector differ in the code they share.
template <typename S>
struct Vector3Limits;

template <>
struct Vector3Limits<float> {
    static constexpr const char* kIndexError = "Invalid Vector3 index!";
    // Below this |from| * |to| there is no angle to speak of.
    static constexpr float kAngleEpsilon = 1e-15f;
    // Below this squared length a normal has no direction to project on.
    static constexpr float kProjectEpsilon = Mathf::Epsilon;
    // Approximate, as in the engine: closer than 1e-5.
    static constexpr float kEqualSqrDistance = 1e-5f * 1e-5f;
};

template <>
struct Vector3Limits<double> {
    static constexpr const char* kIndexError = "Invalid Vector3d index!";
    static constexpr double kAngleEpsilon = 1e-30;
    static constexpr double kProjectEpsilon = 1e-300;
    // The same tolerance as the float vector: closer than 1e-5.
    static constexpr double kEqualSqrDistance = 1e-10;
};

// The operations the float and the double 3D vector share, written once for both. `V` is the
// vector, with components x, y and z of type `S`; each vector adds what is its own (its
// normalisation, conversions, and the float vector's turning and damping). The operators are
// friends, so they are found with the vector and convert arguments as plain functions do.
template <typename V, typename S>
struct Vector3Ops {
    S& operator[](int index) {
        V& v = Self();
        return ComponentAt({&v.x, &v.y, &v.z}, index, Limits::kIndexError);
    }
    S operator[](int index) const { return const_cast<Vector3Ops&>(*this)[index]; }

    void Set(S newX, S newY, S newZ) {
        V& v = Self();
        v.x = newX;
        v.y = newY;
        v.z = newZ;
    }
    S sqrMagnitude() const { return Dot(Self(), Self()); }
    S magnitude() const { return std::sqrt(sqrMagnitude()); }
    void Normalize() { Self() = Self().normalized(); }

    static constexpr V zero() { return {0, 0, 0}; }
    static constexpr V one() { return {1, 1, 1}; }
    static constexpr V up() { return {0, 1, 0}; }
    static constexpr V down() { return {0, -1, 0}; }
    static constexpr V left() { return {-1, 0, 0}; }
    static constexpr V right() { return {1, 0, 0}; }
    static constexpr V forward() { return {0, 0, 1}; }
    static constexpr V back() { return {0, 0, -1}; }

    static S Dot(V a, V b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    static V Cross(V a, V b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static S Distance(V a, V b) { return (a - b).magnitude(); }
    static V LerpUnclamped(V a, V b, S t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    static V Lerp(V a, V b, S t) { return LerpUnclamped(a, b, Mathf::Clamp(t, S(0), S(1))); }
    static V MoveTowards(V current, V target, S maxDistanceDelta) {
        V to = target - current;
        S sqrDistance = to.sqrMagnitude();
        if (sqrDistance == S(0) ||
            (maxDistanceDelta >= S(0) && sqrDistance <= maxDistanceDelta * maxDistanceDelta)) {
            return target;
        }
        return current + to / std::sqrt(sqrDistance) * maxDistanceDelta;
    }
    static V Scale(V a, V b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    // Unsigned angle in degrees; 0 when either vector is (nearly) zero.
    static S Angle(V from, V to) {
        S denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
        if (denominator < Limits::kAngleEpsilon) {
            return S(0);
        }
        S cosine = Mathf::Clamp(Dot(from, to) / denominator, S(-1), S(1));
        return std::acos(cosine) * static_cast<S>(180.0 / 3.14159265358979323846);
    }
    static V ClampMagnitude(V vector, S maxLength) {
        S sqrLength = vector.sqrMagnitude();
        if (sqrLength <= maxLength * maxLength) {
            return vector;
        }
        return vector / std::sqrt(sqrLength) * maxLength;
    }
    static V Max(V a, V b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
    }
    static V Min(V a, V b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
    }
    static V Project(V vector, V onNormal) {
        S sqrLength = Dot(onNormal, onNormal);
        if (sqrLength < Limits::kProjectEpsilon) {
            return zero();
        }
        return onNormal * (Dot(vector, onNormal) / sqrLength);
    }
    static V ProjectOnPlane(V vector, V planeNormal) {
        return vector - Project(vector, planeNormal);
    }

    friend V operator+(V a, V b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend V operator-(V a, V b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend V operator-(V a) { return {-a.x, -a.y, -a.z}; }
    friend V operator*(V a, S d) { return {a.x * d, a.y * d, a.z * d}; }
    friend V operator*(S d, V a) { return a * d; }
    friend V operator/(V a, S d) { return {a.x / d, a.y / d, a.z / d}; }
    friend V& operator+=(V& a, V b) { return a = a + b; }
    friend V& operator-=(V& a, V b) { return a = a - b; }
    friend V& operator*=(V& a, S d) { return a = a * d; }
    friend V& operator/=(V& a, S d) { return a = a / d; }
    friend bool operator==(V a, V b) { return (a - b).sqrMagnitude() < Limits::kEqualSqrDistance; }
    friend bool operator!=(V a, V b) { return !(a == b); }

private:
    using Limits = Vector3Limits<S>;

    V& Self() { return static_cast<V&>(*this); }
    const V& Self() const { return static_cast<const V&>(*this); }
};

}  // namespace engine
