// The star-system main menu as the app loads it, driven through its signals and the data
// server: the new-planet log it fetches, the favourites it seeds, the offline popup a lost
// connection shows, the rating request of the sector scene and the backdrop's return.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CommonGlobals.h"
#include "menus/MenuNames.h"
#include "menus/MenuTest.h"
#include "model/AppSignals.h"
#include "model/HalcyraGlobals.h"
#include "model/SaveTypes.h"
#include "platform/engine/SceneManager.h"
#include "platform/save/SaveFile.h"
#include "platform/ui/Button.h"
#include "platform/ui/Popup.h"
#include "platform/ui/Popups.h"
#include "platform/ui/Signals.h"
#include "scenes/MenuSummary.h"
#include "sector/SectorKeys.h"
#include "server/BuildSettings.h"

namespace {

using Reply = fixtures::ScriptedServer::Reply;
using ::testing::HasSubstr;

// The reply lists Kepler-22 b before TOI-700 d, which makes a change of order visible: the test
// below expects the last entry of the reply at the front of planetLog.
constexpr const char* kLog =
    R"([{"EVENT":"ADD","SYSTEMNAME":"Kepler-22","OBJECTNAME":"Kepler-22 b","ZONECLASS":"Warm",)"
    R"("PLANETTYPE":"Terrestrial","TERRESTRIALTYPE":"Water world"},)"
    R"({"EVENT":"ADD","SYSTEMNAME":"TOI-700","OBJECTNAME":"TOI-700 d","ZONECLASS":"Warm",)"
    R"("PLANETTYPE":"Terrestrial","TERRESTRIALTYPE":"Earthlike"}])";

using SectorMainMenuSceneTest = MenuTest;

TEST_F(SectorMainMenuSceneTest, StartingTheMenuFetchesTheLogAndSeedsTheFavourites) {
    // Scripted before the menu opens, because opening it is what starts the fetch. The body goes
    // out enciphered rather than as plain JSON.
    server.Script("/PlanetsV4", {Reply(200, Encipher(kLog))});
    MainMenuChecks* menu = OpenMenu();
    // The log arrives some frames after the menu opens, so the test steps until both events are
    // in. The assertion also guards front() below, which must not be called on an empty list.
    ASSERT_TRUE(StepUntil([] { return HalcyraGlobals::planetLog.size() == 2; }));
    EXPECT_EQ(HalcyraGlobals::planetLog.front().OBJECTNAME, "TOI-700 d");
    EXPECT_FALSE(menu->popup->isVisible());
    // Read back by its save key instead of from the menu object, so this checks that the seeded
    // favourites were saved.
    EXPECT_EQ(save::Load<std::vector<Favourites>>(menus::keys::Favorites).size(), 16u);

    const std::string summary = scenes::MenuSummary(*menu);
    EXPECT_THAT(summary, HasSubstr("Caption: Loading..."));
    // Heading and first entry are matched as one piece, which pins the count and the entry that
    // comes first. The Cygnus X-1 line below is matched alone, so its place in the list is left
    // open.
    EXPECT_THAT(summary, HasSubstr("Favourites (16):\n    55 Cancri: 55 Cancri A e (Planet, "
                                   "Terrestrial, Lava world, Hot)\n"));
    EXPECT_THAT(summary, HasSubstr("    Cygnus X-1 (Binary system, Semi-detached disk)\n"));
    EXPECT_THAT(summary, HasSubstr("New-planet log (2):\n    ADD TOI-700 d in TOI-700 "
                                   "(Terrestrial, Earthlike, Warm)\n"));
}

TEST_F(SectorMainMenuSceneTest, ALostConnectionShowsTheOfflinePopupOnTheMenu) {
    // Where nothing listens: a server's address once it has stopped.
    const std::string gone = [] {
        // The server lives only inside the lambda: the address is copied into the return value
        // before the destructor runs, so the text outlives the server.
        fixtures::ScriptedServer stopped;
        return stopped.BaseUrl();
    }();
    BuildSettings::Set("server_address", gone);
    std::vector<std::string> shown;
    // Set before the menu opens, so that a popup shown while it starts is recorded too. Each popup
    // is kept as a line of text, which can still be compared after the popup changes.
    ui::Popups::SetShownObserver(
        [&shown](const ui::Popup& popup) { shown.push_back(scenes::PopupLine(popup)); });
    MainMenuChecks* menu = OpenMenu();
    // The popup pointer is tested first because the condition runs on frames where the menu may
    // not have one yet.
    ASSERT_TRUE(StepUntil([&] { return menu->popup && menu->popup->isVisible(); }));
    ASSERT_EQ(shown.size(), 1u);
    // The expected wording comes from the common string table by entry number, so a change of text
    // there does not break the test.
    const auto common = [](int entry) {
        return CommonGlobals::CommonStringAt(static_cast<std::size_t>(entry));
    };
    EXPECT_EQ(shown.front(), "Popup: " + common(menus::strings::PopupTitle) + " - " +
                                 common(menus::strings::PopupMessage) + " [" +
                                 common(menus::strings::PopupFirstButton) + "] [" +
                                 common(menus::strings::PopupSecondButton) + "]");
    EXPECT_TRUE(HalcyraGlobals::planetLog.empty());
}

TEST_F(SectorMainMenuSceneTest, TheSectorScenesRatingRequestMakesTheRatingDueOnce) {
    OpenMenu();
    ui::Signals::Send(appsignals::RequestRating);
    // The signal only starts a wait: the flag is still false straight after it and is expected to
    // be true once 60 seconds' worth of frames have run.
    EXPECT_FALSE(CommonGlobals::itsRatingTime);
    engine::Loop::Run(static_cast<int>(60 / kStep));
    EXPECT_TRUE(CommonGlobals::itsRatingTime);

    // The flag is true at this point, so the final check relies on the restart having put it back
    // to false. Rating2 is saved after the restart and before the menu opens, so the new run finds
    // it and the same wait must end without a rating being due.
    Restart();
    save::Save(sectorkeys::Rating2, true);
    OpenMenu();
    ui::Signals::Send(appsignals::RequestRating);
    engine::Loop::Run(static_cast<int>(60 / kStep));
    EXPECT_FALSE(CommonGlobals::itsRatingTime);
}

TEST_F(SectorMainMenuSceneTest, BackOnTheMenuTheBackdropShowsUnlessTheSectorSceneIsLoaded) {
    MainMenuChecks* menu = OpenMenu();
    // Switched off by hand, so that activeSelf() afterwards tells whether the signal switched it
    // on again.
    menu->MainParent->SetActive(false);
    // An additive load leaves the menu scene in place, so the menu pointer stays usable while both
    // scenes are loaded.
    engine::SceneManager::LoadSceneNow(menus::SectorScene, engine::LoadSceneMode::Additive);
    ui::Signals::Send(appsignals::MainMenu);
    EXPECT_FALSE(menu->MainParent->activeSelf());

    menu->ReloadScene();
    // The explore menu is not loaded: the unload fails, and the sector scene stays.
    EXPECT_TRUE(log.Contains("Scene to unload is invalid: 'Menu - Explore' is not loaded"));
    engine::Loop::Step();
    EXPECT_TRUE(engine::SceneManager::IsLoaded(menus::SectorScene));

    engine::SceneManager::UnloadSceneAsync(menus::SectorScene);
    // The unload is asynchronous and needs a frame to finish. Without this step the signal could
    // still find the sector scene loaded and leave the backdrop off.
    engine::Loop::Step();
    ui::Signals::Send(appsignals::MainMenu);
    EXPECT_TRUE(menu->MainParent->activeSelf());
    EXPECT_TRUE(menu->MainMenuCamera->activeSelf());
}

}  // namespace
