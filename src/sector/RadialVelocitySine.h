#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/space/FloatingOrbit.h"

// Drives the orbital speed of a body that wobbles with its radial velocity: a fixed speed from
// its period, or else a speed that rises and falls with the orbit angle about the semi-major
// axis, never beyond 800 degrees per second either way.
class RadialVelocitySine : public engine::Component {
public:
    static constexpr float kMaxVelocity = 800.0f;

    // The scene speed factor.
    float objectDefaultVelocity = 1.0f;
    // Semi-major axis in AU.
    float smaxis = 1.0f;
    float inverse = 1.0f;
    // -1 for a retrograde orbit.
    float defaultVelocity = 1.0f;
    // Orbital period; 0 when unknown.
    float period = 0.0f;
    engine::Ref<space::FloatingOrbit> orbit;
    float calculatedVelocity = 0.0f;
    // Turned to face along the orbit, when set.
    engine::Ref<engine::Transform> Sphere;

    // The speed for an orbit angle in degrees. A body whose inputs give no finite speed (a
    // semi-major axis of zero or less, say) keeps its default speed.
    float VelocityAt(double angle) const;

    void Start() override;
    void Update() override;
};
