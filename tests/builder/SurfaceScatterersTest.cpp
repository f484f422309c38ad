/*
 * Tests how the builder fills the two scatterers of a terrain copy, and which limits, radius and
 * resolution they get. The spawning tests decide whether the pack is installed, set the system,
 * tidal lock or graphics profile, start the loads and turn the engine loop before reading the
 * scatterers back, because templates arrive asynchronously. Scatterer 0 takes the rocks, scatterer
 * 1 the volcanoes, barren objects or plants. The last three tests call the vegetation, rock
 * material and level-of-detail steps directly on hand-made objects, so they wait for no load.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "TerrainPlanetTest.h"
#include "platform/assets/Addressables.h"
#include "platform/engine/Application.h"
#include "platform/engine/Transform.h"
#include "platform/space/LodGroup.h"
#include "platform/space/Renderer.h"
#include "platform/space/Terrain.h"

namespace {

using engine::GameObject;
using space::TerrainObjectScatterer;

// Keeps the parts of one copy and reads both scatterers through them on each call. A test can
// therefore assign a fresh copy to parts midway, and Pair, Rocks and Objects follow it; a
// reference taken earlier would still mean the old copy.
class SurfaceScatterersTest : public TerrainPlanetFixture {
protected:
    void SetUp() override {
        TerrainPlanetFixture::SetUp();
        parts = Parts::Of(Copy("Scattered"));
    }

    // The order matters: the rock scatterer comes first, the one for other objects second.
    Builder::Scatterers Pair() const { return {parts.scatterers[0], parts.scatterers[1]}; }
    TerrainObjectScatterer& Rocks() const { return *parts.scatterers[0]; }
    TerrainObjectScatterer& Objects() const { return *parts.scatterers[1]; }

    // Sets the shown system and prepares the scatterers, then lets every load arrive.
    void Spawn(const std::string& type, const char* systemName = "Fixture") {
        // The name must be in place before the spawner starts, since it affects the choice: sand
        // rocks bring barren objects in "Fixture" but none in "The Solar System".
        system->NAME = systemName;
        builder->EnablePrefabSpawner(Pair(), type);
        engine::Loop::Run(12);
    }

    // The names of the templates a scatterer places, each cut to what tells its set apart.
    static std::vector<std::string> Names(const TerrainObjectScatterer& scatterer) {
        std::vector<std::string> names;
        for (const auto& prefab : scatterer.prefabs) {
            // A lost template gets a placeholder instead of a null dereference, so the list keeps
            // its length and a name check fails with a readable message.
            names.push_back(prefab ? prefab->gameObject()->name : "(gone)");
        }
        return names;
    }
    // An empty list counts as a failure. std::all_of returns true for an empty range, so without
    // the first test a scatterer that received nothing would pass.
    static bool AllContain(const std::vector<std::string>& names, const std::string& part) {
        return !names.empty() && std::all_of(names.begin(), names.end(), [&](const std::string& n) {
            return n.find(part) != std::string::npos;
        });
    }

    Parts parts;
};

TEST_F(SurfaceScatterersTest, WithRocksOffNothingLoadsAndNothingIsPlaced) {
    HalcyraGlobals::spawnRocks = false;
    // Set beforehand so that the false expected below proves a reset and not merely an untouched
    // default.
    Objects().isTidalLockEarthlike = true;
    // Called directly rather than through Spawn, which would turn the loop: a load that had been
    // started could then have finished and left the pending count at zero anyway.
    builder->EnablePrefabSpawner(Pair(), "Moss Rocks");
    EXPECT_EQ(assets::Addressables::Testing::Pending(), 0u) << "no load was started";
    EXPECT_TRUE(Rocks().prefabs.empty());
    EXPECT_EQ(Rocks().limit, 0);
    EXPECT_FALSE(Objects().isTidalLockEarthlike);
    EXPECT_FALSE(Objects().enabled());
}

TEST_F(SurfaceScatterersTest, EachSetGoesToItsScattererWithThePack) {
    assets::AssetPacks::Testing::Install(kObjectsPack);
    struct Case {
        const char* type;
        const char* system;
        const char* rocks;    // a word every rock template's name holds
        const char* objects;  // the same for scatterer 1; null when it stays empty
        int objectLimit;      // scatterer 1's limit when it places anything
    };
    // The two sand rows differ only in the system name, which isolates its effect: a limit of 10
    // barren objects in one, an empty and disabled scatterer 1 in the other.
    const Case cases[] = {
        {"Sand Rocks", "Fixture", "SandRock", "Barren", 10},
        {"Sand Rocks", "The Solar System", "SandRock", nullptr, 0},
        // One volcano at a time.
        {"Lava Rocks", "Fixture", "LavaRock", "Volcano", 1},
        {"Ice Rocks", "Fixture", "SnowRock", nullptr, 0},
        {"Moss Rocks", "The Solar System", "MossRock", nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " in " + c.system);
        // Each row starts from a new copy. The first row fills scatterer 1 and the second expects
        // it empty, so leftovers would blur the result.
        parts = Parts::Of(Copy("Scattered"));
        Spawn(c.type, c.system);
        EXPECT_TRUE(AllContain(Names(Rocks()), c.rocks)) << testing::PrintToString(Names(Rocks()));
        EXPECT_TRUE(Rocks().enabled());
        // A null word means that scatterer 1 must have no templates and also be switched off; its
        // limit is not checked then.
        if (c.objects == nullptr) {
            EXPECT_TRUE(Objects().prefabs.empty());
            EXPECT_FALSE(Objects().enabled());
        } else {
            EXPECT_TRUE(AllContain(Names(Objects()), c.objects));
            EXPECT_TRUE(Objects().enabled());
            EXPECT_EQ(Objects().limit, c.objectLimit);
        }
    }
}

TEST_F(SurfaceScatterersTest, MossRocksBringVegetationOutsideTheSolarSystem) {
    assets::AssetPacks::Testing::Install(kObjectsPack);
    Spawn("Moss Rocks");
    EXPECT_TRUE(AllContain(Names(Rocks()), "MossRock"));
    // The limit is checked as an inclusive range, 10 to 19, not as one fixed number.
    EXPECT_GE(Rocks().limit, 10);
    EXPECT_LE(Rocks().limit, 19);
    ASSERT_FALSE(Objects().prefabs.empty());
    EXPECT_TRUE(Objects().enabled());
    EXPECT_EQ(Objects().rotate, space::ScatterRotation::ToCentre);
    EXPECT_FALSE(Objects().isTidalLockEarthlike);
}

TEST_F(SurfaceScatterersTest, ALockedEarthlikeWorldGrowsAlienPlantsOnItsTerminator) {
    assets::AssetPacks::Testing::Install(kObjectsPack);
    // The lock has to be set before Spawn, because the plant set and the scatterers' flags are
    // settled during that call.
    builder->currentTidalLock = true;
    Spawn("Moss Rocks");
    EXPECT_TRUE(AllContain(Names(Objects()), "AlienPlant"))
        << testing::PrintToString(Names(Objects()));
    EXPECT_TRUE(Rocks().isTidalLockEarthlike);
    EXPECT_TRUE(Objects().isTidalLockEarthlike);
    // Only the band between a tenth and a half of the way from the terminator is habitable.
    EXPECT_TRUE(Objects().CanPlaceAt(engine::Vector3(0.3f, 0.954f, 0.0f)));
    // Both points are about one unit long (0.09 + 0.910 and 0.81 + 0.190), so they differ in
    // direction alone. The sideways part 0.3 lies inside the band from 0.1 to 0.5, while 0.9 lies
    // beyond it.
    EXPECT_FALSE(Objects().CanPlaceAt(engine::Vector3(0.9f, 0.436f, 0.0f)));
}

TEST_F(SurfaceScatterersTest, PulsarRocksAreFinerOnlyOnTheBetterProfiles) {
    assets::AssetPacks::Testing::Install(kObjectsPack);
    // Profiles 2 and 3 sit on either side of the step: resolution goes from 101 to 150 and radius
    // from 3 to 5.
    HalcyraGlobals::GraphicsProfile = 2;
    Spawn("PulsarPlanetRocks");
    EXPECT_EQ(Rocks().resolution, 101);
    EXPECT_EQ(Rocks().radius, 3);
    EXPECT_GE(Rocks().limit, 10);
    EXPECT_LE(Rocks().limit, 29);

    HalcyraGlobals::GraphicsProfile = 3;
    // A second copy keeps the values written under profile 2 from standing in for those of profile
    // 3.
    parts = Parts::Of(Copy("Scattered"));
    Spawn("PulsarPlanetRocks");
    EXPECT_EQ(Rocks().resolution, 150);
    EXPECT_EQ(Rocks().radius, 5);
    EXPECT_TRUE(AllContain(Names(Rocks()), "PulsarRock"));
}

TEST_F(SurfaceScatterersTest, WithoutThePackNothingArrivesAndThePackIsAskedFor) {
    Spawn("Lava Rocks");
    EXPECT_TRUE(Rocks().prefabs.empty());
    // With no templates delivered the scatterer stays off, so enabling depends on what arrives,
    // not on the request.
    EXPECT_FALSE(Rocks().enabled());
    EXPECT_FALSE(Objects().enabled()) << "no volcano arrived";
    const auto requests = assets::AssetPacks::Testing::DownloadRequests();
    // Searches the list instead of comparing it whole, so further requests would not break the
    // test.
    EXPECT_NE(std::find(requests.begin(), requests.end(), kObjectsPack), requests.end());
}

TEST_F(SurfaceScatterersTest, EarthsAreasCarryItsTwoVegetationSets) {
    assets::AssetPacks::Testing::Install(kObjectsPack);
    // Loading the areas is a coroutine: it has to be started on the builder and given loop turns
    // before the map and the plants can be read.
    builder->StartCoroutine(builder->LoadTerrainAreas("EarthTerrainAreas", parts.terrain, Pair()));
    engine::Loop::Run(12);
    // Stops the test here if the map is missing, because the next line dereferences it.
    ASSERT_TRUE(parts.terrain->areaMap);
    EXPECT_EQ(parts.terrain->areaMap->name, "EarthTerrainAreas");
    EXPECT_TRUE(AllContain(Names(Rocks()), "1")) << testing::PrintToString(Names(Rocks()));
    EXPECT_EQ(Rocks().area, 1);
    EXPECT_EQ(Rocks().resolution, 1000);
    EXPECT_EQ(Rocks().radius, 3);
    EXPECT_TRUE(Rocks().enabled());
    EXPECT_TRUE(AllContain(Names(Objects()), "4")) << testing::PrintToString(Names(Objects()));
    // The area number matches the digit expected in the template names: 1 for the first scatterer,
    // 4 for this one.
    EXPECT_EQ(Objects().area, 4);
    EXPECT_EQ(Objects().resolution, 900);
    EXPECT_TRUE(Objects().enabled());
}

TEST_F(SurfaceScatterersTest, WithoutThePackEarthKeepsItsAreasButNoPlants) {
    builder->StartCoroutine(builder->LoadTerrainAreas("EarthTerrainAreas", parts.terrain, Pair()));
    engine::Loop::Run(12);
    // The area map arrives although the objects pack was not installed; just the plants depend on
    // it.
    EXPECT_TRUE(parts.terrain->areaMap);
    EXPECT_TRUE(Rocks().prefabs.empty());
    EXPECT_TRUE(Objects().prefabs.empty());
}

TEST_F(SurfaceScatterersTest, VegetationSettingsFollowTheRollAndTheProfile) {
    struct Case {
        int roll;
        int profile;
        int limitFrom, limitTo, radius, resolution;
    };
    // Rows one and two share roll 6: going from profile 1 to 3 lifts the limit range by 10 at both
    // ends and the radius from 3 to 8, but leaves the resolution at 100. Rows two and three share
    // profile 1, so the change from 100 to 300 comes from the roll.
    const Case cases[] = {{6, 3, 25, 39, 8, 100},
                          {6, 1, 15, 29, 3, 100},
                          {7, 1, 10, 19, 3, 300},
                          {2, 4, 20, 29, 8, 1000}};
    GameObject* plant = GameObject::CreateTemplate("Plant");
    for (const Case& c : cases) {
        SCOPED_TRACE("roll " + std::to_string(c.roll) + " profile " + std::to_string(c.profile));
        HalcyraGlobals::GraphicsProfile = c.profile;
        // Emptied each round so that the size of one checked below counts this round's plant
        // alone.
        Objects().prefabs.clear();
        builder->AddVegetation({plant}, &Objects(), c.roll);
        EXPECT_GE(Objects().limit, c.limitFrom);
        EXPECT_LE(Objects().limit, c.limitTo);
        EXPECT_EQ(Objects().radius, c.radius);
        EXPECT_EQ(Objects().resolution, c.resolution);
        EXPECT_EQ(Objects().prefabs.size(), 1u);
    }
    // Switched off first, since a scatterer already enabled would hide a call that wrongly enables
    // it.
    Objects().SetEnabled(false);
    builder->AddVegetation({}, &Objects(), 1);
    EXPECT_FALSE(Objects().enabled()) << "an empty set changes nothing";
}

TEST_F(SurfaceScatterersTest, RockMaterialsAreRandomisedOnceByName) {
    // Builds a root with one "Mesh" child that carries the renderer, the shape materialOf relies
    // on when it reads child 0. Without a parent the root is a template; with one it is placed
    // beneath it.
    auto rock = [](const std::string& name, GameObject* parent = nullptr) {
        GameObject* root = parent ? GameObject::Create(name, parent->transform())
                                  : GameObject::CreateTemplate(name);
        GameObject::Create("Mesh", root->transform())->AddComponent<space::MeshRenderer>();
        return root;
    };
    GameObject* moss = rock("MossRock7");
    GameObject* plain = rock("Pebble");
    GameObject* group = GameObject::CreateTemplate("Sand group");
    // The object's own name says moss and its parent's says sand, so the material it ends up with
    // shows which name wins.
    GameObject* inSand = rock("MossyButSandy", group);
    builder->TerrainPrefabs1 = {moss, plain, inSand};
    builder->RandomizeRockMaterial();
    auto materialOf = [](GameObject* root) {
        return root->transform()
            ->GetChild(0)
            ->gameObject()
            ->GetComponent<space::MeshRenderer>()
            ->material();
    };
    const engine::MaterialPtr mossMaterial = materialOf(moss);
    ASSERT_TRUE(mossMaterial);
    EXPECT_NE(mossMaterial, builder->RocksLowMoss) << "a copy, the scene's material unchanged";
    // The copy keeps its source's name, which is how the test tells which material was picked even
    // though the pointers differ.
    EXPECT_EQ(mossMaterial->name, builder->RocksLowMoss->name);
    const float intensity = mossMaterial->GetFloat("_DetailAlbedoIntensity");
    EXPECT_GE(intensity, 0.1f);
    EXPECT_LE(intensity, 0.9f);
    EXPECT_FALSE(builder->RocksLowMoss->HasProperty("_DetailAlbedoIntensity"));
    EXPECT_EQ(materialOf(inSand)->name, builder->RocksLowSand->name) << "the parent decides";
    EXPECT_TRUE(builder->RockMaterialRandomized);
}

TEST_F(SurfaceScatterersTest, LevelsOfDetailChangeUntilAnObjectWithoutAGroup) {
    // The three levels start with default values, so a transition height of zero later means that
    // the group was not touched.
    auto grouped = [](const std::string& name) {
        GameObject* object = GameObject::CreateTemplate(name);
        object->AddComponent<space::LodGroup>()->SetLODs(std::vector<space::LodLevel>(3));
        return object;
    };
    GameObject* first = grouped("First");
    GameObject* bare = GameObject::CreateTemplate("Bare");
    GameObject* third = grouped("Third");
    Builder::ChangeLOD({first, bare, third});
    const auto levels = first->GetComponent<space::LodGroup>()->GetLODs();
    EXPECT_FLOAT_EQ(levels[0].screenRelativeTransitionHeight, 0.7f);
    EXPECT_FLOAT_EQ(levels[1].screenRelativeTransitionHeight, 0.2f);
    EXPECT_FLOAT_EQ(levels[2].screenRelativeTransitionHeight, 0.09f);
    EXPECT_EQ(first->GetComponent<space::LodGroup>()->boundsRecalculatedCount(), 1);
    // The walk ends at the bare object instead of skipping it: the third group has no
    // recalculation and still has its zero height.
    EXPECT_EQ(third->GetComponent<space::LodGroup>()->boundsRecalculatedCount(), 0);
    EXPECT_EQ(third->GetComponent<space::LodGroup>()->GetLODs()[0].screenRelativeTransitionHeight,
              0.0f);
}

}  // namespace
