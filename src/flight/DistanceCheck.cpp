// The proximity check of the flying ship: the bodies' kinds at enable, the layer flip, the
// label scan with the walkable swap, the landing offer, and the exit of a visit.
#include "flight/DistanceCheck.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "builder/Create3DSystemComponent.h"
#include "core/CommonGlobals.h"
#include "core/SavedSetting.h"
#include "extras/ScalableText.h"
#include "flight/SurfaceDistance.h"
#include "model/AppSignals.h"
#include "model/HalcyraGlobals.h"
#include "model/SaveTypes.h"
#include "model/SettingsKeys.h"
#include "platform/engine/Destroy.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"
#include "platform/maths/Vector3d.h"
#include "platform/ui/Image.h"
#include "platform/ui/Signals.h"
#include "platform/ui/Text.h"
#include "sector/Scene3Globals.h"
#include "sector/SectorKeys.h"

namespace Orvenna::SectorScene {

namespace {

using engine::GameObject;

constexpr float kGiantMassJupiter = 0.05f;
constexpr float kGiantRadiusJupiter = 0.36f;
// Labels that are their parent's first child measure against the parent's scale.
constexpr float kFirstChildLabelFactor = 400.0f;
constexpr double kMoonHandOverSeconds = 1.0;
constexpr int kRingQueueAtEnable = 3001;
constexpr int kRingQueueAtExit = 3002;
// Moons whose walkable copies the near layer draws with their orbit view.
constexpr const char* kNearLayerMoons[] = {"Charon", "Weywot", "Vanth", "Dysnomia"};
// Moons that get a walkable copy whether or not they are main moons.
constexpr const char* kAlwaysWalkableMoons[] = {"Mimas", "Miranda"};
// Bodies with a hand-made template that still fly as terrestrial.
constexpr const char* kCustomTerrestrials[] = {"Phobos", "Deimos"};

// The std::string on one side makes std::find compare characters rather than pointers, and N
// follows the array, so names can be added to a list without touching the callers.
template <std::size_t N>
bool IsOneOf(const std::string& name, const char* const (&names)[N]) {
    return std::find(std::begin(names), std::end(names), name) != std::end(names);
}

// Without a HalcyraGlobals instance the answer is false, and the callers then treat the body as
// having no hand-made template. A body without a name is looked up as an empty string.
bool HasCustomTemplate(const NullableString& name) {
    HalcyraGlobals* edition = HalcyraGlobals::Instance();
    return edition != nullptr && edition->GetCustomMoon(name.value_or("")) != nullptr;
}

bool IsGiant(const SystemComponent& body) {
    if (body.PLANETTYPE == "Giant planet" || body.TYPE == "Brown Dwarf") {
        return true;
    }
    return body.PLANETTYPE == "Unknown" &&
           (body.MASS_JUPITER >= kGiantMassJupiter || body.RADIUS_JUPITER >= kGiantRadiusJupiter);
}

bool HasMoonList(const SystemComponent& body) {
    return body.MOONCHILDREN && !body.MOONCHILDREN->empty();
}

// An index past the last child is ignored, so starfields with fewer children are accepted; the
// index must not be negative.
void SetChildActive(GameObject* object, int index, bool active) {
    if (object != nullptr && index < object->transform()->childCount()) {
        object->transform()->GetChild(index)->gameObject()->SetActive(active);
    }
}

GameObject* FirstChild(const GameObject* object) {
    if (object == nullptr || object->transform()->childCount() == 0) {
        return nullptr;
    }
    return object->transform()->GetChild(0)->gameObject();
}

// The straight distance from the ship to a label, and the distance the label is sized by.
double LabelDistance(const engine::Transform& from, const ScalableText& label) {
    // Both positions are widened to double before the subtraction, so the difference is not
    // rounded to single precision again.
    const engine::Vector3d offset =
        engine::Vector3d(label.transform()->position()) - engine::Vector3d(from.position());
    return offset.magnitude();
}

// For a first child under a parent of scale 200, a distance of 100 becomes 100 * 400 / 200 = 200.
// Labels at another position, without a parent or under a zero scale use the plain distance, which
// also avoids a division by zero.
float SizingDistance(const ScalableText& label, double dl) {
    const engine::Transform* parent = label.transform()->parent();
    if (parent == nullptr || label.transform()->GetSiblingIndex() != 0 ||
        parent->localScale.x == 0.0f) {
        return static_cast<float>(dl);
    }
    return static_cast<float>(dl * kFirstChildLabelFactor / parent->localScale.x);
}

}  // namespace

// --- Enable: the kinds of the visited body and its moons

void DistanceCheck::OnEnable() {
    // While a core object exists, enabling again keeps the running visit: the flips, copies and
    // saved speed stay as they are, and only the starfield and ring are applied again.
    if (!jovianCoreGO) {
        closestGO = nullptr;
        Scene3Globals::isJovianCore = false;
        showLandingButton = false;
        if (CameraMoveJoystick* move = cameraMoveJoystick.get()) {
            // OnExit puts this value back; speedSaved_ keeps it from writing a speed that was
            // never read.
            oldSpeed = move->speedMin;
            speedSaved_ = true;
        }
        CommonGlobals::DestroyObjectsInList(instantiatedTerrainPlanets);
        instantiatedTerrainPlanets.clear();
        flipLayer = false;
        ClassifyBodies();
    }
    ApplyStarfieldAndRing();
}

// Fills PlanetFlips with the name and kind pairs that ScanPairs matches against the labels.
// Entries are only added here; OnExit empties the list.
void DistanceCheck::ClassifyBodies() {
    std::optional<SystemComponent> saved =
        LoadSavedSetting<SystemComponent>(sectorkeys::FoundComponent);
    if (!saved) {
        // A null record also stops SwapTerrain and OfferLanding, and with no pairs added ScanPairs
        // has nothing to work through.
        sysComp = nullptr;
        const std::string current = CommonGlobals::CurrentName.value_or("");
        engine::Log::Line("DistanceCheck: no visited record to watch (" + current +
                          "); no body will be swapped or sized");
        CommonGlobals::LogAnalyticsEvent("DistanceCheck", "notFoundComponent", current);
        return;
    }
    sysComp = std::make_shared<SystemComponent>(std::move(*saved));
    ClassifyVisited(*sysComp);
    if (HasMoonList(*sysComp)) {
        for (const ComponentPtr& moon : *sysComp->MOONCHILDREN) {
            if (!moon) {
                continue;
            }
            const std::string name = moon->NAME.value_or("");
            // A moon with a hand-made template gets no entry even when it is a main moon, unless
            // it is on the always-walkable list.
            if ((!HasCustomTemplate(moon->NAME) && moon->MAIN) ||
                IsOneOf(name, kAlwaysWalkableMoons)) {
                PlanetFlips.emplace_back(name, kTerrestrial);
            }
        }
        // A body with moons stops here, so the search for a "Terrain" child below serves only
        // bodies without a moon list.
        return;
    }
    if (sysComp->PLANETTYPE != "Unknown") {
        return;
    }
    for (const auto& visual : Scene3Globals::RocketVisuals) {
        const GameObject* object = visual.get();
        if (object != nullptr && object->transform()->childCount() >= 2 &&
            FirstChild(object)->name == "Terrain") {
            // Changes the record held by this component, which OfferLanding later reads to decide
            // that the body can be walked on. No pair is added, so the label scan does not swap
            // it.
            sysComp->PLANETTYPE = kTerrestrial;
            return;
        }
    }
}

// The giant test comes first and wins over a template. A body that is no giant but has a hand-made
// template gets no entry, and therefore no swap, unless it is one of kCustomTerrestrials.
void DistanceCheck::ClassifyVisited(SystemComponent& body) {
    const std::string name = body.NAME.value_or("");
    if (IsGiant(body)) {
        PlanetFlips.emplace_back(name, kGiant);
    } else if (!HasCustomTemplate(body.NAME) || IsOneOf(name, kCustomTerrestrials)) {
        PlanetFlips.emplace_back(name, kTerrestrial);
    }
}

void DistanceCheck::ApplyStarfieldAndRing() {
    if (GameObject* field = Scene3Globals::JovianStarfield.get()) {
        // On graphics profile 1 the dust shows only if the player has a saved dust setting; on
        // other profiles jovianDust alone decides.
        const bool dust =
            HalcyraGlobals::jovianDust &&
            !(HalcyraGlobals::GraphicsProfile == 1 && !IsSettingSaved(settingskeys::JovianDust));
        SetChildActive(field, 0, dust);
        // Runs after the dust choice so that it can override it: inside the core child 2 replaces
        // children 0 and 1, outside it child 1 shows and child 2 is hidden.
        if (Scene3Globals::isJovianCore) {
            SetChildActive(field, 0, false);
            SetChildActive(field, 1, false);
            SetChildActive(field, 2, true);
        } else {
            SetChildActive(field, 1, true);
            SetChildActive(field, 2, false);
        }
    }
    SetRingQueue(kRingQueueAtEnable);
}

// --- Every frame

void DistanceCheck::Update() {
    // The order matters: ScanLabels picks the body in closestGO, SwapTerrain consumes it in the
    // same frame, and OfferLanding then already counts the new copy. The distance is measured
    // once, before the swap, and serves both the layer flip and the landing offer.
    const double d = surface::DistanceToNearestSurface(*this);
    FlipLayerAt(d);
    ScanLabels();
    SwapTerrain();
    OfferLanding(d);
}

void DistanceCheck::FlipLayerAt(double d) {
    if (!HalcyraGlobals::useTerrainPlanets) {
        return;
    }
    // The flown ship passes through surfaces: below one it is as close as it gets.
    const double r = HalcyraGlobals::TerrestrialScale / std::max(d, 0.0);
    // FlipGOLayer toggles, so each side of the ratio is paired with the current state; otherwise
    // the layer would change back and forth each frame. At the ratio itself nothing happens. A
    // distance of zero or less gives an infinite ratio for a positive scale, which selects the
    // near layer.
    if ((r > kLayerFlipRatio && !flipLayer) || (r < kLayerFlipRatio && flipLayer)) {
        FlipGOLayer(closestGO.get(), false);
    }
}

void DistanceCheck::FlipGOLayer(GameObject* onlyThis, bool force) {
    (void)onlyThis;
    // The flag toggles even when force sends the visuals to the far layer; OnExit, which forces,
    // resets the flag itself afterwards.
    flipLayer = !flipLayer;
    const int layer = force ? kFarLayer : (flipLayer ? kNearLayer : kFarLayer);
    for (const auto& visual : Scene3Globals::RocketVisuals) {
        if (GameObject* object = visual.get()) {
            CommonGlobals::SetGameLayerRecursive(object, layer);
        }
    }
}

void DistanceCheck::ScanLabels() {
    // A swap's copy joins the labels' list; a copy of the list keeps the scan steady.
    const auto labels = Scene3Globals::FlightModeTexts;
    for (const auto& entry : labels) {
        auto* label = dynamic_cast<ScalableText*>(entry.get());
        if (label == nullptr) {
            continue;
        }
        // Stops at the first body that needs a copy, so at most one is built per frame; the labels
        // after it get their distance in a later frame.
        if (ScanPairs(*label) || closestGO) {
            return;
        }
    }
}

// Returns true once it has put a body that needs a walkable copy into closestGO. Giants and
// departures are handled on the spot and the loop goes on.
bool DistanceCheck::ScanPairs(ScalableText& label) {
    const double swapAt = kSwapScales * HalcyraGlobals::TerrestrialScale;
    // GiantSteps and Depart run inside the loop; walking a copy keeps the iteration valid whatever
    // happens to PlanetFlips meanwhile.
    const auto flips = PlanetFlips;
    for (const auto& [name, kind] : flips) {
        const double dl = LabelDistance(*transform(), label);
        // Comes before the name test, so a label that matches no pair is still sized, provided
        // there is at least one pair.
        label.SetDistance(SizingDistance(label, dl));
        GameObject* body = label.parent.get();
        if (body == nullptr || name != label.objectName) {
            continue;
        }
        // The child count tells the state: one child is the orbit view alone, two or more mean
        // that a walkable copy stands beside it.
        const int children = body->transform()->childCount();
        if (kind == kGiant) {
            GiantSteps(label, dl);
        } else if (kind != kTerrestrial || !HalcyraGlobals::useTerrainPlanets) {
            continue;
        } else if (children == 1 && dl < swapAt) {
            // An orbit view with fewer than two children of its own is not swapped.
            if (FirstChild(body)->transform()->childCount() < 2) {
                continue;
            }
            // The name is checked against the copies already made, so a body whose child count
            // still reads one does not get a second copy.
            const bool copied = std::any_of(
                instantiatedTerrainPlanets.begin(), instantiatedTerrainPlanets.end(),
                [&label](const auto& copy) { return copy && copy->name == label.objectName; });
            if (!copied) {
                closestGO = body;
                return true;
            }
        } else if (children >= 2 && dl >= swapAt && sysComp &&
                   sysComp->NAME.value_or("") != label.objectName) {
            // Arrival needs a distance below swapAt and departure one at or above it, so a single
            // frame cannot call for both. The visited body is excluded and keeps its copy at any
            // distance.
            Depart(label);
        }
    }
    return false;
}

// Undoes a swap: removes the copy named like the label and shows the orbit view again, even if no
// copy was found in the list.
void DistanceCheck::Depart(ScalableText& label) {
    bool destroyed = false;
    for (const auto& copy : instantiatedTerrainPlanets) {
        if (GameObject* object = copy.get();
            object != nullptr && object->name == label.objectName) {
            // Removal has to be immediate: SetInactiveMoonDelayed counts the body's children to
            // learn whether the copy is still there.
            engine::DestroyImmediate(object);
            destroyed = true;
        }
    }
    if (GameObject* orbitView = FirstChild(label.parent.get())) {
        orbitView->SetActive(true);
    }
    if (destroyed) {
        // Clearing waits until the loop has ended, because doing it inside would invalidate the
        // iteration.
        instantiatedTerrainPlanets.clear();
    }
}

void DistanceCheck::SwapTerrain() {
    GameObject* body = closestGO.get();
    // Cleared before the checks below, so a swap that cannot be made does not hold up the next
    // label scan; the body is simply picked again if it is still in range.
    closestGO = nullptr;
    Create3DSystemComponent* builder = Scene3Globals::Create3DComponentScript.get();
    if (body == nullptr || !sysComp || builder == nullptr) {
        return;
    }
    GameObject* copy = builder->CreateTerrainPlanetForShip(*sysComp, body);
    // Without a copy the orbit view must stay visible, so the delayed hiding is not started.
    if (copy == nullptr) {
        return;
    }
    instantiatedTerrainPlanets.emplace_back(copy);
    GameObject* orbitView = FirstChild(body);
    const bool charon = orbitView != nullptr && orbitView->name == "Charon";
    // Charon's copy is on the near layer from the start; the copies of the other near-layer moons
    // move there only when their orbit view is hidden.
    CommonGlobals::SetGameLayerRecursive(copy, charon ? kNearLayer : kFarLayer);
    // Copy and orbit view stay visible together for the hand-over second, so the moon does not
    // vanish between the two.
    StartCoroutine(SetInactiveMoonDelayed(orbitView));
}

// Takes the reference by value, so the coroutine keeps its own across the wait; the object is
// fetched again afterwards because it may have been destroyed in between.
engine::Routine DistanceCheck::SetInactiveMoonDelayed(engine::Ref<GameObject> moon) {
    co_await engine::WaitForSeconds{static_cast<float>(kMoonHandOverSeconds)};
    GameObject* orbitView = moon.get();
    // A ship that turned back within the second has had the copy removed already: the orbit
    // view is all the moon has left.
    const GameObject* body = orbitView != nullptr ? orbitView->Parent() : nullptr;
    if (body == nullptr || body->transform()->childCount() < 2) {
        co_return;
    }
    orbitView->SetActive(false);
    if (!IsOneOf(orbitView->name, kNearLayerMoons) || instantiatedTerrainPlanets.empty()) {
        co_return;
    }
    if (GameObject* last = instantiatedTerrainPlanets.back().get()) {
        CommonGlobals::SetGameLayerRecursive(last, kNearLayer);
    }
}

// Shows the walk button below the landing distance and withdraws it above. At exactly that
// distance nothing changes, and showPlayerButton keeps the signals from being sent again each
// frame.
void DistanceCheck::OfferLanding(double d) {
    if (!HalcyraGlobals::useTerrainPlanets || Scene3Globals::isJovianCore) {
        return;
    }
    const double landingAt = kLandingScales * HalcyraGlobals::TerrestrialScale;
    if (d < landingAt && !Scene3Globals::showPlayerButton && sysComp) {
        // When the current name is the visited body's own, that body must be terrestrial or a copy
        // must exist; when the names differ, the offer needs neither.
        const bool walkable = CommonGlobals::CurrentName != sysComp->NAME ||
                              sysComp->PLANETTYPE == kTerrestrial ||
                              !instantiatedTerrainPlanets.empty();
        // Nothing is recorded on this path, so the offer is tried again next frame, for instance
        // once the interface is shown.
        if (!walkable || !Scene3Globals::isUIShown) {
            return;
        }
        ShowWalkButton(true);
        Scene3Globals::showPlayerButton = true;
        ui::Signals::Send(appsignals::ShieldOff);
        ui::Signals::Send(appsignals::ShakeOff);
        // Marks the offer as made here; the branch below withdraws the button and turns shield and
        // shake back on only for such an offer.
        shieldSignal = true;
    } else if (d > landingAt && Scene3Globals::showPlayerButton && shieldSignal) {
        ShowWalkButton(false);
        Scene3Globals::showPlayerButton = false;
        ui::Signals::Send(appsignals::ShieldOn);
        ui::Signals::Send(appsignals::ShakeOn);
        shieldSignal = false;
    }
}

// --- The end of a visit

void DistanceCheck::OnExit() {
    if (HalcyraGlobals::useTerrainPlanets) {
        // Has to come before RestoreBodies, which puts the copies of a pair system on the near
        // layer; run afterwards, this could send them back to the far one.
        FlipGOLayer(nullptr, true);
    }
    HalcyraGlobals::isInsideJovian = false;
    RestoreBodies();
    if (GameObject* inner = innerCore.get()) {
        inner->SetActive(false);
    }
    if (ui::Image* outer = Scene3Globals::OuterCore.get()) {
        outer->gameObject()->SetActive(false);
    }
    // The next enable adds its pairs to this list, so the entries of this visit must be gone by
    // then.
    PlanetFlips.clear();
    if (GameObject* core = jovianCoreGO.get()) {
        // OnEnable takes an existing core as a sign that the visit is still running; removing it
        // makes the next enable do the full setup.
        engine::DestroyImmediate(core);
    }
    // An exception from a signal's receiver is logged here so that the resets below still run. If
    // ShieldOff throws, ShakeOff is not sent.
    try {
        ui::Signals::Send(appsignals::ShieldOff);
        ui::Signals::Send(appsignals::ShakeOff);
    } catch (const std::exception& failure) {
        engine::Log::Line(std::string("DistanceCheck: the ship's shield did not switch off: ") +
                          failure.what());
    }
    if (GameObject* field = Scene3Globals::JovianStarfield.get()) {
        field->SetActive(false);
    }
    Scene3Globals::isJovianCore = false;
    Scene3Globals::showPlayerButton = false;
    flipStarfields = flipLayer = flipLastStarfield = flipRingMat = false;
    SetRingQueue(kRingQueueAtExit);
    if (speedSaved_) {
        SetMinimumSpeed(oldSpeed);
    }
}

// Every walkable copy's body shows its orbit view again; a pair system keeps the copies on the
// near layer, any other system loses them.
void DistanceCheck::RestoreBodies() {
    if (!HalcyraGlobals::useTerrainPlanets) {
        return;
    }
    const ui::Text* shown = Scene3Globals::InfoPanelCurrentObject.get();
    // Bodies are destroyed inside the loop, so it walks its own copy of the list.
    const auto visuals = Scene3Globals::RocketVisuals;
    for (const auto& visual : visuals) {
        GameObject* object = visual.get();
        GameObject* parent = object != nullptr ? object->Parent() : nullptr;
        // Passes over visuals with fewer than two children, those directly under a rocket ship or
        // a cloned object, and the body named in the info panel.
        if (parent == nullptr || object->transform()->childCount() < 2 ||
            parent->name.find("Rocket Ship") != std::string::npos ||
            parent->name.find("(Clone)") != std::string::npos ||
            (shown != nullptr && shown->text == object->name)) {
            continue;
        }
        SetChildActive(parent, 0, true);
        const ObjectInfo* system = Scene3Globals::objInfo.get();
        // Child 1 is fetched below, so the parent needs at least two children; without system data
        // the pair test is impossible and the second child is left alone.
        if (system == nullptr || parent->transform()->childCount() < 2) {
            continue;
        }
        GameObject* second = parent->transform()->GetChild(1)->gameObject();
        if (system->PAIRTYPE) {
            CommonGlobals::SetGameLayerRecursive(second, kNearLayer);
        } else {
            engine::DestroyImmediate(second);
        }
    }
}

void DistanceCheck::ShowWalkButton(bool shown) {
    Scene3Globals* globals = Scene3Globals::Instance();
    if (GameObject* button = globals != nullptr ? globals->PlayerWalkButton.get() : nullptr) {
        button->SetActive(shown);
    }
}

void DistanceCheck::SetMinimumSpeed(float value) const {
    if (CameraMoveJoystick* move = cameraMoveJoystick.get()) {
        move->speedMin = value;
    }
}

void DistanceCheck::SetRingQueue(int queue) const {
    if (ringMat) {
        ringMat->renderQueue = queue;
    }
}

}  // namespace Orvenna::SectorScene
