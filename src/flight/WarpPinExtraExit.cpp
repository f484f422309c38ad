/*
 * Takes the view out of orbit round a body, either back to the whole system or from a moon to its
 * planet. The depth in warpIndex decides: below 2 leads to the system, otherwise to the planet.
 * ExitObjectOrbit runs a shared start, one of the two branches, then a shared end that lowers the
 * depth. foundComponent carries the body being left and its parent through these steps, and the
 * system branch clears it only when its waits are over.
 */
#include <cctype>
#include <string>

#include "builder/BodyKinds.h"
#include "core/CommonGlobals.h"
#include "flight/CameraS3.h"
#include "flight/CustomZoomDistance.h"
#include "flight/StopRotation.h"
#include "flight/WarpPinExtra.h"
#include "flight/WarpPinExtraShared.h"
#include "model/AppSignals.h"
#include "model/HalcyraGlobals.h"
#include "model/SaveTypes.h"
#include "platform/engine/Destroy.h"
#include "platform/save/SaveFile.h"
#include "platform/space/Effects.h"
#include "platform/space/FloatingOrbitVisual.h"
#include "platform/space/Ring.h"
#include "platform/ui/Signals.h"
#include "sector/Scene3.h"
#include "sector/Scene3Globals.h"
#include "sector/SectorKeys.h"

