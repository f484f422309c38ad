/*
 * Loads the main menu scenes by name and checks that each holds the components and string tables
 * of its edition. The parameterised test takes one MenuCase per menu, and the plain tests cover
 * loading the shipped systems and asking for missing tables. Scenes are registered first and then
 * loaded by name.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/CommonGlobals.h"
#include "core/Languages.h"
#include "core/SceneGlobals.h"
#include "model/HalcyraGlobals.h"
#include "model/OrvennaGlobals.h"
#include "platform/engine/Find.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "scenes/MainMenuScene.h"
#include "scenes/SceneRegistry.h"
#include "server/GenerateLocalFiles.h"
#include "support/AppTest.h"

namespace {

// The flags say which globals the scene must hold; a component that is present but should be
// absent fails the test as well.
struct MenuCase {
    const char* scene;
    bool galaxy;
    bool sector;
};

class MainMenuScenesTest : public AppTest, public ::testing::WithParamInterface<MenuCase> {};
class MainMenuTest : public AppTest {};

TEST_P(MainMenuScenesTest, HoldsTheEditionComponentsWithTheirSceneData) {
    const MenuCase& menu = GetParam();
    scenes::RegisterAllScenes();
    engine::Scene* scene = engine::SceneManager::LoadSceneNow(menu.scene);
    ASSERT_NE(scene, nullptr);

    CommonGlobals* common = engine::FindFirstObjectByType<CommonGlobals>();
    ASSERT_NE(common, nullptr);
    ASSERT_TRUE(common->loadLocalDB);
    // The loader must belong to the scene just loaded, not merely exist somewhere.
    EXPECT_EQ(common->loadLocalDB->gameObject()->scene(), scene);
    EXPECT_FALSE(common->CommonStrings.empty());
    EXPECT_NE(engine::FindFirstObjectByType<Languages>(), nullptr);
    EXPECT_NE(engine::FindFirstObjectByType<SceneGlobals>(), nullptr);

    OrvennaGlobals* galaxy = engine::FindFirstObjectByType<OrvennaGlobals>();
    HalcyraGlobals* sector = engine::FindFirstObjectByType<HalcyraGlobals>();
    EXPECT_EQ(galaxy != nullptr, menu.galaxy);
    EXPECT_EQ(sector != nullptr, menu.sector);
    if (galaxy != nullptr) {
        EXPECT_FALSE(galaxy->GalaxyStrings.empty());
        EXPECT_FALSE(galaxy->GalaxyTipStrings.empty());
        EXPECT_FALSE(galaxy->GalaxyTutorialStrings.empty());
    }
    if (sector != nullptr) {
        EXPECT_FALSE(sector->HalcyraStrings.empty());
        EXPECT_FALSE(sector->HalcyraTipStrings.empty());
        EXPECT_FALSE(sector->HalcyraTutorialStrings.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Editions, MainMenuScenesTest,
                         ::testing::Values(MenuCase{"Main Menu - Orvenna", true, false},
                                           MenuCase{"Main Menu - Halcyra", false, true},
                                           MenuCase{"Main Menu - Orvenna Vantor", true, true}));

TEST_F(MainMenuTest, MainMenuLoadsTheShippedSystemsThroughItsParser) {
    scenes::RegisterAllScenes();
    ASSERT_NE(engine::SceneManager::LoadSceneNow("Main Menu - Halcyra"), nullptr);
    HalcyraGlobals::Instance()->LoadLocalDB();
    // Loading may need several turns of the loop, so it is run until firstRunOfLocalDB turns
    // false, with 100 as the bound.
    ASSERT_TRUE(engine::Loop::RunUntil([] { return !HalcyraGlobals::firstRunOfLocalDB; }, 100));
    EXPECT_FALSE(HalcyraGlobals::LocalObjects.empty());
}

TEST_F(MainMenuTest, MissingStringTableGivesAnEmptyTableAndALogLine) {
    // A failed load gives an empty table that callers can still use, and one log line per call,
    // hence the count of 2. The second name is a relative path that climbs two folders.
    EXPECT_TRUE(scenes::LoadStringTable("NoSuchTable").empty());
    EXPECT_TRUE(scenes::LoadStringTable("../../build-settings").empty());
    EXPECT_EQ(log.Count("Cannot load the string table"), 2u);
}

}  // namespace
