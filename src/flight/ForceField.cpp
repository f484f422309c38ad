/*
 * Drives the ship's shield glow and its dissolve as two separate coroutines. A trigger contact
 * lights the mesh at full glow and, outside a giant, restarts the fade; the ShieldOn signal stops
 * the fade so that the glow holds, and ShieldOff starts one if none is running. Touching the black
 * hole puts the shared dissolve material on the ship, and when that countdown ends the ship's own
 * material returns before the flight is ended. Awake has to bind the signals before a giant sends
 * them.
 */
#include "flight/ForceField.h"

#include <algorithm>

#include "core/CommonGlobals.h"
#include "flight/WarpPinExtra.h"
#include "model/AppSignals.h"
#include "model/HalcyraGlobals.h"
#include "platform/engine/Find.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/space/Effects.h"
#include "platform/space/GravitySource.h"
#include "platform/ui/Signals.h"

namespace Orvenna {

namespace {

// Both countdowns run at half speed: the fade from 2.97 and the dissolve from 3.
constexpr float kCountdownRate = 0.5f;
constexpr float kDissolveStart = 3.0f;
constexpr int kShieldMeshChild = 1;

// At time scale 1 a countdown from 3 takes 6 seconds; at time scale 0 it stands still. The clamp
// makes it end on exactly 0, so the loops write their final value before they stop.
float Countdown(float t) {
    return std::max(0.0f,
                    t - kCountdownRate * engine::Time::deltaTime() * engine::Time::timeScale());
}

// A terrain that can hold the pilot: a built surface's gravity source that is on.
bool TerrainInReach() {
    for (const engine::Ref<space::GravitySource>& source : CommonGlobals::GravitySources) {
        if (source && source->isActiveAndEnabled()) {
            return true;
        }
    }
    return false;
}

}  // namespace

void ForceField::SetGlow(float power) {
    if (ForceFieldMaterial) {
        ForceFieldMaterial->SetFloat(FresnelPower, power);
    }
}

void ForceField::Awake() {
    ui::Signals::Bind(this, appsignals::ShieldOn, [this](const std::string&) { OnEnterJovian(); });
    ui::Signals::Bind(this, appsignals::ShieldOff, [this](const std::string&) { OnExitJovian(); });
}

space::Renderer* ForceField::Mesh() {
    if (!ForceFieldRenderer && transform()->childCount() > kShieldMeshChild) {
        ForceFieldRenderer =
            transform()->GetChild(kShieldMeshChild)->GetComponent<space::Renderer>();
    }
    return ForceFieldRenderer.get();
}

void ForceField::SetShown(bool shown) {
    if (space::Renderer* mesh = Mesh()) {
        mesh->rendererEnabled = shown;
    }
}

void ForceField::OnTriggerEnter(space::Collider& other) {
    if (other.gameObject()->name == BlackHoleName && !HalcyraGlobals::invincible) {
        StartDissolve();
    }
    SetGlow(FullGlow);
    SetShown(true);
    // Inside a giant the shield must stay lit, so a contact there starts no fade.
    if (!HalcyraGlobals::isInsideJovian) {
        RestartFade();
    }
}

void ForceField::StartDissolve() {
    auto* ship = GetComponent<space::MeshRenderer>();
    const engine::MaterialPtr& dissolve =
        CommonGlobals::HasInstance() ? CommonGlobals::Instance()->DissolveMaterial : nullptr;
    if (ship != nullptr && dissolve) {
        // A dissolve already running has swapped the material; the ship's own stays saved.
        if (ship->material() != dissolve) {
            shipMaterial_ = ship->material();
        }
        if (shipMaterial_) {
            // The dissolve material takes over the ship's main texture, so the ship keeps its look
            // while it disappears.
            dissolve->SetTexture(MainTex, shipMaterial_->GetTexture(MainTex));
        }
        ship->SetMaterial(dissolve);
    }
    for (space::Thruster* thruster : gameObject()->GetComponentsInChildren<space::Thruster>()) {
        thruster->gameObject()->SetActive(false);
    }
    // A second touch starts the countdown over; without the stop, two countdowns would write the
    // cutoff and the flight would end twice.
    dissolve_.Stop();
    dissolve_ = StartCoroutine(Dissolve());
}

void ForceField::RestartFade() {
    fade_.Stop();
    fade_ = StartCoroutine(FadeForceField());
}

void ForceField::OnEnterJovian() {
    // A fade still running would put out the steady shield.
    fade_.Stop();
    SetGlow(FullGlow);
    SetShown(true);
}

void ForceField::OnExitJovian() {
    // Sent every frame while the stick is released: a running fade goes on rather than
    // starting over, so a lit shield does fade.
    space::Renderer* mesh = Mesh();
    if (mesh != nullptr && mesh->gameObject()->activeInHierarchy() && !IsFading()) {
        RestartFade();
    }
}

void ForceField::ResetFresnel() {
    space::Renderer* mesh = Mesh();
    if (mesh != nullptr && mesh->gameObject()->activeInHierarchy()) {
        SetGlow(0.0f);
    }
}

engine::Routine ForceField::FadeForceField() {
    float t = FullGlow;
    while (t > 0.0f) {
        t = Countdown(t);
        // Full glow holds while t is above 1, about 3.9 seconds at time scale 1, then falls evenly
        // to 0 over the last 2. At t 0.5 it is 1.485.
        SetGlow(FullGlow * std::min(t, 1.0f));
        co_await engine::NextFrame{};
    }
    SetShown(false);
}

engine::Routine ForceField::Dissolve() {
    float t = kDissolveStart;
    while (t > 0.0f) {
        t = Countdown(t);
        if (CommonGlobals::HasInstance()) {
            if (const engine::MaterialPtr& dissolve = CommonGlobals::Instance()->DissolveMaterial) {
                // The cutoff stays 0 for the first 4 seconds at time scale 1, then climbs to 1: t
                // 0.25 gives 0.75.
                dissolve->SetFloat(Cutoff, 1.0f - std::min(t, 1.0f));
            }
        }
        co_await engine::NextFrame{};
    }
    RestoreShipMaterial();
    EndFlight();
}

void ForceField::RestoreShipMaterial() {
    auto* ship = GetComponent<space::MeshRenderer>();
    if (ship != nullptr && shipMaterial_) {
        ship->SetMaterial(shipMaterial_);
    }
    // Emptied so that the next dissolve saves whatever material the ship wears then.
    shipMaterial_ = nullptr;
}

void ForceField::EndFlight() {
    if (TerrainInReach()) {
        ui::Signals::Send(appsignals::ExitShip);
        return;
    }
    // A pilot landed here would have no ground and no gravity.
    engine::Log::Line("The ship dissolved far from any terrain: leaving the orbit instead");
    if (auto* pin = engine::FindFirstObjectByType<SectorScene::WarpPinExtra>()) {
        pin->ExitOrbitAnytime();
    }
}

}  // namespace Orvenna
