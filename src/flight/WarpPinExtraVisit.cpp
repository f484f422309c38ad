/*
 * Takes the player from the system view to one object. VisitSystemObj prepares the screen and
 * starts VisitSystemObject, a routine whose stages are spaced by timed waits: resolve the target's
 * record, build the object, bring it to the camera while its star dims, put it back under its own
 * parent with camera and lights arranged, then set the backdrop. The stages share foundComponent,
 * a parent and component pair, along with calculatedMultiplier and the global go. The later stages
 * dereference objInfo without a test, so they may run only after VisitStart has succeeded.
 */
#include <algorithm>
#include <cctype>
#include <string>

#include "builder/BodyKinds.h"
#include "builder/Create3DSystemComponent.h"
#include "core/CommonGlobals.h"
#include "extras/ContentFitterRefresh.h"
#include "flight/CameraS3.h"
#include "flight/StopRotation.h"
#include "flight/WarpPinExtra.h"
#include "flight/WarpPinExtraShared.h"
#include "model/AppSignals.h"
#include "model/HalcyraGlobals.h"
#include "model/SaveTypes.h"
#include "platform/engine/Destroy.h"
#include "platform/engine/Log.h"
#include "platform/maths/Random.h"
#include "platform/save/SaveFile.h"
#include "platform/space/Atmosphere.h"
#include "platform/space/Effects.h"
#include "platform/space/FloatingOrbitVisual.h"
#include "platform/space/Planet.h"
#include "platform/space/Renderer.h"
#include "platform/space/Starfield.h"
#include "platform/space/Terrain.h"
#include "platform/ui/Signals.h"
#include "sector/Scene3.h"
#include "sector/Scene3Globals.h"
#include "sector/SectorKeys.h"

