#include "platform/maths/Quaternion.h"

#include <cmath>

#include "platform/maths/ComponentIndex.h"
#include "platform/maths/Mathf.h"

namespace engine {

namespace {

constexpr double kRad2Deg = 180.0 / 3.14159265358979323846;

// Brings an angle in degrees into [0, 360), without letting rounding produce 360 or -0.
float WrapDegrees(double degrees) {
    double wrapped = std::fmod(degrees, 360.0);
    if (wrapped < 0.0) {
        wrapped += 360.0;
    }
    float result = static_cast<float>(wrapped);
    if (result >= 360.0f || result == 0.0f) {
        return 0.0f;
    }
    return result;
}

// The Hamilton product l * r (r applied first), for float and double quaternions alike.
template <typename Q>
Q Compose(Q l, Q r) {
    return {l.w * r.x + l.x * r.w + l.y * r.z - l.z * r.y,
            l.w * r.y + l.y * r.w + l.z * r.x - l.x * r.z,
            l.w * r.z + l.z * r.w + l.x * r.y - l.y * r.x,
            l.w * r.w - l.x * r.x - l.y * r.y - l.z * r.z};
}

// Double-precision rotation arithmetic for reading angles back without float noise.
struct QuaternionD {
    double x, y, z, w;
};

QuaternionD operator*(QuaternionD l, QuaternionD r) {
    return Compose(l, r);
}

QuaternionD TurnAboutX(double radians) {
    return {std::sin(radians * 0.5), 0.0, 0.0, std::cos(radians * 0.5)};
}

QuaternionD TurnAboutY(double radians) {
    return {0.0, std::sin(radians * 0.5), 0.0, std::cos(radians * 0.5)};
}

// The rotation whose matrix has the given orthonormal columns (images of x, y and z).
Quaternion FromBasis(Vector3 right, Vector3 up, Vector3 forward) {
    float m00 = right.x, m01 = up.x, m02 = forward.x;
    float m10 = right.y, m11 = up.y, m12 = forward.y;
    float m20 = right.z, m21 = up.z, m22 = forward.z;
    float trace = m00 + m11 + m22;
    Quaternion q;
    if (trace > 0.0f) {
        float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.normalized();
}

}  // namespace

float& Quaternion::operator[](int index) {
    return ComponentAt({&x, &y, &z, &w}, index, "Invalid Quaternion index!");
}

Vector3 Quaternion::eulerAngles() const {
    double qx = x, qy = y, qz = z, qw = w;
    double length = std::sqrt(qx * qx + qy * qy + qz * qz + qw * qw);
    if (!(length > 0.0) || !std::isfinite(length)) {
        return Vector3::zero();
    }
    qx /= length;
    qy /= length;
    qz /= length;
    qw /= length;
    // Entries of the rotation matrix R = Ry * Rx * Rz that the angles are read from.
    double m12 = 2.0 * (qy * qz - qw * qx);
    double m02 = 2.0 * (qx * qz + qw * qy);
    double m22 = 1.0 - 2.0 * (qx * qx + qy * qy);
    double m10 = 2.0 * (qx * qy + qw * qz);
    double m11 = 1.0 - 2.0 * (qx * qx + qz * qz);
    // cos x from entries that scale with it rather than from asin, which near the poles
    // would turn float noise into visible error.
    double cosX = std::sqrt((m02 * m02 + m22 * m22 + m10 * m10 + m11 * m11) * 0.5);
    double angleX = std::atan2(-m12, cosX);
    if (cosX < 1e-5) {
        // Looking straight up or down: y and z turn about the same axis; give it all to y.
        double m20 = 2.0 * (qx * qz - qw * qy);
        double m00 = 1.0 - 2.0 * (qy * qy + qz * qz);
        double angleY = std::atan2(-m20, m00);
        return {WrapDegrees(angleX * kRad2Deg), WrapDegrees(angleY * kRad2Deg), 0.0f};
    }
    double angleY = std::atan2(m02, m22);
    // z is what is left once x and y are undone, so the three angles rebuild the rotation
    // even where y is poorly determined (near the poles).
    QuaternionD rest = TurnAboutX(-angleX) * TurnAboutY(-angleY) * QuaternionD{qx, qy, qz, qw};
    double angleZ = 2.0 * std::atan2(rest.z, rest.w);
    return {WrapDegrees(angleX * kRad2Deg), WrapDegrees(angleY * kRad2Deg),
            WrapDegrees(angleZ * kRad2Deg)};
}

void Quaternion::SetEulerAngles(Vector3 euler) {
    *this = Euler(euler);
}

Quaternion Quaternion::normalized() const {
    float length = std::sqrt(Dot(*this, *this));
    if (length < Mathf::Epsilon) {
        return identity();
    }
    return {x / length, y / length, z / length, w / length};
}

void Quaternion::ToAngleAxis(float& angle, Vector3& axis) const {
    Quaternion q = normalized();
    float w = Mathf::Clamp(q.w, -1.0f, 1.0f);
    angle = 2.0f * std::acos(w) * Mathf::Rad2Deg;
    float s = std::sqrt(1.0f - w * w);
    if (s < 1e-6f) {
        axis = Vector3::right();
        return;
    }
    axis = Vector3(q.x / s, q.y / s, q.z / s);
}

Quaternion Quaternion::Euler(float x, float y, float z) {
    return AngleAxis(y, Vector3::up()) * AngleAxis(x, Vector3::right()) *
           AngleAxis(z, Vector3::forward());
}

Quaternion Quaternion::AngleAxis(float angle, Vector3 axis) {
    Vector3 unit = axis.normalized();
    if (unit.sqrMagnitude() == 0.0f) {
        return identity();
    }
    double half = static_cast<double>(angle) * 0.5 * (3.14159265358979323846 / 180.0);
    float s = static_cast<float>(std::sin(half));
    return {unit.x * s, unit.y * s, unit.z * s, static_cast<float>(std::cos(half))};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 upwards) {
    Vector3 f = forward.normalized();
    if (f.sqrMagnitude() == 0.0f) {
        return identity();
    }
    Vector3 r = Vector3::Cross(upwards, f).normalized();
    if (r.sqrMagnitude() == 0.0f) {
        // Up is parallel to forward (or zero): the shortest turn from forward will do.
        return FromToRotation(Vector3::forward(), f);
    }
    Vector3 u = Vector3::Cross(f, r);
    return FromBasis(r, u, f);
}

Quaternion Quaternion::FromToRotation(Vector3 fromDirection, Vector3 toDirection) {
    Vector3 from = fromDirection.normalized();
    Vector3 to = toDirection.normalized();
    if (from.sqrMagnitude() == 0.0f || to.sqrMagnitude() == 0.0f) {
        return identity();
    }
    float dot = Vector3::Dot(from, to);
    if (dot < -0.999999f) {
        // Opposite directions: half a turn about any perpendicular axis.
        Vector3 axis = Vector3::Cross(Vector3::right(), from);
        if (axis.sqrMagnitude() < 1e-6f) {
            axis = Vector3::Cross(Vector3::up(), from);
        }
        return AngleAxis(180.0f, axis);
    }
    Vector3 axis = Vector3::Cross(from, to);
    return Quaternion(axis.x, axis.y, axis.z, 1.0f + dot).normalized();
}

Quaternion Quaternion::Inverse(Quaternion rotation) {
    float sqrLength = Dot(rotation, rotation);
    if (sqrLength < Mathf::Epsilon) {
        return identity();
    }
    return {-rotation.x / sqrLength, -rotation.y / sqrLength, -rotation.z / sqrLength,
            rotation.w / sqrLength};
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    float dot = Mathf::Min(std::fabs(Dot(a, b)), 1.0f);
    if (dot > 1.0f - 1e-6f) {
        return 0.0f;
    }
    return std::acos(dot) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    float dot = Dot(a, b);
    // Take the short way round.
    if (dot < 0.0f) {
        b = {-b.x, -b.y, -b.z, -b.w};
        dot = -dot;
    }
    if (dot > 0.9995f) {
        return LerpUnclamped(a, b, t);
    }
    float theta = std::acos(Mathf::Min(dot, 1.0f));
    float sinTheta = std::sin(theta);
    float wa = std::sin((1.0f - t) * theta) / sinTheta;
    float wb = std::sin(t * theta) / sinTheta;
    return Quaternion(a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb,
                      a.w * wa + b.w * wb)
        .normalized();
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::LerpUnclamped(Quaternion a, Quaternion b, float t) {
    if (Dot(a, b) < 0.0f) {
        b = {-b.x, -b.y, -b.z, -b.w};
    }
    return Quaternion(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                      a.w + (b.w - a.w) * t)
        .normalized();
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
    float angle = Angle(from, to);
    if (angle == 0.0f) {
        return to;
    }
    return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

Quaternion operator*(Quaternion lhs, Quaternion rhs) {
    return Compose(lhs, rhs);
}

Vector3 operator*(Quaternion rotation, Vector3 point) {
    Vector3d turned = rotation * Vector3d(point);
    return static_cast<Vector3>(turned);
}

Vector3d operator*(Quaternion rotation, Vector3d point) {
    // v' = v + 2w (q x v) + 2 q x (q x v), with q the vector part.
    Vector3d q(rotation.x, rotation.y, rotation.z);
    Vector3d twiceCross = Vector3d::Cross(q, point) * 2.0;
    return point + twiceCross * static_cast<double>(rotation.w) + Vector3d::Cross(q, twiceCross);
}

}  // namespace engine
