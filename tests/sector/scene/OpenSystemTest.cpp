/*
 * Loads the whole sector scene over the main menu and checks which system it opens, what it saves
 * and what it tells the user. A test first writes the save file, mainly the handed-over name in
 * SystemNameToGO, the previous system in ObjectInfo and the favourites, because the controller
 * reads them in the first frame, which Load runs. The results are then read from CommonGlobals,
 * the save file, the log, the shown popups and the text summary of the laid-out system. The
 * offline tests use the small local database; the online fixture puts a scripted server in its
 * place.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "core/SceneGlobals.h"
#include "platform/assets/DataDirectory.h"
#include "platform/engine/Destroy.h"
#include "platform/engine/Device.h"
#include "platform/ui/Button.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Signals.h"
#include "platform/ui/Slider.h"
#include "platform/web/Cipher.h"
#include "scenes/AppReset.h"
#include "scenes/LaidOutSystemSummary.h"
#include "sector/Scene3Globals.h"
#include "sector/scene/HalcyraSceneFixture.h"
#include "server/BuildSettings.h"
#include "server/GenerateLocalFiles.h"
#include "support/TempDir.h"
#include "support/platform/ScriptedServer.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The log text of an opening that gave up. Tests look for it both ways: present when nothing could
// be opened, absent after a normal opening.
constexpr const char* kOpeningFailed = "\nServer is down, cannot create settings file.";

class OpenSystemTest : public HalcyraSceneFixture {
protected:
    // A record of the small local database, saved as the system opened last.
    static void SaveOpenedBefore(const std::string& name) {
        // The database reader is a component and needs an object to sit on. The object is
        // destroyed at once so that it does not linger beside the scene under test; the records
        // are held by value and outlive it.
        engine::GameObject* holder = engine::GameObject::Create("Parser");
        const std::vector<ObjectInfo> records =
            holder->AddComponent<GenerateLocalFiles>()->GenerateComponents("SmallDB");
        engine::DestroyImmediate(holder);
        for (const ObjectInfo& record : records) {
            if (record.NAME == name) {
                save::Save("ObjectInfo", record);
                return;
            }
        }
        // The macro returns from this helper alone: the failure is recorded, but the calling test
        // runs on. It also requires the helper to return void.
        FAIL() << name << " is not in the small database";
    }
};

TEST_F(OpenSystemTest, WithoutAHandOverKeyTheSolarSystemOpens) {
    Scene3* controller = Load();
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(OpenedName(), "The Solar System");
    EXPECT_EQ(Saved().NAME, "The Solar System") << "the local fallback saves what it opens";
    EXPECT_FALSE(controller->isTrigger);
    EXPECT_THAT(ShownPopups(), IsEmpty());
    EXPECT_FALSE(log.Contains(kOpeningFailed));
    // Asked again without a key, the flag of an earlier named request is kept.
    controller->isTrigger = true;
    // The flag is set by hand to stand for an earlier named request; this second opening, again
    // without a name, must finish with it cleared.
    controller->TriggerGetSystemInfo();
    EXPECT_EQ(OpenedName(), "The Solar System");
    EXPECT_FALSE(controller->isTrigger) << "cleared at the end of a normal opening";
}

TEST_F(OpenSystemTest, TheMainMenuLoadsTheSceneWhichOpensTheHandedOverSystem) {
    save::Save("SystemNameToGO", std::string("Sirius"));
    engine::SceneManager::LoadSceneNow("Main Menu - Halcyra", engine::LoadSceneMode::Single);
    // The menu gets two frames to start before its SceneGlobals is looked up.
    engine::Loop::Run(2);
    auto* moves = engine::FindFirstObjectByType<SceneGlobals>();
    ASSERT_NE(moves, nullptr);
    moves->LoadScene("Halcyra");
    // The load is requested through the menu's own component, which hands back no scene, so a few
    // frames run before the scene is looked up by name.
    engine::Loop::Run(3);
    ASSERT_NE(engine::SceneManager::GetSceneByName("Halcyra"), nullptr);
    // The sector scene is added to the menu and does not replace it, so both are found.
    EXPECT_NE(engine::SceneManager::GetSceneByName("Main Menu - Halcyra"), nullptr);
    EXPECT_EQ(OpenedName(), "Sirius");
    EXPECT_THAT(scenes::LaidOutSystemSummary(), HasSubstr("  Sirius A ["));
}

TEST_F(OpenSystemTest, OfflineANameTheLocalDatabaseHoldsOpensWithoutPopup) {
    save::Save("SystemNameToGO", std::string("Sirius"));
    Load();
    EXPECT_EQ(OpenedName(), "Sirius");
    EXPECT_EQ(CommonGlobals::CurrentName, "Sirius");
    EXPECT_THAT(ShownPopups(), IsEmpty());
}

TEST_F(OpenSystemTest, OfflineANameWithoutRecordOpensThePreviousSystemAndSaysSo) {
    // The unknown name is itself a favourite, so the test can see whether the failed opening
    // removes it; Sirius must survive in both passes.
    const std::vector<Favourites> favourites = {Favourite("Nowhere"), Favourite("Sirius")};
    for (engine::NetworkReachability reach :
         {engine::NetworkReachability::NotReachable,
          engine::NetworkReachability::ReachableViaLocalAreaNetwork}) {
        SCOPED_TRACE(static_cast<int>(reach));
        // The second pass must not inherit the first one's opened system or popup, so the app is
        // reset and the frame step, save directory and scene registry are set up again, as the
        // fixture did for the first.
        scenes::ResetApp();
        engine::Loop::UseFixedStep(kStep);
        save::SaveFile::SetDirectory(saveDir.Path());
        save::DeleteFile();
        scenes::RegisterAllScenes();
        engine::Device::internetReachability = reach;
        save::Save("Favorites", favourites);
        save::Save("SystemNameToGO", std::string("Nowhere"));
        // This has to follow DeleteFile, which would otherwise remove the record that the opening
        // falls back on.
        SaveOpenedBefore("Tau Ceti");
        Scene3* controller = Load();
        EXPECT_EQ(OpenedName(), "Tau Ceti");
        ASSERT_EQ(ShownPopups().size(), 1u) << "the user is told in both cases";
        EXPECT_THAT(ShownPopups()[0], HasSubstr("Nowhere"));
        const bool reachable = reach != engine::NetworkReachability::NotReachable;
        // Only a reachable device can tell a missing record from a missing connection.
        const std::vector<std::string> kept = reachable
                                                  ? std::vector<std::string>{"Sirius/"}
                                                  : std::vector<std::string>{"Nowhere/", "Sirius/"};
        // Offline, both entries stay, since the record may exist on the server; with a network,
        // Nowhere is dropped and Sirius alone remains.
        EXPECT_EQ(SavedFavouriteNames(), kept);
        EXPECT_FALSE(controller->isTrigger);
    }
}

TEST_F(OpenSystemTest, NothingToOpenIsLoggedAndKeepsTheRequestNamed) {
    // No previous system is saved here, so the unknown name has nothing to fall back on. The
    // opening ends with a log entry, without a popup, and isTrigger stays set.
    save::Save("SystemNameToGO", std::string("Nowhere"));
    Scene3* controller = Load();
    EXPECT_TRUE(log.Contains(kOpeningFailed));
    EXPECT_TRUE(controller->isTrigger);
    EXPECT_THAT(ShownPopups(), IsEmpty());
}

TEST_F(OpenSystemTest, PopupTextsGoIntoThePlainLabelsAndTheirRichTwins) {
    Scene3* controller = Load();
    controller->GeneratePopup("Title", "Text", "OK");
    ui::Popup* popup = controller->popup.get();
    ASSERT_NE(popup, nullptr);
    // Generating a popup fills in its texts but does not show it.
    EXPECT_FALSE(popup->isVisible());
    // A path gives the child index at each level from the popup down: {1, 4, 0, 2} is child 1, its
    // child 4, that one's child 0, and its child 2.
    const auto plain = [&](std::initializer_list<int> path) {
        return popup->ChildAt(path)->GetComponent<ui::Text>()->text;
    };
    const auto rich = [&](std::initializer_list<int> path) {
        return popup->ChildAt(path)->GetComponent<ui::RichText>()->text();
    };
    EXPECT_EQ(plain({1, 0}), "Title");
    EXPECT_EQ(rich({1, 1}), "Title");
    EXPECT_EQ(plain({1, 2}), "Text");
    EXPECT_EQ(rich({1, 3}), "Text");
    // In the button the order is reversed: the rich label comes before the plain one, while the
    // title and the text have the plain one first.
    EXPECT_EQ(plain({1, 4, 0, 2}), "OK");
    EXPECT_EQ(rich({1, 4, 0, 1}), "OK");
}

TEST_F(OpenSystemTest, TheSolarSystemIsLaidOutWithItsEightPlanetsAtTheirOrbits) {
    Load();
    engine::Loop::Run(5);
    const std::string summary = scenes::LaidOutSystemSummary();
    EXPECT_THAT(summary, HasSubstr("Laid out: The Solar System"));
    // The values are prefixes of the printed orbits, so further decimals do not matter. Earth's
    // ends in a space, since a bare \"orbit 1\" would also match 1.52 or 19.
    const std::vector<std::pair<std::string, std::string>> planets = {
        {"Mercury", "orbit 0.387"}, {"Venus", "orbit 0.723"}, {"Earth", "orbit 1 "},
        {"Mars", "orbit 1.52"},     {"Jupiter", "orbit 5.2"}, {"Saturn", "orbit 9.5"},
        {"Uranus", "orbit 19."},    {"Neptune", "orbit 30."}};
    for (const auto& [planet, orbit] : planets) {
        SCOPED_TRACE(planet);
        // The indent before the name and the bracket after it pick out the body's own line, not
        // another mention of the name.
        const std::size_t line = summary.find("  " + planet + " [");
        ASSERT_NE(line, std::string::npos);
        // The line is cut out so that the orbit and the period are checked for this planet and
        // cannot be matched by a neighbour's line. Without a closing newline the cut runs to the
        // end of the summary.
        const std::string text = summary.substr(line, summary.find('\n', line) - line);
        EXPECT_THAT(text, HasSubstr(orbit));
        EXPECT_THAT(text, HasSubstr(" days"));
    }
}

TEST_F(OpenSystemTest, ProximaCentauriIsLaidOutWithItsPlanetsAndTheCellListed) {
    save::Save("SystemNameToGO", std::string("Alpha Centauri"));
    Load();
    engine::Loop::Run(5);
    std::string summary = scenes::LaidOutSystemSummary();
    EXPECT_THAT(summary, HasSubstr("Laid out: Alpha Centauri"));
    for (const char* body :
         {"  Proxima Centauri [", "  Proxima Centauri b [", "  Proxima Centauri d ["}) {
        EXPECT_THAT(summary, HasSubstr(body));
    }
    // While a system is open its sector cell has no list; that changes when the system is left.
    EXPECT_THAT(summary, HasSubstr("Sector cell (0, 0, 0): no list yet"));

    // Leaving the system shows its cell, which the summary then lists.
    auto* exit = Scene3Globals::ExitSystemButton->GetComponent<ui::Button>();
    // Invoking the click event runs the button's listeners directly, without simulating a touch;
    // the frames after it let the sector view build its list.
    exit->onClick.Invoke();
    engine::Loop::Run(2);
    EXPECT_FALSE(Scene3Globals::Scene3->activeSelf());
    summary = scenes::LaidOutSystemSummary();
    // The pattern wants a first digit from 1 to 9, so a list of 0 systems would fail.
    EXPECT_THAT(summary, testing::ContainsRegex("Sector cell \\(0, 0, 0\\): [1-9][0-9]* systems"));
    EXPECT_THAT(summary, HasSubstr("\n  The Solar System ("));
    EXPECT_THAT(summary, HasSubstr("\n  Alpha Centauri ("));
    EXPECT_FALSE(Scene3Globals::SectorNameplates.empty());
}

TEST_F(OpenSystemTest, NearbyRedAndBrownDwarfsAndTheirCompanionsOpen) {
    struct Case {
        const char* system;
        const char* type;
        std::vector<const char*> bodies;
    };
    // Single stars and binaries are mixed, with and without planets. The bodies are the names that
    // must appear in the layout, so a binary lists both of its stars.
    const std::vector<Case> cases = {
        {"Wolf 359", "Single Star", {"Wolf 359"}},
        {"Luhman 16", "Binary system", {"Luhman 16 A", "Luhman 16 B"}},
        {"Teegarden's Star", "Single Star", {"Teegarden's Star", "Teegarden's Star b"}},
        {"Procyon", "Binary system", {"Procyon A", "Procyon B"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.system);
        // Every case opens its system in a freshly reset app with an empty save file, so a
        // leftover record cannot pass for the one asked for.
        scenes::ResetApp();
        engine::Loop::UseFixedStep(kStep);
        save::SaveFile::SetDirectory(saveDir.Path());
        save::DeleteFile();
        scenes::RegisterAllScenes();
        save::Save("SystemNameToGO", std::string(c.system));
        Load();
        EXPECT_EQ(OpenedName(), c.system);
        EXPECT_EQ(CommonGlobals::currentObjectInfo->SYSTEMTYPE, c.type);
        const std::string summary = scenes::LaidOutSystemSummary();
        for (const char* body : c.bodies) {
            EXPECT_THAT(summary, HasSubstr(std::string("  ") + body + " [")) << body;
        }
        EXPECT_THAT(ShownPopups(), IsEmpty());
    }
}

TEST_F(OpenSystemTest, TheTimeSliderStartsAtTheSystemsSpeedAndDrivesTheAnimations) {
    save::Save("SystemNameToGO", std::string("Sirius"));
    Load();
    ASSERT_EQ(OpenedName(), "Sirius");
    ui::Slider* slider = Scene3Globals::TimeSlider.get();
    ASSERT_NE(slider, nullptr);
    // The scripts are checked before the lambda below takes the first of them, since front() on an
    // empty list is undefined.
    ASSERT_TRUE(Scene3Globals::RVScripts && !Scene3Globals::RVScripts->empty());
    const auto factor = [] { return Scene3Globals::RVScripts->front()->objectDefaultVelocity; };
    // A binary opens at 10 on the slider; Sirius's 50-year orbit scales that by 1/100.
    EXPECT_FLOAT_EQ(slider->value(), 10.0f);
    // 10 on the slider times 1/100 gives 0.1, and the label shows the same factor.
    EXPECT_FLOAT_EQ(factor(), 0.1f);
    EXPECT_EQ(Scene3Globals::CurrentOptionText->text, "0.1 x");
    // A finger drags it to a quarter of its track.
    slider->SetNormalizedValue(0.25f);
    // A quarter of the track is the value 25, and 25 times 1/100 gives the factor 0.25.
    EXPECT_FLOAT_EQ(slider->value(), 25.0f);
    EXPECT_FLOAT_EQ(factor(), 0.25f);
    EXPECT_EQ(Scene3Globals::CurrentOptionText->text, "0.25 x");
}

TEST_F(OpenSystemTest, AnUnreadableSmallDatabaseEndsTheOpeningAndKeepsTheFavourites) {
    // This comes before the data directory is switched, because it reads the small database itself
    // and needs the intact one.
    SaveOpenedBefore("Tau Ceti");
    testsupport::TempDir data;
    std::filesystem::create_directories(data.Path() / "resources");
    // The JSON breaks off after a key. The stream is a temporary, so the file is written and
    // closed at the end of this statement, before the scene reads it.
    std::ofstream(data.Path() / "resources" / "SmallDB.json") << "[{\"SystemName\": ";
    assets::DataDirectory::Set(data.Path());
    // With a network, a name without record would cost the favourite its place, so this setting
    // shows that a read error is treated differently.
    engine::Device::internetReachability =
        engine::NetworkReachability::ReachableViaLocalAreaNetwork;
    save::Save("Favorites", std::vector<Favourites>{Favourite("Sirius")});
    save::Save("SystemNameToGO", std::string("Sirius"));
    Scene3* controller = Load();
    ASSERT_NE(controller, nullptr);
    EXPECT_TRUE(log.Contains(kOpeningFailed));
    EXPECT_TRUE(log.Contains("The JSON document")) << "logged as what it is";
    // Not taken for a name without record: nothing opened, no favourite dropped, no popup.
    EXPECT_EQ(OpenedName(), "");
    EXPECT_EQ(SavedFavouriteNames(), std::vector<std::string>{"Sirius/"});
    EXPECT_THAT(ShownPopups(), IsEmpty());
    EXPECT_TRUE(controller->isTrigger);
}

// Online: the scene asks a local data server for the system.
class OpenSystemOnlineTest : public OpenSystemTest {
protected:
    // The settings and the cipher must be in place before a test calls Load, as the scene asks for
    // its system in the first frame.
    void SetUp() override {
        OpenSystemTest::SetUp();
        BuildSettings::Set("offline", "false");
        BuildSettings::Set("server_address", server.BaseUrl());
        CommonGlobals::SetCipher(web::Bytes(web::Cipher::KeySize, 3),
                                 web::Bytes(web::Cipher::IvSize, 5));
    }

    // Uses the key and IV that SetUp gave to CommonGlobals, so the scene can decipher the scripted
    // replies with the same pair.
    std::string Encipher(const std::string& plaintext) const {
        return web::Cipher(CommonGlobals::key, CommonGlobals::iv).Encrypt(plaintext).value;
    }

    // Frames, with a short real pause each for the server thread, until the system is open.
    static bool StepUntilOpened() {
        // The check comes before the step, so a system that is already open costs no frame. After
        // 2000 frames, at least two seconds of pauses, it gives up and returns false instead of
        // hanging.
        for (int frame = 0; frame < 2000; ++frame) {
            if (CommonGlobals::currentObjectInfo) {
                return true;
            }
            engine::Loop::Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }

    // As a member it is constructed before SetUp asks for its address, and it lives until after
    // the test's tear-down.
    fixtures::ScriptedServer server;
};

TEST_F(OpenSystemOnlineTest, AnEmptyListOpensThePreviousSystemAndDropsTheLastMatchingFavourite) {
    // The reply is a success with an empty list: the server answered, but has no such system.
    server.Script("/ObjectInfoV4/Lost World",
                  {fixtures::ScriptedServer::Reply(200, Encipher("[]"))});
    SaveOpenedBefore("Sirius");
    save::Save("SystemNameToGO", std::string("Lost World"));
    save::Save("ObjectNameToGO", std::string("Lost World b"));
    // Two entries match the request: the first by its system name, the third by its object name
    // \"Lost World b\". The third is the last match, so it goes and the first stays.
    save::Save("Favorites",
               std::vector<Favourites>{Favourite("Lost World"), Favourite("Sirius"),
                                       Favourite("Other", "Lost World b"), Favourite("Tau Ceti")});
    Load();
    ASSERT_TRUE(StepUntilOpened());
    // The menu under the scene asks for its own start-up data too.
    EXPECT_EQ(server.RequestsTo("/ObjectInfoV4/Lost World").size(), 1u);
    EXPECT_EQ(OpenedName(), "Sirius");
    EXPECT_EQ(SavedFavouriteNames(),
              (std::vector<std::string>{"Lost World/", "Sirius/", "Tau Ceti/"}));
    ASSERT_EQ(ShownPopups().size(), 1u);
    EXPECT_THAT(ShownPopups()[0], HasSubstr("Lost World"));
}

}  // namespace
