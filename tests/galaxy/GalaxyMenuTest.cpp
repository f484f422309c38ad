// The galaxy edition's main menu as the app loads it: the galaxy favourites, the saved settings
// and graphics tables it copies, the backdrop, the loading screen and the buttons, driven through
// its scene's buttons and signals.

#include "galaxy/MainMenuChecksS1.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "builder/CopyMaterial.h"
#include "core/CommonGlobals.h"
#include "galaxy/GalaxyKeys.h"
#include "menus/MenuNames.h"
#include "menus/MenuTest.h"
#include "model/AppSignals.h"
#include "model/GalaxyFavourites.h"
#include "model/HalcyraGlobals.h"
#include "model/OrvennaGlobals.h"
#include "model/SaveTypes.h"
#include "model/SharedKeys.h"
#include "platform/engine/Device.h"
#include "platform/maths/ColorUtility.h"
#include "platform/maths/Random.h"
#include "platform/save/SaveFile.h"
#include "platform/space/Renderer.h"
#include "platform/space/Starfield.h"
#include "platform/ui/Button.h"
#include "platform/ui/Popup.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Signals.h"
#include "platform/ui/Text.h"

namespace {

namespace keys = menus::keys;
using Orvenna::GalaxyScene::MainMenuChecksS1;
using ::testing::Contains;
using ::testing::Each;
using ::testing::ElementsAreArray;
using ::testing::Not;

// Each test calls Fresh, puts its own values into the save or the globals, and then calls Open, so
// that the menu's start is what turns the one into the other. The helpers read results back from
// the save and the shared globals, not from the menu object.
class GalaxyMenuTest : public MenuTest {
protected:
    // A fresh start of the app with nothing saved.
    void Fresh() {
        // The file is deleted after the restart, so what a test saves next is all that the menu
        // finds when it opens. A test that needs its saved data to survive calls Restart alone.
        Restart();
        save::DeleteFile();
    }

    // Returns null, with a failure recorded, when no menu opens or it is of another type. A fatal
    // assertion cannot be used in a function that returns a value, so callers that dereference the
    // result assert on it themselves.
    MainMenuChecksS1* Open() {
        auto* menu = dynamic_cast<MainMenuChecksS1*>(OpenMenu(menus::GalaxyMainMenuScene));
        EXPECT_NE(menu, nullptr);
        return menu;
    }

    static std::vector<GalaxyFavourites> SavedFavourites() {
        return save::Load<std::vector<GalaxyFavourites>>(sharedkeys::GalaxyFavourites);
    }

    // A missing name becomes an empty string instead of being skipped, so comparing two results
    // also compares the lengths and the order of the lists.
    static std::vector<std::string> NamesOf(const std::vector<GalaxyFavourites>& favourites) {
        std::vector<std::string> names;
        for (const GalaxyFavourites& favourite : favourites) {
            names.push_back(favourite.OBJECTNAME.value_or(""));
        }
        return names;
    }

    static const std::vector<std::string>& Tips() {
        return OrvennaGlobals::Instance()->GalaxyTipStrings;
    }
};

TEST_F(GalaxyMenuTest, TheSixFavouritesAreSeededOnceAndTheUsersListIsKeptAfter) {
    Fresh();
    Open();
    const std::vector<GalaxyFavourites> seeded = SavedFavourites();
    // Fatal, because elements 0 and 4 are indexed below.
    ASSERT_EQ(seeded.size(), 6u);
    EXPECT_EQ(NamesOf(seeded), NamesOf(MainMenuChecksS1::DefaultGalaxyFavourites()));
    for (const GalaxyFavourites& favourite : seeded) {
        EXPECT_FALSE(favourite.VISITED) << *favourite.OBJECTNAME;
        EXPECT_FALSE(favourite.IMAGENAME.value_or("").empty()) << *favourite.OBJECTNAME;
    }

    // The user keeps two, one of them under the catalogue's old picture name.
    std::vector<GalaxyFavourites> mine = {seeded[4], seeded[0]};
    // The list now holds seeded[4] and then seeded[0], the reverse of the seeded order, so a start
    // that seeded again or sorted the list would show. This picture name must come back as
    // "crab_nebula", while the other entry keeps both its picture and its visited mark.
    mine[0].IMAGENAME = "crab_nebula2";
    mine[1].VISITED = true;
    save::Save(sharedkeys::GalaxyFavourites, mine);
    // Restart without deleting the file: Fresh would wipe the user's list and the six defaults
    // would be seeded again.
    Restart();
    Open();
    const std::vector<GalaxyFavourites> kept = SavedFavourites();
    EXPECT_EQ(NamesOf(kept), NamesOf(mine));
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[0].IMAGENAME, "crab_nebula");
    EXPECT_TRUE(kept[1].VISITED);
    EXPECT_EQ(kept[1].IMAGENAME, seeded[0].IMAGENAME);
}

