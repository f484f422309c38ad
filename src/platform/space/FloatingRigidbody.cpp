/*
 * Integrates forces, gravity and drag into the velocity and position of the bodies in a shared
 * registry. AddForce and AddTorque only add to pending sums; the next Step turns the sums into
 * velocity and clears them, so several calls between two steps add up. Step saves the position as
 * a fallback, integrates, checks the result, lifts the body out of terrain and then applies the
 * position. A result that is not finite goes to Refuse, which goes back to the fallback and stops
 * the body.
 */
#include "platform/space/FloatingRigidbody.h"

#include <cmath>

#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"
#include "platform/space/Collider.h"
#include "platform/space/GravitySource.h"
#include "platform/space/Physics.h"
#include "platform/space/Terrain.h"

namespace space {
namespace {

using engine::Vector3d;

bool Finite(const Vector3d& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Zeroes the components of v along the frozen world axes.
Vector3d Freeze(Vector3d v, int constraints, int xFlag, int yFlag, int zFlag) {
    return {(constraints & xFlag) ? 0.0 : v.x, (constraints & yFlag) ? 0.0 : v.y,
            (constraints & zFlag) ? 0.0 : v.z};
}

// Closer than this a source pulls no harder: a body at a source's centre is not
// flung away by a division by zero.
constexpr double kNearestPull = 1e-3;

}  // namespace

engine::Quaternion FloatingRigidbody::rotation() const {
    return transform()->rotation();
}

void FloatingRigidbody::SetRotation(engine::Quaternion value) {
    transform()->SetRotation(value);
}

void FloatingRigidbody::AddForce(Vector3d force, ForceMode mode) {
    // Checked before adding, since one infinity or NaN would spoil the pending sum for each later
    // force until the step clears it.
    if (!Finite(force)) {
        engine::Log::Line("Force refused on " + name() + ": not a number");
        return;
    }
    // A mass of zero or less gives an inverse of 0, so Force and Impulse then have no effect,
    // while the two modes that ignore mass still act.
    double inverseMass = mass > 0.0f ? 1.0 / mass : 0.0;
    // With mass 2 and force 10, Force adds 5 to the acceleration, which a step of 0.02 s turns
    // into 0.1 of velocity; Impulse adds the whole 5 to the velocity whatever the step length.
    switch (mode) {
        case ForceMode::Force:
            pendingAcceleration_ += force * inverseMass;
            break;
        case ForceMode::Acceleration:
            pendingAcceleration_ += force;
            break;
        case ForceMode::Impulse:
            pendingVelocityChange_ += force * inverseMass;
            break;
        case ForceMode::VelocityChange:
            pendingVelocityChange_ += force;
            break;
    }
}

void FloatingRigidbody::AddTorque(Vector3d torque, ForceMode mode) {
    if (!Finite(torque)) {
        engine::Log::Line("Torque refused on " + name() + ": not a number");
        return;
    }
    // A body turns like a unit sphere of its mass.
    double inverseMass = mass > 0.0f ? 1.0 / mass : 0.0;
    bool perMass = mode == ForceMode::Force || mode == ForceMode::Impulse;
    Vector3d change = perMass ? torque * inverseMass : torque;
    if (mode == ForceMode::Force || mode == ForceMode::Acceleration) {
        pendingAngularAcceleration_ += change;
    } else {
        pendingAngularChange_ += change;
    }
}

bool FloatingRigidbody::SetVelocity(Vector3d value) {
    if (!Finite(value)) {
        engine::Log::Line("Velocity refused on " + name() + ": not a number");
        return false;
    }
    velocity = value;
    return true;
}

Vector3d FloatingRigidbody::GravityAt(const FloatingPosition& point) {
    Vector3d pull;
    GravitySource::ForEachEnabled([&](const GravitySource& source) {
        Vector3d towards = FloatingPosition::Vector(point, source.Position());
        // Only the divisor is clamped, so at the exact centre the vector is zero and so is the
        // pull. Dividing by the cube makes up for the vector's own length: mass 100 at distance 10
        // gives 10 × 100 / 1000 = 1, the same as 100 / 10².
        double distance = std::max(towards.magnitude(), kNearestPull);
        pull += towards * (static_cast<double>(source.mass) / (distance * distance * distance));
    });
    return pull;
}

void FloatingRigidbody::StepAll(double seconds) {
    registry_.ForEach([seconds](FloatingRigidbody* body) {
        if (body->isActiveAndEnabled()) {
            body->Step(seconds);
        }
    });
}

void FloatingRigidbody::Step(double seconds) {
    // Tested before the position is saved, so that a bad value cannot overwrite the last good one.
    if (!Finite(position.offset)) {
        Refuse("position");
        return;
    }
    lastGoodPosition_ = position;
    hasGoodPosition_ = true;
    // Forces gathered while kinematic are dropped; otherwise they would pile up and all act in the
    // first step after the flag is cleared.
    if (isKinematic) {
        pendingAcceleration_ = pendingVelocityChange_ = Vector3d::zero();
        pendingAngularAcceleration_ = pendingAngularChange_ = Vector3d::zero();
        return;
    }
    Integrate(seconds);
    // Integrate has already written the new position by now, so Refuse has to put the old one
    // back. The terrain contact comes after this test and starts from finite values.
    if (!Finite(position.offset) || !Finite(velocity) || !Finite(angularVelocity)) {
        Refuse("step");
        return;
    }
    RestOnTerrains();
    ApplyPosition();
}

void FloatingRigidbody::Integrate(double seconds) {
    Vector3d acceleration = pendingAcceleration_;
    if (useGravity) {
        acceleration += GravityAt(position);
    }
    // Accelerations are scaled by the step length and velocity changes are not. The velocity is
    // updated before the position, so this step's forces already count in this step's move.
    velocity += acceleration * seconds + pendingVelocityChange_;
    // With a drag of zero or more the factor stays between 0 and 1, so a long step cannot reverse
    // the motion. A drag of 1 over one second leaves about 37% of the velocity.
    velocity *= std::exp(-static_cast<double>(drag) * seconds);
    using C = RigidbodyConstraints;
    // Freezing comes after forces and drag but before the move, so a frozen axis adds nothing to
    // it.
    velocity =
        Freeze(velocity, constraints, C::FreezePositionX, C::FreezePositionY, C::FreezePositionZ);
    angularVelocity += pendingAngularAcceleration_ * seconds + pendingAngularChange_;
    angularVelocity *= std::exp(-static_cast<double>(angularDrag) * seconds);
    angularVelocity = Freeze(angularVelocity, constraints, C::FreezeRotationX, C::FreezeRotationY,
                             C::FreezeRotationZ);
    pendingAcceleration_ = pendingVelocityChange_ = Vector3d::zero();
    pendingAngularAcceleration_ = pendingAngularChange_ = Vector3d::zero();

    SetPosition(position + velocity * seconds);
    // The length of the angular velocity is the turning speed and its direction is the axis: 2
    // radians per second over 0.5 s is 1 radian, about 57.3 degrees. A zero turn has no axis and
    // is skipped.
    double turn = angularVelocity.magnitude() * seconds;
    if (turn > 0.0 && std::isfinite(turn)) {
        auto axis = static_cast<engine::Vector3>(angularVelocity.normalized());
        float degrees = static_cast<float>(turn * 180.0 / 3.14159265358979323846);
        // The new turn stands on the left, so it is applied after the existing rotation and its
        // axis is read in world space.
        SetRotation(engine::Quaternion::AngleAxis(degrees, axis) * rotation());
    }
}

// Pushes the body out of any terrain its collider sinks into and takes away the part
// of its velocity that drives it into the ground, so it comes to rest on the relief
// and slides along it.
void FloatingRigidbody::RestOnTerrains() {
    const Collider* own = OwnCollider();
    if (own == nullptr) {
        return;
    }
    // The body meets the ground as a sphere of this radius, whatever the shape of its collider.
    double reach = own->BoundingRadius();
    int layer = gameObject()->layer;
    Collider::ForEachLive([&](Collider* collider) {
        if (collider->shape != ColliderShape::Terrain || collider->isTrigger ||
            Physics::GetIgnoreLayerCollision(layer, collider->gameObject()->layer)) {
            return;
        }
        Terrain* terrain = static_cast<TerrainCollider*>(collider)->terrain();
        if (terrain == nullptr) {
            return;
        }
        double depth = reach - terrain->DistanceToSurface(position);
        // Written as a negated comparison so that a NaN depth is skipped as well. With a radius of
        // 2 and the surface 1.5 away, the depth is 0.5.
        if (!(depth > 0.0)) {
            return;
        }
        // The push goes straight out from the terrain's centre, while the velocity is corrected
        // along the surface normal, read again at the new position. With several terrains, each
        // one starts from the position and velocity the one before it left.
        Vector3d up = FloatingPosition::Vector(terrain->CentrePosition(), position).normalized();
        SetPosition(position + up * depth);
        Vector3d normal = terrain->GetWorldNormal(position);
        double into = Vector3d::Dot(velocity, normal);
        // Only motion into the ground is removed. Velocity (3, -4, 0) on normal (0, 1, 0) gives
        // -4, and taking that part away leaves (3, 0, 0); a body already moving off keeps its
        // speed.
        if (into < 0.0) {
            velocity -= normal * into;
        }
    });
}

const Collider* FloatingRigidbody::OwnCollider() const {
    for (const auto& component : gameObject()->components()) {
        auto* collider = dynamic_cast<const Collider*>(component.get());
        if (collider != nullptr && collider->isActiveAndEnabled() && !collider->isTrigger &&
            collider->shape != ColliderShape::Terrain && collider->HasValidShape()) {
            return collider;
        }
    }
    return nullptr;
}

bool FloatingRigidbody::Refuse(const char* what) {
    engine::Log::Line(std::string("Rigidbody ") + name() + ": " + what +
                      " is not a number; the body stays where it was, at rest");
    if (hasGoodPosition_) {
        SetPosition(lastGoodPosition_);
    }
    // The velocities and pending sums are cleared too, since any of them may hold the bad value
    // and would bring it back in the next step.
    velocity = angularVelocity = Vector3d::zero();
    pendingAcceleration_ = pendingVelocityChange_ = Vector3d::zero();
    pendingAngularAcceleration_ = pendingAngularChange_ = Vector3d::zero();
    ApplyPosition();
    return false;
}

void FloatingRigidbody::OnEnable() {
    FloatingObject::OnEnable();
    registry_.Add(this);
    Physics::EnsureStepping();
}

void FloatingRigidbody::OnDisable() {
    FloatingObject::OnDisable();
    registry_.Remove(this);
}

}  // namespace space
