#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/maths/Vector3.h"
#include "platform/space/ParticleSystem.h"

// The warp seen from the camera: star streaks in front of it that stretch and speed up when a
// warp starts and slow down and shrink when it ends, and a full-screen flash. It decides nothing
// about warps; it serves "Scene"/"Warp", "EndWarp" and "Flash". The ramps step by a fixed amount
// per frame, not per second.
class WarpDrive : public engine::Component {
public:
    // Where the streaks sit in front of the camera while warping, and behind it once at rest.
    static constexpr engine::Vector3 kWarpPosition{0.0f, 0.0f, 12.0f};
    static constexpr engine::Vector3 kRestPosition{0.0f, 0.0f, -20.0f};
    static constexpr const char* kTintProperty = "_TintColor";

    engine::Ref<engine::GameObject> FlashGO;
    engine::Ref<space::ParticleSystem> starParticles;
    engine::Ref<space::ParticleSystemRenderer> starParticlesRenderer;
    float starStartLength = 1.0f;
    float starEndLength = 35.0f;
    float starStartSpeed = 3.0f;
    float starEndSpeed = 16.0f;
    float starEndLifetime = 1.0f;

    // Set when a ramp has reached its end; shared by the ramp-up and the wind-down.
    bool finishedWarping = false;

    void Awake() override;
    void Start() override;

    void StartWarp();
    void ExitWarp();
    void Flash();

private:
    engine::Routine SetUpStars();
    engine::Routine GoToWarp();
    engine::Routine EndWarp();
    engine::Routine FlashImage();
    void SetTint(float value);
    void SetLength(float value);
    void SetSpeed(float value);
    void SetLifetime(float value);
    void PlayStars();
    void PauseStars();
};
