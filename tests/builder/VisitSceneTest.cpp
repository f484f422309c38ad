/*
 * Exercises the builder inside the loaded scene: that it starts, that it builds a star under the
 * rocket ship, and that the refresh button replaces what was built. Visit turns a name into a
 * VisitCall and stores the result in Scene3Globals::go, where the rebuilt object is later found
 * too. The last test checks the lookup alone, without building anything.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "builder/Create3DSystemComponent.h"
#include "model/AppSignals.h"
#include "platform/ui/Button.h"
#include "platform/ui/Signals.h"
#include "scenes/VisitCall.h"
#include "scenes/VisitedObjectSummary.h"
#include "sector/Scene3Globals.h"
#include "sector/scene/HalcyraSceneFixture.h"

namespace {

using testing::HasSubstr;

// The sector scene as the app loads it: its builder visits a body of the opened system, and
// the refresh button on the scene's canvas rebuilds it.
class VisitSceneTest : public HalcyraSceneFixture {
protected:
    // Keeps the call in lastCall for the summary check, and returns null after a recorded failure
    // when the name is not in the system.
    engine::GameObject* Visit(const std::string& name) {
        const std::optional<scenes::VisitCall> call =
            scenes::VisitCallFor(*Scene3Globals::objInfo, name);
        EXPECT_TRUE(call.has_value()) << name;
        if (!call) {
            return nullptr;
        }
        lastCall = *call;
        Scene3Globals::go = builder()->CreateObject(call->sc, call->pairtype, call->parentType);
        return Scene3Globals::go.get();
    }
    static Orvenna::SectorScene::Create3DSystemComponent* builder() {
        return Scene3Globals::Create3DComponentScript.get();
    }

    scenes::VisitCall lastCall;
};

TEST_F(VisitSceneTest, TheSceneStartsItsBuilder) {
    Load();
    ASSERT_NE(builder(), nullptr);
    EXPECT_TRUE(ui::Signals::WasSent(appsignals::UpgradeShipSpeed));
    EXPECT_NE(builder()->RefreshButton, nullptr);
    EXPECT_FALSE(builder()->RefreshButton->activeSelf());
}

TEST_F(VisitSceneTest, AStarOfTheOpenedSystemIsBuiltAndRebuiltByTheRefreshButton) {
    // The system to open is read from the save while the scene loads, so it has to be saved before
    // Load.
    save::Save("SystemNameToGO", std::string("Sirius"));
    Load();
    ASSERT_EQ(OpenedName(), "Sirius");
    engine::GameObject* star = Visit("Sirius A");
    ASSERT_NE(star, nullptr);
    EXPECT_EQ(star->transform()->parent(), Scene3Globals::Instance()->RocketShip->transform());
    EXPECT_THAT(scenes::VisitedObjectSummary(lastCall, star),
                HasSubstr("Visited \"Sirius A\" (Star): built as a star"));

    // A Ref turns false once its object is destroyed, which a raw pointer could not show.
    const engine::Ref<engine::GameObject> first(star);
    builder()->RefreshButton->SetActive(true);
    builder()->RefreshButton->GetComponent<ui::Button>()->Press();
    EXPECT_FALSE(first) << "the rebuild replaced the first star";
    engine::GameObject* rebuilt = Scene3Globals::go.get();
    ASSERT_NE(rebuilt, nullptr);
    EXPECT_EQ(rebuilt->name, "Sirius A");
    // The rebuilt star starts out hidden and is shown some frames later, so the loop has to run
    // before the next check.
    EXPECT_FALSE(rebuilt->activeSelf());
    engine::Loop::Run(10);
    EXPECT_TRUE(rebuilt->activeSelf());
    EXPECT_TRUE(builder()->RefreshButton->activeSelf());
}

TEST_F(VisitSceneTest, AMoonIsAskedOfItsPlanetAndUnknownNamesOfNothing) {
    Load();
    ASSERT_EQ(OpenedName(), "The Solar System");
    const std::optional<scenes::VisitCall> moon =
        scenes::VisitCallFor(*Scene3Globals::objInfo, "Moon");
    ASSERT_TRUE(moon.has_value());
    EXPECT_EQ(moon->sc.first, "Moon");
    // A moon's call pairs the moon's name with the record of its planet; a body visited for
    // itself, like the Sun below, has no first name and its own record.
    EXPECT_EQ(moon->sc.second->NAME, "Earth");
    const std::optional<scenes::VisitCall> sun =
        scenes::VisitCallFor(*Scene3Globals::objInfo, "Sun");
    ASSERT_TRUE(sun.has_value());
    EXPECT_EQ(sun->sc.second->NAME, "Sun");
    EXPECT_FALSE(sun->sc.first.has_value());
    EXPECT_FALSE(scenes::VisitCallFor(*Scene3Globals::objInfo, "Vulcan").has_value());
}

}  // namespace
