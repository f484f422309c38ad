/*
 * Tests the making of a walkable terrain planet: a body's record goes in, and a copy of the
 * terrain template comes out with its terrain, clouds, ocean, atmosphere, shadows and gravity
 * source set. The tests set globals first, because dressing reads them, then compare the copy with
 * the template, which must stay unchanged. Dressing also leaves traces outside the copy, in the
 * shared lists of planet types and gravity sources, the tidal lock flags and the log. Later tests
 * cover moons made walkable for a ship, the height of the relief, and an object that lacks the
 * template's parts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TerrainPlanetTest.h"
#include "core/CommonGlobals.h"
#include "model/AppSignals.h"
#include "platform/engine/Transform.h"
#include "platform/space/GravitySource.h"
#include "platform/ui/Signals.h"
#include "scenes/TerrainPlanetSummary.h"

namespace {

using engine::GameObject;

// Adds nothing to the shared fixture; it gives these tests a suite name of their own.
class TerrainPlanetTest : public TerrainPlanetFixture {};

// The parts of a copy are the copy's own children, in the template's order, not the template's.
TEST_F(TerrainPlanetTest, ACopysPartsAreItsOwnChildren) {
    GameObject* prefab = edition->LargeTerrestrialPrefab.get();
    // The template's own parts serve as the baseline: a copy whose pointers led back to them would
    // let dressing one planet alter the template.
    const Parts shared = Parts::Of(prefab);
    ASSERT_TRUE(shared.complete());
    const Parts parts = Dress(Rocky("Fixture c"));
    ASSERT_TRUE(parts.complete());
    ASSERT_NE(parts.root, prefab);
    EXPECT_EQ(parts.terrainObject->transform()->parent(), parts.root->transform());
    EXPECT_EQ(parts.root->transform()->GetChild(Parts::kHaze)->gameObject(), parts.haze);
    EXPECT_NE(parts.terrain, shared.terrain);
}

TEST_F(TerrainPlanetTest, TheCommonStartDressesEveryPartForAFixturePlanet) {
    // The three detail settings must be set before Dress. Their values differ from one another, so
    // a setting that landed in the wrong field would show.
    HalcyraGlobals::triangleSize = 2.0f;
    HalcyraGlobals::terrainDetail = 3.0f;
    HalcyraGlobals::terrainResolution = 128;
    // Taken before dressing, so that the later checks compare with the material the template
    // started with.
    const engine::MaterialPtr templateClouds =
        Parts::Of(edition->LargeTerrestrialPrefab.get()).clouds->sourceMaterial;
    const float size = HalcyraGlobals::TerrestrialScale;
    ComponentPtr planet = Rocky("Fixture b");
    const Parts parts = Dress(planet);
    ASSERT_TRUE(parts.complete());

    EXPECT_EQ(parts.terrain->radius, size);
    // The displacement is checked as a range from 1500 to 1999, not as one value.
    EXPECT_GE(parts.heightMap->displacement, 1500.0f);
    EXPECT_LE(parts.heightMap->displacement, 1999.0f);
    EXPECT_EQ(parts.terrain->smallestTriangleSize, 2.0);
    EXPECT_EQ(parts.terrain->detail, 3.0f);
    EXPECT_EQ(parts.terrain->resolution, 128);
    EXPECT_EQ(parts.atmosphere->innerMeshRadius, size);
    EXPECT_EQ(parts.underAtmosphere->innerMeshRadius, size);

    // Both cloud layers share one turn and one radius but draw their own detail.
    EXPECT_FLOAT_EQ(parts.clouds->radius, size + size / 25.0f);
    // The radius lies a twenty-fifth above the ground: a planet of size 1000 would have both
    // layers at 1000 + 40 = 1040.
    EXPECT_FLOAT_EQ(parts.innerClouds->radius, parts.clouds->radius);
    EXPECT_EQ(parts.cloudObject->transform()->localRotation,
              parts.innerCloudObject->transform()->localRotation);
    for (const space::CloudSphere* clouds : {parts.clouds, parts.innerClouds}) {
        ASSERT_NE(clouds->sourceMaterial, templateClouds) << "each layer has its own material";
        const float strength =
            clouds->sourceMaterial->GetFloat(space::CloudSphere::kDetailStrength);
        const float tiling = clouds->sourceMaterial->GetFloat(space::CloudSphere::kDetailTiling);
        EXPECT_GE(strength, 2.0f);
        EXPECT_LE(strength, 5.0f);
        EXPECT_GE(tiling, 10.0f);
        EXPECT_LE(tiling, 20.0f);
    }
    // The template's material lacks the property altogether, so the detail values were written to
    // the layers' own materials and not through to the shared one.
    EXPECT_FALSE(templateClouds->HasProperty(space::CloudSphere::kDetailStrength));

    const engine::MaterialPtr& ocean = builder->defaultOceanMaterialVertical;
    EXPECT_EQ(ocean->GetFloat("_Metallic"), 0.0f);
    EXPECT_EQ(ocean->GetFloat("_WavesInterval"), 1.0f);
    // Unlike the clouds, the ocean uses the builder's material itself and not a copy, so the
    // values checked above are set on an object that outlives this planet's dressing.
    EXPECT_EQ(parts.ocean->material, ocean);
    EXPECT_EQ(parts.secondOcean->smallestTriangleSize, 2.0);
    // The second ocean must refer to this copy's terrain as its ground, not to the template's.
    EXPECT_EQ(parts.secondOcean->ground.get(), parts.terrain);

    // The toggles know their targets on this copy, not on the template.
    EXPECT_EQ(parts.graphics->TerrainSpawnerScript.get(), parts.scatterers[0]);
    EXPECT_EQ(parts.graphics->InnerCloudSphere.get(), parts.innerCloudObject);
    EXPECT_EQ(parts.graphics->InnerAtmosphere.get(), parts.haze);

    // The recipe runs before the finish, which sets the atmosphere and then rebuilds the depth
    // textures of both cloud layers and of the atmosphere once each.
    EXPECT_EQ(log.Count("terrain recipe of Fixture b: generated: barren"), 1u);
    // The factor 0.0625 is a sixteenth. With a size of 1600 the atmosphere would be 100 high and
    // the one beneath it 50.
    EXPECT_FLOAT_EQ(parts.atmosphere->height, size * 0.0625f);
    EXPECT_FLOAT_EQ(parts.underAtmosphere->height, size * 0.0625f / 2.0f);
    // A barren world's airless sunsets.
    EXPECT_EQ(parts.lighting->sunsetSharpness, engine::Vector3(1.0f, 2.11f, 0.81f));
    // Exactly one rebuild is expected for each texture; a count of two would mean repeated work,
    // and zero a texture that was not rebuilt after the atmosphere was set.
    EXPECT_EQ(parts.cloudDepth->generatedCount(), 1);
    EXPECT_EQ(parts.innerCloudDepth->generatedCount(), 1);
    EXPECT_EQ(parts.depth->generatedCount(), 1);
    // The template itself is never dressed.
    EXPECT_EQ(Parts::Of(edition->LargeTerrestrialPrefab.get()).depth->generatedCount(), 0);
}

TEST_F(TerrainPlanetTest, DevicesWithMoreMemoryThanTheLimitCollideFinely) {
    struct Case {
        int memory;
        float parameter;
        int detail;
    };
    // Read from the template instead of written as a number, so the rows for smaller devices mean
    // "unchanged" whatever detail the template has.
    const int templateDetail = Parts::Of(edition->LargeTerrestrialPrefab.get()).collider->detail;
    // The limit is 6000 times the factor and the comparison is strict. At factor 2 it becomes
    // 12000, so 12000 keeps the template's detail and 12001 gets 64.
    const Case cases[] = {{6000, 1.0f, templateDetail},
                          {6001, 1.0f, 64},
                          {12000, 2.0f, templateDetail},
                          {12001, 2.0f, 64}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.memory) + " MB at factor " + std::to_string(c.parameter));
        CommonGlobals::deviceMemory = c.memory;
        CommonGlobals::iOSMemoryParameter = c.parameter;
        EXPECT_EQ(Dress(Rocky("Fixture b")).collider->detail, c.detail);
    }
}

TEST_F(TerrainPlanetTest, OnlyMoonsOnTheBetterProfilesKeepTheirShadows) {
    struct Case {
        const char* type;
        int profile;
        bool shadows;
    };
    // Both conditions are needed: a moon on profile 1 loses its shadows, and so does a planet on
    // profile 2, where a moon keeps them.
    const Case cases[] = {
        {"Natural", 1, false}, {"Natural", 2, true}, {"Natural", 4, true}, {"Planet", 2, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " on profile " + std::to_string(c.profile));
        HalcyraGlobals::GraphicsProfile = c.profile;
        ComponentPtr body = Body("Shadowed", c.type);
        const Parts parts = Dress(body);
        EXPECT_EQ(parts.terrainShadow->enabled(), c.shadows);
        EXPECT_EQ(parts.shadow->enabled(), c.shadows);
    }
}

TEST_F(TerrainPlanetTest, TheGravitySourcePullsWithTheBodysOwnGravity) {
    const std::int64_t level = CommonGlobals::mass;
    struct Case {
        float gravity;
        double mass;
    };
    // A gravity of zero counts as not given and yields the full level mass instead of a weightless
    // body. Other values scale the level, so 0.38 gives 38 percent of it.
    const Case cases[] = {{0.0f, static_cast<double>(level)},
                          {0.38f, 0.38 * static_cast<double>(level)},
                          {2.5f, 2.5 * static_cast<double>(level)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gravity);
        ComponentPtr body = Rocky("Pulling");
        body->GRAVITY = c.gravity;
        const Parts parts = Dress(body);
        const auto* source = parts.root->GetComponent<space::GravitySource>();
        ASSERT_NE(source, nullptr);
        // The tolerance is one millionth of the expected mass, because 0.38 has no exact float
        // value and the product carries that rounding.
        EXPECT_NEAR(source->mass, c.mass, c.mass * 1e-6);
        // Guards the next line, since back() on an empty vector is undefined.
        ASSERT_FALSE(CommonGlobals::GravitySources.empty());
        EXPECT_EQ(CommonGlobals::GravitySources.back().get(), source);
    }
}

// The gravity setting gives every source the level's mass when its panel closes; a terrain
// planet keeps its own share of it.
TEST_F(TerrainPlanetTest, TheGravitySettingKeepsTheBodysOwnGravity) {
    ComponentPtr mars = Rocky("Mars-like");
    mars->GRAVITY = 0.38f;
    const auto* source = Dress(mars).root->GetComponent<space::GravitySource>();
    CommonGlobals::SetGravity(3);
    // Setting the level and applying it are separate steps. The signal goes out after the level is
    // stored, so that the listening source reads the new value.
    ui::Signals::Send(appsignals::SetGravity);
    // Level 3 stands for 1e13 here, so the body's share is 3.8e12. The margin of 1e7 is under
    // three millionths of that and absorbs the rounding of 0.38f.
    EXPECT_NEAR(source->mass, 0.38 * 1e13, 1e7);
    CommonGlobals::SetGravity(0);
    ui::Signals::Send(appsignals::SetGravity);
    // At level 0 the share is 0.38 times zero, so the source stops pulling altogether.
    EXPECT_EQ(source->mass, 0.0f);
}

TEST_F(TerrainPlanetTest, EveryBuildAppendsItsPairAndItsSource) {
    ComponentPtr body = Rocky("Twice", "Venusian");
    Dress(body);
    Dress(body);
    // The same name and type are expected twice: the list records builds, not distinct bodies.
    // Both counts also rely on the lists being empty when the test starts.
    const std::vector<std::pair<std::string, std::string>> pairs = {{"Twice", "Venusian"},
                                                                    {"Twice", "Venusian"}};
    EXPECT_EQ(CommonGlobals::CurrentPlanetTypes, pairs);
    EXPECT_EQ(CommonGlobals::GravitySources.size(), 2u);
}

TEST_F(TerrainPlanetTest, AMoonBuiltAfterALockedPlanetIsNotLocked) {
    ComponentPtr planet = Rocky("Locked b", "Earthlike");
    planet->TIDALLOCK = true;
    auto moon = Body("Free moon", "Natural");
    planet->MOONCHILDREN = std::vector<ComponentPtr>{moon};
    Dress(planet);
    // The lock is confirmed first; otherwise the false values expected after the moon is built
    // could simply be the defaults.
    EXPECT_TRUE(Scene3Globals::isTidalLock);
    EXPECT_TRUE(builder->currentTidalLock);

    // The object carries the same name as the moon's record, which is what the two have in common
    // when the builder is handed the planet and this object.
    GameObject* moonObject = GameObject::Create("Free moon", holder->transform());
    GameObject* walkable = builder->CreateTerrainPlanetForShip(*planet, moonObject);
    ASSERT_NE(walkable, nullptr);
    EXPECT_FALSE(Scene3Globals::isTidalLock);
    EXPECT_FALSE(builder->currentTidalLock) << "the moon does not grow the locked plants";
}

TEST_F(TerrainPlanetTest, AWalkableMoonIsMadeOnlyForAMoonOfThePlanet) {
    ComponentPtr planet = Rocky("Host b");
    auto child = Body("Companion", "Planet");
    auto moon = Body("Little moon", "Natural");
    moon->GRAVITY = 0.1f;
    planet->CHILDREN = std::vector<ComponentPtr>{child};
    planet->MOONCHILDREN = std::vector<ComponentPtr>{moon};
    GameObject* childObject = GameObject::Create("Companion", holder->transform());
    // The companion belongs to the planet too, but through CHILDREN and not MOONCHILDREN, so the
    // result is null and nothing is added to the rocket visuals.
    EXPECT_EQ(builder->CreateTerrainPlanetForShip(*planet, childObject), nullptr);
    EXPECT_TRUE(Scene3Globals::RocketVisuals.empty());

    GameObject* moonObject = GameObject::Create("Little moon", holder->transform());
    GameObject* walkable = builder->CreateTerrainPlanetForShip(*planet, moonObject);
    ASSERT_NE(walkable, nullptr);
    EXPECT_EQ(walkable->name, "Little moon");
    // The walkable copy hangs beneath the moon's object and takes its name, so it moves with that
    // object's transform.
    EXPECT_EQ(walkable->transform()->parent(), moonObject->transform());
    ASSERT_EQ(Scene3Globals::RocketVisuals.size(), 1u);
    EXPECT_EQ(Scene3Globals::RocketVisuals[0].get(), walkable);
    // The scale keeps the moon's own gravity, apart from the mass, so that a later change of level
    // can be multiplied by it again.
    EXPECT_FLOAT_EQ(walkable->GetComponent<space::GravitySource>()->massScale, 0.1f);
}

// The surface a lander stands on is the terrain's own: its layers raise it within their reach.
TEST_F(TerrainPlanetTest, SurfaceHeightsStayWithinTheLayersReach) {
    for (const bool ridged : {false, true}) {
        SCOPED_TRACE(ridged ? "ridged" : "smooth");
        const Parts parts = Dress(Rocky("Relief"));
        // Switched after dressing but before sampling, so the heights are measured on the changed
        // layer.
        parts.simplex->ridged = ridged;
        const double radius = parts.terrain->radius;
        const double reach = parts.simplex->amplitude;
        const scenes::SurfaceHeights heights = scenes::SampleSurfaceHeights(*parts.terrain, 2000);
        // A ridged layer only raises the ground, a smooth one also lowers it. With radius 1000 and
        // reach 50, the lowest point may be 950 when smooth but 1000 when ridged, and the highest
        // 1050 in both.
        EXPECT_GE(heights.lowest, ridged ? radius : radius - reach);
        EXPECT_LE(heights.highest, radius + reach);
        // A perfectly flat sphere would satisfy both bounds above, so the 2000 samples must also
        // spread over more than a tenth of the reach.
        EXPECT_GT(heights.highest - heights.lowest, reach / 10.0) << "the relief is not flat";
        // The physics surface is the same relief.
        EXPECT_LE(parts.terrain->MaximumRelief(), reach + parts.heightMap->displacement)
            << "the reach the collider marches in";
    }
}

TEST_F(TerrainPlanetTest, ARecordWithoutTheTemplatesPartsBuildsNothing) {
    // This object has no children, so the parts that dressing looks for cannot be found.
    GameObject* bare = GameObject::Create("Bare", holder->transform());
    builder->SetHighResTerrestrial(bare, *Rocky("Bare"), std::nullopt, 1000.0f);
    EXPECT_EQ(bare->GetComponent<space::GravitySource>(), nullptr);
    // The missing parts are noticed before anything shared is changed: no type pair is recorded
    // and no gravity source added, and one log message tells why.
    EXPECT_TRUE(CommonGlobals::CurrentPlanetTypes.empty());
    EXPECT_EQ(log.Count("lacks parts of the terrain template"), 1u);
}

}  // namespace
