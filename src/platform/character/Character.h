#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/maths/Vector3.h"
#include "platform/maths/Vector3d.h"
#include "platform/space/FloatingPosition.h"

namespace engine {
class Transform;
}

namespace space {
class Terrain;
}

namespace character {

enum class MovementMode { Walking, Flying };

// A walking (or flying, as in water) character that keeps to the terrain under it.
// Each fixed step it turns (UpdateRotation), then accelerates towards its movement
// direction up to its mode's top speed, falls along its gravity vector while off the
// ground, jumps when asked, and stands on the relief of the nearest terrain rather
// than inside it. It moves its floating object when it has one, else its transform.
// Game characters derive from it; one that overrides FixedUpdate calls this class's
// FixedUpdate from its own.
class Character : public engine::Component {
public:
    float maxWalkSpeed = 5.0f;
    float maxFlySpeed = 5.0f;
    // How fast the speed changes towards the asked-for speed, per second.
    float maxAcceleration = 20.0f;
    // How fast it stops once no direction is asked for, per second.
    float brakingDeceleration = 20.0f;
    // Upward speed at the start of a jump.
    float jumpImpulse = 6.5f;
    // Degrees per second towards the movement direction while orientToMovement is on.
    float rotationRate = 540.0f;
    bool orientToMovement = true;
    // Ground this far below the feet still holds a walking character that stood on it.
    float groundSnapDistance = 0.1f;
    // Input is read relative to this camera's view; the character's own view without it.
    engine::Ref<engine::Transform> camera;

    MovementMode GetMovementMode() const { return mode_; }
    void SetMovementMode(MovementMode mode);
    bool IsWalking() const { return mode_ == MovementMode::Walking; }
    bool IsFlying() const { return mode_ == MovementMode::Flying; }

    // In world axes, scene units per second². Not-a-number vectors are refused.
    engine::Vector3 GetGravityVector() const { return static_cast<engine::Vector3>(gravity_); }
    bool SetGravityVector(engine::Vector3 value);
    float GetGravityMagnitude() const { return static_cast<float>(gravity_.magnitude()); }
    // Opposite the gravity; the transform's up without gravity.
    engine::Vector3 GetUpVector() const;

    // Where to go, in world axes; longer than one counts as one. A zero vector stops.
    void SetMovementDirection(engine::Vector3 direction);
    engine::Vector3 GetMovementDirection() const { return direction_; }
    // Stick input (x right, y forward) as the vector (x, 0, y) turned to the camera's
    // view on the plane square to the character's up axis.
    engine::Vector3 RelativeToCamera(engine::Vector3 input) const;

    engine::Vector3 GetVelocity() const { return static_cast<engine::Vector3>(velocity_); }
    bool SetVelocity(engine::Vector3 value);
    float GetSpeed() const { return static_cast<float>(velocity_.magnitude()); }

    bool IsGrounded() const { return grounded_; }
    // Walking with nothing under the feet.
    bool IsFalling() const { return IsWalking() && !grounded_; }
    bool IsJumping() const { return jumping_; }

    // Asks for a jump: it starts at the next step if the character stands on ground.
    virtual void Jump();
    // Drops a jump not yet started and ends the jumping state; a jump under way flies on.
    virtual void StopJump();
    // Turns the character for this step; the base turns it towards where it walks.
    virtual void UpdateRotation(float deltaTime);

    void FixedUpdate() override;

    // The character's place in the floating world.
    space::FloatingPosition GetPosition() const;
    void SetPosition(const space::FloatingPosition& value);

private:
    void Move(double seconds);
    void StandOnGround(space::FloatingPosition& position, double& rising);

    MovementMode mode_ = MovementMode::Walking;
    engine::Vector3d gravity_{0.0, -9.81, 0.0};
    engine::Vector3 direction_;
    engine::Vector3d velocity_;
    bool grounded_ = false;
    bool jumping_ = false;
    bool jumpAsked_ = false;
};

}  // namespace character