namespace Orvenna::SectorScene {

using namespace pinshared;

namespace {

// Steps of a visit, in seconds of scaled game time.
constexpr float kStepSeconds = 1.0f;
constexpr float kFrameSeconds = 0.75f;
// Where the visited object waits, hidden, until it is brought in front of the camera.
const engine::Vector3 kParkedPosition{0.0f, 0.0f, 100.0f};
constexpr float kOblateMedian = 1000000.0f;
// Host-star dimming: caps for a moon and for any other body, the threshold above which the
// atmosphere's sunset band narrows, and that band.
constexpr float kMoonDimCap = 50.0f;
// Also the limit in NarrowSunsetBand, so the band narrows just where the uncapped factor would be
// cut.
constexpr float kBodyDimCap = 20.0f;
constexpr float kSunsetStart = 0.0f;
constexpr float kSunsetEnd = 0.225f;
// Star lights get flares and point ranges only while the star is dimmed less than this.
constexpr float kFlareMultiplier = 5.0f;
constexpr float kMaxPointRange = 4e12f;
// A visual of scale 1e9 gives a range of 1e11; from a scale of 4e10 upwards the cap of 4e12 holds.
constexpr float kPointRangePerScale = 100.0f;
constexpr int kRingQueueVisit = 3000;
// Camera framing sizes (negative: the camera sits on the negative z axis).
constexpr float kMainMoonSize = -210000.0f;
constexpr float kHaumeaSize = -50000.0f;
constexpr float kPairSize = -10.0f;
constexpr float kTerrainNearClipOnVisit = 10.0f;
constexpr const char* kSun = "Sun";
constexpr const char* kHaumea = "Haumea";
constexpr const char* kPlanetParent = "PlanetParent(Clone)";
constexpr const char* kLightChild = "Light";
constexpr const char* kCompactObject = "Object(Clone)";
// Moons framed as a main moon whatever their record says.
constexpr const char* kFramedLikeMain[] = {"Mimas", "Miranda"};
// Lights of stars whose orbit's centre lies further out than this are hidden on arrival.
constexpr double kFarCentreMeters = 149597989109760.0;

// Returns the parent first and the component second; both are null when no system or no component
// list is loaded.
std::pair<ComponentPtr, ComponentPtr> Lookup(const NullableString& name, bool includeMC) {
    const std::shared_ptr<ObjectInfo>& system = Scene3Globals::objInfo;
    if (!system || !system->COMPONENT) {
        return {nullptr, nullptr};
    }
    return CommonGlobals::FindComponent(name, *system->COMPONENT, nullptr, includeMC);
}

// Goes back through Lookup by name instead of returning the front record directly, so that the
// parent half of the pair is resolved as well.
std::pair<ComponentPtr, ComponentPtr> FirstComponentLookup() {
    const std::shared_ptr<ObjectInfo>& system = Scene3Globals::objInfo;
    if (!system || !system->COMPONENT || system->COMPONENT->empty()) {
        return {nullptr, nullptr};
    }
    return Lookup(system->COMPONENT->front()->NAME, true);
}

// Points the follow camera at the object and sets the gliding damping of 5. A caller that wants no
// smoothing has to set kNoSmoothing afterwards.
void FollowFloatingOf(engine::GameObject* object) {
    Scene3Globals* globals = Scene3Globals::Instance();
    if (globals == nullptr || !globals->CameraFollow || object == nullptr) {
        return;
    }
    globals->CameraFollow->target = object->GetComponent<space::FloatingPoint>();
    globals->CameraFollow->damping = kFollowDamping;
}

// The name of the object a floating target stands for.
const std::string& NameOrEmpty(const engine::Ref<engine::GameObject>& object) {
    // Static, so that the returned reference stays valid when there is no object.
    static const std::string none;
    return object ? object->name : none;
}

}  // namespace

// The factor grows with the star's radius and shrinks with the orbit: a radius of 1 on an axis of
// 0.1 gives 10. On an axis of 0.01 the result of 100 is cut to 50 for a moon and to 20 for any
// other body. A moon uses its planet's axis, since its own orbit says nothing about the distance
// to the star. Without a usable axis the previous factor is kept, still capped for other bodies.
float WarpPinExtra::DimmingFactor(const ObjectInfo& system, const ComponentPtr& parent,
                                  const ComponentPtr& component, float previous) {
    if (IsMoon(component)) {
        // The moon's planet and the star it orbits, mass centres left out.
        if (!parent || !system.COMPONENT) {
            return previous;
        }
        auto [star, planet] =
            CommonGlobals::FindComponent(parent->NAME, *system.COMPONENT, nullptr, false);
        if (!star || !planet) {
            return previous;
        }
        // An axis of 0 is treated as unknown and the calculated one is tried next. If that is 0
        // too, the division is skipped.
        const float axis = planet->SMAXIS_AU != 0.0f ? planet->SMAXIS_AU : planet->CALC_SMAXIS_AU;
        return axis != 0.0f ? std::min(star->RADIUS_SOL / axis, kMoonDimCap) : previous;
    }
    float multiplier = previous;
    if (parent && component) {
        const float axis =
            component->SMAXIS_AU != 0.0f ? component->SMAXIS_AU : component->CALC_SMAXIS_AU;
        if (axis != 0.0f) {
            multiplier = parent->RADIUS_SOL / axis;
        }
    }
    return std::min(multiplier, kBodyDimCap);
}

// Expects the uncapped factor. The test is strict, so a value of exactly 20 leaves the band as it
// is.
void WarpPinExtra::NarrowSunsetBand(engine::GameObject* go, float multiplier) {
    if (go == nullptr || multiplier <= kBodyDimCap) {
        return;
    }
    // Close to a bright star the sunset band narrows so the day side is not washed out.
    for (auto* lighting : go->GetComponentsInChildren<space::AtmosphereLightingTex>(true)) {
        lighting->sunsetStart = kSunsetStart;
        lighting->sunsetEnd = kSunsetEnd;
    }
}

// Switches trails, gestures, nameplates and the distance label of the system view as one group.
// The distance label also needs DistanceLabelRule, so passing true does not by itself show it.
void WarpPinExtra::ToggleEverything(bool value) {
    Scene3Globals::ToggleAllTrails(value);
    Scene3Globals* globals = Scene3Globals::Instance();
    // Inside a sub-system the RV scripts keep the state they have.
    if (!Scene3Globals::subSystemEntered && globals != nullptr) {
        globals->ToggleRVScripts(value);
    }
    const engine::Component* gestures[] = {
        Scene3MultiUpdate.get(), Scene3BGMultiUpdate.get(),
        Scene3Rotate.get(),      Scene3BGRotate.get(),
        Scene3Twist.get(),       Scene3BGTwist.get(),
        Scene3MultiPinch.get(),  Scene3Globals::Scene3MaintainDistance.get()};
    for (const engine::Component* gesture : gestures) {
        if (gesture != nullptr) {
            const_cast<engine::Component*>(gesture)->SetEnabled(value);
        }
    }
    SetShown(AUDistance, value && DistanceLabelRule());
    ShowAll(Scene3Globals::SystemNameplates, value);
}

// Starts a visit. FakeShield goes up here and comes down in VisitEnd, which the routine reaches
// both after a full visit and after a failed start.
void WarpPinExtra::VisitSystemObj() {
    Scene3Globals::oblateMedian = kOblateMedian;
    SetShown(FakeShield, true);
    SetShown(BG, false);
    // Counts up to 2 and stays there. The visit steps treat 1 as a first warp and 2 as a move on
    // from an object already in orbit.
    if (warpIndex <= 1) {
        ++warpIndex;
    }
    if (Scene3Globals* globals = Scene3Globals::Instance()) {
        globals->ToggleAllTargets(false);
    }
    SetShown(Slider, false);
    ToggleEverything(false);
    // The routine's first step runs here, before the warp, and may change the target.
    StartCoroutine(VisitSystemObject());
    ClickWarp();
}

// Returns null without a builder or a record, so go can be null in each later stage and has to be
// tested there.
engine::GameObject* WarpPinExtra::Build(NullableString name, const ComponentPtr& record,
                                        NullableString pairtype, NullableString parentType) {
    Create3DSystemComponent* builder = Scene3Globals::Create3DComponentScript.get();
    if (builder == nullptr || !record) {
        return nullptr;
    }
    return builder->CreateObject({std::move(name), record}, std::move(pairtype),
                                 std::move(parentType));
}

// Runs the stages with waits between them, which add up to 1 + 1 + 0.75 = 2.75 s for a moon and
// 3.75 s for any other body with a record. A failed start goes straight to VisitEnd.
engine::Routine WarpPinExtra::VisitSystemObject() {
    bool pairBuilt = false;
    if (!VisitStart(pairBuilt)) {
        VisitEnd();
        co_return;
    }
    VisitBuild(pairBuilt);
    co_await engine::WaitForSeconds{kStepSeconds};

    SetDamping(kNoSmoothing);
    if (foundComponent.second && !IsMoon(foundComponent.second)) {
        co_await engine::WaitForSeconds{kStepSeconds};
    }

    VisitLookAndDim();
    co_await engine::WaitForSeconds{kStepSeconds};

    VisitFrame();
    co_await engine::WaitForSeconds{kFrameSeconds};

    // Needed again because VisitFrame, through FollowFloatingOf, has set the damping to 5 for a
    // moon.
    SetDamping(kNoSmoothing);
    // Fetched after the last wait, because the object may have changed or gone in the meantime.
    engine::GameObject* go = Scene3Globals::go.get();
    if (stopRotationScript) {
        StopRotation::rocketPitchYaw = go ? go->GetComponent<input::PitchYaw>() : nullptr;
    }
    if (cfr) {
        cfr->RefreshContentFitters();
    }
    VisitBackdrop();
    SetShown(ExitOrbitButton, true);
    SetShown(Scene3Globals::ExitSystemButton, false);
    if (engine::GameObject* pceb = Scene3Globals::PCEB.get()) {
        if (auto* spin = pceb->GetComponent<input::PitchYawAutoRotate>()) {
            spin->SetEnabled(false);
        }
    }
    // Dropped so that the next visit cannot reuse this object's rotation.
    savedGoRotation_.reset();
    VisitEnd();
}

// Clears what the last visit left, then resolves the target into foundComponent. Returns false
// without a target or a system. pairBuilt is set when the object has been built here already,
// which keeps VisitBuild from building it twice.
bool WarpPinExtra::VisitStart(bool& pairBuilt) {
    if (Create3DSystemComponent* builder = Scene3Globals::Create3DComponentScript.get()) {
        builder->useSameMoonOrbitAngle = false;
    }
    Scene3Globals::RocketStarVisuals.clear();
    parentMarker_ = nullptr;
    // VisitEnd shows the landing button only if this has been set again by then.
    Scene3Globals::showLandingButton = false;
    if (engine::GameObject* terrain = terrainGo.get()) {
        // The first child of the terrain's parent is shown again. It is found through the terrain,
        // so this has to come before the terrain is destroyed.
        if (engine::GameObject* first = ChildObject(
                terrain->transform()->parent() ? terrain->transform()->parent()->gameObject()
                                               : nullptr,
                0)) {
            first->SetActive(true);
        }
        engine::DestroyImmediate(terrain);
        terrainGo = nullptr;
    }
    const std::shared_ptr<ObjectInfo> system = Scene3Globals::objInfo;
    if (!currentTarget || !system) {
        ApplyExitSystemRule();
        return false;
    }
    const std::string targetName = currentTarget->ObjectName();
    if (LookScript) {
        LookScript->target = currentTarget->gameObject();
        LookScript->rotationSpeed = 1;
        LookScript->SetCenterIt(false);
    }
    // Neutral starting value, which DimmingFactor returns when no axis is known.
    calculatedMultiplier = 1.0f;
    CommonGlobals::LogAnalyticsEvent("WarpPinExtraVisitSystemObject", "planetname", targetName);
    if (group) {
        group->gameObject()->SetActive(false);
    }
    SetShown(ExitSubSystemButton, false);
    Scene3Globals::ToggleAllTrails(false);

    foundComponent = Lookup(targetName, true);
    // Three cases: a pair system chosen by its own name, a component that is itself a pair and is
    // built at once, and a plain component, which is left for VisitBuild.
    if (system->NAME == targetName && system->PAIRTYPE && !foundComponent.second) {
        // The pair system itself: its first component, built with the system's pair kind
        // below.
        foundComponent = FirstComponentLookup();
    } else if (foundComponent.second && foundComponent.second->PAIRTYPE) {
        Scene3Globals::go =
            Build(std::nullopt, foundComponent.second, foundComponent.second->PAIRTYPE, {});
        pairBuilt = true;
    }
    // Saved before SolarSystemRedirect can replace foundComponent, so the stored record comes from
    // the object that was chosen.
    SaveFoundComponent();
    if (InSolarSystem()) {
        ui::Signals::Send(appsignals::Hideflare);
    }
    SolarSystemRedirect();
    return true;
}

// Picks the record to store. With a parent, it is the parent if that has moons and the component
// if not. Without one, a pair system of exactly two components stores the second, unless the
// target is a mass centre, and a pair system of three or more stores the target. The remaining
// pair cases return early and leave the previous save in place. Outside pair systems the target
// itself is stored.
void WarpPinExtra::SaveFoundComponent() {
    const auto& [parent, component] = foundComponent;
    const ObjectInfo& system = *Scene3Globals::objInfo;
    ComponentPtr saved = component;
    if (parent) {
        saved = parent->MOONCHILDREN && !parent->MOONCHILDREN->empty() ? parent : component;
    } else if (system.PAIRTYPE && component) {
        const size_t count = system.COMPONENT ? system.COMPONENT->size() : 0;
        if (count == 2 && !IsType(component, bodykinds::kMassCenter)) {
            saved = (*system.COMPONENT)[1];
        } else if (count >= 3) {
            saved = component;
        } else {
            return;
        }
    }
    // A missing record is written as an empty SystemComponent, which replaces the previous save.
    save::Save(sectorkeys::FoundComponent, saved ? *saved : SystemComponent{});
}

// On the first visit from the solar centre, a target whose parent is not the Sun is replaced by
// that parent, so choosing a moon of Jupiter leads to Jupiter. VisitEnd sets
// isWarpingAfterSolCenter, which ends this for later visits.
void WarpPinExtra::SolarSystemRedirect() {
    const ComponentPtr& parent = foundComponent.first;
    if (!parent || !Scene3Globals::isSolCenter || parent->NAME == kSun ||
        Scene3Globals::isWarpingAfterSolCenter) {
        return;
    }
    if (CommonGlobals::FloatingTargets) {
        for (const engine::Ref<space::FloatingTarget>& target : *CommonGlobals::FloatingTargets) {
            if (target && target->ObjectName() == parent->NAME) {
                currentTarget = target;
            }
        }
    }
    // The local parent refers into foundComponent, so this assignment has to stay its last use.
    foundComponent = Lookup(parent->NAME, true);
}

// Leaves the building to the moon or body step. When neither a component nor a parent was found,
// the system's first component is built instead; a parent without a component builds nothing.
void WarpPinExtra::VisitBuild(bool pairBuilt) {
    const auto& [parent, component] = foundComponent;
    const ObjectInfo& system = *Scene3Globals::objInfo;
    if (component) {
        if (IsMoon(component)) {
            VisitBuildMoon(pairBuilt);
        } else {
            VisitBuildBody(pairBuilt);
        }
        if ((IsType(component, bodykinds::kPlanet) || IsMoon(component)) && !InSolarSystem()) {
            SetShown(RefreshButton, true);
        }
    } else if (!parent) {
        foundComponent = FirstComponentLookup();
        Scene3Globals::go = Build(std::nullopt, foundComponent.second, system.PAIRTYPE, {});
    }
    // VisitFrame clears currentTarget, so VisitHideFarLights and VisitBackdrop work from this
    // copy.
    SavedTarget = currentTarget;
    // On a first warp the object waits hidden at z = 100. On a later one it is left where it is.
    if (warpIndex <= 1) {
        if (engine::GameObject* go = Scene3Globals::go.get()) {
            go->SetActive(false);
            go->transform()->localPosition = kParkedPosition;
        }
    }
    ShowAll(Scene3Globals::AllMoons, false);
    if (foundComponent.second) {
        ShowAll(Scene3Globals::SubStellarOrbits, false);
    }
    SetShown(Scene3Globals::ExitSystemButton, false);
}

// Above warpIndex 1 the moon is looked up among the visuals that exist; otherwise it is built by
// passing its name together with the parent's record. Either way go may end up null, and the steps
// below allow for that.
void WarpPinExtra::VisitBuildMoon(bool pairBuilt) {
    const auto& [parent, moon] = foundComponent;
    if (warpIndex > 1) {
        // A moon seen from its planet's orbit: the planet's build already made it.
        engine::GameObject* found = nullptr;
        EachLive(Scene3Globals::RocketVisuals, [&](engine::GameObject& visual) {
            // The first visual with the moon's name wins.
            if (found == nullptr && visual.name == moon->NAME) {
                found = &visual;
            }
        });
        Scene3Globals::go = found;
        FollowFloatingOf(found);
        // Hides the other visuals. If no match was found, that means all of them.
        EachLive(Scene3Globals::RocketVisuals, [found](engine::GameObject& visual) {
            if (&visual != found) {
                visual.SetActive(false);
            }
        });
        // The walkable copy of the moon is the surface builder's; without it the moon stays
        // as built.
    } else if (!pairBuilt) {
        engine::GameObject* go = Build(moon->NAME, parent, std::nullopt, std::nullopt);
        Scene3Globals::go = go;
        if (go != nullptr && go->transform()->parent() != nullptr) {
            // The sibling just before the moon is hidden here and shown again by VisitFrame; a
            // moon at index 0 has none.
            const int index = go->transform()->GetSiblingIndex();
            if (index > 0) {
                parentMarker_ = go->transform()->parent()->GetChild(index - 1)->gameObject();
                parentMarker_->SetActive(false);
            }
        }
    }
    ShowAll(Scene3Globals::FlightModeTexts, false);
    if (engine::GameObject* go = Scene3Globals::go.get()) {
        if (auto* visual = go->GetComponent<space::FloatingOrbitVisual>()) {
            visual->SetEnabled(false);
        }
    }
    if (Scene3Globals::RingMat) {
        Scene3Globals::RingMat->renderQueue = kRingQueueVisit;
    }
}

// Builds the body with its parent's type, left unset when there is no parent. On a first warp the
// floating target with the object's name is hidden as well, and in a single-planet system every
// live target is.
void WarpPinExtra::VisitBuildBody(bool pairBuilt) {
    const auto& [parent, component] = foundComponent;
    const ObjectInfo& system = *Scene3Globals::objInfo;
    ShowAll(Scene3Globals::OrbitTrails, false);
    if (!pairBuilt) {
        Scene3Globals::go = Build(std::nullopt, component, system.PAIRTYPE,
                                  parent ? parent->TYPE : NullableString());
    }
    parentPlanet = Scene3Globals::go;
    if (warpIndex != 1 || !CommonGlobals::FloatingTargets) {
        return;
    }
    const bool singlePlanet = system.SYSTEMTYPE == bodykinds::kSinglePlanet;
    const std::string& name = NameOrEmpty(Scene3Globals::go);
    for (const engine::Ref<space::FloatingTarget>& target : *CommonGlobals::FloatingTargets) {
        if (target && (singlePlanet || target->ObjectName() == name)) {
            target->gameObject()->SetActive(false);
        }
    }
}

// Moves the object under the main camera and starts the dimming. Its rotation and parent are saved
// first, since VisitFrame needs both to put it back.
void WarpPinExtra::VisitLookAndDim() {
    if (CameraLookScript) {
        CameraLookScript->SetEnabled(true);
        CameraLookScript->pitchAxis =
            input::InputAxis{1, false, input::FingerGesture::VerticalDrag, -0.4f};
        CameraLookScript->yawAxis =
            input::InputAxis{1, false, input::FingerGesture::HorizontalDrag, 0.4f};
    }
    engine::GameObject* go = Scene3Globals::go.get();
    if (go != nullptr) {
        savedGoRotation_ = go->transform()->localRotation;
    }
    // The system root takes over the orientation of MC, rolled by half a turn about z.
    if (RocketShip && Scene3Globals::MC) {
        engine::Vector3 euler = Scene3Globals::MC->transform()->eulerAngles();
        euler.z += 180.0f;
        RocketShip->transform()->SetEulerAngles(euler);
    }
    const ComponentPtr& component = foundComponent.second;
    if (component) {
        if (go != nullptr && IsMoon(component)) {
            if (auto* spin = go->GetComponent<input::PitchYawAutoRotate>()) {
                spin->SetEnabled(false);
            }
        }
        // Belts stay visible when the target is itself a disk or an asteroid.
        const std::string type = Lower(component->TYPE);
        if (!Contains(type, "disk") && !Contains(type, "asteroid")) {
            ShowAll(Scene3Globals::BeltScripts, false);
        }
    }
    if (go != nullptr) {
        // Has to be read before SetParent below replaces it.
        InitialGOParent = go->transform()->parent();
        Scene3Globals* globals = Scene3Globals::Instance();
        if (globals != nullptr && globals->mainCamera) {
            go->transform()->SetParent(globals->mainCamera.get());
        }
        if (component) {
            // True only for a body that is not a moon and has no planet in its type; the type is
            // lowered first, so letter case does not matter.
            const bool overrideScale =
                !IsMoon(component) && !Contains(Lower(component->TYPE), "planet");
            StartCoroutine(HalcyraGlobals::MoveObjectCloser(go, overrideScale));
        }
    }
    if (component) {
        VisitDim();
    }
    if (go != nullptr) {
        if (CommonGlobals* common = CommonGlobals::Instance()) {
            common->StartCoroutine(common->CheckTipExists(go->name));
        }
    }
    ShowAll(Scene3Globals::SystemLights, false);
    ShowAll(Scene3Globals::BinaryPairs, false);
}

// Sets calculatedMultiplier and starts the star's fade for the kinds DimsHostStar accepts. For the
// others the factor keeps the 1 set in VisitStart.
void WarpPinExtra::VisitDim() {
    const auto& [parent, component] = foundComponent;
    if (!DimsHostStar(component)) {
        return;
    }
    const ObjectInfo& system = *Scene3Globals::objInfo;
    if (IsMoon(component)) {
        calculatedMultiplier = DimmingFactor(system, parent, component, calculatedMultiplier);
        // A moon reached from orbit updates the factor but starts no second fade, which would
        // store an already dimmed multiplier as the one to return to.
        if (warpIndex <= 1 && parent && system.COMPONENT) {
            auto star =
                CommonGlobals::FindComponent(parent->NAME, *system.COMPONENT, nullptr, false).first;
            if (star) {
                StartCoroutine(
                    ScaleStellarObjects(calculatedMultiplier, star->NAME.value_or(""), false));
            }
        }
        return;
    }
    if (!parent) {
        return;
    }
    const float axis =
        component->SMAXIS_AU != 0.0f ? component->SMAXIS_AU : component->CALC_SMAXIS_AU;
    // Left uncapped for NarrowSunsetBand: a radius of 1 on an axis of 0.04 gives 25 and narrows
    // the band, while DimmingFactor returns 20, which does not pass the limit.
    const float multiplier = axis != 0.0f ? parent->RADIUS_SOL / axis : calculatedMultiplier;
    NarrowSunsetBand(Scene3Globals::go.get(), multiplier);
    calculatedMultiplier = DimmingFactor(system, parent, component, calculatedMultiplier);
    StartCoroutine(ScaleStellarObjects(calculatedMultiplier, parent->NAME.value_or(""), false));
}

// Ends the approach: the object goes back under its own parent, the camera distance is chosen by
// the kind of body, and what VisitStart hid for the flight is shown again.
void WarpPinExtra::VisitFrame() {
    engine::GameObject* go = Scene3Globals::go.get();
    if (go != nullptr) {
        engine::Transform* back = InitialGOParent.get();
        // The parent is set first, because the rotation and position below are relative to it. The
        // rotation falls back to identity if none was saved.
        go->transform()->SetParent(back, false);
        go->transform()->localRotation = savedGoRotation_.value_or(engine::Quaternion::identity());
        go->transform()->localPosition = engine::Vector3::zero();
    }
    ui::Signals::Send(appsignals::HidePulsarLight);
    // From here on SavedTarget is what still tells which target was chosen.
    currentTarget = nullptr;
    for (input::PinchScale* pinch : {multiPinchScript.get(), multiPinchScript2.get()}) {
        if (pinch != nullptr) {
            pinch->SetEnabled(true);
        }
    }
    const ComponentPtr& component = foundComponent.second;
    if (component && IsMoon(component)) {
        FollowFloatingOf(go);
        if (parentMarker_) {
            parentMarker_->SetActive(true);
        }
        const bool custom =
            HalcyraGlobals::HasInstance() &&
            HalcyraGlobals::Instance()->GetCustomMoon(component->NAME.value_or("")) != nullptr;
        const bool framedLikeMain =
            std::find(std::begin(kFramedLikeMain), std::end(kFramedLikeMain), component->NAME) !=
            std::end(kFramedLikeMain);
        engine::GameObject* first = ChildObject(go, 0);
        // A main moon without a custom entry, a moon listed in kFramedLikeMain or one without
        // children gets the constant distance. Otherwise the distance is twice the first child's
        // scale, so 3000 gives -6000. The null test belongs in this condition because the other
        // branch dereferences first.
        if ((component->MAIN && !custom) || framedLikeMain || first == nullptr) {
            MoveCameraCloser(kMainMoonSize);
        } else {
            MoveCameraCloser(-2.0f * first->transform()->localScale.x);
        }
        // A custom moon gets the near clip even when its record marks it as main.
        if (custom || !component->MAIN) {
            SetTerrainNearClip(kTerrainNearClipOnVisit);
        }
    } else if (component && (IsType(component, bodykinds::kPlanet) ||
                             IsType(component, bodykinds::kDwarfPlanet) ||
                             component->BASE1 == "T" || component->BASE1 == "Y")) {
        const float p = HalcyraGlobals::ParentSize;
        const float t = HalcyraGlobals::TerrestrialScale;
        // With a ParentSize of 20 and a terrestrial scale of 1 this is -20 - (1 + 2) = -23, and a
        // giant gets -40 - 3 = -43. The cases below are tested in order, so a ParentSize of 0
        // gives -1 whatever the body is.
        float size = -p - (t + p / 10.0f);
        if (p == 0.0f) {
            size = -1.0f;
        } else if (component->NAME == kHaumea) {
            size = kHaumeaSize;
        } else if (Contains(component->PLANETTYPE.value_or(""), "Giant")) {
            size = -2.0f * p - (t + p / 10.0f);
        }
        MoveCameraCloser(size);
    } else if (component && CommonGlobals::currentObjectInfo &&
               CommonGlobals::currentObjectInfo->PAIRTYPE) {
        // Other kinds are framed only in a pair system; elsewhere the camera is not moved here.
        MoveCameraCloser(kPairSize);
    }
    // When the factor is 5 or more, flares and lights keep the state they have.
    if (calculatedMultiplier < kFlareMultiplier) {
        VisitLights();
    }
    VisitPlanetVisuals();
    SetShown(LoadingCircle, false);
    VisitHideFarLights();
    if (LookScript) {
        LookScript->SetEnabled(false);
    }
    if (group) {
        group->gameObject()->SetActive(true);
    }
}

// Adjusts the flare and the type of each star light that has a parent. Flares show only if the
// object has an atmosphere and the system is not the default one, and their wave shape is drawn at
// random on each visit.
void WarpPinExtra::VisitLights() {
    engine::GameObject* go = Scene3Globals::go.get();
    const bool flareShown =
        go != nullptr && go->GetComponentInChildren<space::Atmosphere>(true) && !InSolarSystem();
    const ObjectInfo& system = *Scene3Globals::objInfo;
    const bool singleStar = system.SYSTEMTYPE == bodykinds::kSingleStar;
    engine::GameObject* first = ChildObject(go, 0);
    EachLive(Scene3Globals::Lights, [&](space::Light& light) {
        engine::Transform* holder = light.transform()->parent();
        if (holder == nullptr) {
            return;
        }
        if (space::LensFlare* flare = FlareOf(light)) {
            flare->gameObject()->SetActive(flareShown);
            flare->radius = engine::Random::Range(10.0f, 15.0f);
            flare->wavePower = engine::Random::Range(3.0f, 10.0f);
            flare->waveStrength = engine::Random::Range(2.0f, 15.0f);
            flare->wavePhase = engine::Random::Range(0.0f, 50.0f);
            // Doubled so that the number of points is even.
            flare->wavePoints = 2 * engine::Random::Range(1, 4);
        }
        // A light counts as the object's own when the name of the object's first child begins with
        // the name of the light's holder.
        const bool ownStar = first != nullptr && first->name.rfind(holder->name(), 0) == 0;
        engine::Transform* visual = Child(holder, 1);
        // In a single-star system no light is converted, and the object's own star keeps its light
        // type. The visual has to exist because the range is taken from its scale.
        if (!singleStar && !ownStar && visual != nullptr) {
            light.type = space::LightType::Point;
            light.range = std::min(kPointRangePerScale * visual->localScale.x, kMaxPointRange);
        }
    });
}

// Under a planet parent with exactly two children, one of two forms is hidden: with
// useTerrainPlanets the one that has a Planet component, otherwise the one whose first child has a
// Terrain. Visuals outside that rule are shown, and the visited object is left untouched.
void WarpPinExtra::VisitPlanetVisuals() {
    const std::string& goName = NameOrEmpty(Scene3Globals::go);
    EachLive(Scene3Globals::RocketVisuals, [&goName](engine::GameObject& visual) {
        if (visual.name == goName) {
            return;
        }
        engine::Transform* holder = visual.transform()->parent();
        bool hidden = false;
        if (holder != nullptr && holder->name() == kPlanetParent && holder->childCount() == 2) {
            engine::GameObject* first = ChildObject(&visual, 0);
            hidden = HalcyraGlobals::useTerrainPlanets
                         ? visual.GetComponent<space::Planet>() != nullptr
                         : first != nullptr && first->GetComponent<space::Terrain>() != nullptr;
        }
        visual.SetActive(!hidden);
    });
}

// Hides the lights of stars that belong elsewhere when the centre of the target's orbit is itself
// on a far orbit. Without a centre, with MC as the centre, or in the solar centre view, only the
// target's own second child can be affected.
void WarpPinExtra::VisitHideFarLights() {
    engine::GameObject* saved = SavedTarget ? SavedTarget->gameObject() : nullptr;
    if (saved == nullptr) {
        return;
    }
    engine::GameObject* first = ChildObject(saved, 0);
    if (first != nullptr && first->name == kLightChild) {
        if (engine::GameObject* second = ChildObject(saved, 1)) {
            second->SetActive(false);
        }
    }
    auto* own = saved->GetComponent<space::FloatingOrbit>();
    space::FloatingPoint* centre = own ? own->parentPoint.get() : nullptr;
    if (centre == nullptr || centre == Scene3Globals::MC.get() || Scene3Globals::isSolCenter) {
        return;
    }
    auto* centreOrbit = centre->GetComponent<space::FloatingOrbit>();
    if (centreOrbit == nullptr || centreOrbit->radius.meters() <= kFarCentreMeters ||
        !CommonGlobals::FloatingTargets) {
        return;
    }
    space::FloatingPoint* centreParent = centreOrbit->parentPoint.get();
    for (const engine::Ref<space::FloatingTarget>& target : *CommonGlobals::FloatingTargets) {
        if (!target) {
            continue;
        }
        auto* orbit = target->GetComponent<space::FloatingOrbit>();
        engine::GameObject* light = ChildObject(target->gameObject(), 0);
        // Targets that orbit the same parent as the centre keep their lights. For the others, the
        // first child is hidden only if it carries the light's name.
        if (orbit != nullptr && orbit->parentPoint.get() != centreParent && light != nullptr &&
            light->name == kLightChild) {
            light->SetActive(false);
        }
    }
}

// Shows BG for two layouts. With a sprite on the target's second child, the sprite's name has to
// be in list; with a first child named Object(Clone), the record's type decides. Finding a sprite
// ends the method whether or not its name matches. Targets with two children or fewer get no
// backdrop.
void WarpPinExtra::VisitBackdrop() {
    engine::GameObject* saved = SavedTarget ? SavedTarget->gameObject() : nullptr;
    const ComponentPtr& component = foundComponent.second;
    if (saved == nullptr || !component || saved->transform()->childCount() <= 2) {
        return;
    }
    engine::GameObject* second = ChildObject(saved, 1);
    if (auto* sprite = second ? second->GetComponent<space::SpriteRenderer>() : nullptr) {
        const std::string spriteName = sprite->sprite ? sprite->sprite->name : "";
        if (std::find(list.begin(), list.end(), spriteName) != list.end() &&
            HalcyraGlobals::showPulsarBG) {
            SetShown(BG, true);
        }
        return;
    }
    engine::GameObject* first = ChildObject(saved, 0);
    if (first == nullptr || first->name != kCompactObject || !HalcyraGlobals::showPulsarBG) {
        return;
    }
    const std::string type = Lower(component->TYPE);
    // Both flags may hold for one record, and the RGB material is then the one used.
    const bool rgb = IsType(component, bodykinds::kStellarBlackHole) || Contains(type, "pulsar") ||
                     Contains(type, "neutron");
    const bool plain =
        IsType(component, bodykinds::kMagnetar) || IsType(component, bodykinds::kSoftGammaRepeater);
    if (!rgb && !plain) {
        return;
    }
    SetShown(BG, true);
    if (auto* stars = first->GetComponent<space::StarfieldInfinite>()) {
        stars->sourceMaterial = rgb ? StarfieldInfiniteRGB : StarfieldInfinite;
    }
}

// Closes the visit and also runs after a failed start. In that case foundComponent still holds
// what an earlier visit left in it.
void WarpPinExtra::VisitEnd() {
    const ComponentPtr& parent = foundComponent.first;
    if (Scene3Globals::subSystemEntered && parent && CommonGlobals::FloatingTargets) {
        for (const engine::Ref<space::FloatingTarget>& target : *CommonGlobals::FloatingTargets) {
            if (target && target->ObjectName() == parent->NAME) {
                target->SetEnabled(false);
            }
        }
    }
    SetShown(InfoButton, true);
    SetShown(FakeShield, false);
    // Enables the label component only; a label whose object was deactivated stays hidden.
    EachLive(Scene3Globals::FlightModeTexts,
             [](engine::Component& label) { label.SetEnabled(true); });
    // Set at the end of the visit, because SolarSystemRedirect has to see it still false near the
    // start.
    if (Scene3Globals::isSolCenter && !Scene3Globals::isWarpingAfterSolCenter) {
        Scene3Globals::isWarpingAfterSolCenter = true;
    }
    // During the tutorial the button is held back in the default system only.
    if (Scene3Globals::showLandingButton && (!CommonGlobals::duringTutorial || !InSolarSystem())) {
        SetShown(FlightModeButton, true);
    }
    const ComponentPtr& component = foundComponent.second;
    if (IsType(component, bodykinds::kPlanet) || IsMoon(component)) {
        ShowAll(Scene3Globals::PairAutoRotateScripts, true);
    }
}

}  // namespace Orvenna::SectorScene
