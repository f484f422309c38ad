#pragma once

#include <cmath>
#include <stdexcept>

#include "platform/maths/Vector3.h"

namespace engine {

// A double-precision 3D vector for space positions, which lose too much as floats.
// A float vector widens implicitly; narrowing back to float must be asked for explicitly.
struct Vector3d {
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

    double& operator[](int index) {
        switch (index) {
            case 0:
                return x;
            case 1:
                return y;
            case 2:
                return z;
            default:
                throw std::out_of_range("Invalid Vector3d index!");
        }
    }
    double operator[](int index) const { return const_cast<Vector3d&>(*this)[index]; }

    void Set(double newX, double newY, double newZ) {
        x = newX;
        y = newY;
        z = newZ;
    }
    double sqrMagnitude() const { return x * x + y * y + z * z; }
    double magnitude() const { return std::sqrt(sqrMagnitude()); }
    Vector3d normalized() const {
        double length = magnitude();
        // Directions between nearby space positions are still directions; only a zero
        // (or non-finite) length has none.
        if (!(length > 0.0) || !std::isfinite(length)) {
            return {};
        }
        return {x / length, y / length, z / length};
    }
    void Normalize() { *this = normalized(); }

    static constexpr Vector3d zero() { return {0.0, 0.0, 0.0}; }
    static constexpr Vector3d one() { return {1.0, 1.0, 1.0}; }
    static constexpr Vector3d up() { return {0.0, 1.0, 0.0}; }
    static constexpr Vector3d down() { return {0.0, -1.0, 0.0}; }
    static constexpr Vector3d left() { return {-1.0, 0.0, 0.0}; }
    static constexpr Vector3d right() { return {1.0, 0.0, 0.0}; }
    static constexpr Vector3d forward() { return {0.0, 0.0, 1.0}; }
    static constexpr Vector3d back() { return {0.0, 0.0, -1.0}; }

    static double Dot(Vector3d a, Vector3d b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    static Vector3d Cross(Vector3d a, Vector3d b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static double Distance(Vector3d a, Vector3d b) {
        return Vector3d(a.x - b.x, a.y - b.y, a.z - b.z).magnitude();
    }
    static Vector3d LerpUnclamped(Vector3d a, Vector3d b, double t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    static Vector3d Lerp(Vector3d a, Vector3d b, double t) {
        return LerpUnclamped(a, b, t < 0.0 ? 0.0 : (t > 1.0 ? 1.0 : t));
    }
    static Vector3d MoveTowards(Vector3d current, Vector3d target, double maxDistanceDelta) {
        Vector3d to(target.x - current.x, target.y - current.y, target.z - current.z);
        double sqrDistance = to.sqrMagnitude();
        if (sqrDistance == 0.0 ||
            (maxDistanceDelta >= 0.0 && sqrDistance <= maxDistanceDelta * maxDistanceDelta)) {
            return target;
        }
        double step = maxDistanceDelta / std::sqrt(sqrDistance);
        return {current.x + to.x * step, current.y + to.y * step, current.z + to.z * step};
    }
    static Vector3d Scale(Vector3d a, Vector3d b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static double Angle(Vector3d from, Vector3d to) {
        double denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
        if (denominator < 1e-30) {
            return 0.0;
        }
        double cosine = Dot(from, to) / denominator;
        cosine = cosine < -1.0 ? -1.0 : (cosine > 1.0 ? 1.0 : cosine);
        return std::acos(cosine) * (180.0 / 3.14159265358979323846);
    }
    static Vector3d ClampMagnitude(Vector3d vector, double maxLength) {
        double sqrLength = vector.sqrMagnitude();
        if (sqrLength <= maxLength * maxLength) {
            return vector;
        }
        double factor = maxLength / std::sqrt(sqrLength);
        return {vector.x * factor, vector.y * factor, vector.z * factor};
    }
    static Vector3d Max(Vector3d a, Vector3d b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
    }
    static Vector3d Min(Vector3d a, Vector3d b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
    }
    static Vector3d Project(Vector3d vector, Vector3d onNormal) {
        double sqrLength = Dot(onNormal, onNormal);
        if (sqrLength < 1e-300) {
            return {};
        }
        double factor = Dot(vector, onNormal) / sqrLength;
        return {onNormal.x * factor, onNormal.y * factor, onNormal.z * factor};
    }
    static Vector3d ProjectOnPlane(Vector3d vector, Vector3d planeNormal) {
        Vector3d projected = Project(vector, planeNormal);
        return {vector.x - projected.x, vector.y - projected.y, vector.z - projected.z};
    }
};

inline Vector3d operator+(Vector3d a, Vector3d b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
inline Vector3d operator-(Vector3d a, Vector3d b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
inline Vector3d operator-(Vector3d a) {
    return {-a.x, -a.y, -a.z};
}
inline Vector3d operator*(Vector3d a, double d) {
    return {a.x * d, a.y * d, a.z * d};
}
inline Vector3d operator*(double d, Vector3d a) {
    return {a.x * d, a.y * d, a.z * d};
}
inline Vector3d operator/(Vector3d a, double d) {
    return {a.x / d, a.y / d, a.z / d};
}
inline Vector3d& operator+=(Vector3d& a, Vector3d b) {
    return a = a + b;
}
inline Vector3d& operator-=(Vector3d& a, Vector3d b) {
    return a = a - b;
}
inline Vector3d& operator*=(Vector3d& a, double d) {
    return a = a * d;
}
inline Vector3d& operator/=(Vector3d& a, double d) {
    return a = a / d;
}
// The same tolerance as the float vector: closer than 1e-5.
inline bool operator==(Vector3d a, Vector3d b) {
    return (a - b).sqrMagnitude() < 1e-10;
}
inline bool operator!=(Vector3d a, Vector3d b) {
    return !(a == b);
}

}  // namespace engine
