/*
 * Drives the star streaks and the flash through four routines started by Start and by signals.
 * SetUpStars lets the particles run unseen, then pauses them and deactivates the object until
 * StartWarp activates it again. GoToWarp ramps length, speed and lifetime towards their warp
 * values, and EndWarp brings speed and then length back down. The two ramps share finishedWarping,
 * so the order in which they set and clear it matters.
 */
#include "sector/WarpDrive.h"

#include "model/AppSignals.h"
#include "platform/engine/Transform.h"
#include "platform/maths/Color.h"
#include "platform/ui/Signals.h"

namespace {

// The routines' own values, apart from the fields scene data sets.
constexpr float kSetUpSpeed = 3.0f;
constexpr float kSetUpSeconds = 3.0f;
constexpr float kStartDelay = 0.5f;
constexpr float kRampUpLifetime = 6.0f;
constexpr float kRampUpStep = 0.2f;
constexpr float kWindDownLifetime = 4.0f;
constexpr float kWindDownSpeedStep = 0.15f;
constexpr float kWindDownRestSpeed = 1.5f;
constexpr float kWindDownPause = 3.0f;
constexpr float kWindDownLengthStep = 0.5f;
constexpr float kFlashSeconds = 1.0f;

}  // namespace

void WarpDrive::Awake() {
    ui::Signals::Bind(this, appsignals::Warp, [this](const std::string&) { StartWarp(); });
    ui::Signals::Bind(this, appsignals::EndWarp, [this](const std::string&) { ExitWarp(); });
    ui::Signals::Bind(this, appsignals::Flash, [this](const std::string&) { Flash(); });
}

void WarpDrive::Start() {
    // Invisible until the particle system has settled.
    SetTint(0.0f);
    StartCoroutine(SetUpStars());
}

void WarpDrive::StartWarp() {
    // SetUpStars leaves the object inactive, so it is activated before GoToWarp is started on it.
    gameObject()->SetActive(true);
    transform()->localPosition = kWarpPosition;
    StartCoroutine(GoToWarp());
}

// Does nothing while the object is inactive, as it is before the first warp once SetUpStars is
// done.
void WarpDrive::ExitWarp() {
    if (!gameObject()->activeInHierarchy()) {
        return;
    }
    StartCoroutine(EndWarp());
}

void WarpDrive::Flash() {
    if (!gameObject()->activeInHierarchy()) {
        return;
    }
    StartCoroutine(FlashImage());
}

engine::Routine WarpDrive::SetUpStars() {
    SetSpeed(kSetUpSpeed);
    co_await engine::WaitForSeconds{kSetUpSeconds};
    SetTint(1.0f);
    PauseStars();
    // Deactivation comes last, when the tint is back and the particles are paused, so the next
    // warp finds them ready to show.
    gameObject()->SetActive(false);
}

engine::Routine WarpDrive::GoToWarp() {
    co_await engine::WaitForSeconds{kStartDelay};
    float length = starStartLength;
    float speed = starStartSpeed;
    float lifetime = kRampUpLifetime;
    SetLifetime(lifetime);
    PlayStars();
    finishedWarping = false;
    while (true) {
        // The flag set at the end of the ramp is cleared one frame later, so an EndWarp that
        // starts afterwards finds it false and runs its loop.
        if (finishedWarping) {
            finishedWarping = false;
            co_return;
        }
        if (length < starEndLength) {
            length += kRampUpStep;
            SetLength(length);
        }
        if (speed < starEndSpeed) {
            speed += kRampUpStep;
            SetSpeed(speed);
        }
        if (lifetime > starEndLifetime) {
            lifetime -= kRampUpStep;
            SetLifetime(lifetime);
        }
        // Lifetime is not part of the test. With the default fields it is done after about 25
        // frames, speed after about 65 and length after about 170, so length decides when the ramp
        // ends.
        if (speed >= starEndSpeed && length >= starEndLength) {
            finishedWarping = true;
        }
        co_await engine::NextFrame{};
    }
}

engine::Routine WarpDrive::EndWarp() {
    // The wind-down counts from the full warp values, not from what the particles hold at this
    // moment.
    float length = starEndLength;
    float speed = starEndSpeed;
    SetLifetime(kWindDownLifetime);
    while (!finishedWarping) {
        // From the default 16 down to 1.5 in steps of 0.15 takes about 97 frames.
        if (speed > kWindDownRestSpeed) {
            speed -= kWindDownSpeedStep;
            SetSpeed(speed);
        }
        if (speed <= kWindDownRestSpeed) {
            finishedWarping = true;
        }
        co_await engine::NextFrame{};
    }
    co_await engine::WaitForSeconds{kWindDownPause};
    // The streaks shrink only after the pause, from 35 to 1 in 68 frames with the default fields.
    while (length > starStartLength) {
        length -= kWindDownLengthStep;
        SetLength(length);
        co_await engine::NextFrame{};
    }
    // The object stays active after a warp; the paused streaks are put out of view behind the
    // camera instead.
    PauseStars();
    transform()->localPosition = kRestPosition;
}

engine::Routine WarpDrive::FlashImage() {
    engine::GameObject* flash = FlashGO.get();
    if (flash == nullptr) {
        co_return;
    }
    flash->SetActive(true);
    co_await engine::WaitForSeconds{kFlashSeconds};
    // The flash object may have gone during the wait, so its handle is tested again.
    if (FlashGO) {
        FlashGO->SetActive(false);
    }
}

void WarpDrive::SetTint(float value) {
    space::ParticleSystemRenderer* renderer = starParticlesRenderer.get();
    if (renderer == nullptr || !renderer->material()) {
        return;
    }
    renderer->material()->SetColor(kTintProperty, engine::Color(value, value, value, 1.0f));
}

void WarpDrive::SetLength(float value) {
    if (starParticlesRenderer) {
        starParticlesRenderer->lengthScale = value;
    }
}

void WarpDrive::SetSpeed(float value) {
    if (starParticles) {
        starParticles->startSpeed = value;
    }
}

void WarpDrive::SetLifetime(float value) {
    if (starParticles) {
        starParticles->startLifetime = value;
    }
}

void WarpDrive::PlayStars() {
    if (starParticles) {
        starParticles->Play();
    }
}

void WarpDrive::PauseStars() {
    if (starParticles) {
        starParticles->Pause();
    }
}
