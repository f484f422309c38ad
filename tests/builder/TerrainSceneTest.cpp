/*
 * Checks that visiting a rocky body through the scene's builder gives a walkable terrain planet
 * with the right size, gravity, recipe and response to the settings. A test loads the scene, then
 * VisitWalkable looks the body up in the opened system, has the builder create it and runs a few
 * frames before it fetches the terrain planet by name. Parts::Of gives access to the pieces that
 * the checks read. Load has to come first, because the lookup reads Scene3Globals::objInfo and the
 * build uses the scene's Create3DComponentScript.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "builder/Create3DSystemComponent.h"
#include "builder/PlanetGraphics.h"
#include "builder/TerrainPlanetParts.h"
#include "model/AppSignals.h"
#include "model/HalcyraGlobals.h"
#include "platform/space/GravitySource.h"
#include "platform/ui/Signals.h"
#include "scenes/TerrainPlanetSummary.h"
#include "scenes/VisitCall.h"
#include "sector/Scene3Globals.h"
#include "sector/scene/HalcyraSceneFixture.h"

namespace {

using Parts = Orvenna::TerrainPlanetParts;
using testing::HasSubstr;

// The sector scene as the app loads it, a rocky body of the Solar System visited through its
// builder, and the flight-mode settings' signals reaching the walkable version it built.
class TerrainSceneTest : public HalcyraSceneFixture {
protected:
    // Returns null after recording a failure, so callers assert on the result before using it. The
    // ASSERT macros of gtest cannot be used here, because they need a function that returns void.
    engine::GameObject* VisitWalkable(const std::string& name) {
        const std::optional<scenes::VisitCall> call =
            scenes::VisitCallFor(*Scene3Globals::objInfo, name);
        if (!call) {
            ADD_FAILURE() << name << " is not in the opened system";
            return nullptr;
        }
        // For a moon the call holds the record of its planet, which is why the Moon test looks for
        // the gravity among MOONCHILDREN.
        record = call->sc.second;
        Scene3Globals::go = Scene3Globals::Create3DComponentScript->CreateObject(
            call->sc, call->pairtype, call->parentType);
        engine::Loop::Run(3);
        return scenes::FindTerrainPlanet(name);
    }

    ComponentPtr record;
};

TEST_F(TerrainSceneTest, AVisitedPlanetStandsOnItsOwnSurfaceWithItsOwnGravity) {
    Load();
    ASSERT_EQ(OpenedName(), "The Solar System");
    engine::GameObject* mars = VisitWalkable("Mars");
    ASSERT_NE(mars, nullptr);
    EXPECT_TRUE(mars->activeInHierarchy()) << "walkable terrain is on by default";
    const Parts parts = Parts::Of(mars);
    ASSERT_TRUE(parts.complete());
    EXPECT_EQ(parts.terrain->radius, HalcyraGlobals::TerrestrialScale);
    // The live surface answers the walking queries.
    EXPECT_EQ(space::Terrain::FindNearest(parts.terrain->CentrePosition()), parts.terrain);

    const auto* source = mars->GetComponent<space::GravitySource>();
    ASSERT_NE(source, nullptr);
    ASSERT_NE(record->GRAVITY, 0.0f) << "the shipped Mars has a surface gravity";
    EXPECT_FLOAT_EQ(source->massScale, record->GRAVITY);
    // The new planet's source has to be the last in the list, behind any that were registered
    // before it.
    EXPECT_EQ(CommonGlobals::GravitySources.back().get(), source);
    EXPECT_THAT(scenes::TerrainPlanetSummary(*mars), HasSubstr("Walkable version of \"Mars\""));
}

TEST_F(TerrainSceneTest, TheSurfaceOptionsReachAnExistingTerrainPlanet) {
    Load();
    engine::GameObject* earth = VisitWalkable("Earth");
    ASSERT_NE(earth, nullptr);
    const Parts parts = Parts::Of(earth);
    ASSERT_TRUE(parts.graphics->canHaveClouds);
    ASSERT_TRUE(parts.graphics->canHaveHaze);

    // The option is written before the signal goes out. The signal is sent without a value, so the
    // new setting can reach the planet only through the global.
    HalcyraGlobals::spawnRocks = false;
    ui::Signals::Send(appsignals::ToggleRocks);
    EXPECT_FALSE(parts.scatterers[0]->enabled());
    HalcyraGlobals::spawnRocks = true;
    ui::Signals::Send(appsignals::ToggleRocks);
    EXPECT_TRUE(parts.scatterers[0]->enabled()) << "back on without a rebuild";

    HalcyraGlobals::surfaceClouds = false;
    ui::Signals::Send(appsignals::ToggleSurfaceClouds);
    EXPECT_FALSE(parts.innerCloudObject->activeSelf());
    HalcyraGlobals::surfaceClouds = true;
    ui::Signals::Send(appsignals::ToggleSurfaceClouds);
    EXPECT_TRUE(parts.innerCloudObject->activeSelf());

    HalcyraGlobals::underwaterHaze = false;
    ui::Signals::Send(appsignals::ToggleHaze);
    EXPECT_FALSE(parts.haze->activeSelf()) << "the option off hides the haze even on Earth";

    // A body whose recipe allows no clouds keeps them hidden with the option on.
    parts.graphics->canHaveClouds = false;
    // surfaceClouds is still true from the step above, so canHaveClouds alone accounts for the
    // hidden clouds.
    ui::Signals::Send(appsignals::ToggleSurfaceClouds);
    EXPECT_FALSE(parts.innerCloudObject->activeSelf());
}

TEST_F(TerrainSceneTest, AVisitedMoonGetsAWalkableVersionOfItsOwn) {
    Load();
    engine::GameObject* moon = VisitWalkable("Moon");
    ASSERT_NE(moon, nullptr);
    const auto* source = moon->GetComponent<space::GravitySource>();
    ASSERT_NE(source, nullptr);
    ASSERT_TRUE(record && record->MOONCHILDREN);
    float gravity = 0.0f;
    for (const ComponentPtr& entry : *record->MOONCHILDREN) {
        if (entry->NAME == "Moon") {
            gravity = entry->GRAVITY;
        }
    }
    // If the moon's record has no gravity, the loop leaves 0 and the source is expected to fall
    // back to a mass scale of 1.
    EXPECT_FLOAT_EQ(source->massScale, gravity != 0.0f ? gravity : 1.0f);
    EXPECT_FALSE(Scene3Globals::isPlanetWithAtmosphere) << "the Moon has no air";
}

TEST_F(TerrainSceneTest, VisitedBodiesWearTheirRecipes) {
    Load();
    engine::GameObject* mars = VisitWalkable("Mars");
    ASSERT_NE(mars, nullptr);
    const Parts parts = Parts::Of(mars);
    EXPECT_EQ(parts.graphics->terrainRecipe, "its own (material \"Mars\")");
    EXPECT_EQ(parts.terrain->material->name, "Mars");
    // Frequency and displacement are compared exactly, so a change to the Mars recipe has to be
    // repeated here.
    EXPECT_EQ(parts.simplex->frequency, 150.0f);
    EXPECT_EQ(parts.heightMap->displacement, 2500.0f);
    ASSERT_TRUE(parts.heightMap->heightTexture);
    EXPECT_EQ(parts.heightMap->heightTexture->name, "Mars_Height");
    EXPECT_TRUE(Scene3Globals::isPlanetWithAtmosphere);
    EXPECT_THAT(scenes::TerrainPlanetSummary(*mars), HasSubstr("horizon #FFA278"));
}

}  // namespace
