#pragma once

#include "flight/ControlAxes.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/input/InputAxis.h"
#include "platform/maths/Quaternion.h"
#include "platform/maths/Vector3.h"
#include "platform/space/FloatingRigidbody.h"

namespace Orvenna {

// Turns the ship: the look joystick pitches and yaws the ship rig, the roll buttons roll it,
// and the ship model tilts into each turn by an amount that depends on the model. The first
// flight in a body whose drag is above 12 reveals the roll buttons with a hint, once.
class CameraLookJoystick : public engine::Component {
public:
    bool listen = true;
    float damping = 10.0f;
    // Gesture configuration kept with the rig; the look comes from the on-screen joystick.
    input::InputAxis pitchControls = controlaxes::Pitch;
    input::InputAxis yawControls = controlaxes::Yaw;
    input::InputAxis rollControls{2,
                                  true,
                                  input::FingerGesture::Twist,
                                  -75.0f,
                                  input::KeyCode::E,
                                  input::KeyCode::Q,
                                  input::KeyCode::None,
                                  input::KeyCode::None,
                                  45.0f};
    engine::Ref<engine::GameObject> LeftRollButton;
    engine::Ref<engine::GameObject> RightRollButton;
    float basePitchMultiplier = 60.0f;
    float baseYawMultiplier = 60.0f;
    float baseRollMultiplier = 40.0f;
    float shipRotationSmooth = 6.0f;
    float defaultPitchLimit = 35.0f;
    float defaultYawLimit = 35.0f;
    float defaultRollLimit = 20.0f;
    engine::Ref<space::FloatingRigidbody> SpaceShipRB;
    engine::Quaternion remainingDelta = engine::Quaternion::identity();
    engine::Quaternion shipTargetLocal = engine::Quaternion::identity();
    float rollSpeed = 0.0f;

    // Degrees of roll per frame while a roll button is held.
    static constexpr float RollStep = 0.5f;
    // Bodies with more drag than this reveal the roll buttons.
    static constexpr float RollHintDrag = 12.0f;

    // How far the ship model tilts per degree of turn, and at most.
    struct Tilt {
        engine::Vector3 limits;
        engine::Vector3 multipliers;
    };
    // The tilt for a ship by its object name.
    Tilt TiltFor(const std::string& shipName) const;

    void RollLeft();
    void RollRight();
    void StopRoll();
    void SetRollImagesColorTo0();
    void AddToDelta();
    void DampenDelta();

    bool Listen() const { return listen; }
    void SetListen(bool value) { listen = value; }
    float Damping() const { return damping; }
    void SetDamping(float value) { damping = value; }
    input::InputAxis& PitchControls() { return pitchControls; }
    input::InputAxis& YawControls() { return yawControls; }
    input::InputAxis& RollControls() { return rollControls; }

    void OnEnable() override;
    void Update() override;

private:
    engine::Transform* Rig() const;
    void UpdateTiltTarget(float pitch, float yaw, float roll);
    void ShowRollHint();
    static void SetImageAlpha(const engine::Ref<engine::GameObject>& button, float alpha);
};

}  // namespace Orvenna
