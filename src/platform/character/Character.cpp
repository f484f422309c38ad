/*
 * Moves a character one fixed step at a time. FixedUpdate turns it, then Move updates the
 * velocity, advances the position, lets StandOnGround correct both the position and the rising
 * speed, and writes the place back. Walking velocity is split into a part along the up axis and a
 * part across it, so gravity may point in any direction. The grounded flag left by one step
 * decides in the next whether the character falls, may jump or follows the ground down.
 */
#include "platform/character/Character.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/maths/Quaternion.h"
#include "platform/space/Placement.h"
#include "platform/space/Terrain.h"

namespace character {
namespace {

using engine::Vector3;
using engine::Vector3d;
using space::FloatingPosition;

bool Finite(const Vector3d& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// current moved towards target by at most maxDelta.
Vector3d MoveTowards(Vector3d current, Vector3d target, double maxDelta) {
    Vector3d gap = target - current;
    double length = gap.magnitude();
    // Returning the target itself prevents overshoot, and the zero test prevents a division by
    // zero. With a gap of 5 and a maxDelta of 0.4, the result covers 0.08 of the gap.
    if (length <= maxDelta || length == 0.0) {
        return target;
    }
    return current + gap * (maxDelta / length);
}

// Removes the part of v along normal, which must have length one for the result to lie in the
// plane.
Vector3d OnPlane(Vector3d v, Vector3d normal) {
    return v - normal * Vector3d::Dot(v, normal);
}

}  // namespace

void Character::SetMovementMode(MovementMode mode) {
    if (mode == mode_) {
        return;
    }
    // A real change of mode drops ground contact and any jump, so a character that returns to
    // walking has to touch the ground again first. Velocity and direction carry over.
    mode_ = mode;
    grounded_ = false;
    jumpAsked_ = false;
    jumping_ = false;
}

bool Character::SetGravityVector(Vector3 value) {
    Vector3d gravity(value);
    if (!Finite(gravity)) {
        engine::Log::Line("Gravity refused on " + name() + ": not a number");
        return false;
    }
    gravity_ = gravity;
    return true;
}

Vector3 Character::GetUpVector() const {
    Vector3d up = (gravity_ * -1.0).normalized();
    return up == Vector3d::zero() ? transform()->up() : static_cast<Vector3>(up);
}

void Character::SetMovementDirection(Vector3 direction) {
    Vector3d asked(direction);
    if (!Finite(asked)) {
        engine::Log::Line("Movement direction refused on " + name() + ": not a number");
        // A refused direction stops the character, whereas a refused velocity or gravity keeps the
        // former value.
        direction_ = Vector3::zero();
        return;
    }
    // (3, 0, 4) becomes (0.6, 0, 0.8), but (0.5, 0, 0) stays as it is and asks for half speed.
    direction_ = asked.sqrMagnitude() > 1.0 ? static_cast<Vector3>(asked.normalized()) : direction;
}

Vector3 Character::RelativeToCamera(Vector3 input) const {
    const engine::Transform* view = camera ? camera.get() : transform();
    Vector3d up(GetUpVector());
    Vector3d forward = OnPlane(Vector3d(view->forward()), up).normalized();
    if (forward == Vector3d::zero()) {
        // Looking straight down or up: the view's up shows where ahead is.
        forward = OnPlane(Vector3d(view->up()), up).normalized();
    }
    // Left-handed axes: right is up × forward.
    Vector3d right = Vector3d::Cross(up, forward);
    return static_cast<Vector3>(right * input.x + forward * input.y);
}

bool Character::SetVelocity(Vector3 value) {
    Vector3d velocity(value);
    if (!Finite(velocity)) {
        engine::Log::Line("Velocity refused on " + name() + ": not a number");
        return false;
    }
    velocity_ = velocity;
    return true;
}

void Character::Jump() {
    if (IsWalking()) {
        jumpAsked_ = true;
    }
}

void Character::StopJump() {
    jumpAsked_ = false;
    jumping_ = false;
}

void Character::UpdateRotation(float deltaTime) {
    if (!orientToMovement) {
        return;
    }
    Vector3d up(GetUpVector());
    Vector3d ahead = OnPlane(Vector3d(direction_), up).normalized();
    // With no direction, or one straight along the up axis, there is nothing to face and the
    // present rotation stays.
    if (ahead == Vector3d::zero()) {
        return;
    }
    engine::Quaternion goal =
        engine::Quaternion::LookRotation(static_cast<Vector3>(ahead), static_cast<Vector3>(up));
    // At 540 degrees per second, a step of 0.02 seconds turns by at most 10.8 degrees.
    transform()->SetRotation(
        engine::Quaternion::RotateTowards(transform()->rotation(), goal, rotationRate * deltaTime));
}

FloatingPosition Character::GetPosition() const {
    return space::PlacedPosition(*this);
}

void Character::SetPosition(const FloatingPosition& value) {
    space::Place(*this, value);
}

void Character::FixedUpdate() {
    double seconds = engine::Time::deltaTime();
    if (seconds <= 0.0) {
        return;
    }
    UpdateRotation(static_cast<float>(seconds));
    Move(seconds);
}

void Character::Move(double seconds) {
    FloatingPosition position = GetPosition();
    if (!Finite(position.offset) || !Finite(velocity_)) {
        engine::Log::Line("Character " + name() +
                          ": position or velocity is not a number; it stays where it was");
        // Clearing the velocity keeps a bad value from blocking later steps; the position is not
        // written.
        velocity_ = Vector3d::zero();
        return;
    }
    Vector3d up(GetUpVector());
    Vector3d asked(direction_);
    double rising = 0.0;
    if (IsFlying()) {
        Vector3d goal = asked * static_cast<double>(maxFlySpeed);
        double rate = asked == Vector3d::zero() ? brakingDeceleration : maxAcceleration;
        velocity_ = MoveTowards(velocity_, goal, rate * seconds);
        rising = Vector3d::Dot(velocity_, up);
    } else {
        Vector3d lateral = OnPlane(velocity_, up);
        rising = Vector3d::Dot(velocity_, up);
        // A walking character ignores the part of its direction along the up axis.
        Vector3d goal = OnPlane(asked, up) * static_cast<double>(maxWalkSpeed);
        double rate = asked == Vector3d::zero() ? brakingDeceleration : maxAcceleration;
        lateral = MoveTowards(lateral, goal, rate * seconds);
        // The ground carries a standing character: only a jump lifts it off. (Keeping an
        // upward part here lost the ground on a curved surface, where yesterday's level is
        // slightly up.)
        if (grounded_) {
            rising = 0.0;
        }
        if (jumpAsked_ && grounded_) {
            // Set after the reset above, and gravity still acts in this same step: 6.5 becomes
            // about 6.3 with 9.81 over 0.02 seconds.
            rising = jumpImpulse;
            grounded_ = false;
            jumping_ = true;
        }
        // Cleared whether used or not, so a request made in mid-air does not fire on landing.
        jumpAsked_ = false;
        if (!grounded_) {
            rising += Vector3d::Dot(gravity_, up) * seconds;
        }
        velocity_ = lateral + up * rising;
    }
    position += velocity_ * seconds;
    StandOnGround(position, rising);
    // StandOnGround may have changed rising, so the velocity is put together again; otherwise a
    // landed character would keep its falling speed.
    velocity_ = OnPlane(velocity_, up) + up * rising;
    SetPosition(position);
}

// Lifts the character out of the relief; a walking one that comes down on it, or that
// walks off a small step, stands on it.
void Character::StandOnGround(FloatingPosition& position, double& rising) {
    const space::Terrain* ground = space::Terrain::FindNearest(position);
    if (ground == nullptr) {
        grounded_ = false;
        return;
    }
    double height = ground->DistanceToSurface(position);
    bool wasGrounded = grounded_;
    // Taken before rising is clamped below, because afterwards a fall could not be told from
    // standing still.
    bool sinking = rising <= 0.0;
    // Only a character that stood in the last step is pulled down: with a snap distance of 0.1, a
    // drop of 0.05 is followed and one of 0.3 starts a fall.
    bool touches =
        height <= 0.0 || (IsWalking() && wasGrounded && sinking && height <= groundSnapDistance);
    if (!touches) {
        grounded_ = false;
        return;
    }
    position = ground->GetSurfacePoint(position);
    rising = std::max(rising, 0.0);
    // A character still moving up is lifted out of the relief but not grounded, so a jump survives
    // its first step.
    grounded_ = IsWalking() && sinking;
    if (grounded_) {
        rising = 0.0;
        jumping_ = false;
    }
}

}  // namespace character