TEST_F(GalaxyMenuTest, AFavouritesListThatCannotBeReadIsLeftAsItIs) {
    Fresh();
    // The key exists but holds a string where the menu expects a list. Reading it back as a string
    // shows that the start neither replaced it with the defaults nor cleared it.
    save::Save(sharedkeys::GalaxyFavourites, std::string("not a list"));
    Open();
    EXPECT_EQ(save::Load<std::string>(sharedkeys::GalaxyFavourites), "not a list");
}

// A saved setting, or a state before the start, and what the start makes of it.
struct StartCase {
    const char* what;
    // Runs after Fresh and before the menu opens, so it can set both saved keys and globals.
    std::function<void()> before;
    // Runs on the opened menu and returns whether the start had the expected effect. It may also
    // act on the menu, as the tutorial case does by pressing the button.
    std::function<bool(MainMenuChecksS1&)> after;
};

TEST_F(GalaxyMenuTest, TheStartCopiesTheSavedSettingsAndPreparesTheMenu) {
    const std::vector<StartCase> cases = {
        {"a sensitivity of 0 becomes 0.1", [] { save::Save(keys::Sensitivity, 0.0f); },
         [](auto&) { return CommonGlobals::sensitivity == 0.1f; }},
        {"no sensitivity and a current one of 0 also", [] { CommonGlobals::sensitivity = 0.0f; },
         [](auto&) { return CommonGlobals::sensitivity == 0.1f; }},
        {"an inverted look axis gives -1", [] { save::Save(keys::InvertLookAxis, true); },
         [](auto&) { return CommonGlobals::invertedAxis == -1; }},
        {"a plain one gives 1",
         [] {
             // Starts from the opposite value, so the expected 1 cannot be a leftover and must
             // come from the saved false.
             CommonGlobals::invertedAxis = -1;
             save::Save(keys::InvertLookAxis, false);
         },
         [](auto&) { return CommonGlobals::invertedAxis == 1; }},
        {"none leaves the axis", [] { CommonGlobals::invertedAxis = -1; },
         [](auto&) { return CommonGlobals::invertedAxis == -1; }},
        {"a saved weather on does not turn it on",
         [] {
             // Weather is off beforehand and the saved value is true. The start must leave it off,
             // so a saved setting can switch weather off but not on.
             CommonGlobals::weather = false;
             save::Save(keys::Weather, true);
         },
         [](auto&) { return !CommonGlobals::weather; }},
        {"a saved weather off turns it off", [] { save::Save(keys::Weather, false); },
         [](auto&) { return !CommonGlobals::weather; }},
        {"the bloom setting is taken", [] { save::Save(keys::Bloom, true); },
         [](auto&) { return OrvennaGlobals::bloomEffect; }},
        {"the flag setting is taken", [] { save::Save(keys::MultipleFlags, true); },
         [](auto&) { return CommonGlobals::multipleFlags; }},
        {"the invincible mode is taken", [] { save::Save(keys::InvincibleMode, true); },
         [](auto&) { return HalcyraGlobals::invincible; }},
        {"an earlier selection is not handed on",
         [] { save::Save(keys::ObjectInfo, std::string("record")); },
         [](auto&) { return !save::KeyExists(keys::ObjectInfo); }},
        {"a finished tutorial hides its button", [] { save::Save(keys::Tutorial, true); },
         [](MainMenuChecksS1& menu) { return !menu.TutorialButton->activeSelf(); }},
        {"otherwise the button is selected", [] {},
         [](MainMenuChecksS1& menu) {
             return menu.TutorialButton->activeSelf() &&
                    menu.TutorialButton->GetComponent<ui::Button>()->IsSelected();
         }},
        {"the loading caption is the galaxy's", [] {},
         [](MainMenuChecksS1& menu) {
             const auto& strings = OrvennaGlobals::Instance()->GalaxyStrings;
             // The size is tested first, since indexing past the end of the vector is undefined.
             // The test for empty text keeps two blank strings from counting as a match.
             return strings.size() > galaxykeys::strings::LoadingCaption &&
                    !menu.loadingText->text.empty() &&
                    menu.loadingText->text == strings[galaxykeys::strings::LoadingCaption];
         }},
        {"the galactic structures are read", [] {},
         [](auto&) {
             // The pointer is tested before it is dereferenced, so structures that were not loaded
             // fail the case instead of crashing the test.
             return OrvennaGlobals::GalacticObjects && !OrvennaGlobals::GalacticObjects->empty();
         }},
        {"the tutorial does not set off for the home system", [] {},
         [](MainMenuChecksS1& menu) {
             // The press itself sets the tutorial flag. The key for the system to go to must still
             // be absent afterwards.
             menu.TutorialButton->GetComponent<ui::Button>()->Press();
             return CommonGlobals::duringTutorial && !save::KeyExists(keys::SystemNameToGO);
         }},
    };
    for (const StartCase& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        c.before();
        MainMenuChecksS1* menu = Open();
        // A fatal failure returns from the test body, so the remaining cases are not run either.
        ASSERT_NE(menu, nullptr);
        EXPECT_TRUE(c.after(*menu));
    }
}

