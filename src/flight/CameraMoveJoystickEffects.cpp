/*
 * Turns whether the ship is being steered into sound, camera, shield and plume effects.
 * ApplyEffects passes one moving flag through the sound, speed and plume steps in that order; the
 * speed step is skipped without a debris object, and it leaves the target length in thrusterLength
 * for the plume step. Gradual changes run as coroutines that StartRamp records in ramps_, so a
 * later change can stop them by kind and object. FOVToggle and thrusterToggle, written inside the
 * ramps, tell later calls which way the last ramp went.
 */
#include <algorithm>
#include <cmath>

#include "flight/CameraMoveJoystick.h"
#include "model/AppSignals.h"
#include "model/HalcyraGlobals.h"
#include "platform/engine/Time.h"
#include "platform/ui/Signals.h"
#include "sector/Scene3Globals.h"

namespace Orvenna {

namespace {

// Ship bodies with a drag in this band shake and shield at top speed in an atmosphere.
constexpr float kDragBandLow = 14.0f;
constexpr float kDragBandHigh = 18.0f;
// Bodies up to this drag put the shield out as soon as the stick is released.
constexpr float kReleaseShieldDrag = 19.0f;
// Grow rates of the plumes: a burst to top-speed length, a steady push otherwise.
constexpr float kTopSpeedGrowRate = 10.0f;
constexpr float kGrowRate = 5.0f;
constexpr float kSlowShrinkRate = 1.0f;
// A long plume shrinks faster when the stick is released.
constexpr int kFastShrinkRate = 3;
constexpr int kSlowShrinkSpeed = 1;
constexpr float kLongPlume = 5.0f;
constexpr float kGrowDelay = 0.1f;

float Scaled(float rate) {
    return rate * engine::Time::deltaTime() * engine::Time::timeScale();
}

// The degrees a field-of-view ramp moves in this frame: one at the normal time scale.
float FieldOfViewStep() {
    // The ceiling turns a 0.02 s frame at time scale 1 into a whole degree, so 60 to 80 takes 20
    // such frames; at time scale 0 the step is 0 and the ramp waits.
    return std::ceil(engine::Time::deltaTime() * engine::Time::timeScale());
}

float Length(const space::Thruster& plume) {
    return plume.throttleScale.x;
}

}  // namespace

void CameraMoveJoystick::ApplyEffects(bool moving) {
    ApplyEngineSound(moving);
    if (SpaceDebris) {
        ApplySpeedEffects(moving);
    }
    ApplyPlumes(moving);
}

services::AudioSource* CameraMoveJoystick::EngineSound(int shipIndex) const {
    return shipIndex != 0 ? alienShipThruster.get() : defaultShipThruster.get();
}

// A sound still fading out counts as playing, so steering again during the fade starts nothing
// until FadeOutCore has stopped the source; the next moving call then plays the current ship's
// sound. soundFadeRemembered_ keeps a released stick from starting a new fade on each call.
void CameraMoveJoystick::ApplyEngineSound(bool moving) {
    const services::AudioSource* human = defaultShipThruster.get();
    const services::AudioSource* alien = alienShipThruster.get();
    const bool playing =
        (human != nullptr && human->isPlaying()) || (alien != nullptr && alien->isPlaying());
    if (moving && !playing) {
        soundFade.Stop();
        soundFade = {};
        soundFadeRemembered_ = false;
        if (services::AudioSource* sound = EngineSound(ShipIndex)) {
            sound->Play();
        }
    } else if (playing && !moving && !soundFadeRemembered_) {
        soundFade = StartCoroutine(FadeOutCore(ShipIndex));
        soundFadeRemembered_ = true;
    }
}

float CameraMoveJoystick::BodyDrag() const {
    // With no target the drag reads as 0, which is outside the shake band but within the release
    // limit in ApplySpeedEffects.
    return target ? target->drag : 0.0f;
}

bool CameraMoveJoystick::DragBand() const {
    const float drag = BodyDrag();
    return drag >= kDragBandLow && drag <= kDragBandHigh;
}

bool CameraMoveJoystick::AtmosphereFlight() {
    return Scene3Globals::isPlanetWithAtmosphere && !HalcyraGlobals::isInsideJovian;
}

// everythingOff reads backwards: it is true from ShieldOn until ShieldOff, while the shield and
// shake are on.
void CameraMoveJoystick::ShieldOn() {
    everythingOff = true;
    ui::Signals::Send(appsignals::ShieldOn);
    ui::Signals::Send(appsignals::ShakeOn);
}

void CameraMoveJoystick::ShieldOff() {
    everythingOff = false;
    ui::Signals::Send(appsignals::ShieldOff);
    ui::Signals::Send(appsignals::ShakeOff);
}

void CameraMoveJoystick::ApplySpeedEffects(bool moving) {
    const bool top = GetSpeedMultiplier() == speedMax;
    const bool band = DragBand();
    const bool atmosphere = AtmosphereFlight();
    if (top) {
        SpaceDebris->SetActive(true);
        // FOVToggle makes this a one-time burst: FOVUp sets it, so later moving calls skip the
        // block until a narrowing ramp clears it.
        if (moving && !FOVToggle) {
            StartFieldOfView(true);
            if (band && atmosphere) {
                ShieldOn();
            }
            thrusterLength = TopSpeedPlume;
            StartPlumes(RampKind::Grow, RampKind::Grow, static_cast<float>(TopSpeedPlume),
                        kTopSpeedGrowRate);
        } else if (!moving) {
            StartFieldOfView(false);
            if (!band && atmosphere) {
                ShieldOff();
            }
            thrusterLength = CruisePlume;
        }
        return;
    }
    SpaceDebris->SetActive(false);
    if (FOVToggle) {
        StartFieldOfView(false);
    }
    if (!band && atmosphere && everythingOff) {
        ShieldOff();
    }
    thrusterLength = CruisePlume;
    // A released stick lowers the target from 5 to 0 and puts the shield out for drags up to 19.
    // With more drag the target stays 5 here, and ApplyPlumes then shrinks the plumes towards 0
    // all the same.
    if (!moving && BodyDrag() <= kReleaseShieldDrag) {
        thrusterLength = 0;
        ShieldOff();
    }
    StartPlumes(RampKind::Shrink, RampKind::Shrink, static_cast<float>(thrusterLength),
                kSlowShrinkRate);
}

void CameraMoveJoystick::ApplyPlumes(bool moving) {
    // thrusterToggle is shared by all plumes and set by ThrusterScaleUp, so the grow ramps are not
    // started again while it stays true.
    if (moving && !thrusterToggle) {
        if (DragBand() && AtmosphereFlight()) {
            ShieldOn();
        }
        StartPlumes(RampKind::Grow, RampKind::Shrink, static_cast<float>(thrusterLength),
                    kGrowRate);
        return;
    }
    if (moving || Thrusters.empty()) {
        return;
    }
    // The first live plume sets the pace for all: at length 7 they shrink at rate 3, at length 5
    // or less at rate 1.
    const space::Thruster* first = nullptr;
    for (const engine::Ref<space::Thruster>& plume : Thrusters) {
        if (plume) {
            first = plume.get();
            break;
        }
    }
    thrusterSpeed =
        first != nullptr && Length(*first) > kLongPlume ? kFastShrinkRate : kSlowShrinkSpeed;
    StartPlumes(RampKind::Shrink, RampKind::Grow, 0.0f, static_cast<float>(thrusterSpeed));
}

// --- Ramps

void CameraMoveJoystick::StopRamps(RampKind kind, const engine::Object* on) {
    for (Ramp& ramp : ramps_) {
        if (ramp.kind == kind && ramp.on == on) {
            ramp.handle.Stop();
        }
    }
}

void CameraMoveJoystick::StartRamp(RampKind kind, const engine::Object* on,
                                   engine::Routine routine) {
    // StopRamps leaves its entries in the list, so stopped and finished ramps are dropped here
    // before a new one is added.
    std::erase_if(ramps_, [](const Ramp& ramp) { return !ramp.handle.IsRunning(); });
    engine::RoutineHandle handle = StartCoroutine(std::move(routine));
    if (handle.IsRunning()) {
        ramps_.push_back({kind, on, handle});
    }
}

int CameraMoveJoystick::RunningRamps(RampKind kind) const {
    return static_cast<int>(std::count_if(ramps_.begin(), ramps_.end(), [kind](const Ramp& ramp) {
        return ramp.kind == kind && ramp.handle.IsRunning();
    }));
}

void CameraMoveJoystick::StartFieldOfView(bool widen) {
    const space::Camera* camera = SpaceShipCamera.get();
    // Widening ends the narrowing ramps and the other way round.
    StopRamps(widen ? RampKind::Narrow : RampKind::Widen, camera);
    if (widen) {
        StartRamp(RampKind::Widen, camera, FOVUp(SpaceShipCamera, WideFieldOfView));
    } else {
        StartRamp(RampKind::Narrow, camera, FOVDown(SpaceShipCamera, NarrowFieldOfView));
    }
}

void CameraMoveJoystick::StartPlumes(RampKind kind, RampKind stopped, float scale, float speed) {
    for (const engine::Ref<space::Thruster>& plume : Thrusters) {
        if (!plume) {
            continue;
        }
        StopRamps(stopped, plume.get());
        if (kind == RampKind::Grow) {
            StartRamp(kind, plume.get(), ThrusterScaleUp(plume, scale, speed));
        } else {
            StartRamp(kind, plume.get(), ThrusterScaleDown(plume, scale, speed));
        }
    }
}

engine::Routine CameraMoveJoystick::FOVUp(engine::Ref<space::Camera> camera, float value) {
    FOVToggle = true;
    // The step is whole degrees; the last one stops at the bound.
    while (camera && camera->fieldOfView < value) {
        camera->fieldOfView = std::min(value, camera->fieldOfView + FieldOfViewStep());
        co_await engine::NextFrame{};
    }
}

engine::Routine CameraMoveJoystick::FOVDown(engine::Ref<space::Camera> camera, float value) {
    FOVToggle = false;
    while (camera && camera->fieldOfView > value) {
        camera->fieldOfView = std::max(value, camera->fieldOfView - FieldOfViewStep());
        co_await engine::NextFrame{};
    }
}

engine::Routine CameraMoveJoystick::ThrusterScaleUp(engine::Ref<space::Thruster> thruster,
                                                    float scale, float speed) {
    thrusterToggle = true;
    co_await engine::WaitForSeconds{kGrowDelay};
    // There is no clamp, so the last step may pass scale: 6.95 plus a 0.2 step at rate 10 ends at
    // 7.15.
    while (thruster && Length(*thruster) < scale) {
        thruster->throttleScale.x += Scaled(speed);
        co_await engine::NextFrame{};
    }
}

// Rounding ends the shrink early: towards 0 it stops at 0.5 or below, since 0.5 rounds to 0, while
// towards 5 it goes on at 5.5, which rounds to 6, and stops under that.
engine::Routine CameraMoveJoystick::ThrusterScaleDown(engine::Ref<space::Thruster> thruster,
                                                      float scale, float speed) {
    thrusterToggle = false;
    // Halves round to the even neighbour; a grow ramp started since ends the shrink.
    while (thruster && std::nearbyint(Length(*thruster)) > scale && !thrusterToggle) {
        thruster->throttleScale.x -= Scaled(speed);
        co_await engine::NextFrame{};
    }
}

engine::Routine CameraMoveJoystick::FadeOutCore(int shipIndex) {
    engine::Ref<services::AudioSource> source = EngineSound(shipIndex);
    if (!source) {
        co_return;
    }
    // Each frame removes a share of the starting volume, so the fade lasts about a second from any
    // level: from 0.8, a 0.02 s frame takes 0.016, which makes 50 frames.
    const float start = source->volume;
    while (source && source->volume > 0.0f) {
        co_await engine::EndOfFrame{};
        if (source) {
            source->volume -= start * engine::Time::deltaTime();
        }
    }
    // The old volume comes back only after Stop, so the jump is not heard and the next Play has
    // the level from before the fade.
    if (source) {
        source->Stop();
        source->volume = start;
    }
}

}  // namespace Orvenna
