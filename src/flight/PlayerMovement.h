#pragma once

#include <string>

#include "flight/ControlAxes.h"
#include "platform/character/Character.h"
#include "platform/engine/Animator.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Transform.h"
#include "platform/input/InputAxis.h"
#include "platform/space/FloatingRigidbody.h"

namespace Orvenna::SectorScene::S3 {

// The walking character on a terrain planet: radial gravity and the up-alignment, the move
// joystick and the look camera, run, idle and jump with their buttons, swimming and diving in
// the planet's sea, death in lava or in a giant's core (which boards the ship again), the
// place-flag button and one weather hint per landing.
class PlayerMovement : public character::Character {
public:
    // Below the sea surface by this much the character swims; by the second it dives.
    static constexpr double kSwimDepth = 1.5;
    static constexpr double kDiveDepth = 1.8;
    // Lava this deep burns a character that is not invincible.
    static constexpr double kLavaDepth = 0.2;
    // The follow camera's pitch stays within this many degrees of level.
    static constexpr float kPitchLimit = 40.0f;

    std::string Movement = "Idle";
    bool showJump = false;
    bool beamingDown = true;
    bool isOceanPlanet = false;
    bool sendSignal = false;
    bool isDead = false;
    bool isUnderwater = false;
    bool isJumping = false;
    bool isFlagChosen = false;
    engine::Ref<engine::Animator> m_animator;
    engine::Ref<engine::GameObject> PlayerLight;
    engine::Ref<engine::GameObject> BodyChild;
    engine::Ref<engine::GameObject> FirePrefab;
    engine::Ref<engine::GameObject> FootstepSoundParent;
    engine::Ref<space::FloatingRigidbody> Body;
    input::InputAxis horizontalControls = controlaxes::Horizontal;
    input::InputAxis depthControls = controlaxes::Depth;
    input::InputAxis pitchControls = controlaxes::Pitch;
    input::InputAxis yawControls = controlaxes::Yaw;
    engine::Ref<engine::Transform> planetTransform;
    engine::Ref<engine::Transform> swapperTransform;
    double currentPlanetOceanSize = 0.0;

    const input::InputAxis& HorizontalControls() const { return horizontalControls; }
    const input::InputAxis& DepthControls() const { return depthControls; }
    const input::InputAxis& PitchControls() const { return pitchControls; }
    const input::InputAxis& YawControls() const { return yawControls; }

    void Awake() override;
    void RemapReferences(const engine::CloneMap& copies) override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;
    void UpdateRotation(float deltaTime) override;
    void Jump() override;
    // The jump's end: the base class already names its own StopJump.
    engine::Routine StopJumpLater();
    engine::Routine DelayedExitShip(float seconds);
    void Look(float horizontal, float vertical);
    void SetFlagChosen();
    void ToggleLights();
    void MovementAnimation(const std::string& type);

    // Metres the character stands below the sea surface (negative above it).
    double DepthUnderSea() const;
    // The follow camera's pitch in degrees, as Look leaves it.
    float FollowPitch() const { return followPitch_; }

private:
    // This character is the one walking (not one the ship has just boarded).
    bool IsThePlayer() const;
    void FindPlanet();
    void PlaceCameras();
    void OceanTest();
    void StartSwimming();
    void StopSwimming();
    void BurnInLava();
    void CrushInCore();
    void ReadInput(float& x, float& y) const;
    void SetDirection(float x, float y);
    void Animate(float x, float y);
    void TurnBody(float x, float y);
    void UpdateJumpButton();
    void UpdateGround();
    void SetFootsteps(bool on);
    void HideBeam();
    engine::GameObject* Beam() const;
    void SetAnimatorBool(const char* name, bool value);

    void TurnFollowCamera(float pitch);

    float followPitch_ = 0.0f;
    bool deathStarted_ = false;
    bool spaceHeld_ = false;
};

}  // namespace Orvenna::SectorScene::S3
