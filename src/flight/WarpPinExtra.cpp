/*
 * Draws the sector pin each frame, wires its signals and touches, and decides when some buttons
 * and labels may show. LateUpdate projects currentTarget, lets VisibleOpacity place the pin and
 * choose an opacity goal, passes the name on, and ends in FadePin, which runs even without a
 * target so that a dropped pin fades out. Touches are heard only between OnEnable and OnDisable.
 */
#include "flight/WarpPinExtra.h"

#include "builder/BodyKinds.h"
#include "core/CommonGlobals.h"
#include "extras/ContentFitterRefresh.h"
#include "flight/TargetPinPick.h"
#include "model/AppSignals.h"
#include "platform/engine/Device.h"
#include "platform/engine/Time.h"
#include "platform/input/Touch.h"
#include "platform/ui/Signals.h"
#include "sector/FloatingSpawnerSystem.h"
#include "sector/Scene3Globals.h"

namespace Orvenna::SectorScene {

namespace {

ComponentPtr FirstComponentOf(const std::shared_ptr<ObjectInfo>& system) {
    if (!system || !system->COMPONENT || system->COMPONENT->empty()) {
        return nullptr;
    }
    return system->COMPONENT->front();
}

}  // namespace

void WarpPinExtra::SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* live = object.get()) {
        live->SetActive(shown);
    }
}

bool WarpPinExtra::Shown(const engine::Ref<engine::GameObject>& object) {
    return object && object->activeSelf();
}

void WarpPinExtra::Awake() {
    ui::Signals::Bind(this, appsignals::ResetTargetNoDelay,
                      [this](const std::string&) { ResetTargetNoDelay(); });
    ui::Signals::Bind(this, appsignals::WarpToPlanet,
                      [this](const std::string&) { WarpToObject(); });
}

void WarpPinExtra::Start() {
    Scene3Globals::currentOrientation = engine::Screen::orientation;
}

void WarpPinExtra::OnEnable() {
    fingerDownListener_ = input::Touch::OnFingerDown.AddListener(
        [this](const input::Finger& finger) { HandleFingerDown(finger); });
}

void WarpPinExtra::OnDisable() {
    // The handle stored by OnEnable names the listener to drop; left in place, it would keep
    // calling this object while disabled.
    input::Touch::OnFingerDown.RemoveListener(fingerDownListener_);
    fingerDownListener_ = 0;
}

void WarpPinExtra::SetFakeShield(bool value) {
    SetShown(FakeShield, value);
}

void WarpPinExtra::ResetTargetNoDelay() {
    // With no target the next LateUpdate aims for opacity 0, so the pin fades while BG vanishes at
    // once.
    currentTarget = nullptr;
    SetShown(BG, false);
}

void WarpPinExtra::CheckTutorialPhase() {
    // The rule is applied only while neither exit button shows, so an orbit's own exit button is
    // not joined by the system's.
    if (!Shown(ExitOrbitButton) && !Shown(Scene3Globals::ExitSystemButton)) {
        ApplyExitSystemRule();
    }
}

void WarpPinExtra::TutorialCheckLanding() {
    if (Scene3Globals::showLandingButton && CommonGlobals::duringTutorial &&
        Shown(ExitOrbitButton)) {
        SetShown(FlightModeButton, true);
    }
}

void WarpPinExtra::ApplyExitSystemRule() {
    SetShown(Scene3Globals::ExitSystemButton, FloatingSpawnerSystem::ExitButtonWanted());
}

bool WarpPinExtra::TimeSliderRule() {
    const std::shared_ptr<ObjectInfo>& system = Scene3Globals::objInfo;
    // Searching back from index 0 makes this a prefix test: any type that begins with "Single"
    // matches, and a missing type does not.
    const bool single = system && system->SYSTEMTYPE && system->SYSTEMTYPE->rfind("Single", 0) == 0;
    if (!single) {
        return true;
    }
    // Parsed records leave the list out when there is nothing in it; one built in code may
    // hold an empty list, which has nothing to animate either.
    const ComponentPtr first = FirstComponentOf(system);
    return first && first->CHILDREN && !first->CHILDREN->empty();
}

bool WarpPinExtra::DistanceLabelRule() {
    const std::shared_ptr<ObjectInfo>& system = CommonGlobals::currentObjectInfo;
    if (!system || !bodykinds::Is(system->SYSTEMTYPE, bodykinds::kSingleStar)) {
        return true;
    }
    const ComponentPtr first = FirstComponentOf(system);
    // Only a single star whose first component is a nucleus loses the label; a system without
    // components keeps it.
    return !(first && bodykinds::IsNucleus(first->TYPE));
}

void WarpPinExtra::ShowTimeSliderByRule() {
    // A failed rule leaves the slider as it is rather than hiding it.
    if (TimeSliderRule()) {
        SetShown(Slider, true);
    }
}

// --- The pin of each frame

void WarpPinExtra::LateUpdate() {
    float targetAlpha = 0.0f;
    space::FloatingTarget* target = currentTarget.get();
    const std::optional<engine::Vector3> screen =
        target != nullptr ? ScreenPointOf(*target) : std::nullopt;
    if (screen) {
        if (screen->z >= 0.0f) {
            targetAlpha = VisibleOpacity(*target, *screen);
        } else {
            // Behind the camera the pin drops to 0 at once instead of fading at its last place;
            // the goal is 0 too, so FadePin keeps it there.
            alpha = 0.0f;
        }
        ShowTargetName(*target);
    }
    FadePin(targetAlpha);
}

float WarpPinExtra::VisibleOpacity(space::FloatingTarget& target, engine::Vector3 screen) {
    engine::Vector2 local;
    // If the conversion fails, the pin stays where it last was, but its opacity is still decided
    // below.
    if (rect && ui::RectTransformUtility::ScreenPointToLocalPointInRectangle(
                    parent.get(), {screen.x, screen.y}, local)) {
        rect->anchoredPosition = local;
    }
    if (!hideIfTooClose) {
        return 1.0f;
    }
    return targetpin::CameraWithinWarpDistance(target) ? 0.0f : 1.0f;
}

void WarpPinExtra::ShowTargetName(space::FloatingTarget& target) {
    if (title) {
        title->text = target.warpName;
        // A name shorter than two bytes reaches the title but not NameLabel, which keeps its
        // former text.
        if (title->text.size() >= 2 && NameLabel) {
            NameLabel->text = title->text;
        }
    }
    if (cfr) {
        cfr->RefreshContentFitters();
    }
    // The shared name is read from the label, not the target, so after a too-short name it still
    // holds the earlier one.
    if (NameLabel) {
        CommonGlobals::CurrentName = NameLabel->text;
    }
}

void WarpPinExtra::FadePin(float targetAlpha) {
    alpha = targetpin::Faded(alpha, targetAlpha, engine::Time::deltaTime());
    if (ui::CanvasGroup* fade = group.get()) {
        fade->alpha = alpha;
        // Raycasts follow the goal, not the current opacity: a pin fading out stops blocking
        // touches in its first frame, while one fading in blocks them right away.
        fade->blocksRaycasts = targetAlpha > 0.0f;
    }
}

}  // namespace Orvenna::SectorScene
