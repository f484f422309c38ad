/*
 * Checks that a single engine::ResetAllStatics call returns static state to its start values, and
 * that messages of the save layer reach the app's log. The reset tests first disturb the state,
 * through model fields or through a leftover object and signal, then reset and look for what
 * remains. The save test plants an unreadable file and lets an ordinary save run into it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "model/CoreLinks.h"
#include "model/HalcyraGlobals.h"
#include "model/OrvennaGlobals.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/StaticsResets.h"
#include "platform/save/SaveFile.h"
#include "platform/ui/Signals.h"
#include "support/AppTest.h"
#include "support/StaticsCheck.h"

namespace {

// The app-wide reset in an executable that links no scene: what the model library and the
// platform under it registered still comes back to its start state.
class AppResetOfModelTest : public AppTest {};

TEST_F(AppResetOfModelTest, PutsTheModelStaticsBackToAFreshStruct) {
    using L = CoreLinks::Statics;
    using H = HalcyraGlobals::Statics;
    using O = OrvennaGlobals::Statics;
    const std::vector<staticscheck::Case> cases = {
        staticscheck::Of<CoreLinks>("CoreLinks", &L::serverDown, &L::language),
        staticscheck::Of<HalcyraGlobals>("HalcyraGlobals", &H::invincible, &H::planetLog),
        staticscheck::Of<OrvennaGlobals>("OrvennaGlobals", &O::bloomEffect),
    };
    // Every case is disturbed before the one reset, so that reset has to restore the three classes
    // together.
    for (const staticscheck::Case& each : cases) {
        each.perturb();
    }
    engine::ResetAllStatics();
    for (const staticscheck::Case& each : cases) {
        each.expectFresh();
    }
}

TEST_F(AppResetOfModelTest, ResetsThePlatformFirstAndLeavesNoSceneOrSignal) {
    const std::vector<std::string> owners = engine::StaticsResetOwners();
    ASSERT_FALSE(owners.empty());
    // Only the platform's place is fixed, at the front; "model" may stand anywhere in the list.
    EXPECT_EQ(owners.front(), "platform");
    EXPECT_NE(std::find(owners.begin(), owners.end(), "model"), owners.end());

    // Without an object and a signal left behind, the empty results below would prove nothing.
    engine::GameObject::Create("Leftover");
    ui::Signals::Send("General", "Anything");
    engine::ResetAllStatics();
    EXPECT_EQ(engine::SceneManager::sceneCount(), 0);
    EXPECT_TRUE(ui::Signals::History().empty());
}

TEST_F(AppResetOfModelTest, SaveFileLinesReachTheLog) {
    save::SaveFile::SetDirectory(saveDir.Path());
    // An ofstream does not create missing directories, so the directory has to exist before the
    // junk file is written.
    std::filesystem::create_directories(saveDir.Path());
    {
        std::ofstream junk(saveDir.Path() / "Orvennas6.orv");
        junk << "not a database";
    }
    save::Save("language", std::string("fr"));
    EXPECT_TRUE(log.Contains("Save file Orvennas6.orv cannot be read"));
}

}  // namespace
