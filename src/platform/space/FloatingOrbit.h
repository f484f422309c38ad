#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/maths/Vector3.h"
#include "platform/maths/Vector3d.h"
#include "platform/space/FloatingLength.h"
#include "platform/space/FloatingPosition.h"

namespace space {

class FloatingPoint;

// Moves this object's floating point round a parent point. The orbit lies in the
// parent's x-z plane before the tilt: at angle 0 the body is on +z, at 90 on +x.
// Oblateness flattens the z axis of the ellipse; the offset moves the ellipse's
// centre away from the parent (the parent then sits at a focus).
class FloatingOrbit : public engine::Component {
public:
    engine::Ref<FloatingPoint> parentPoint;
    FloatingLength radius{1.0};
    double oblateness = 0.0;
    // Degrees about x, y and z, applied in the engine's Euler order.
    engine::Vector3 tilt;
    engine::Vector3d offset;
    double angle = 0.0;
    double degreesPerSecond = 10.0;

    // The place at angleDegrees on an orbit round centre.
    static FloatingPosition CalculatePosition(const FloatingPosition& centre, double radiusMeters,
                                              double angleDegrees, engine::Vector3 tiltDegrees,
                                              engine::Vector3d centreOffset,
                                              double oblateness = 0.0);
    // A vector rotated by Euler angles in double precision (z, then x, then y).
    static engine::Vector3d Rotate(engine::Vector3d vector, engine::Vector3 eulerDegrees);

    // Where the body is at the current angle (round the origin without a parent).
    FloatingPosition GetPosition() const;
    // Puts this object's floating point at the current angle.
    void ApplyPosition();
    // Advances the angle by deltaTime and places the body.
    void Advance(double deltaTime);
    void Update() override;
};

}  // namespace space
