// The combined edition's main menu against the star-system one: what its start does
// differently, its terrain tables, its tutorial button and its galaxy favourites.

#include "menus/MainMenuChecksVantor.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/CommonGlobals.h"
#include "menus/MenuMusic.h"
#include "menus/MenuNames.h"
#include "menus/MenuTest.h"
#include "model/AppSignals.h"
#include "model/HalcyraGlobals.h"
#include "model/OrvennaGlobals.h"
#include "model/SaveTypes.h"
#include "model/SharedKeys.h"
#include "platform/assets/AssetPacks.h"
#include "platform/engine/Device.h"
#include "platform/engine/Scene.h"
#include "platform/save/SaveFile.h"
#include "platform/services/AudioSource.h"
#include "platform/space/Planet.h"
#include "platform/ui/Button.h"
#include "platform/ui/Signals.h"

namespace {

namespace keys = menus::keys;
using Orvenna::SectorScene::S3::MainMenuChecks;
using Orvenna::SectorScene::S3::MainMenuChecksVantor;

// The scene name that selects the combined menu; kMenuScene is its star-system counterpart.
constexpr const char* kCombinedMenu = "Main Menu - Orvenna Vantor";

// Starts either edition's menu from a known state, so that one test body can compare the two.
class CombinedMainMenuTest : public MenuTest {
protected:
    // A fresh start of the app with nothing saved.
    void Fresh() {
        // Both the running state and the save file have to go, or a setting saved for one case
        // would steer the menu's start in the next.
        Restart();
        save::DeleteFile();
    }

