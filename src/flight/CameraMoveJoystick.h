#pragma once

#include <vector>

#include "flight/ControlAxes.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Transform.h"
#include "platform/input/InputAxis.h"
#include "platform/maths/Vector3.h"
#include "platform/services/AudioSource.h"
#include "platform/space/Camera.h"
#include "platform/space/Effects.h"
#include "platform/space/FloatingRigidbody.h"
#include "platform/space/Terrain.h"

namespace Orvenna {

// Flies the ship: the move joystick (or keys and finger gestures while the stick is idle)
// becomes thrust on the ship body, faster the farther the ship is from any surface. It drives
// the thrust effects (plumes, engine sound, field of view, debris, shield and shake signals),
// loads the chosen ship when flight starts, and slows the ship under a sea.
class CameraMoveJoystick : public engine::Component {
public:
    enum class RotationType { None = 0, Acceleration = 1, MainCamera = 2 };

    engine::Ref<services::AudioSource> defaultShipThruster;
    engine::Ref<services::AudioSource> alienShipThruster;
    engine::Ref<space::Camera> SpaceShipCamera;
    std::vector<engine::Ref<space::Thruster>> Thrusters;
    bool listen = true;
    float damping = 10.0f;
    engine::Ref<space::FloatingRigidbody> target;
    RotationType targetRotation = RotationType::None;
    float targetDamping = 1.0f;
    float speedMin = 1.0f;
    float speedMax = 10.0f;
    float speedRange = 100.0f;
    float speedWheel = 0.1f;
    input::InputAxis horizontalControls = controlaxes::Horizontal;
    input::InputAxis depthControls = controlaxes::Depth;
    input::InputAxis verticalControls{3,
                                      false,
                                      input::FingerGesture::HorizontalDrag,
                                      1.0f,
                                      input::KeyCode::F,
                                      input::KeyCode::R,
                                      input::KeyCode::None,
                                      input::KeyCode::None,
                                      100.0f};
    engine::Vector3 remainingDelta;
    engine::Vector3 lastFixedDelta;
    engine::Ref<engine::GameObject> SpaceDebris;
    int ShipIndex = 0;
    int thrusterLength = 5;
    int thrusterSpeed = 1;
    bool thrusterToggle = false;
    bool FOVToggle = false;
    bool everythingOff = false;
    bool isOceanPlanet = false;
    bool isUnderwater = false;
    engine::RoutineHandle soundFade;
    engine::Ref<engine::Transform> planetTransform;
    engine::Ref<engine::Transform> swapperTransform;
    double currentPlanetOceanSize = 0.0;
    engine::Ref<space::Terrain> st;

    // The field of view at top speed and below it, and the plume lengths the effects ask for.
    static constexpr float WideFieldOfView = 80.0f;
    static constexpr float NarrowFieldOfView = 60.0f;
    static constexpr int TopSpeedPlume = 7;
    static constexpr int CruisePlume = 5;

    // The input of this frame; drives every thrust effect.
    engine::Vector3 GetDelta(float deltaTime);
    float GetSpeedMultiplier() const;
    void AddToDelta(engine::Vector3 delta);
    void DampenDelta();
    void SetShip(int value) { ShipIndex = value; }
    void SetThrusters();

    engine::Routine FOVUp(engine::Ref<space::Camera> camera, float value);
    engine::Routine FOVDown(engine::Ref<space::Camera> camera, float value);
    engine::Routine ThrusterScaleUp(engine::Ref<space::Thruster> thruster, float scale,
                                    float speed);
    engine::Routine ThrusterScaleDown(engine::Ref<space::Thruster> thruster, float scale,
                                      float speed);
    engine::Routine FadeOutCore(int shipIndex);

    bool Listen() const { return listen; }
    void SetListen(bool value) { listen = value; }
    float Damping() const { return damping; }
    void SetDamping(float value) { damping = value; }
    space::FloatingRigidbody* Target() const { return target.get(); }
    void SetTarget(space::FloatingRigidbody* value) { target = value; }
    RotationType TargetRotation() const { return targetRotation; }
    void SetTargetRotation(RotationType value) { targetRotation = value; }
    float TargetDamping() const { return targetDamping; }
    void SetTargetDamping(float value) { targetDamping = value; }
    float SpeedMin() const { return speedMin; }
    void SetSpeedMin(float value) { speedMin = value; }
    float SpeedMax() const { return speedMax; }
    void SetSpeedMax(float value) { speedMax = value; }
    float SpeedRange() const { return speedRange; }
    void SetSpeedRange(float value) { speedRange = value; }
    float SpeedWheel() const { return speedWheel; }
    void SetSpeedWheel(float value) { speedWheel = value; }
    input::InputAxis& HorizontalControls() { return horizontalControls; }
    input::InputAxis& DepthControls() { return depthControls; }
    input::InputAxis& VerticalControls() { return verticalControls; }

    // Ramps of one kind on one camera or plume still running.
    enum class RampKind { Widen, Narrow, Grow, Shrink };
    int RunningRamps(RampKind kind) const;

    // 1 − e^(−rate × dt); 1 for a negative rate.
    static float DampingFactor(float rate, float deltaTime);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void FixedUpdate() override;

private:
    struct Ramp {
        RampKind kind;
        const engine::Object* on;
        engine::RoutineHandle handle;
    };

    void TurnTarget(engine::Vector3 displacement, engine::Vector3 delta);
    void ApplyWheel();
    // Engine sound, the speed table and the plumes, evaluated with every delta.
    void ApplyEffects(bool moving);
    void ApplyEngineSound(bool moving);
    void ApplySpeedEffects(bool moving);
    void ApplyPlumes(bool moving);
    void ShieldOn();
    void ShieldOff();
    bool DragBand() const;
    float BodyDrag() const;
    static bool AtmosphereFlight();
    services::AudioSource* EngineSound(int shipIndex) const;
    void StopRamps(RampKind kind, const engine::Object* on);
    void StartRamp(RampKind kind, const engine::Object* on, engine::Routine routine);
    void StartFieldOfView(bool widen);
    // Starts a ramp of a kind on every plume after ending the plume's ramps of `stopped`.
    void StartPlumes(RampKind kind, RampKind stopped, float scale, float speed);

    void LoadChosenShip();
    void FindPlanet();
    void DetectLavaWorld();
    void CheckOcean();
    void Dive();
    void Surface();
    // Speeds under and above a sea: a lava sea is thicker.
    void ScaleSpeeds(bool diving);
    static void SetSeaQueues(int atmosphere, int innerClouds);

    std::vector<Ramp> ramps_;
    // soundFade is kept after its fade ends; the next start of the engine sound forgets it.
    bool soundFadeRemembered_ = false;
};

}  // namespace Orvenna
