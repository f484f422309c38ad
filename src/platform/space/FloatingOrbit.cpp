/*
 * Turns an angle into a floating position on a tilted, flattened orbit and hands it to the point
 * on the same object. Update advances the angle, GetPosition evaluates the orbit round the
 * parent's current position, and ApplyPosition stores the result before the point updates what
 * depends on it. The static calculation needs no component, so the orbit's visual shares it.
 */
#include "platform/space/FloatingOrbit.h"

#include <cmath>
#include <numbers>

#include "platform/engine/Time.h"
#include "platform/space/FloatingPoint.h"

namespace space {

using engine::Vector3d;

namespace {

constexpr double kDegToRad = std::numbers::pi / 180.0;

Vector3d RotateX(Vector3d v, double degrees) {
    double c = std::cos(degrees * kDegToRad);
    double s = std::sin(degrees * kDegToRad);
    return {v.x, v.y * c - v.z * s, v.y * s + v.z * c};
}

Vector3d RotateY(Vector3d v, double degrees) {
    double c = std::cos(degrees * kDegToRad);
    double s = std::sin(degrees * kDegToRad);
    return {v.x * c + v.z * s, v.y, -v.x * s + v.z * c};
}

Vector3d RotateZ(Vector3d v, double degrees) {
    double c = std::cos(degrees * kDegToRad);
    double s = std::sin(degrees * kDegToRad);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

}  // namespace

Vector3d FloatingOrbit::Rotate(Vector3d vector, engine::Vector3 eulerDegrees) {
    // The innermost call acts first, so z turns the vector before x and y; rotations do not
    // commute, and another nesting would tilt the orbit differently.
    return RotateY(RotateX(RotateZ(vector, eulerDegrees.z), eulerDegrees.x), eulerDegrees.y);
}

FloatingPosition FloatingOrbit::CalculatePosition(const FloatingPosition& centre,
                                                  double radiusMeters, double angleDegrees,
                                                  engine::Vector3 tiltDegrees,
                                                  Vector3d centreOffset, double oblateness) {
    double radians = angleDegrees * kDegToRad;
    // With radius 100 and oblateness 0.2, angle 0 gives z = 80 and angle 90 gives x = 100.
    Vector3d local(std::sin(radians) * radiusMeters, 0.0,
                   std::cos(radians) * radiusMeters * (1.0 - oblateness));
    // The offset is added before the rotation, so it tilts together with the ellipse.
    return centre + Rotate(local + centreOffset, tiltDegrees);
}

FloatingPosition FloatingOrbit::GetPosition() const {
    FloatingPoint* parent = parentPoint.get();
    FloatingPosition centre = parent ? parent->position : FloatingPosition();
    return CalculatePosition(centre, radius.meters(), angle, tilt, offset, oblateness);
}

void FloatingOrbit::ApplyPosition() {
    FloatingPoint* own = GetComponent<FloatingPoint>();
    if (own == nullptr) {
        return;
    }
    own->SetPosition(GetPosition());
    own->ApplyPosition();
}

void FloatingOrbit::Advance(double deltaTime) {
    // The angle is not wrapped at 360; sine and cosine repeat, so the place is the same after a
    // full turn.
    angle += degreesPerSecond * deltaTime;
    ApplyPosition();
}

void FloatingOrbit::Update() {
    Advance(engine::Time::deltaTime());
}

}  // namespace space
