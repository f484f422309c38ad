/*
 * Builds the galaxy view each time the CreateSatelliteGalaxies signal arrives. Reset clears the
 * last view and empties the shared target lists, CheckDisplacement works out which catalogue
 * position goes to the origin, and PlaceModel sets the new model against it. One pass over the
 * catalogue then spawns satellites and wires regions, which read displacement and
 * instantiatedStructure, so both must be set before that pass. The target lists filled here live
 * in globals that the Orion map also reads when it rebuilds its own.
 */
#include "galaxy/FloatingSpawnerGalaxy.h"

#include <string>

#include "core/CommonGlobals.h"
#include "galaxy/GalaxyKeys.h"
#include "galaxy/Scene1Globals.h"
#include "galaxy/SceneHelpers.h"
#include "model/AppSignals.h"
#include "model/OrvennaGlobals.h"
#include "platform/engine/Destroy.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"
#include "platform/space/FloatingObject.h"
#include "platform/space/FloatingTarget.h"
#include "platform/ui/Signals.h"

namespace Orvenna::GalaxyScene {

namespace {

// How close a warp to a galaxy's centre stops, in metres.
constexpr double kModelWarpDistance = 1.0;

// An absent NAME equals no text, so a record without a name fails this test rather than matching
// an empty one.
bool Named(const GalacticObject& object, const char* name) {
    return object.NAME == name;
}

bool InGroup(const GalacticObject& object, const char* group) {
    return object.GROUP == group;
}

// Keeps a component the object already carries, with its settings, and adds one only when there is
// none.
template <class T>
T* Ensure(engine::GameObject& object) {
    T* component = object.GetComponent<T>();
    return component != nullptr ? component : object.AddComponent<T>();
}

}  // namespace

// The signal's text is ignored; the build reads the selection from Scene1Globals::foundObj when
// the signal arrives.
void FloatingSpawnerGalaxy::Start() {
    ui::Signals::Bind(this, galaxykeys::signals::CreateSatelliteGalaxies,
                      [this](const std::string&) { CreateSatelliteGalaxies(); });
}

bool FloatingSpawnerGalaxy::IsMilkyWaySelection(const GalacticObject& selection) {
    return Named(selection, galaxykeys::MilkyWayGalaxy) ||
           Named(selection, galaxykeys::GalacticCenter) ||
           InGroup(selection, galaxykeys::MilkyWayGroup);
}

bool FloatingSpawnerGalaxy::IsAndromedaSelection(const GalacticObject& selection) {
    return Named(selection, galaxykeys::AndromedaGalaxy) ||
           Named(selection, galaxykeys::AndromedaGalacticCenter) ||
           InGroup(selection, galaxykeys::AndromedaGroup);
}

engine::Vector3d FloatingSpawnerGalaxy::SatellitePosition(engine::Vector3d offset, bool tutorial) {
    if (offset.sqrMagnitude() < kZeroSquared) {
        offset = kCentreOffset;
    }
    return offset / (tutorial ? kTutorialPlacementDivisor : kPlacementDivisor);
}

// CurrentName picks the catalogue record whose position is used, while foundObj decides how it is
// used. Without a selection, a catalogue or a record of that name, displacement stays zero and the
// origin is the Sun.
void FloatingSpawnerGalaxy::CheckDisplacement() {
    displacement = engine::Vector3d();
    const std::optional<GalacticObject>& selection = Scene1Globals::foundObj;
    if (!selection || !OrvennaGlobals::GalacticObjects) {
        return;
    }
    for (const GalacticObject& object : *OrvennaGlobals::GalacticObjects) {
        if (object.NAME != CommonGlobals::CurrentName) {
            continue;
        }
        const engine::Vector3d position(object.POSITION);
        if (Named(*selection, galaxykeys::MilkyWayGalaxy) ||
            InGroup(*selection, galaxykeys::MilkyWayGroup) ||
            (InGroup(*selection, galaxykeys::AndromedaGroup) &&
             !Named(*selection, galaxykeys::AndromedaGalacticCenter))) {
            displacement = position;
            return;
        }
        // Here the record's position is taken relative to Andromeda, so the galaxy's reference
        // position is added to bring it into parsecs from the Sun. A position of zero gives
        // exactly kAndromedaReference.
        if (Named(*selection, galaxykeys::AndromedaGalaxy) ||
            Named(*selection, galaxykeys::AndromedaGalacticCenter)) {
            displacement = position + kAndromedaReference;
            return;
        }
    }
}

void FloatingSpawnerGalaxy::Reset() {
    if (engine::GameObject* model = Scene1Globals::MilkyWay.get()) {
        engine::DestroyImmediate(model);
    }
    Scene1Globals::MilkyWay = nullptr;
    CommonGlobals::DestroyObjectsInList(SatelliteGalaxies);
    CommonGlobals::DestroyObjectsInList(Scene1Globals::Scene1Pins);
    CommonGlobals::DestroyObjectsInList(Scene1Globals::StarPins);
    Scene1Globals::TouchSelectables.clear();
    // The lists may be absent, so emplace makes each one present and empty; SpawnSatellite and
    // WireRegions append to them without testing.
    CommonGlobals::FloatingTargets.emplace();
    Scene1Globals::GalaxyFloatingTargets.emplace();
    Scene1Globals::RegionFloatingTargets.emplace();
    // The map's targets outlive a galaxy rebuild, so they go back into the fresh shared list,
    // which would otherwise lose them.
    if (Scene1Globals::OrionFloatingTargets) {
        CommonGlobals::FloatingTargets->insert(CommonGlobals::FloatingTargets->end(),
                                               Scene1Globals::OrionFloatingTargets->begin(),
                                               Scene1Globals::OrionFloatingTargets->end());
    }
    const std::optional<GalacticObject>& selection = Scene1Globals::foundObj;
    // The closer view needs both the tutorial and one of the two galaxies as selection; a region
    // or satellite selected in the tutorial keeps the normal scale and turn.
    const bool closeView = CommonGlobals::duringTutorial && selection &&
                           (Named(*selection, galaxykeys::MilkyWayGalaxy) ||
                            Named(*selection, galaxykeys::AndromedaGalaxy));
    engine::GameObject* root = Scene1Globals::Instance()->Scene1Parent.get();
    if (root == nullptr) {
        return;
    }
    const float scale = closeView ? kTutorialSceneScale : kSceneScale;
    root->transform()->localScale = engine::Vector3(scale, scale, scale);
    root->transform()->SetLocalEulerAngles(
        engine::Vector3(0.0f, closeView ? kTutorialSceneTurn : kSceneTurn, 0.0f));
}

// The model moves opposite to the displacement, so that the chosen position lands on the origin.
// For the Milky Way, a displacement of 26000 along x puts the model at -2. An Andromeda group
// member is measured from the galaxy's reference: with x at -355256.97 the model sits at
// (-368256.97 + 355256.97) / 13000 = -1. Andromeda itself, and group members whose name contains
// the GalacticCenter text, leave it at zero.
void FloatingSpawnerGalaxy::PlaceModel(engine::GameObject& model, const GalacticObject& selection,
                                       bool milkyWay) {
    auto* point = Ensure<space::FloatingObject>(model);
    auto* target = Ensure<space::FloatingTarget>(model);
    engine::Vector3d world;
    if (!Named(selection, galaxykeys::AndromedaGalaxy) &&
        !InGroup(selection, galaxykeys::AndromedaGroup)) {
        world = -displacement / kPlacementDivisor;
    } else if (InGroup(selection, galaxykeys::AndromedaGroup) &&
               selection.NAME.value_or("").find(galaxykeys::GalacticCenter) == std::string::npos) {
        world = (kAndromedaReference - displacement) / kPlacementDivisor;
    }
    point->SetPositionAndApply(space::FloatingPosition(world));
    // In the tutorial a Milky Way model gets no warp settings here and the map button stays as it
    // was; Andromeda hides the button in either case.
    if (!CommonGlobals::duringTutorial && milkyWay) {
        target->warpName = galaxykeys::GalacticCenter;
        target->warpDistance = space::FloatingLength(kModelWarpDistance);
        SetShown(Scene1Globals::Instance()->StructuresMapButton, true);
    } else if (!milkyWay) {
        target->warpName = galaxykeys::AndromedaGalacticCenter;
        target->warpDistance = space::FloatingLength(kModelWarpDistance);
        SetShown(Scene1Globals::Instance()->StructuresMapButton, false);
    }
}

void FloatingSpawnerGalaxy::CreateSatelliteGalaxies() {
    Reset();
    Scene1Globals* globals = Scene1Globals::Instance();
    SetShown(globals->BGBackdrop, false);
    SetShown(globals->FlightModeButton, false);
    BuildPrefabs();
    CheckDisplacement();
    // A copy, with an empty record standing for no selection, so the tests below need no optional
    // checks. The empty record fits neither galaxy and ends up with the Milky Way.
    const GalacticObject selection = Scene1Globals::foundObj.value_or(GalacticObject{});
    bool milkyWay = IsMilkyWaySelection(selection);
    if (!milkyWay && !IsAndromedaSelection(selection)) {
        // Neither model holds the selection: the Milky Way is shown rather than nothing.
        engine::Log::Line("FloatingSpawnerGalaxy: " + selection.NAME.value_or("no selection") +
                          " is in neither galaxy; showing the Milky Way");
        milkyWay = true;
    }
    OrvennaGlobals* edition = OrvennaGlobals::Instance();
    engine::GameObject* source =
        milkyWay ? edition->MilkyWayPrefab.get() : edition->AndromedaPrefab.get();
    engine::GameObject* root = globals->Scene1Parent.get();
    if (source == nullptr || root == nullptr) {
        engine::Log::Line("FloatingSpawnerGalaxy: no galaxy model or scene root to build in");
        // Reset has already destroyed the old model, so the reference is dropped too; WireRegions
        // tests it for null.
        instantiatedStructure = nullptr;
        return;
    }
    engine::GameObject* model = engine::GameObject::Instantiate(source, root->transform());
    // The regions are looked up as children of the root's first child.
    model->transform()->SetAsFirstSibling();
    instantiatedStructure = model;
    PlaceModel(*model, selection, milkyWay);
    // Holds the model of either galaxy, Andromeda included, because Reset destroys the previous
    // view through this reference.
    Scene1Globals::MilkyWay = model;
    if (!OrvennaGlobals::GalacticObjects) {
        return;
    }
    const bool tutorial = CommonGlobals::duringTutorial;
    for (const GalacticObject& object : *OrvennaGlobals::GalacticObjects) {
        // A satellite belongs when its GROUP names the selection's WIKIPAGE, as with a selected
        // galaxy, or when both share a GROUP. The presence tests matter: two absent optionals
        // compare equal, and would group unrelated records.
        const bool grouped = (object.GROUP && object.GROUP == selection.WIKIPAGE) ||
                             (selection.GROUP && selection.GROUP == object.GROUP);
        if (object.TYPE == galaxykeys::SatelliteGalaxyType && grouped) {
            SpawnSatellite(object, tutorial);
        } else if (object.TYPE == galaxykeys::RegionType) {
            // Called for each region in the catalogue, whichever galaxy is shown; WireRegions does
            // nothing for a name the model has no child for.
            WireRegions(object, selection, tutorial);
        }
    }
}

}  // namespace Orvenna::GalaxyScene