namespace Orvenna::SectorScene {

using namespace pinshared;

namespace {

constexpr float kBackToViewSeconds = 3.0f;
constexpr float kReleaseSeconds = 1.0f;
constexpr float kTerrainNearClipOnExit = 1000.0f;
constexpr int kRingQueueSystem = 3002;
// Where the pinch objects rest between visits.
const engine::Vector3 kPinchRest{0.0f, 0.0f, -5.0f};

void ShowObject(engine::Transform* transform, bool shown) {
    if (transform != nullptr) {
        transform->gameObject()->SetActive(shown);
    }
}

// Does nothing while the shared target list is absent.
void EachFloatingTarget(auto action) {
    if (CommonGlobals::FloatingTargets) {
        EachLive(*CommonGlobals::FloatingTargets, action);
    }
}

// An absent prefix matches nothing. Searching backwards from position 0 tests only the start of
// the text, so "Kepler-16 b" matches the prefix "Kepler-16".
bool StartsWith(const std::string& text, const NullableString& prefix) {
    return prefix && text.rfind(*prefix, 0) == 0;
}

}  // namespace

// At depth 1 or less the look scripts are swapped and the button hidden at once, as the system
// view comes next. At depth 2 the button stays, because another exit from the planet is still to
// come.
void WarpPinExtra::ExitOrbit() {
    SetShown(RefreshButton, false);
    if (warpIndex <= 1) {
        currentTarget = InitialTarget;
        if (LookScript) {
            LookScript->SetEnabled(true);
        }
        if (CameraLookScript) {
            CameraLookScript->SetEnabled(false);
        }
        SetShown(ExitOrbitButton, false);
    }
    StartCoroutine(ExitObjectOrbit());
}

// Forcing the depth to 1 makes the exit take the system branch even from depth 2, passing over the
// planet; ExitCommonEnd then brings it to 0.
void WarpPinExtra::ExitOrbitAnytime() {
    warpIndex = 1;
    ExitOrbit();
}

// The depth is lowered last, because the start, the branch test and ExitToSystemView all look at
// the depth being left.
engine::Routine WarpPinExtra::ExitObjectOrbit() {
    ExitCommonStart();
    if (warpIndex < 2) {
        ExitToSystemView();
        // This wait and the next put four seconds between ExitToSystemView, which raises the
        // shield, and ExitReleaseSystemView, which drops it.
        co_await engine::WaitForSeconds{kBackToViewSeconds};
        // Pinch objects are parked and switched off in the system view; ExitToPlanetOrbit switches
        // them on instead.
        for (input::PinchScale* pinch : {multiPinchScript.get(), multiPinchScript2.get()}) {
            if (pinch != nullptr) {
                pinch->transform()->localPosition = kPinchRest;
                pinch->SetEnabled(false);
            }
        }
        SetShown(ExitOrbitButton, false);
        SetShown(LoadingCircle, false);
        co_await engine::WaitForSeconds{kReleaseSeconds};
        ExitReleaseSystemView();
    } else {
        ExitToPlanetOrbit();
    }
    ExitCommonEnd();
}

void WarpPinExtra::ExitCommonStart() {
    // The parent's first child is reached through the terrain, so it must be shown before the
    // terrain is destroyed. Clearing terrainGo makes the next exit skip this block.
    if (engine::GameObject* terrain = terrainGo.get()) {
        ShowObject(Child(terrain->transform()->parent(), 0), true);
        engine::DestroyImmediate(terrain);
        terrainGo = nullptr;
    }
    if (Scene3Globals::RingMat) {
        Scene3Globals::RingMat->renderQueue = kRingQueueSystem;
    }
    // Dropped only when leaving from depth 1; from depth 2 the exit ends at a planet and the
    // starfield stays.
    if (warpIndex == 1 && Scene3Globals::JovianStarfield) {
        engine::DestroyImmediate(Scene3Globals::JovianStarfield.get());
        Scene3Globals::JovianStarfield = nullptr;
    }
    // A reference into foundComponent, which still holds the body being left at this point.
    const ComponentPtr& parent = foundComponent.first;
    if (parent) {
        save::Save(sectorkeys::FoundComponent, *parent);
    }
    EachLive(Scene3Globals::FlightModeTexts,
             [](engine::Component& label) { label.gameObject()->SetActive(true); });
    // A parent without a name matches no target, since an absent value never equals a string.
    if (Scene3Globals::subSystemEntered && parent) {
        EachFloatingTarget([&parent](space::FloatingTarget& target) {
            if (target.ObjectName() == parent->NAME) {
                target.SetEnabled(true);
            }
        });
    }
    Scene3Globals* globals = Scene3Globals::Instance();
    engine::Transform* terrainCamera = globals ? globals->terrainCamera.get() : nullptr;
    if (auto* lens = terrainCamera ? terrainCamera->GetComponent<space::Camera>() : nullptr) {
        lens->nearClipPlane = kTerrainNearClipOnExit;
    }
}

// Rebuilds the system view in one go, without waiting. What it hides or covers here, such as group
// and the shield, is released by ExitReleaseSystemView after the waits.
void WarpPinExtra::ExitToSystemView() {
    Scene3Globals::isWarpingAfterSolCenter = false;
    ClickWarpBack();
    if (LookScript) {
        LookScript->SetCenterIt(false);
    }
    SetShown(BG, false);
    SetShown(LoadingCircle, true);
    Scene3Globals::showLandingButton = false;
    SetShown(FlightModeButton, false);
    if (engine::GameObject* pceb = Scene3Globals::PCEB.get()) {
        if (auto* spin = pceb->GetComponent<input::PitchYawAutoRotate>()) {
            spin->SetEnabled(true);
        }
    }
    SetShown(FakeShield, true);
    // In a centred subsystem only selected orbits may return, so the choice is left to
    // ExitReshowSubsystem; otherwise all live substellar orbits and lights come back.
    if (Scene3Globals::subSystemEntered) {
        ExitReshowSubsystem();
    } else {
        EachLive(Scene3Globals::SubStellarOrbits,
                 [](space::FloatingOrbit& orbit) { orbit.gameObject()->SetActive(true); });
        EachLive(Scene3Globals::SystemLights,
                 [](engine::GameObject& light) { light.SetActive(true); });
        EachLive(Scene3Globals::Lights, [](space::Light& light) {
            // The flare is looked up by position: first child of the second child of the light's
            // parent. It is hidden only if it really carries a LensFlare.
            engine::Transform* flare = Child(Child(light.transform()->parent(), 1), 0);
            if (flare != nullptr && flare->GetComponent<space::LensFlare>() != nullptr) {
                flare->gameObject()->SetActive(false);
            }
            light.type = space::LightType::Directional;
        });
    }
    const bool singlePlanet =
        Scene3Globals::objInfo && Scene3Globals::objInfo->SYSTEMTYPE == bodykinds::kSinglePlanet;
    // The targets are woken by this name before go is destroyed below. In a single-planet system
    // the name does not matter and all live targets are woken.
    const std::string goName = Scene3Globals::go ? Scene3Globals::go->name : std::string();
    EachFloatingTarget([&](space::FloatingTarget& target) {
        if ((Scene3Globals::go && target.ObjectName() == goName) || singlePlanet) {
            target.gameObject()->SetActive(true);
        }
    });
    if (engine::GameObject* go = Scene3Globals::go.get()) {
        engine::Destroy(go);
    }
    EachLive(Scene3Globals::RocketVisuals,
             [](engine::GameObject& visual) { engine::Destroy(&visual); });
    // Emptied after the destroy calls so that the list keeps no references to objects that are
    // gone.
    Scene3Globals::RocketVisuals.clear();
    EachLive(Scene3Globals::BeltScripts,
             [](space::SimpleBelt& belt) { belt.gameObject()->SetActive(true); });
    StopRotation::rocketPitchYaw = nullptr;
    Scene3Globals* globals = Scene3Globals::Instance();
    if (globals != nullptr && globals->CameraFollow && RocketShip) {
        globals->CameraFollow->target = RocketShip.get();
    }
    if (group) {
        group->gameObject()->SetActive(false);
    }
    ui::Signals::Send(appsignals::ActivateLight);
    if (warpIndex == 1) {
        Scene3Globals::ToggleAllBillboards(true);
    }
    ui::Signals::Send(appsignals::Hideflare);
    ExitRestoreHostStar();
    EachLive(Scene3Globals::BinaryPairs, [](engine::GameObject& pair) { pair.SetActive(true); });
    ui::Signals::Send(appsignals::ShowPulsarLight);
}

// Brings back only what belongs to the centred subsystem. It works in passes: belts and the
// parent's orbits with trails, then moons, then trails of the remaining orbits, then the orbits
// tied to the body just left.
void WarpPinExtra::ExitReshowSubsystem() {
    const auto& [parent, component] = foundComponent;
    if (parent && LookScript) {
        EachFloatingTarget([&](space::FloatingTarget& target) {
            if (target.ObjectName() == parent->NAME) {
                LookScript->target = target.gameObject();
            }
        });
        // Turns centring on again after ExitToSystemView switched it off.
        LookScript->rotationSpeed = 800;
        LookScript->SetCenterIt(true);
    }
    SetShown(Slider, TimeSliderRule());
    const bool moon = IsMoon(component);
    // A trail is tied to its orbit by its parent's name, so the two names must be equal.
    auto showTrailsOf = [](const std::string& orbitName) {
        EachLive(Scene3Globals::OrbitTrails, [&orbitName](engine::GameObject& trail) {
            engine::Transform* up = trail.transform()->parent();
            if (up != nullptr && up->name() == orbitName) {
                trail.SetActive(true);
            }
        });
    };
    EachLive(Scene3Globals::SubStellarOrbits, [&](space::FloatingOrbit& orbit) {
        const std::string& name = orbit.name();
        const std::string lowered = Lower(name);
        // Tested on the lowered name, so "Disk" and "disk" both count. Belts return even after a
        // moon visit, when the prefix rule is off.
        const bool belt = lowered.find("disk") != std::string::npos ||
                          lowered.find("asteroid") != std::string::npos;
        if (parent && ((StartsWith(name, parent->NAME) && !moon) || belt)) {
            orbit.gameObject()->SetActive(true);
            showTrailsOf(name);
        }
    });
    EachLive(Scene3Globals::AllMoons,
             [](engine::GameObject& moonObject) { moonObject.SetActive(true); });
    if (!parent) {
        return;
    }
    EachLive(Scene3Globals::FloatingOrbits, [&](space::FloatingOrbit& orbit) {
        // DelayedWarp parks the centred member at radius zero, so this test keeps that member's
        // trail from being shown here.
        if (orbit.radius.meters() != 0.0) {
            showTrailsOf(orbit.name());
        }
    });
    EachLive(Scene3Globals::SubStellarOrbits, [&](space::FloatingOrbit& orbit) {
        const std::string& name = orbit.name();
        // After a moon visit the parent is the planet, so the planet's orbit returns; otherwise
        // the body's own does. Outside the Solar System, orbits that begin with the parent's name
        // return as well.
        if ((moon && name == parent->NAME) || (!moon && component && name == component->NAME) ||
            (StartsWith(name, parent->NAME) && !InSolarSystem())) {
            orbit.gameObject()->SetActive(true);
        }
    });
}

// Needs foundComponent to be still filled. Without a parent, or for a body that does not dim its
// star, nothing happens.
void WarpPinExtra::ExitRestoreHostStar() {
    const auto& [parent, component] = foundComponent;
    if (!parent || !DimsHostStar(component)) {
        return;
    }
    ComponentPtr star = parent;
    // A moon's recorded parent is its planet, so the planet is looked up in turn and the first of
    // the returned pair, its own parent, is the star.
    if (IsMoon(component)) {
        const std::shared_ptr<ObjectInfo>& system = Scene3Globals::objInfo;
        star = system && system->COMPONENT
                   ? CommonGlobals::FindComponent(parent->NAME, *system->COMPONENT, nullptr, false)
                         .first
                   : nullptr;
    }
    if (star) {
        StartCoroutine(ScaleStellarObjects(calculatedMultiplier, star->NAME.value_or(""), true));
    }
}

// Hands control back after the waits, so the user meets the buttons and targets only once the view
// has been rebuilt.
void WarpPinExtra::ExitReleaseSystemView() {
    ToggleEverything(true);
    if (Scene3Globals* globals = Scene3Globals::Instance()) {
        globals->ToggleAllTargets(true);
    }
    Scene3Globals::TemporaryTrails.clear();
    // A centred subsystem offers its own exit button. Elsewhere the system exit and slider follow
    // their rules, except in the tutorial, where both are left alone.
    if (Scene3Globals::subSystemEntered) {
        SetShown(ExitSubSystemButton, true);
    } else if (!CommonGlobals::duringTutorial) {
        ApplyExitSystemRule();
        SetShown(Slider, TimeSliderRule());
    }
    if (group) {
        group->gameObject()->SetActive(true);
    }
    // Cleared this late because ExitReshowSubsystem and ExitRestoreHostStar read it earlier in the
    // same exit.
    foundComponent = {nullptr, nullptr};
    SetShown(FakeShield, false);
    Scene3Globals::isSolCenter = false;
    Scene3Globals::warpingToPlanet = false;
    if (CommonGlobals::duringTutorial && InSolarSystem()) {
        SetShown(ZoomTwistTooltip, true);
        // The flag lets this object be switched off once; later tutorial exits only show the
        // tooltip.
        if (firstTutorialPass) {
            gameObject()->SetActive(false);
            firstTutorialPass = false;
        }
    }
}

// Runs while go still refers to the moon being left; ExitCommonEnd afterwards replaces it with the
// planet.
void WarpPinExtra::ExitToPlanetOrbit() {
    TempMoon = nullptr;
    for (input::PinchScale* pinch : {multiPinchScript.get(), multiPinchScript2.get()}) {
        if (pinch == nullptr) {
            continue;
        }
        pinch->SetEnabled(true);
        if (auto* zoom = pinch->GetComponent<CustomZoomDistance>()) {
            zoom->resetDistance();
        }
    }
    SetDamping(kFollowDamping);
    Scene3Globals::isWarpingAfterSolCenter = true;
    const float p = HalcyraGlobals::ParentSize;
    const float t = HalcyraGlobals::TerrestrialScale;
    if (engine::GameObject* moon = Scene3Globals::go.get()) {
        engine::Transform* own = moon->transform();
        // The number of children tells the two layouts apart; other counts are left alone. With p
        // = t = 100 the camera gets 100 / -50 - 100 = -102, and with t = 50 it gets -100.
        if (own->childCount() == 1) {
            ShowObject(Child(own->GetChild(0), 0), true);
            MoveCameraCloser(p != t ? -p : p / -50.0f - p);
        } else if (own->childCount() == 3) {
            ShowObject(own->GetChild(2), true);
        }
    }
    // Set before ResetTargetNoDelay, so that the reset finds the planet's target and not the
    // moon's.
    currentTarget = SavedCenteredTarget;
    Scene3Globals* globals = Scene3Globals::Instance();
    if (globals != nullptr && globals->CameraFollow && RocketShip) {
        globals->CameraFollow->target = RocketShip.get();
    }
    if (RocketShip) {
        for (engine::Transform* child : RocketShip->transform()->children()) {
            auto* visual = child->GetComponent<space::FloatingOrbitVisual>();
            if (visual != nullptr && child->gameObject()->activeSelf()) {
                visual->SetEnabled(true);
            }
        }
    }
    ResetTargetNoDelay();
    // Zero and 1000 are special cases: they give -1 and -1300, while p = 50 gives plain -50.
    MoveCameraCloser(p == 0.0f ? -1.0f : p == 1000.0f ? -300.0f - p : -p);
}

// Depth 2 becomes 1 and go turns to the stored planet. From other depths the stored planet is
// forgotten, so it does not outlive the visit.
void WarpPinExtra::ExitCommonEnd() {
    const int depth = warpIndex;
    warpIndex -= 1;
    if (depth == 2) {
        Scene3Globals::go = parentPlanet;
    } else {
        parentPlanet = nullptr;
    }
    SetDamping(kNoSmoothing);
    if (floatingCamera) {
        for (auto* camera :
             floatingCamera->gameObject()->GetComponentsInChildren<space::Camera>(true)) {
            // Only roll is cleared; pitch and yaw keep their values, so the cameras stay level
            // without changing where they look.
            engine::Vector3 euler = camera->transform()->localEulerAngles();
            euler.z = 0.0f;
            camera->transform()->SetLocalEulerAngles(euler);
        }
    }
}

}  // namespace Orvenna::SectorScene
