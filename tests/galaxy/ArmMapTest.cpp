/*
 * Checks the map of catalogue structures that one signal opens and closes in the galaxy scene.
 * OpenMapOn starts the scene on a named object, finds the spawner and sends that signal; the tests
 * then read the markers in the spawner's Structures and the labels, targets and types in the
 * shared globals, looking entries up by name. The same signal sent again closes the map, so the
 * number of sends decides whether it is open. Expected positions are worked out from the
 * catalogue, as offsets from the selected object times the map's scale.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "galaxy/FloatingSpawnerOrionMap.h"
#include "galaxy/GalaxySceneFixture.h"
#include "galaxy/TouchObjectCommon.h"
#include "platform/engine/Transform.h"
#include "platform/space/FloatingObject.h"
#include "platform/space/FloatingScaler.h"
#include "platform/space/FloatingTarget.h"
#include "platform/space/Renderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Signals.h"
#include "sector/PinText.h"
#include "sector/Scene3.h"

namespace {

using Orvenna::GalaxyScene::FloatingSpawnerOrionMap;
using Orvenna::SectorScene::Scene3;

class ArmMapTest : public GalaxySceneFixture {
protected:
    // Leaves the map open on the named object. The ASSERTs need a function that returns void, and
    // a failed one leaves only this helper, not the test that called it.
    void OpenMapOn(const std::string& name) {
        OpenOn(name);
        map = engine::FindFirstObjectByType<FloatingSpawnerOrionMap>();
        ASSERT_NE(map, nullptr);
        // Handled before Send returns: the next line checks the flag without stepping the loop.
        ui::Signals::Send(galaxykeys::signals::CreateOrionMap);
        ASSERT_TRUE(map->isOrionToggled);
    }

    engine::GameObject* Marker(const std::string& name) const {
        for (const engine::Ref<engine::GameObject>& marker : map->Structures) {
            if (marker && marker->name == name) {
                return marker.get();
            }
        }
        return nullptr;
    }

    static engine::Vector3d FloatingOf(engine::GameObject* object) {
        return object->GetComponent<space::FloatingObject>()->position.ToMeters();
    }

    // Counts rather than finds, so that a second marker or label of one name shows up as 2.
    static int Count(const std::vector<engine::Ref<engine::GameObject>>& list,
                     const std::string& name) {
        return static_cast<int>(std::count_if(list.begin(), list.end(), [&](const auto& entry) {
            return entry && entry->name == name;
        }));
    }

    static int CountTargets(const std::string& name) {
        int found = 0;
        for (const engine::Ref<space::FloatingTarget>& target : *Globals::OrionFloatingTargets) {
            // The condition is the whole part before the question mark, so an empty reference adds
            // 0 and is never asked for its name.
            found += target && target->ObjectName() == name ? 1 : 0;
        }
        return found;
    }

    // A name without a type reads as "none", so a missing entry fails as a plain mismatch instead
    // of a null dereference.
    static std::string TypeOf(const std::string& name) {
        const std::string* type = CommonGlobals::ObjectTypes.Find(name);
        return type != nullptr ? *type : "none";
    }

    FloatingSpawnerOrionMap* map = nullptr;
};

TEST_F(ArmMapTest, EveryPositionedStructureHasOneMarkerLabelAndTargetAndSatellitesNone) {
    OpenMapOn(galaxykeys::MilkyWayGalaxy);
    int structures = 0;
    for (const GalacticObject& object : *OrvennaGlobals::GalacticObjects) {
        const std::string name = object.NAME.value_or("");
        // An entry belongs on the map when it is no satellite and its position is not the origin;
        // the squared length is 0 for an entry at (0, 0, 0).
        const bool listed = engine::Vector3d(object.POSITION).sqrMagnitude() > 0.0 &&
                            object.TYPE != galaxykeys::SatelliteGalaxyType;
        structures += listed ? 1 : 0;
        const int expected = listed ? 1 : 0;
        // Every entry is checked both ways, 1 when listed and 0 when not. This relies on names
        // being unique: two listed entries sharing a name would each count 2.
        EXPECT_EQ(Count(map->Structures, name), expected) << name;
        EXPECT_EQ(Count(Globals::OrionPins, name), expected) << name;
        EXPECT_EQ(CountTargets(name), expected) << name;
    }
    // The Solar System's marker and label come on top, without a listed target.
    EXPECT_EQ(static_cast<int>(map->Structures.size()), structures + 1);
    EXPECT_EQ(Count(map->Structures, Scene3::DefaultSystem), 1);
    EXPECT_EQ(Count(Globals::OrionPins, Scene3::DefaultSystem), 1);
    EXPECT_EQ(CountTargets(Scene3::DefaultSystem), 0);
    // Satellites and regions placed at the origin (the Orion Arm) are not on the map.
    EXPECT_EQ(Marker("Large Magellanic Cloud"), nullptr);
    EXPECT_EQ(Marker(galaxykeys::OrionArm), nullptr);
    ASSERT_NE(Marker("Pleiades"), nullptr);
    EXPECT_EQ(Marker("Pleiades")->GetComponent<TouchObjectCommon>()->GalObj->NAME, "Pleiades");
}

TEST_F(ArmMapTest, TheMapHidesTheThreeDViewAndClosingBringsItBack) {
    OpenMapOn(galaxykeys::MilkyWayGalaxy);
    engine::Transform* root = globals->Scene1Parent->transform();
    for (engine::Transform* child : root->children()) {
        EXPECT_FALSE(child->gameObject()->activeSelf()) << child->gameObject()->name;
    }
    // The two floating roots trade places: the scene's is off and the map's on while the map is
    // open, and the reverse after closing.
    EXPECT_FALSE(globals->Scene1Parent->GetComponent<space::FloatingRoot>()->enabled());
    EXPECT_TRUE(globals->TwoDParent->GetComponent<space::FloatingRoot>()->enabled());
    EXPECT_FLOAT_EQ(root->localScale.x, FloatingSpawnerOrionMap::kSceneRootScale);
    EXPECT_FLOAT_EQ(globals->TwoDParent->transform()->localScale.x,
                    FloatingSpawnerOrionMap::kMapRootScale);
    for (const engine::Ref<engine::GameObject>& label : Globals::Scene1Pins) {
        EXPECT_FALSE(label->activeSelf()) << label->name;
    }

    ui::Signals::Send(galaxykeys::signals::CreateOrionMap);
    EXPECT_FALSE(map->isOrionToggled);
    EXPECT_TRUE(map->Structures.empty());
    EXPECT_TRUE(Globals::OrionPins.empty());
    EXPECT_TRUE(Globals::OrionFloatingTargets->empty());
    for (engine::Transform* child : root->children()) {
        EXPECT_TRUE(child->gameObject()->activeSelf()) << child->gameObject()->name;
    }
    EXPECT_TRUE(globals->Scene1Parent->GetComponent<space::FloatingRoot>()->enabled());
    EXPECT_FALSE(globals->TwoDParent->GetComponent<space::FloatingRoot>()->enabled());
    // No marker target is left to pick; the galaxy and region targets are.
    for (space::FloatingTarget* target : space::FloatingTarget::Instances()) {
        // Goes through the registered targets themselves, since the emptied lists above do not
        // show whether a marker's target is still registered.
        EXPECT_NE(target->ObjectName(), "Pleiades");
    }
    EXPECT_EQ(CommonGlobals::FloatingTargets->size(),
              Globals::GalaxyFloatingTargets->size() + Globals::RegionFloatingTargets->size());
}

TEST_F(ArmMapTest, TheFlagMakesTheNextToggleRebuildTheOpenMap) {
    OpenMapOn(galaxykeys::MilkyWayGalaxy);
    const std::size_t markers = map->Structures.size();
    // Without the flag, the next toggle would close the open map; with it, the map stays open and
    // is built anew.
    ui::Signals::Send(galaxykeys::signals::SetOrionFlag);
    ui::Signals::Send(galaxykeys::signals::CreateOrionMap);
    EXPECT_TRUE(map->isOrionToggled);
    // The same count as before shows that the old markers went before the new ones came; adding to
    // them would double it.
    EXPECT_EQ(map->Structures.size(), markers);
    EXPECT_EQ(Count(map->Structures, "Pleiades"), 1);
}

TEST_F(ArmMapTest, TheMapIsCentredOnTheSelectionAndTheSunSitsAtItsCataloguePlace) {
    OpenMapOn("Orion Nebula");
    const GalacticObject& nebula = Catalogued("Orion Nebula");
    const engine::Vector3d centre(nebula.POSITION);
    EXPECT_EQ(map->displacement, centre);
    // The selection itself stands in at (0.01, 0, 0) on the map's scale.
    const engine::Vector3d own = FloatingOf(Marker("Orion Nebula"));
    // Its offset from the centre is 0 by the general rule, yet it is expected at 0.01 on x, so the
    // formula below does not hold for it.
    EXPECT_NEAR(own.x, 0.01 * FloatingSpawnerOrionMap::kMapScale, 1e-9);
    EXPECT_NEAR(own.y, 0.0, 1e-9);
    // Every other marker, the Sun's included, lies at its offset from the centre times the
    // map's scale, so the Sun keeps its place among the structures.
    struct Case {
        const char* name;
        engine::Vector3d catalogue;
    };
    const Case cases[] = {
        {"Pleiades", engine::Vector3d(Catalogued("Pleiades").POSITION)},
        {"Crab Nebula", engine::Vector3d(Catalogued("Crab Nebula").POSITION)},
        {Scene3::DefaultSystem, engine::Vector3d()},
    };
    for (const Case& c : cases) {
        // The Sun's catalogue place is (0, 0, 0), so its marker lands at minus the centre times
        // the scale: with a centre of (3, 0, 0) it would stand at x = -3 * kMapScale.
        const engine::Vector3d expected =
            (c.catalogue - centre) * FloatingSpawnerOrionMap::kMapScale;
        const engine::Vector3d placed = FloatingOf(Marker(c.name));
        EXPECT_NEAR(placed.x, expected.x, 1e-6) << c.name;
        EXPECT_NEAR(placed.y, expected.y, 1e-6) << c.name;
        EXPECT_NEAR(placed.z, expected.z, 1e-6) << c.name;
    }
    // Away from the origin the Sun's scaler keeps the template's multiplier.
    auto* sunScaler = Marker(Scene3::DefaultSystem)->GetComponent<space::FloatingScaler>();
    EXPECT_DOUBLE_EQ(sunScaler->range.meters(), FloatingSpawnerOrionMap::kSolarSystemScalerRange);
}

TEST_F(ArmMapTest, LabelsHideWhenCloseExceptTheSelectionsAndTheSunsWhichIsYellow) {
    OpenMapOn("Orion Nebula");
    for (const engine::Ref<engine::GameObject>& label : Globals::OrionPins) {
        const bool stays = label->name == "Orion Nebula" || label->name == Scene3::DefaultSystem;
        EXPECT_EQ(label->GetComponent<PinText>()->hideIfTooClose, !stays) << label->name;
    }
    engine::GameObject* sun = Marker(Scene3::DefaultSystem);
    EXPECT_EQ(
        sun->transform()->GetChild(0)->gameObject()->GetComponent<space::SpriteRenderer>()->color,
        FloatingSpawnerOrionMap::kYellow);
    EXPECT_EQ(TypeOf(Scene3::DefaultSystem), galaxykeys::SingleStarIconType);
}

TEST_F(ArmMapTest, MarkersTakeTheirKindsSpriteTypeAndScalerRange) {
    // A name entered before keeps its type.
    CommonGlobals::ObjectTypes.TryAdd("Crab Nebula", "kept");
    // Has to follow the TryAdd above: the map keeps a type that is already there, which is why
    // Crab Nebula is expected to read "kept".
    OpenMapOn(galaxykeys::MilkyWayGalaxy);
    struct Case {
        const char* name;
        const char* type;
        // Names the spawner's member that holds the expected sprite; null stands for kinds that
        // take one of several nebula sprites.
        engine::SpritePtr FloatingSpawnerOrionMap::*sprite;
    };
    const Case cases[] = {
        {"Pleiades", galaxykeys::OpenClusterIconType, &FloatingSpawnerOrionMap::OpenClusterSprite},
        {"Omega Centauri", galaxykeys::GlobularClusterIconType,
         &FloatingSpawnerOrionMap::GlobularClusterSprite},
        {"Helix Nebula", galaxykeys::DiffuseNebulaIconType, nullptr},
        {"Crab Nebula", "kept", nullptr},
    };
    for (const Case& c : cases) {
        engine::GameObject* marker = Marker(c.name);
        ASSERT_NE(marker, nullptr) << c.name;
        EXPECT_EQ(TypeOf(c.name), c.type) << c.name;
        const engine::SpritePtr shown = marker->transform()
                                            ->GetChild(0)
                                            ->gameObject()
                                            ->GetComponent<space::SpriteRenderer>()
                                            ->sprite;
        if (c.sprite != nullptr) {
            EXPECT_EQ(shown, map->*c.sprite) << c.name;
        } else {
            const auto first = map->NebulaSprites.begin();
            // The sprite only has to be among the first kNebulaSpriteChoices entries; which one is
            // left open. The list must hold at least that many, or the end of the range is
            // invalid.
            EXPECT_NE(
                std::find(first, first + FloatingSpawnerOrionMap::kNebulaSpriteChoices, shown),
                first + FloatingSpawnerOrionMap::kNebulaSpriteChoices)
                << c.name;
        }
        auto* scaler = marker->GetComponent<space::FloatingScaler>();
        EXPECT_DOUBLE_EQ(scaler->multiplier, 1.0) << c.name;
        // The range follows each object's own distance in the catalogue, whereas the warp distance
        // below is one constant for all markers.
        EXPECT_NEAR(scaler->range.meters(), Catalogued(c.name).DISTANCE_PC, 1e-3) << c.name;
        auto* target = marker->GetComponent<space::FloatingTarget>();
        EXPECT_EQ(target->warpName, c.name);
        EXPECT_DOUBLE_EQ(target->warpDistance.meters(),
                         FloatingSpawnerOrionMap::kMarkerWarpDistance);
    }
}

TEST_F(ArmMapTest, AtTheSunTheSolarSystemMarkerSitsAtTheCentreAtFullSize) {
    OpenMapOn(galaxykeys::OrionArm);
    // The Orion Arm lies at the origin, so the centre is (0, 0, 0), the same place as the Sun's.
    EXPECT_EQ(map->displacement, engine::Vector3d());
    engine::GameObject* sun = Marker(Scene3::DefaultSystem);
    const engine::Vector3d placed = FloatingOf(sun);
    // The Sun coincides with the centre here and gets the 0.01 offset that a selected structure
    // gets.
    EXPECT_NEAR(placed.x, 0.01 * FloatingSpawnerOrionMap::kMapScale, 1e-9);
    EXPECT_DOUBLE_EQ(sun->GetComponent<space::FloatingScaler>()->multiplier, 1.0);
}

TEST_F(ArmMapTest, TheCentreSkipsASatelliteOfTheSameName) {
    OpenOn(galaxykeys::MilkyWayGalaxy);
    map = engine::FindFirstObjectByType<FloatingSpawnerOrionMap>();
    GalacticObject twin = Catalogued("Orion Nebula");
    // Read before the twin's position is overwritten, so it is the real nebula's place that
    // CheckDisplacement must find.
    const engine::Vector3d position(twin.POSITION);
    twin.TYPE = galaxykeys::SatelliteGalaxyType;
    twin.POSITION = engine::Vector3(1.0f, 2.0f, 3.0f);
    // Put at the front, so that a search by name alone would meet the satellite first and give (1,
    // 2, 3).
    OrvennaGlobals::GalacticObjects->insert(OrvennaGlobals::GalacticObjects->begin(), twin);
    CommonGlobals::CurrentName = "Orion Nebula";
    map->CheckDisplacement();
    EXPECT_EQ(map->displacement, position);
}

TEST_F(ArmMapTest, ClosingOnTheGalacticCentreRebuildsTheGalaxyViewOnce) {
    OpenMapOn(galaxykeys::GalacticCenter);
    int rebuilds = 0;
    // Bound after the map has been opened, so the first send below closes it and brings the one
    // rebuild, and the second opens it again.
    ui::Signals::Bind(map, galaxykeys::signals::CreateSatelliteGalaxies,
                      [&rebuilds](const std::string&) { ++rebuilds; });
    ui::Signals::Send(galaxykeys::signals::CreateOrionMap);
    EXPECT_EQ(rebuilds, 1);
    ui::Signals::Send(galaxykeys::signals::CreateOrionMap);
    EXPECT_EQ(rebuilds, 1) << "opening sends nothing";
}

TEST_F(ArmMapTest, TheTutorialHintComesWithTheFirstOpeningOnly) {
    OpenOn(galaxykeys::MilkyWayGalaxy);
    map = engine::FindFirstObjectByType<FloatingSpawnerOrionMap>();
    CommonGlobals::duringTutorial = true;
    int hints = 0;
    ui::Signals::Bind(map, galaxykeys::signals::StructuresMapTooltip,
                      [&hints](const std::string&) { ++hints; });
    // Four sends open, close, open and close the map, so there are two openings and only the first
    // may give the hint.
    for (int toggle = 0; toggle < 4; ++toggle) {
        ui::Signals::Send(galaxykeys::signals::CreateOrionMap);
    }
    EXPECT_EQ(hints, 1);
}

TEST_F(ArmMapTest, TheStructuresMapButtonTogglesTheMap) {
    OpenOn("Pleiades");
    map = engine::FindFirstObjectByType<FloatingSpawnerOrionMap>();
    ASSERT_TRUE(globals->StructuresMapButton->activeSelf());
    globals->StructuresMapButton->GetComponent<ui::Button>()->onClick.Invoke();
    EXPECT_TRUE(map->isOrionToggled);
    EXPECT_FALSE(globals->FlightModeButton->activeSelf());
    EXPECT_FALSE(globals->HideClusterNamesButton->activeSelf());
    for (const engine::Ref<engine::GameObject>& label : Globals::StarPins) {
        EXPECT_FALSE(label->activeSelf());
    }
    globals->StructuresMapButton->GetComponent<ui::Button>()->onClick.Invoke();
    EXPECT_FALSE(map->isOrionToggled);
    // Back on the cluster: flight mode and the member names' button are offered again.
    EXPECT_TRUE(globals->FlightModeButton->activeSelf());
    EXPECT_TRUE(globals->HideClusterNamesButton->activeSelf());
}

}  // namespace