TEST_F(GalaxyMenuTest, TheGraphicsProfileReadsTheGalaxyTerrainTables) {
    struct Case {
        const char* what;
        int memory;        // MB; the profile is derived from it when none is saved
        int savedProfile;  // 0: none saved
        const char* key;   // a saved terrain setting, or null
        // The choice saved under key, an index and not the value itself: resolution 0 stands for
        // 16 and detail 0 for 0.2. It is ignored when key is null.
        int index;
        int profile;
        int resolution;
        float detail;
        float triangle;
    };
    // The memory rows sit on the edges of the steps: 4200 MB gives profile 1 and resolution 16,
    // one more megabyte gives profile 2 and resolution 32. The ultra rows use 2000 MB, far below
    // the low limit, so their profile 4 must come from the save.
    const Case cases[] = {
        {"exactly 4200 MB is low", 4200, 0, nullptr, 0, 1, 16, 0.2f, 1.0f},
        {"4201 MB is medium", 4201, 0, nullptr, 0, 2, 32, 0.5f, 1.0f},
        {"6001 MB is high", 6001, 0, nullptr, 0, 3, 64, 1.0f, 0.5f},
        {"8001 MB is ultra", 8001, 0, nullptr, 0, 4, 64, 1.5f, 0.1f},
        {"a saved profile wins over memory", 8001, 2, nullptr, 0, 2, 32, 0.5f, 1.0f},
        {"a saved resolution 0 is 16", 8001, 3, keys::TerrainResolution, 0, 3, 16, 1.0f, 0.5f},
        {"a saved detail 0 is 0.2", 8001, 2, keys::TerrainDetail, 0, 2, 32, 0.2f, 1.0f},
        {"ultra forces its detail over a saved one", 2000, 4, keys::TerrainDetail, 0, 4, 64, 1.5f,
         0.1f},
        {"ultra forces its triangle size over a saved one", 2000, 4, keys::TriangleSize, 2, 4, 64,
         1.5f, 0.1f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        // Set in each case, even where a saved profile wins, so that no case runs with the memory
        // size of the one before.
        engine::Device::systemMemorySize = c.memory;
        // A 0 is not written, because the key has to be absent for the profile to be derived from
        // memory.
        if (c.savedProfile != 0) {
            save::Save(keys::GraphicsProfile, c.savedProfile);
        }
        if (c.key != nullptr) {
            save::Save(c.key, c.index);
        }
        Open();
        EXPECT_EQ(HalcyraGlobals::GraphicsProfile, c.profile);
        // The profile must also end up in the save. In the first four cases nothing was stored
        // there, so the value read here was written by the start.
        EXPECT_EQ(save::Load<int>(keys::GraphicsProfile), c.profile);
        EXPECT_EQ(HalcyraGlobals::terrainResolution, c.resolution);
        EXPECT_FLOAT_EQ(HalcyraGlobals::terrainDetail, c.detail);
        EXPECT_FLOAT_EQ(HalcyraGlobals::triangleSize, c.triangle);
        EXPECT_EQ(CommonGlobals::lowRes, c.profile == 1);
    }

    // A resolution index the panels never write leaves the resolution as it was.
    Fresh();
    save::Save(keys::GraphicsProfile, 2);
    save::Save(keys::TerrainResolution, 5);
    // 48 is none of the resolutions in the cases above, and profile 2 alone would give 32. Finding
    // 48 afterwards therefore shows that neither the table nor the profile's default was applied.
    HalcyraGlobals::terrainResolution = 48;
    Open();
    EXPECT_EQ(HalcyraGlobals::terrainResolution, 48);
}

TEST_F(GalaxyMenuTest, TheBackdropDrawsItsStarAndStarfieldFromTheirLists) {
    std::set<std::string> starColours;
    std::set<int> seeds;
    for (int seed = 0; seed < 40; ++seed) {
        SCOPED_TRACE(seed);
        Fresh();
        // Seeded after the fresh start and just before opening, so the menu's draws repeat from
        // run to run and a failure can be reproduced from the traced seed.
        engine::Random::InitState(seed);
        MainMenuChecksS1* menu = Open();
        ASSERT_NE(menu, nullptr);
        const space::StarfieldElliptical& field = *menu->ellipticalScript;
        EXPECT_GE(field.symmetry, 0.0f);
        EXPECT_LE(field.symmetry, 0.5f);
        EXPECT_GE(field.offset, 0.1f);
        EXPECT_LE(field.offset, 0.3f);
        EXPECT_GE(field.seed, 0);
        // The upper bound is exclusive here, unlike the closed ranges of symmetry and offset
        // above.
        EXPECT_LT(field.seed, MainMenuChecksS1::StarfieldSeeds);
        seeds.insert(field.seed);
        const auto& colourKeys = field.starColors.colorKeys();
        // Fatal, because both keys are indexed next. The gradient must have one colour at each
        // end, at times 0 and 1.
        ASSERT_EQ(colourKeys.size(), 2u);
        EXPECT_EQ(colourKeys[0].time, 0.0f);
        EXPECT_EQ(colourKeys[1].time, 1.0f);
        for (const auto& key : colourKeys) {
            EXPECT_THAT(MainMenuChecksS1::StarfieldColours(), Contains(key.color));
        }
        for (const auto& key : field.starColors.alphaKeys()) {
            EXPECT_EQ(key.alpha, 1.0f);
        }
        // The star is styled (yellow ones take the styling's own tints).
        const auto* renderer = menu->starCopyMatscript->GetComponent<space::MeshRenderer>();
        ASSERT_NE(renderer, nullptr);
        ASSERT_NE(renderer->material(), nullptr);
        // Colours are collected as hex text, which has an ordering and can go into a std::set; the
        // set's size is then the number of different colours.
        starColours.insert(engine::ColorUtility::ToHtmlStringRGB(
            renderer->material()->GetColor(CopyMaterial::kRimColor)));
    }
    // The draws vary from start to start.
    EXPECT_GT(starColours.size(), 3u);
    EXPECT_GT(seeds.size(), 30u);
}

TEST_F(GalaxyMenuTest, TheLoadingScreenShowsTwoGalaxyTipsAndOneOfTheFourShips) {
    Fresh();
    MainMenuChecksS1* menu = Open();
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(Tips().size(), static_cast<std::size_t>(galaxykeys::strings::TipCount));
    bool apart = false;
    for (int draw = 0; draw < 12; ++draw) {
        menu->GenerateNewTip();
        EXPECT_THAT(Tips(), Contains(menu->tipText->text()));
        EXPECT_THAT(Tips(), Contains(menu->tipTextNormal->text));
        // Two independent draws may pick the same tip by chance, so a single difference within the
        // 12 draws is enough.
        apart = apart || menu->tipText->text() != menu->tipTextNormal->text;
    }
    EXPECT_TRUE(apart) << "the two labels draw their tips apart";

    // The ship is looked for after 20 frames, not directly after opening.
    engine::Loop::Run(20);
    engine::Transform* holder = menu->SpaceShip->transform();
    ASSERT_GT(holder->childCount(), 0);
    // The last child is taken, as the holder may have other children before the ship.
    const std::string shown = holder->GetChild(holder->childCount() - 1)->gameObject()->name;
    const auto& ships = MainMenuChecksS1::LoadingScreenShips();
    EXPECT_TRUE(std::any_of(ships.begin(), ships.end(), [&](const std::string& ship) {
        // rfind with position 0 tests for a prefix, so the object's name may carry a suffix after
        // the ship's name.
        return shown.rfind(ship, 0) == 0;
    })) << shown;
}

TEST_F(GalaxyMenuTest, ThePackProbeLeavesOutTheTerrainObjects) {
    Fresh();
    ASSERT_NE(Open(), nullptr);
    for (const auto& pack : MainMenuChecksS1::AddressablePacks()) {
        assets::AssetPacks::Testing::Install(pack.first);
    }
    // Installed like the others, so that its flag staying false means it was not probed, and not
    // that the pack was absent.
    assets::AssetPacks::Testing::Install("ExtraTerrainObjects");
    // Turns the delay in seconds into frames of kStep each. The 60 extra frames cover the
    // truncation of the cast and leave time for the probes to finish.
    engine::Loop::Run(static_cast<int>(MainMenuChecksS1::PackProbeDelay / kStep) + 60);
    // The packs whose probe address the catalogue holds (the characters' are not catalogued).
    for (const char* pack : {"ExtraTextures", "MusicTracks", "DragonFrigate", "FreeCorvette"}) {
        EXPECT_TRUE(*CommonGlobals::DownloadedFlag(pack)) << pack;
    }
    EXPECT_FALSE(*CommonGlobals::DownloadedFlag("ExtraTerrainObjects"));
}

// The menu as its scene binds it: the no-connection popup, the version notice and the
// backdrop's return are reached through the app's signals.
TEST_F(GalaxyMenuTest, TheMenusSignalsReachItThroughItsScene) {
    Fresh();
    MainMenuChecksS1* menu = Open();
    ASSERT_NE(menu, nullptr);
    // Kept to be compared with the later popup. After the rebuild delay the pointer is no longer
    // dereferenced, since the popup it named may be gone by then.
    ui::Popup* prepared = menu->popup.get();
    ASSERT_NE(prepared, nullptr);
    EXPECT_FALSE(prepared->isVisible());
    ui::Signals::Send(appsignals::NoInternet);
    EXPECT_TRUE(prepared->isVisible());
    engine::Loop::Run(static_cast<int>(MainMenuChecksS1::PopupRebuildDelay / kStep) + 2);
    ASSERT_NE(menu->popup.get(), nullptr);
    EXPECT_NE(menu->popup.get(), prepared) << "a fresh popup is ready for the next signal";

    // Saves the shown version without its first character, so a label "v1.2" would give "1.2". The
    // two then count as equal and the warning stays hidden, while the whole label is stored as the
    // current version.
    save::Save(keys::AppVersion, menu->versionText->text.substr(1));
    ui::Signals::Send(appsignals::VersionCheck);
    EXPECT_FALSE(menu->UpdateWarning->activeSelf());
    EXPECT_EQ(save::Load<std::string>(keys::CurrentVersion), menu->versionText->text);

    // Both are switched off by hand first, so that finding them active afterwards is the signal's
    // doing.
    menu->MainParent->SetActive(false);
    menu->MainMenuCamera->SetActive(false);
    ui::Signals::Send(appsignals::MainMenu);
    EXPECT_TRUE(menu->MainParent->activeSelf());
    EXPECT_TRUE(menu->MainMenuCamera->activeSelf());
}

}  // namespace