    // The edition's menu: the star-system one, or the combined one.
    MainMenuChecks* Open(bool combined) {
        scenes::RegisterAllScenes();
        EXPECT_NE(engine::SceneManager::LoadSceneNow(combined ? kCombinedMenu : kMenuScene),
                  nullptr);
        engine::Loop::Step();
        MainMenuChecks* menu = engine::FindFirstObjectByType<MainMenuChecks>();
        EXPECT_NE(menu, nullptr);
        // The combined menu's class derives from the star-system one. The search above finds
        // either, and the cast tells which one the scene really holds.
        EXPECT_EQ(dynamic_cast<MainMenuChecksVantor*>(menu) != nullptr, combined);
        return menu;
    }
};

// One way the menus differ: what to set up before the start, and what the start then shows.
struct Difference {
    const char* what;
    std::function<void()> before;
    std::function<bool(MainMenuChecks&)> after;
    bool sector;
    bool combined;
};

// Whether a source's clip of 50 s times the track named after the source's object (byObject)
// or the one named after the clip, while the other name falls back to the unknown length.
bool TimedBy(MainMenuChecks& menu, bool byObject) {
    // The object and its clip get different names, so a lookup by one name cannot succeed through
    // the other. Comparing with exactly 50 is fine because a float holds that value exactly.
    auto* source = engine::GameObject::Create("Some Track")->AddComponent<services::AudioSource>();
    source->clip = std::make_shared<engine::AudioClip>(engine::AudioClip{"Clip", 50});
    CommonGlobals::Instance()->Musicsources.emplace_back(source);
    const float timed = menu.TrackSeconds(byObject ? "Some Track" : "Clip");
    const float other = menu.TrackSeconds(byObject ? "Clip" : "Some Track");
    return timed == 50.0f && other == menus::FallbackTrackSeconds;
}

TEST_F(CombinedMainMenuTest, TheTwoMenusDifferAsTheirEditionsSay) {
    // The count is captured by value, since the returned function runs long after this call has
    // ended.
    const auto autocompleteOf = [](std::size_t held) {
        return [held] { HalcyraGlobals::AutocompleteList.assign(held, AutocompleteItem{}); };
    };
    // A rebuild shows as a list size other than the one put in before the start.
    const auto rebuilt = [](std::size_t held) {
        return [held](MainMenuChecks&) { return HalcyraGlobals::AutocompleteList.size() != held; };
    };
    // The autocomplete rows bracket the limits. The combined menu rebuilds at 4999 but not at
    // 5000, so its limit is 5000. The star-system menu rebuilds at 999 and leaves 4999 alone, so
    // its limit lies somewhere between.
    const std::vector<Difference> differences = {
        {"an autocomplete list of 999 is rebuilt", autocompleteOf(999), rebuilt(999), true, true},
        {"one of 4999 only by the combined menu", autocompleteOf(4999), rebuilt(4999), false, true},
        {"one of 5000 by neither", autocompleteOf(5000), rebuilt(5000), false, false},
        {"a finished tutorial leaves the button shown", [] { save::Save(keys::Tutorial, true); },
         [](MainMenuChecks& menu) {
             // The button must be both visible and unselected.
             return menu.TutorialButton->activeSelf() &&
                    !menu.TutorialButton->GetComponent<ui::Button>()->IsSelected();
         },
         false, true},
        {"a 2000 MB device gets a backdrop", [] { engine::Device::systemMemorySize = 2000; },
         [](MainMenuChecks& menu) {
             return menu.MainParent->GetComponentInChildren<space::Planet>() != nullptr;
         },
         false, true},
        {"a saved record is kept", [] { save::Save(keys::ObjectInfo, std::string("record")); },
         [](MainMenuChecks&) { return save::KeyExists(keys::ObjectInfo); }, true, false},
        {"the ship's speed upgrade is sent", [] {},
         [](MainMenuChecks&) { return ui::Signals::WasSent(appsignals::UpgradeShipSpeed); }, false,
         true},
        {"a saved bloom setting is taken", [] { save::Save(keys::Bloom, true); },
         [](MainMenuChecks&) { return OrvennaGlobals::bloomEffect; }, false, true},
        {"a saved flag setting is taken", [] { save::Save(keys::MultipleFlags, true); },
         [](MainMenuChecks&) { return CommonGlobals::multipleFlags; }, true, false},
        {"a source's clip is timed by its object's name", [] {},
         [](MainMenuChecks& menu) { return TimedBy(menu, true); }, true, false},
        {"a source's clip is timed by its own name", [] {},
         [](MainMenuChecks& menu) { return TimedBy(menu, false); }, false, true},
    };
    for (const Difference& d : differences) {
        for (bool combined : {false, true}) {
            SCOPED_TRACE(std::string(d.what) +
                         (combined ? " (combined menu)" : " (star-system menu)"));
            // The order matters: Fresh deletes the save file, so the row's setup has to follow it,
            // and the menu reads that setup while it starts, so it has to be opened last.
            Fresh();
            d.before();
            MainMenuChecks* menu = Open(combined);
            ASSERT_NE(menu, nullptr);
            EXPECT_EQ(d.after(*menu), combined ? d.combined : d.sector);
        }
    }
}

TEST_F(CombinedMainMenuTest, OnlyTheExtraTexturesProbeSetsAFlag) {
    for (bool combined : {false, true}) {
        SCOPED_TRACE(combined);
        Fresh();
        MainMenuChecks* menu = Open(combined);
        // The music is found too, even when the star-system menu's list is probed.
        for (const char* pack : {"ExtraTextures", "MusicTracks"}) {
            assets::AssetPacks::Testing::Install(pack);
        }
        // Both menus are given the star-system list, which has both packs. The differing music
        // flag therefore comes from how each menu handles a pack it has found, not from the list.
        menu->StartCoroutine(menu->CheckReference(MainMenuChecks::AddressablePacks()));
        // The probe's delay is converted into a number of frames, and 30 spare frames cover the
        // fraction lost in the cast and the steps the coroutine takes after the delay.
        engine::Loop::Run(static_cast<int>(MainMenuChecks::PackProbeDelay / kStep) + 30);
        EXPECT_TRUE(CommonGlobals::downloadedExtraTextures);
        EXPECT_EQ(CommonGlobals::downloadedMusicTracks, !combined);
    }
    // The combined menu's own list leaves the music out altogether.
    EXPECT_EQ(MainMenuChecksVantor::AddressablePacks().size(), 1u);
    EXPECT_EQ(MainMenuChecksVantor::AddressablePacks().front().first, "ExtraTextures");
}

TEST_F(CombinedMainMenuTest, TheReloadButtonAlsoUnloadsTheGalaxyMenu) {
    for (bool combined : {false, true}) {
        SCOPED_TRACE(combined);
        Fresh();
        MainMenuChecks* menu = Open(combined);
        for (const char* scene : {menus::ExploreMenuScene, menus::ExploreGalaxyMenuScene}) {
            engine::SceneManager::RegisterScene(scene, [](engine::Scene&) {});
            engine::SceneManager::LoadSceneAsync(scene, engine::LoadSceneMode::Additive);
        }
        engine::Loop::Run(2);
        // Without this check the later expectation could pass for a scene that had not been loaded
        // in the first place.
        ASSERT_TRUE(engine::SceneManager::IsLoaded(menus::ExploreGalaxyMenuScene));
        menu->ReloadScene();
        engine::Loop::Run(2);
        EXPECT_FALSE(engine::SceneManager::IsLoaded(menus::ExploreMenuScene));
        // The sector scene is not loaded: its unload fails and ends the operation there.
        EXPECT_EQ(engine::SceneManager::IsLoaded(menus::ExploreGalaxyMenuScene), !combined);
    }
}

TEST_F(CombinedMainMenuTest, FinerTerrainTables) {
    // The index is what gets saved under key. It picks an entry from a table and is not itself a
    // resolution or a detail.
    struct Case {
        int profile;
        const char* key;  // null: nothing saved
        int index;
        int resolution;
        float detail;
    };
    // The first four rows give the profiles' own values. A saved index then replaces one value and
    // leaves the other: profile 3 with resolution index 1 drops from 128 to 64 but keeps detail
    // 1.5, and profile 2 with detail index 2 rises from 1.0 to 1.5 but keeps resolution 64.
    const Case cases[] = {
        {1, nullptr, 0, 32, 0.5f},
        {2, nullptr, 0, 64, 1.0f},
        {3, nullptr, 0, 128, 1.5f},
        {4, nullptr, 0, 128, 2.0f},
        {3, keys::TerrainResolution, 1, 64, 1.5f},
        {3, keys::TerrainResolution, 2, 128, 1.5f},
        {2, keys::TerrainDetail, 2, 64, 1.5f},
        // Ultra overrides a saved detail.
        {4, keys::TerrainDetail, 0, 128, 2.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.profile) + " " + (c.key ? c.key : "none"));
        Fresh();
        save::Save(keys::GraphicsProfile, c.profile);
        if (c.key != nullptr) {
            save::Save(c.key, c.index);
        }
        // No menu is opened: the function is static and works from the save file, so the profile
        // and the index must be saved before the call.
        MainMenuChecks::SetGraphicsProfile(menus::CombinedMenuEdition);
        EXPECT_EQ(HalcyraGlobals::terrainResolution, c.resolution);
        EXPECT_FLOAT_EQ(HalcyraGlobals::terrainDetail, c.detail);
    }
}

