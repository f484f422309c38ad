/*
 * Turns, blends and damps float vectors. SlerpUnclamped and RotateTowards split their inputs into
 * length and unit direction, let TurnDirection rotate the direction, then multiply the new length
 * back in; inputs too short to have a direction move in a straight line instead. SmoothDamp keeps
 * nothing between calls, so the caller must pass the same velocity variable each time.
 */
#include "platform/maths/Vector3.h"

#include "platform/maths/Mathf.h"

namespace engine {

namespace {

// Turns unit vector `from` towards unit vector `to` by `angle` radians in their plane.
Vector3 TurnDirection(Vector3 from, Vector3 to, float angle) {
    Vector3 axis = Vector3::Cross(from, to);
    // The cross product's length is the sine of the angle between the two. The substitute below
    // switches to up when from lies near the x axis, since right would then be almost parallel to
    // it.
    if (axis.sqrMagnitude() < 1e-12f) {
        // Parallel or opposite: any perpendicular axis will do.
        axis = Vector3::Cross(from, std::fabs(from.x) < 0.9f ? Vector3::right() : Vector3::up());
    }
    Vector3 across = Vector3::Cross(axis.normalized(), from);
    return from * std::cos(angle) + across * std::sin(angle);
}

}  // namespace

Vector3 Vector3::normalized() const {
    float length = magnitude();
    return length > 1e-5f ? *this / length : zero();
}

Vector3 Vector3::Slerp(Vector3 a, Vector3 b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector3 Vector3::SlerpUnclamped(Vector3 a, Vector3 b, float t) {
    float lengthA = a.magnitude();
    float lengthB = b.magnitude();
    if (lengthA < 1e-5f || lengthB < 1e-5f) {
        return LerpUnclamped(a, b, t);
    }
    Vector3 from = a / lengthA;
    Vector3 to = b / lengthB;
    float angle = Angle(from, to) * Mathf::Deg2Rad;
    // From (2, 0, 0) to (0, 4, 0) at t = 0.5 the length is 3 and the turn 45 degrees, giving about
    // (2.12, 2.12, 0).
    float length = Mathf::LerpUnclamped(lengthA, lengthB, t);
    return TurnDirection(from, to, angle * t) * length;
}

Vector3 Vector3::RotateTowards(Vector3 current, Vector3 target, float maxRadiansDelta,
                               float maxMagnitudeDelta) {
    float lengthCurrent = current.magnitude();
    float lengthTarget = target.magnitude();
    float length = Mathf::MoveTowards(lengthCurrent, lengthTarget, maxMagnitudeDelta);
    if (lengthCurrent < 1e-5f || lengthTarget < 1e-5f) {
        return MoveTowards(current, target, maxMagnitudeDelta);
    }
    Vector3 from = current / lengthCurrent;
    Vector3 to = target / lengthTarget;
    float angle = Angle(from, to) * Mathf::Deg2Rad;
    // The smaller angle stops the turn at the target; a negative limit turns away from it.
    float turn = Mathf::Min(angle, maxRadiansDelta);
    return TurnDirection(from, to, turn) * length;
}

Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& currentVelocity,
                            float smoothTime, float maxSpeed, float deltaTime) {
    // Written as a negation so that NaN also returns early, with the velocity untouched.
    if (!(deltaTime > 0.0f)) {
        return current;
    }
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    // Approximates exp(-x) without calling it: at x = 1 it gives 1 / 2.715, about 0.3683 against
    // 0.3679.
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    Vector3 change = ClampMagnitude(current - target, maxSpeed * smoothTime);
    Vector3 originalTarget = target;
    target = current - change;
    Vector3 temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * decay;
    Vector3 output = target + (change + temp) * decay;
    // Never overshoot the real target.
    if (Dot(originalTarget - current, output - originalTarget) > 0.0f) {
        output = originalTarget;
        // Output already equals originalTarget here, so the velocity becomes zero.
        currentVelocity = (output - originalTarget) / deltaTime;
    }
    return output;
}

float Vector3::SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    // The axis only picks the sign; the size is the full angle between the vectors, not its
    // projection around the axis.
    float sign = Mathf::Sign(Dot(axis, Cross(from, to)));
    return Angle(from, to) * sign;
}

Vector3 Vector3::Reflect(Vector3 direction, Vector3 normal) {
    return -2.0f * Dot(normal, direction) * normal + direction;
}

}  // namespace engine
