/*
 * Switches the galaxy scene between its normal view and a map of catalogue objects. Each
 * CreateOrionMap signal runs CreateStructure, which clears the old markers, then opens or closes
 * the map according to isOrionToggled and flips that flag. Opening hides the scene's children and
 * pins and spawns a marker per positioned object, placed relative to displacement; closing brings
 * the scene back. Markers register in both the shared target list and the map's own, from which
 * the galaxy view restores them when it rebuilds.
 */
#include "galaxy/FloatingSpawnerOrionMap.h"

#include <string>

#include "core/CommonGlobals.h"
#include "galaxy/GalaxyKeys.h"
#include "galaxy/Scene1Globals.h"
#include "galaxy/SceneHelpers.h"
#include "galaxy/TouchObjectCommon.h"
#include "model/OrvennaGlobals.h"
#include "platform/engine/Transform.h"
#include "platform/maths/Random.h"
#include "platform/space/FloatingObject.h"
#include "platform/space/FloatingScaler.h"
#include "platform/space/FloatingTarget.h"
#include "platform/space/Renderer.h"
#include "platform/ui/Signals.h"
#include "platform/ui/Toggle.h"
#include "sector/Scene3.h"

namespace Orvenna::GalaxyScene {

namespace {

using TargetList = NullableList<engine::Ref<space::FloatingTarget>>;

void ShowAll(const std::vector<engine::Ref<engine::GameObject>>& objects, bool shown) {
    for (const engine::Ref<engine::GameObject>& object : objects) {
        SetShown(object, shown);
    }
}

// Switches the children and not the root, so the root object stays active and its FloatingRoot can
// be turned on and off on its own.
void ShowChildren(const engine::Ref<engine::GameObject>& root, bool shown) {
    if (!root) {
        return;
    }
    for (engine::Transform* child : root->transform()->children()) {
        child->gameObject()->SetActive(shown);
    }
}

void SetScale(const engine::Ref<engine::GameObject>& root, float scale) {
    if (root) {
        root->transform()->localScale = engine::Vector3(scale, scale, scale);
    }
}

void EnableFloatingRoot(const engine::Ref<engine::GameObject>& root, bool enabled) {
    if (auto* floating = root ? root->GetComponent<space::FloatingRoot>() : nullptr) {
        floating->SetEnabled(enabled);
    }
}

// Either list may be absent, in which case nothing is copied and the target list stays as it was.
void Append(TargetList& to, const TargetList& from) {
    if (to && from) {
        to->insert(to->end(), from->begin(), from->end());
    }
}

// A list can have entries and still show nothing, since a reference may be empty; one live object
// is enough for true.
bool AnyLive(const std::vector<engine::Ref<engine::GameObject>>& objects) {
    for (const engine::Ref<engine::GameObject>& object : objects) {
        if (object) {
            return true;
        }
    }
    return false;
}

// The picture is on the marker's first child, not on the marker; null if there is no child or it
// has no sprite renderer.
space::SpriteRenderer* MarkerSprite(engine::GameObject& marker) {
    engine::Transform* own = marker.transform();
    return own->childCount() > 0
               ? own->GetChild(0)->gameObject()->GetComponent<space::SpriteRenderer>()
               : nullptr;
}

// What a closed map leaves the flight-mode button to: a structure view of the scene.
bool OffersFlightMode(const GalacticObject& selection) {
    const std::vector<std::string>& strings = OrvennaGlobals::Instance()->GalaxyStrings;
    // With a string list too short for the index, the type comparison is skipped and the object is
    // not taken for a galaxy.
    const auto galaxies = static_cast<std::size_t>(galaxykeys::GalaxyTypeStringIndex);
    const bool galaxy = galaxies < strings.size() && selection.TYPE == strings[galaxies];
    if (!selection.STRUCTURELAYERS || galaxy || selection.TYPE == galaxykeys::SatelliteGalaxyType ||
        selection.TYPE == galaxykeys::RegionType) {
        return false;
    }
    const engine::Ref<engine::GameObject>& root = Scene1Globals::Instance()->Scene1Parent;
    // An empty scene root holds no galaxy model, so the selection's own layers are enough to offer
    // flight mode.
    if (!root || root->transform()->childCount() == 0) {
        return true;
    }
    // The galaxy view puts its model first under the root, so the first child tells whether that
    // view is present. Searching inside the name also accepts one with text added around it.
    const std::string& first = root->transform()->GetChild(0)->gameObject()->name;
    return first.find(galaxykeys::MilkyWayGalaxy) == std::string::npos;
}

}  // namespace

void FloatingSpawnerOrionMap::Start() {
    CommonGlobals::LogAnalyticsEvent("FloatingSpawnerOrionMap", "StartFunction", "ok");
    ui::Signals::Bind(this, galaxykeys::signals::CreateOrionMap,
                      [this](const std::string&) { CreateStructure(); });
    ui::Signals::Bind(this, galaxykeys::signals::SetOrionFlag,
                      [this](const std::string&) { setIsOrionToggled(); });
}

// The origin is the first record named CurrentName that is not a satellite galaxy, as satellites
// get no marker on this map. Without a match it stays at zero, which centres the map on the Sun.
// Runs at each opening, so the map follows a changed selection.
void FloatingSpawnerOrionMap::CheckDisplacement() {
    displacement = engine::Vector3d();
    if (!OrvennaGlobals::GalacticObjects) {
        return;
    }
    for (const GalacticObject& object : *OrvennaGlobals::GalacticObjects) {
        if (object.NAME == CommonGlobals::CurrentName &&
            object.TYPE != galaxykeys::SatelliteGalaxyType) {
            displacement = engine::Vector3d(object.POSITION);
            return;
        }
    }
}

engine::Vector3d FloatingSpawnerOrionMap::MarkerPosition(engine::Vector3d position) const {
    engine::Vector3d offset = position - displacement;
    if (offset.sqrMagnitude() < kZeroSquared) {
        offset = kCentreOffset;
    }
    return offset * kMapScale;
}

// Clears the markers and rebuilds the shared targets. CreateStructure passes false because
// CloseMap restores the scene itself, while OpenMap is about to hide it. Neither path changes
// isOrionToggled.
void FloatingSpawnerOrionMap::Reset(bool isFromButton) {
    if (isFromButton) {
        ResetRoot();
    }
    CommonGlobals::DestroyObjectsInList(Structures);
    CommonGlobals::DestroyObjectsInList(Scene1Globals::OrionPins);
    // Emptying the shared list drops the targets of the markers just destroyed; the galaxy's and
    // regions' targets are appended again below, and SpawnMarker adds the new ones.
    CommonGlobals::FloatingTargets.emplace();
    Scene1Globals::OrionFloatingTargets.emplace();
    Scene1Globals* globals = Scene1Globals::Instance();
    SetScale(globals->Scene1Parent, kSceneRootScale);
    SetScale(globals->TwoDParent, kMapRootScale);
    Append(CommonGlobals::FloatingTargets, Scene1Globals::GalaxyFloatingTargets);
    Append(CommonGlobals::FloatingTargets, Scene1Globals::RegionFloatingTargets);
    globals->PlaceCamera(Scene1Globals::kCameraStart);
}

// Gives the scene back its children and pins. The map's floating root is switched off before the
// scene's is switched on; OpenMap does the same the other way round.
void FloatingSpawnerOrionMap::ResetRoot() {
    CommonGlobals::DestroyObjectsInList(Structures);
    CommonGlobals::DestroyObjectsInList(Scene1Globals::OrionPins);
    Scene1Globals* globals = Scene1Globals::Instance();
    EnableFloatingRoot(globals->TwoDParent, false);
    EnableFloatingRoot(globals->Scene1Parent, true);
    ShowChildren(globals->Scene1Parent, true);
    ShowAll(Scene1Globals::Scene1Pins, true);
}

// The flag tells whether the map is open now and flips only at the end: false opens the map and
// leaves true, and the next call closes it and leaves false. Reset comes first in both cases, so
// old markers never mix with new ones.
void FloatingSpawnerOrionMap::CreateStructure() {
    Reset(false);
    if (isOrionToggled) {
        CloseMap();
    } else {
        OpenMap();
    }
    isOrionToggled = !isOrionToggled;
}

void FloatingSpawnerOrionMap::CloseMap() {
    ResetRoot();
    Scene1Globals* globals = Scene1Globals::Instance();
    const std::optional<GalacticObject>& selection = Scene1Globals::foundObj;
    // OpenMap hid this button, so it has to be shown again here; for a galaxy, satellite or region
    // it stays hidden.
    if (selection && OffersFlightMode(*selection)) {
        SetShown(globals->FlightModeButton, true);
    }
    const ui::Toggle* names = globals->HideClusterNamesButton
                                  ? globals->HideClusterNamesButton->GetComponent<ui::Toggle>()
                                  : nullptr;
    // OpenMap hid the star pins whatever the toggle said. They return only if the toggle is on,
    // which keeps the user's choice across an open and close of the map.
    if (names != nullptr && names->isOn()) {
        ShowAll(Scene1Globals::StarPins, true);
    }
    // The button is of use only while there are star pins to switch, so it stays hidden without a
    // live one.
    if (AnyLive(Scene1Globals::StarPins)) {
        SetShown(globals->HideClusterNamesButton, true);
    }
    // Sent last, because the rebuild sets the scene root's scale and hides the flight-mode button
    // itself, and the steps above would override that.
    if (selection &&
        selection->NAME.value_or("").find(galaxykeys::GalacticCenter) != std::string::npos) {
        ui::Signals::Send(galaxykeys::signals::CreateSatelliteGalaxies);
    }
}

// BuildPrefabs and CheckDisplacement must both come before the first marker, as every marker
// position is measured from displacement.
void FloatingSpawnerOrionMap::OpenMap() {
    Scene1Globals* globals = Scene1Globals::Instance();
    SetShown(globals->FlightModeButton, false);
    SetShown(globals->HideClusterNamesButton, false);
    ShowAll(Scene1Globals::StarPins, false);
    BuildPrefabs();
    CheckDisplacement();
    ShowChildren(globals->Scene1Parent, false);
    ShowAll(Scene1Globals::Scene1Pins, false);
    EnableFloatingRoot(globals->Scene1Parent, false);
    EnableFloatingRoot(globals->TwoDParent, true);
    // The tooltip is sent at most once. The flag is cleared by any opening, so one made outside
    // the tutorial uses up the chance too.
    if (firstTimeTutorial && CommonGlobals::duringTutorial) {
        ui::Signals::Send(galaxykeys::signals::StructuresMapTooltip);
    }
    firstTimeTutorial = false;
    if (OrvennaGlobals::GalacticObjects) {
        for (const GalacticObject& object : *OrvennaGlobals::GalacticObjects) {
            // A zero position is the Sun's own place, so such records are left out and
            // SpawnSolarSystemMarker covers that spot. Satellite galaxies belong to the galaxy
            // view.
            if (engine::Vector3d(object.POSITION).sqrMagnitude() >= kZeroSquared &&
                object.TYPE != galaxykeys::SatelliteGalaxyType) {
                SpawnMarker(object);
            }
        }
    }
    SpawnSolarSystemMarker();
}

void FloatingSpawnerOrionMap::SpawnMarker(const GalacticObject& object) {
    const std::string name = object.NAME.value_or("");
    const engine::Vector3d position(object.POSITION);
    // Measured on the true offset, since MarkerPosition moves a centred object slightly away from
    // zero and its result could not tell.
    const bool centred = (position - displacement).sqrMagnitude() < kZeroSquared;
    space::FloatingObject* spawned = Spawn(space::FloatingPosition(MarkerPosition(position)));
    if (spawned == nullptr) {
        return;
    }
    engine::GameObject* marker = spawned->gameObject();
    auto* target = marker->GetComponent<space::FloatingTarget>();
    if (target != nullptr) {
        // The map's own list lets the galaxy view put these targets back after it empties the
        // shared one. A marker without a target component is still shown and labelled.
        CommonGlobals::FloatingTargets->emplace_back(target);
        Scene1Globals::OrionFloatingTargets->emplace_back(target);
        target->SetObjectName(name);
        target->warpName = name;
        target->warpDistance = space::FloatingLength(kMarkerWarpDistance);
    }
    if (auto* touch = marker->GetComponent<TouchObjectCommon>()) {
        touch->SetGalacticObject(object);
    }
    Scene1Globals* globals = Scene1Globals::Instance();
    if (engine::GameObject* label = globals->CreateObject(name, globals->PinHolder.get(), target,
                                                          true, !centred, engine::Color::white())) {
        Scene1Globals::OrionPins.emplace_back(label);
    }
    // The scaler's range is the object's own distance, so it differs from marker to marker.
    if (auto* scaler = marker->GetComponent<space::FloatingScaler>()) {
        scaler->multiplier = 1.0;
        scaler->range = space::FloatingLength(object.DISTANCE_PC);
    }
    space::SpriteRenderer* sprite = MarkerSprite(*marker);
    // Anything that is neither an open nor a globular cluster keeps this type and draws a nebula
    // picture.
    const char* type = galaxykeys::DiffuseNebulaIconType;
    engine::SpritePtr look;
    if (object.TYPE == galaxykeys::OpenClusterType) {
        look = OpenClusterSprite;
        type = galaxykeys::OpenClusterIconType;
    } else if (object.TYPE == galaxykeys::GlobularClusterType) {
        look = GlobularClusterSprite;
        type = galaxykeys::GlobularClusterIconType;
    } else if (!NebulaSprites.empty()) {
        // The draw is limited by both the constant and the list, so an index is never out of
        // range: if the list held two pictures and the constant were larger, only 0 or 1 could
        // come up.
        const int choices = std::min(kNebulaSpriteChoices, static_cast<int>(NebulaSprites.size()));
        look = NebulaSprites[static_cast<std::size_t>(engine::Random::Range(0, choices))];
    }
    if (sprite != nullptr) {
        sprite->sprite = look;
    }
    CommonGlobals::ObjectTypes.TryAdd(name, type);
    // Reset and ResetRoot destroy markers through this list, so each spawned marker has to be in
    // it.
    Structures.emplace_back(marker);
}

void FloatingSpawnerOrionMap::SpawnSolarSystemMarker() {
    // The Sun sits where its catalogue position (the origin) falls on the map, by the rule and
    // scale of every other marker.
    space::FloatingObject* spawned =
        Spawn(space::FloatingPosition(MarkerPosition(engine::Vector3d())));
    if (spawned == nullptr) {
        return;
    }
    engine::GameObject* marker = spawned->gameObject();
    const std::string name = SectorScene::Scene3::DefaultSystem;
    auto* target = marker->GetComponent<space::FloatingTarget>();
    if (target != nullptr) {
        target->SetObjectName(name);
        target->warpName = name;
    }
    Scene1Globals* globals = Scene1Globals::Instance();
    if (engine::GameObject* label =
            globals->CreateObject(name, globals->PinHolder.get(), target, true, false, kYellow)) {
        Scene1Globals::OrionPins.emplace_back(label);
    }
    if (auto* scaler = marker->GetComponent<space::FloatingScaler>()) {
        scaler->range = space::FloatingLength(kSolarSystemScalerRange);
        // Only a map centred on the Sun sets the multiplier to 1; otherwise the marker keeps the
        // one from its template.
        if (displacement.sqrMagnitude() < kZeroSquared) {
            scaler->multiplier = 1.0;
        }
    }
    if (space::SpriteRenderer* sprite = MarkerSprite(*marker)) {
        sprite->color = kYellow;
    }
    CommonGlobals::ObjectTypes.TryAdd(name, galaxykeys::SingleStarIconType);
    Structures.emplace_back(marker);
}

}  // namespace Orvenna::GalaxyScene
