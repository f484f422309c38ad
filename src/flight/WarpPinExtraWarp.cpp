/*
 * Runs the jump from the sector scene into a picked system, either timed behind a shield or at
 * once, plus a click warp out and back and a jump to an object whose name was saved beforehand.
 * The warp entry points share currentTarget: it must be set before a warp is requested, and it is
 * cleared when the timed or instant arrival, or the way back, finishes. The timed steps are
 * coroutines that wait between stages, so they test the scene references again as they use them.
 * ClickWarp has to run before ClickWarpBack, because it stores the position that the way back
 * restores.
 */
#include "core/CommonGlobals.h"
#include "flight/CameraS3.h"
#include "flight/WarpPinExtra.h"
#include "model/AppSignals.h"
#include "model/HalcyraGlobals.h"
#include "platform/engine/Log.h"
#include "platform/engine/Object.h"
#include "platform/save/SaveFile.h"
#include "platform/ui/Button.h"
#include "platform/ui/Signals.h"
#include "sector/Scene3Globals.h"
#include "sector/SectorKeys.h"

namespace Orvenna::SectorScene {

namespace {

// The camera turns to the picked system for this long before the warp arrives.
constexpr float kTurnSeconds = 2.0f;
// After the arrival: the pin comes back once the warp streak has gone.
constexpr float kWarpFieldSeconds = 2.0f;
// Counted from the end of kWarpFieldSeconds, so the pin returns 2 + 1 = 3 seconds after Arrive.
constexpr float kPinBackSeconds = 1.0f;
// ClickWarpBack puts the system centre back once the camera has flown out.
constexpr float kWarpBackSeconds = 3.2f;
// Low-resolution devices wait in these steps for the sector scene's entry warp to end.
constexpr float kLowResPoll = 0.1f;
// Where the warp field rests, hidden, between warps.
const engine::Vector3 kWarpFieldRest{0.0f, 0.0f, -20.0f};
// Used only while turning to the target; both kinds of arrival set rotationSpeed back to 1.
constexpr int kTurnSpeed = 2;

// The stars are taken to be the first child of the backdrop, so the order of its children matters.
// Null when the backdrop or that child is absent.
engine::GameObject* BackdropStars() {
    engine::GameObject* backdrop = Scene3Globals::Background.get();
    engine::Transform* stars = backdrop ? backdrop->transform()->GetChild(0) : nullptr;
    return stars ? stars->gameObject() : nullptr;
}

void ShowBackdropStars(bool shown) {
    if (engine::GameObject* stars = BackdropStars()) {
        stars->SetActive(shown);
    }
}

// Clears the list after destroying its objects, so no later pass meets entries for nameplates that
// are gone.
void DestroySectorNameplates() {
    CommonGlobals::DestroyObjectsInList(Scene3Globals::SectorNameplates);
    Scene3Globals::SectorNameplates.clear();
}

// A missing key and a failed load both give nullopt; only the failure is logged, and the exception
// never reaches the caller.
std::optional<std::string> SavedObjectName() {
    try {
        if (save::KeyExists(sectorkeys::ObjectNameToGO)) {
            return save::Load<std::string>(sectorkeys::ObjectNameToGO);
        }
    } catch (const std::exception& failure) {
        engine::Log::Line(failure.what());
    }
    return std::nullopt;
}

}  // namespace

// Passes null to the mover when no target is set, and invokes onWarp even if there is no mover.
void WarpPinExtra::RequestWarp() {
    if (space::FloatingWarp* mover = warp.get()) {
        mover->WarpTo(currentTarget.get());
    }
    if (onWarp) {
        onWarp->Invoke();
    }
}

void WarpPinExtra::ResetShipRoot() {
    if (space::FloatingObject* ship = RocketShip.get()) {
        ship->SetPosition(space::FloatingPosition());
        ship->ApplyPosition();
    }
}

void WarpPinExtra::ZoomTransition() {
    SetShown(FakeShield, true);
    if (currentTarget) {
        CommonGlobals::LogAnalyticsEvent("WarpPinExtraZoomTransition", "sysname",
                                         currentTarget->ObjectName());
    }
    StartCoroutine(DelayedView());
    RequestWarp();
}

// With WarpOption on and a target set, Arrive runs after the 2 second turn and the pin group
// returns at about 5 seconds. Without a target the turn is skipped, and with WarpOption off the
// Warp and Flash signals are skipped too.
engine::Routine WarpPinExtra::DelayedView() {
    if (HalcyraGlobals::WarpOption) {
        ui::Signals::Send(appsignals::Warp);
        ShowBackdropStars(false);
        if (currentTarget) {
            if (LookScript) {
                LookScript->target = currentTarget->gameObject();
                LookScript->SetCenterIt(true);
                LookScript->rotationSpeed = kTurnSpeed;
            }
            co_await engine::WaitForSeconds{kTurnSeconds};
        }
        if (HalcyraGlobals::WarpFlashOption) {
            ui::Signals::Send(appsignals::Flash);
        }
    }
    Arrive();
    co_await engine::WaitForSeconds{kWarpFieldSeconds};
    // Held as a Ref across the next wait and read again through get() afterwards, rather than
    // keeping a raw pointer over the suspension.
    engine::Ref<engine::GameObject> field;
    if (engine::Transform* look = CameraLookScript ? CameraLookScript->transform() : nullptr) {
        engine::Transform* first = look->GetChild(0);
        engine::Transform* inner = first ? first->GetChild(0) : nullptr;
        field = inner ? inner->gameObject() : nullptr;
    }
    co_await engine::WaitForSeconds{kPinBackSeconds};
    if (group) {
        group->gameObject()->SetActive(true);
    }
    if (engine::GameObject* live = field.get()) {
        live->transform()->localPosition = kWarpFieldRest;
        live->SetActive(false);
    }
}

void WarpPinExtra::Arrive() {
    ShowBackdropStars(true);
    if (warp) {
        warp->AbortWarp();
    }
    if (LookScript) {
        LookScript->rotationSpeed = 1;
        LookScript->SetCenterIt(false);
    }
    // The target is dropped only after the warp is aborted and the camera has stopped centring on
    // it.
    currentTarget = nullptr;
    ResetShipRoot();
    if (LookScript) {
        LookScript->target = nullptr;
    }
    DestroySectorNameplates();
    if (Scene3Globals::Scene2) {
        Scene3Globals::Scene2->SetActive(false);
    }
    ui::Signals::Send(appsignals::TriggerGetSystemInfo);
    ShowTimeSliderByRule();
    SetShown(VisitS3Button, true);
    SetShown(FakeShield, false);
    // Sent last, when the sector scene is already off, the visit button is shown and the shield is
    // hidden.
    ui::Signals::Send(appsignals::EndWarp);
}

// Reaches much the same end state as Arrive in a single call, with no waits and no signals sent
// from here. It also switches Scene3 on and brings the pin group back itself, since no coroutine
// follows to do so.
void WarpPinExtra::ZoomTransitionInstant() {
    if (LookScript) {
        LookScript->rotationSpeed = 1;
        LookScript->SetCenterIt(false);
    }
    currentTarget = nullptr;
    ResetShipRoot();
    DestroySectorNameplates();
    if (Scene3Globals::Scene3) {
        Scene3Globals::Scene3->SetActive(true);
    }
    if (Scene3Globals::Scene2) {
        Scene3Globals::Scene2->SetActive(false);
    }
    if (LookScript) {
        LookScript->target = nullptr;
    }
    // During the tutorial the time slider and the exit control are left as they are.
    if (!CommonGlobals::duringTutorial) {
        ShowTimeSliderByRule();
        ApplyExitSystemRule();
    }
    SetShown(VisitS3Button, true);
    if (group) {
        group->gameObject()->SetActive(true);
    }
    SetShown(FakeShield, false);
}

void WarpPinExtra::ClickWarp() {
    if (Scene3Globals::MC) {
        // Must be read before the warp is requested, as DelayedMCPosition later puts the centre
        // back here.
        InitialPosition = Scene3Globals::MC->position;
    }
    if (LookScript) {
        LookScript->SetCenterIt(true);
    }
    RequestWarp();
}

void WarpPinExtra::ClickWarpBack() {
    RequestWarp();
    StartCoroutine(DelayedMCPosition());
}

// Stops the warp first, then restores the centre, the camera's snapped point and the ship, so the
// mover is no longer under way while positions are reset.
engine::Routine WarpPinExtra::DelayedMCPosition() {
    co_await engine::WaitForSeconds{kWarpBackSeconds};
    if (warp) {
        warp->AbortWarp();
    }
    if (space::FloatingPoint* centre = Scene3Globals::MC.get()) {
        centre->SetPosition(InitialPosition);
        centre->ApplyPosition();
    }
    if (floatingCamera) {
        floatingCamera->SetSnappedPoint(space::FloatingPosition());
    }
    if (space::FloatingObject* ship = RocketShip.get()) {
        ship->transform()->localPosition = engine::Vector3::zero();
        ship->SetPosition(space::FloatingPosition());
    }
    currentTarget = nullptr;
    if (RocketShip) {
        RocketShip->ApplyPosition();
    }
}

void WarpPinExtra::WarpToObject() {
    const std::shared_ptr<ObjectInfo>& system = CommonGlobals::currentObjectInfo;
    if (system && !system->PAIRTYPE) {
        Scene3Globals::warpingToPlanet = true;
        // Read before the key is deleted at the end. That deletion happens on every path, so a
        // saved name serves for one attempt only, even if it is not found.
        const std::optional<std::string> name = SavedObjectName();
        const bool found =
            system->COMPONENT &&
            CommonGlobals::FindComponent(name, *system->COMPONENT, nullptr, false).second;
        if (found) {
            if (engine::Transform* up = transform()->parent()) {
                up->gameObject()->SetActive(true);
            }
            StartCoroutine(WarpToObjectDelay(name));
        }
    }
    save::DeleteKey(sectorkeys::ObjectNameToGO);
}

// The name is taken by value because the coroutine outlives the caller's local variable.
engine::Routine WarpPinExtra::WarpToObjectDelay(std::optional<std::string> name) {
    float delay = 0.0f;
    do {
        delay = CommonGlobals::lowRes && CommonGlobals::cameraWarping ? kLowResPoll : 0.0f;
        // Waits at least once, with a zero delay when no polling is needed. If a low-resolution
        // device stops warping after 0.25 seconds, the checks at 0, 0.1 and 0.2 each wait 0.1, and
        // the one at 0.3 waits zero and ends the loop. The exact float comparison holds because
        // delay is assigned from the same constant.
        co_await engine::WaitForSeconds{delay};
    } while (delay == kLowResPoll);
    if (!name) {
        co_return;
    }
    if (CommonGlobals::FloatingTargets) {
        for (const engine::Ref<space::FloatingTarget>& target : *CommonGlobals::FloatingTargets) {
            // The first target with a matching name wins; with no match, currentTarget keeps its
            // earlier value.
            if (target && target->ObjectName() == *name) {
                currentTarget = target;
                if (LookScript) {
                    LookScript->target = target->gameObject();
                }
                break;
            }
        }
    }
    SetShown(VisitS3Button, true);
    if (auto* visit = VisitS3Button ? VisitS3Button->GetComponent<ui::Button>() : nullptr) {
        // Presses the visit button in code, after the target is set, so its handlers run as for a
        // user's tap.
        visit->Tap();
    }
    ui::Signals::Send(appsignals::UpdateDistance);
}

}  // namespace Orvenna::SectorScene
