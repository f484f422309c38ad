#pragma once

#include "model/ShipShield.h"
#include "platform/engine/Material.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/space/Collider.h"
#include "platform/space/Renderer.h"

namespace Orvenna {

// The ship's energy shield: its fresnel glow flares on every contact and fades, stays lit while
// the ship is inside a gas giant or under a sea, and a black hole dissolves the ship. It sits on
// the ship with the ship's trigger collider.
class ForceField : public ShipShield, public space::TriggerListener {
public:
    static constexpr const char* FresnelPower = "_FresnelPower";
    static constexpr const char* Cutoff = "_Cutoff";
    static constexpr const char* MainTex = "_MainTex";
    // The object whose touch dissolves the ship.
    static constexpr const char* BlackHoleName = "Black Hole";
    static constexpr float FullGlow = 2.97f;

    // The shield mesh; a ship copied from its template finds its own, its child 1.
    engine::Ref<space::Renderer> ForceFieldRenderer;

    // The ship's shield signals; a ship is placed from its template, so it binds them itself.
    void Awake() override;
    void OnEnable() override { ResetFresnel(); }
    void OnTriggerEnter(space::Collider& other) override;

    // A steady shield (inside a giant or under a sea).
    void OnEnterJovian();
    // Out again: the shield fades, unless a fade already runs.
    void OnExitJovian();
    void ResetFresnel() override;

    engine::Routine FadeForceField();
    engine::Routine Dissolve();
    bool IsFading() const { return fade_.IsRunning(); }
    bool IsDissolving() const { return dissolve_.IsRunning(); }

private:
    void RestartFade();
    void StartDissolve();
    void RestoreShipMaterial();
    // The end of a dissolve: the ship lands its pilot where a terrain can hold them, else the
    // orbit is left.
    static void EndFlight();
    void SetGlow(float power);
    void SetShown(bool shown);
    space::Renderer* Mesh();

    engine::RoutineHandle fade_;
    engine::RoutineHandle dissolve_;
    // The ship's own material, put back when a dissolve ends.
    engine::MaterialPtr shipMaterial_;
};

}  // namespace Orvenna