TEST_F(CombinedMainMenuTest, TheTutorialSetsOffForTheHomeSystemOnlyWithOne) {
    auto* menu = dynamic_cast<MainMenuChecksVantor*>(Open(true));
    ASSERT_NE(menu, nullptr);
    // Either argument begins the tutorial. With 0 no destination is saved, which has to be checked
    // before the second click saves one.
    menu->TutorialClick(0);
    EXPECT_TRUE(CommonGlobals::duringTutorial);
    EXPECT_FALSE(save::KeyExists(keys::SystemNameToGO));
    menu->TutorialClick(1);
    EXPECT_EQ(save::Load<std::string>(keys::SystemNameToGO), menus::HomeSystem);
}

TEST_F(CombinedMainMenuTest, GalaxyFavouritesAreSeededOnceAndTheOldCrabImageIsMended) {
    Open(true);
    auto saved = save::Load<std::vector<GalaxyFavourites>>(sharedkeys::GalaxyFavourites);
    // Six entries are written when nothing is saved. The assertion also guards the access to index
    // 4 below.
    ASSERT_EQ(saved.size(), 6u);
    EXPECT_EQ(saved.front().OBJECTNAME, "Cat's Eye Nebula");
    EXPECT_EQ(saved[4].IMAGENAME, "crab_nebula");
    EXPECT_FALSE(saved[4].GALAXYTYPE);

    // The second half starts again with a list already saved, holding the outdated image name
    // beside an entry that needs no change.
    Fresh();
    GalaxyFavourites crab;
    crab.OBJECTNAME = "Crab Nebula";
    crab.IMAGENAME = "crab_nebula2";
    GalaxyFavourites other;
    other.OBJECTNAME = "Orion Nebula";
    other.IMAGENAME = "orion";
    save::Save(sharedkeys::GalaxyFavourites, std::vector<GalaxyFavourites>{crab, other});
    Open(true);
    saved = save::Load<std::vector<GalaxyFavourites>>(sharedkeys::GalaxyFavourites);
    // Still two entries: an existing list is mended in place and is not topped up with the six
    // defaults. The other entry keeps its image.
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_EQ(saved[0].IMAGENAME, "crab_nebula");
    EXPECT_EQ(saved[1].IMAGENAME, "orion");
}

}  // namespace
