// The menu's start sequence: settings copied into the statics, the graphics profile and its
// terrain table, the autocomplete list, the favourites and the asset-pack probe.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "builder/CopyMaterial.h"
#include "core/CommonGlobals.h"
#include "menus/GenerateBackground.h"
#include "menus/MenuNames.h"
#include "menus/MenuTest.h"
#include "model/HalcyraGlobals.h"
#include "model/SaveTypes.h"
#include "platform/assets/Addressables.h"
#include "platform/assets/AssetPacks.h"
#include "platform/engine/Device.h"
#include "platform/save/SaveFile.h"
#include "platform/space/Planet.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "support/TempDir.h"

namespace {

namespace keys = menus::keys;
using ::testing::ElementsAre;

class MainMenuStartupTest : public MenuTest {
protected:
    // The start-up with a device of that memory.
    MainMenuChecks* OpenMenuWithMemory(int memoryMB) {
        // The memory has to be set before the menu opens, because the start-up derives the profile
        // and the backdrop from it.
        engine::Device::systemMemorySize = memoryMB;
        return OpenMenu();
    }

    // Reads the list back from the save file, so the tests see what the start-up wrote and not a
    // copy held in memory.
    static std::vector<Favourites> SavedFavourites() {
        return save::Load<std::vector<Favourites>>(keys::Favorites);
    }

    // A null object leaves OBJECTNAME unset, which is how a favourite of a whole system is told
    // from one with an object name.
    static Favourites Favourite(const char* system, const char* object) {
        Favourites favourite;
        favourite.SYSTEMNAME = system;
        if (object != nullptr) {
            favourite.OBJECTNAME = object;
        }
        return favourite;
    }

    // Entries without an object name appear as "(none)", so they keep their place in the list and
    // a comparison also checks their position.
    static std::vector<std::string> ObjectNames(const std::vector<Favourites>& list) {
        std::vector<std::string> names;
        for (const Favourites& favourite : list) {
            names.push_back(favourite.OBJECTNAME.value_or("(none)"));
        }
        return names;
    }
};

TEST_F(MainMenuStartupTest, DeviceMemoryPicksTheProfileAtItsBoundaries) {
    struct Case {
        int memory;
        float parameter;
        int profile;
    };
    // Each threshold belongs to the lower profile: 4200 MB is still profile 1 and 4201 is 2. With
    // parameter 0.5 the limits become 2100, 3000 and 4000, so 2100 MB gives 1 and 4200 MB gives 4.
    // With 2.0 the lowest limit is 8400, so 8001 MB falls back to 1.
    const Case cases[] = {
        {4200, 1.0f, 1},
        {4201, 1.0f, 2},
        {6000, 1.0f, 2},
        {6001, 1.0f, 3},
        {8000, 1.0f, 3},
        {8001, 1.0f, 4},
        {2000, 1.0f, 1},
        // The platform's parameter scales every threshold.
        {2100, 0.5f, 1},
        {4200, 0.5f, 4},
        {8001, 2.0f, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MainMenuChecks::ProfileForMemory(c.memory, c.parameter), c.profile)
            << c.memory << " MB, parameter " << c.parameter;
    }
}

TEST_F(MainMenuStartupTest, FirstStartDerivesTheProfileAndItsTerrainSettings) {
    struct Case {
        int memory;
        int profile;
        bool rocks, clouds, haze;
        int resolution;
        float detail, triangle;
        bool lowRes;
    };
    // Profiles 1 and 2 share their terrain values and differ in rocks and lowRes. Profiles 3 and 4
    // differ only in detail and triangle size, where a smaller triangle means finer terrain.
    const Case cases[] = {
        {4200, 1, false, false, false, 32, 0.5f, 1.0f, true},
        {4201, 2, true, false, false, 32, 0.5f, 1.0f, false},
        {6001, 3, true, true, true, 64, 1.0f, 0.5f, false},
        {8001, 4, true, true, true, 64, 1.5f, 0.1f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.memory);
        // Both resets are needed: Restart for the statics and DeleteFile for the profile the
        // previous case saved, so that each case is a first start.
        Restart();
        save::DeleteFile();
        OpenMenuWithMemory(c.memory);
        EXPECT_EQ(HalcyraGlobals::GraphicsProfile, c.profile);
        // The derived profile is also written to the save file, where later starts can read it.
        EXPECT_EQ(save::Load<int>(keys::GraphicsProfile), c.profile);
        EXPECT_EQ(HalcyraGlobals::spawnRocks, c.rocks);
        EXPECT_EQ(HalcyraGlobals::surfaceClouds, c.clouds);
        EXPECT_EQ(HalcyraGlobals::underwaterHaze, c.haze);
        EXPECT_EQ(HalcyraGlobals::terrainResolution, c.resolution);
        EXPECT_FLOAT_EQ(HalcyraGlobals::terrainDetail, c.detail);
        EXPECT_FLOAT_EQ(HalcyraGlobals::triangleSize, c.triangle);
        EXPECT_EQ(CommonGlobals::lowRes, c.lowRes);
    }
}

TEST_F(MainMenuStartupTest, SavedTerrainIndicesAndTheUltraOverride) {
    struct Case {
        int profile;
        const char* key;
        int index;
        // A pointer to member lets one table check different statics; the loop reads the field
        // through HalcyraGlobals::statics.
        float HalcyraGlobals::Statics::*value;
        float expected;
    };
    using S = HalcyraGlobals::Statics;
    // What a saved index means depends on the profile. Detail index 2 is 1.5 under profile 4 but
    // 1.0 under profile 3. The unknown index 7 gives 1.0 under profile 2, which is the static's
    // default and not the 0.5 that profile derives on a first start.
    const Case cases[] = {
        {4, keys::TerrainDetail, 2, &S::terrainDetail, 1.5f},
        {3, keys::TerrainDetail, 2, &S::terrainDetail, 1.0f},
        {4, keys::TriangleSize, 0, &S::triangleSize, 0.1f},
        {2, keys::TriangleSize, 2, &S::triangleSize, 0.5f},
        // An index the panels never write leaves the default.
        {2, keys::TerrainDetail, 7, &S::terrainDetail, 1.0f},
        // The choice the ultra profile saves reads as its finest values, whatever profile is
        // saved beside it.
        {4, keys::TerrainDetail, keys::UltraTerrainChoice, &S::terrainDetail, 1.5f},
        {2, keys::TriangleSize, keys::UltraTerrainChoice, &S::triangleSize, 0.1f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.index));
        Restart();
        save::DeleteFile();
        save::Save(keys::GraphicsProfile, c.profile);
        save::Save(c.key, c.index);
        // Called directly and without a menu, so only the saved profile and the one saved index
        // take part in the result.
        MainMenuChecks::SetGraphicsProfile();
        EXPECT_FLOAT_EQ(HalcyraGlobals::statics.*c.value, c.expected);
    }
    // Saved single settings win over the profile. Profile 4 alone would give resolution 64 with
    // rocks, but index 1 brings 32 and the saved false turns the rocks off.
    Restart();
    save::DeleteFile();
    save::Save(keys::GraphicsProfile, 4);
    save::Save(keys::TerrainResolution, 1);
    save::Save(keys::SpawnRocks, false);
    save::Save(keys::JovianDust, false);
    save::Save(keys::MultipleFlags, true);
    MainMenuChecks::SetGraphicsProfile();
    EXPECT_EQ(HalcyraGlobals::terrainResolution, 32);
    EXPECT_FALSE(HalcyraGlobals::spawnRocks);
    EXPECT_FALSE(HalcyraGlobals::jovianDust);
    EXPECT_TRUE(CommonGlobals::multipleFlags);
}

TEST_F(MainMenuStartupTest, SettingsCopyIntoTheStatics) {
    save::Save(keys::Sensitivity, 0.05f);
    save::Save(keys::InvincibleMode, true);
    save::Save(keys::SwitchJoysticks, true);
    save::Save(keys::InvertLookAxis, true);
    save::Save(keys::TemperatureType, 2);
    save::Save(keys::UnitSystem, 1);
    save::Save(keys::DistanceType, 2);
    save::Save(keys::AllStarNames, 0);
    save::Save(keys::ResultCountSettings, 25);
    save::Save(keys::Weather, false);
    OpenMenu();
    EXPECT_FLOAT_EQ(CommonGlobals::sensitivity, 0.05f);
    EXPECT_TRUE(HalcyraGlobals::invincible);
    EXPECT_TRUE(CommonGlobals::switchJoysticks);
    // The saved switch is a bool, but the static holds a sign: true becomes -1 and false becomes
    // 1.
    EXPECT_EQ(CommonGlobals::invertedAxis, -1);
    EXPECT_EQ(CommonGlobals::TemperatureType, 2);
    EXPECT_EQ(CommonGlobals::UnitSystem, 1);
    EXPECT_EQ(CommonGlobals::DistanceType, 2);
    EXPECT_EQ(CommonGlobals::showAllStarNames, 0);
    EXPECT_EQ(CommonGlobals::searchResultsShown, 25);
    EXPECT_FALSE(CommonGlobals::weather);
}

TEST_F(MainMenuStartupTest, ASensitivityOfZeroIsReadAsATenthAndASavedTrueWeatherChangesNothing) {
    save::Save(keys::Sensitivity, 0.0f);
    save::Save(keys::InvertLookAxis, false);
    save::Save(keys::Weather, true);
    // Both statics start out opposite to the saved settings, so a write would show. The axis is
    // set back from -1 to 1, while weather stays false although true was saved: only a saved false
    // is copied.
    CommonGlobals::weather = false;
    CommonGlobals::invertedAxis = -1;
    MainMenuChecks::LoadSettings();
    EXPECT_FLOAT_EQ(CommonGlobals::sensitivity, 0.1f);
    EXPECT_EQ(CommonGlobals::invertedAxis, 1);
    EXPECT_FALSE(CommonGlobals::weather);
}

TEST_F(MainMenuStartupTest, AutocompleteIsRebuiltUpTo999EntriesAndKeptFrom1000) {
    for (std::size_t held : {std::size_t{0}, std::size_t{999}, std::size_t{1000}}) {
        SCOPED_TRACE(held);
        Restart();
        // The placeholder items have no SYSTEMNAME, which tells them apart from entries the
        // start-up builds.
        HalcyraGlobals::AutocompleteList.assign(held, AutocompleteItem{});
        OpenMenu();
        // A list counts as complete from the edition's limit upwards. At 1000 the placeholders are
        // left alone; at 0 and 999 the list is built anew.
        if (held >= menus::SectorMenuEdition.fullAutocompleteList) {
            EXPECT_EQ(HalcyraGlobals::AutocompleteList.size(), held);
            EXPECT_FALSE(HalcyraGlobals::AutocompleteList.front().SYSTEMNAME);
        } else {
            ASSERT_FALSE(HalcyraGlobals::AutocompleteList.empty());
            // A changed size alone could also come from appending. The named first entry below
            // shows that the placeholders were replaced.
            EXPECT_NE(HalcyraGlobals::AutocompleteList.size(), held);
            EXPECT_TRUE(HalcyraGlobals::AutocompleteList.front().SYSTEMNAME);
        }
    }
}

TEST_F(MainMenuStartupTest, FirstStartSeedsTheSixteenDefaults) {
    OpenMenu();
    const std::vector<Favourites> saved = SavedFavourites();
    // Ends the test here if the count is wrong, since the lines below index into the list.
    ASSERT_EQ(saved.size(), 16u);
    EXPECT_EQ(saved.front().SYSTEMNAME, "55 Cancri");
    EXPECT_EQ(saved.front().OBJECTNAME, "55 Cancri A e");
    // The free text is unset while the summary by object type is filled, here with five planets.
    EXPECT_FALSE(saved.front().SUMMARYTEXT);
    ASSERT_NE(saved.front().SYSTEMSUMMARY->Find("Planet"), nullptr);
    EXPECT_EQ(*saved.front().SYSTEMSUMMARY->Find("Planet"), 5);
    EXPECT_EQ(saved[2].PAIRTYPE, "Semi-detached disk");
    EXPECT_FALSE(saved[2].OBJECTNAME);
    // An empty SPTYPES differs from an unset one, and the saved file has to keep that difference,
    // so both its presence and its emptiness are checked.
    EXPECT_TRUE(saved[6].SPTYPES && saved[6].SPTYPES->Empty());
    EXPECT_EQ(saved.back().SYSTEMNAME, "HD 41004");
    EXPECT_TRUE(save::Load<bool>(keys::FavoritesSeeded));
}

TEST_F(MainMenuStartupTest, TheOldCancriNamesAreRenamedInPlace) {
    // With the flag already set the start-up must not seed, so any change to the list comes from
    // the renaming.
    save::Save(keys::FavoritesSeeded, true);
    // The names ending in e and b gain the "A", while "55 Cancri f", the other system and the
    // entry without an object stay as they are. The renamed first entry then equals the third, and
    // both are kept: renaming neither merges nor reorders.
    save::Save(keys::Favorites,
               std::vector<Favourites>{
                   Favourite("55 Cancri", "55 Cancri e"), Favourite("Kepler-22", "Kepler-22 b"),
                   Favourite("55 Cancri", "55 Cancri A e"), Favourite("55 Cancri", "55 Cancri f"),
                   Favourite("55 Cancri", nullptr), Favourite("55 Cancri", "55 Cancri b")});
    OpenMenu();
    EXPECT_THAT(ObjectNames(SavedFavourites()),
                ElementsAre("55 Cancri A e", "Kepler-22 b", "55 Cancri A e", "55 Cancri f",
                            "(none)", "55 Cancri A b"));
}

TEST_F(MainMenuStartupTest, AListSavedBeforeTheSeedingFlagIsKept) {
    // The flag is absent but a list exists, so the defaults must not replace it. The old name in
    // it is still brought up to date, and the flag is set afterwards so that later starts know the
    // seeding is settled.
    save::Save(keys::Favorites, std::vector<Favourites>{Favourite("Kepler-22", "Kepler-22 b"),
                                                        Favourite("55 Cancri", "55 Cancri d")});
    OpenMenu();
    EXPECT_THAT(ObjectNames(SavedFavourites()), ElementsAre("Kepler-22 b", "55 Cancri A d"));
    EXPECT_TRUE(save::Load<bool>(keys::FavoritesSeeded));
}

TEST_F(MainMenuStartupTest, AnUnreadableListIsLeftInTheFileAndNotSeededOver) {
    // Valid JSON of the wrong shape: an object where a list belongs. SaveText stores the text as
    // given, which a typed save could not produce.
    save::SaveFile().SaveText(keys::Favorites, "{\"not\": \"a list\"}");
    OpenMenu();
    // dump writes compact JSON, so the expected text lacks the space after the colon that the
    // saved text had.
    EXPECT_EQ(save::SaveFile().LoadJson(keys::Favorites)->dump(), "{\"not\":\"a list\"}");
    // The flag stays unset, so the failed read is not recorded as a finished seeding.
    EXPECT_FALSE(save::KeyExists(keys::FavoritesSeeded));
}

TEST_F(MainMenuStartupTest, TheTutorialButtonIsHighlightedUntilTheTutorialWasDone) {
    MainMenuChecks* menu = OpenMenu();
    EXPECT_TRUE(menu->TutorialButton->activeSelf());
    EXPECT_TRUE(menu->TutorialButton->GetComponent<ui::Button>()->IsSelected());

    Restart();
    save::Save(keys::Tutorial, true);
    // The menu pointer is taken again, since the first one belongs to the menu opened before the
    // Restart.
    menu = OpenMenu();
    EXPECT_FALSE(menu->TutorialButton->activeSelf());
}

TEST_F(MainMenuStartupTest, OnlyDevicesAbove4100MBGetTheBackdrop) {
    for (int memory : {4100, 4101}) {
        SCOPED_TRACE(memory);
        Restart();
        MainMenuChecks* menu = OpenMenuWithMemory(memory);
        // The limit itself is excluded: 4100 MB gets no backdrop and 4101 MB does. The star, the
        // demo planet and the rebuilt star mesh must all agree with it.
        const bool backdrop = memory > MainMenuChecks::BackdropMemoryMB;
        EXPECT_EQ(menu->starCopyMatscript->gameObject()->activeSelf(), backdrop);
        EXPECT_EQ(menu->MainParent->GetComponentInChildren<space::Planet>() != nullptr, backdrop);
        EXPECT_EQ(menu->genBGscript->StarScript->meshRebuiltCount() > 0, backdrop);
    }
}

TEST_F(MainMenuStartupTest, TheLoadingCaptionIsTheEditionsFirstEntry) {
    OpenMenu();
    EXPECT_EQ(Find("LoadingText")->GetComponent<ui::Text>()->text,
              HalcyraGlobals::Instance()->HalcyraStrings[menus::strings::LoadingCaption]);
}

// A catalogue in which every probe address lives in its pack, and the packs on the device.
class PackProbeTest : public MainMenuStartupTest {
protected:
    // Writes a small catalogue with one entry per probe address and points both asset services
    // into the temporary folder, so that installed packs are looked for there alone.
    void SetUp() override {
        MainMenuStartupTest::SetUp();
        std::ofstream catalogue(dir.Path() / "catalogue.json");
        catalogue << "{\"assets\": [";
        // Empty before the first entry and a comma from then on, because JSON allows no comma at
        // either end of the array.
        const char* separator = "";
        for (const auto& [pack, probe] : MainMenuChecks::AddressablePacks()) {
            catalogue << separator << "{\"key\": \"" << probe << "\", \"type\": \"text\", "
                      << "\"pack\": \"" << pack << "\", \"file\": \"none.json\"}";
            separator = ", ";
        }
        catalogue << "]}";
        // Closing flushes the text to disk before the catalogue's path is handed over.
        catalogue.close();
        assets::Addressables::SetCataloguePath(dir.Path() / "catalogue.json");
        assets::AssetPacks::SetPacksRoot(dir.Path() / "packs");
    }

    testsupport::TempDir dir;
};

TEST_F(PackProbeTest, ProbesWaitThreeSecondsAndSetOnlyTheFlagsTheyFind) {
    // Three packs are installed and the others are not. Since all the entries are in the
    // catalogue, being listed there is not enough to set a flag.
    for (const char* pack : {"ExtraTextures", "MusicTracks", "FreeCorvette"}) {
        assets::AssetPacks::Testing::Install(pack);
    }
    // Found on the device, but the location query fails.
    assets::Addressables::Testing::FailLocations("Music");
    OpenMenu();
    // The delay divided by the frame step is the number of frames the probes wait. Stopping two
    // frames short shows that nothing is set early, and the 30 frames after it carry the loop
    // safely past the delay.
    engine::Loop::Run(static_cast<int>(MainMenuChecks::PackProbeDelay / kStep) - 2);
    EXPECT_FALSE(CommonGlobals::downloadedExtraTextures);
    engine::Loop::Run(30);
    EXPECT_TRUE(CommonGlobals::downloadedExtraTextures);
    EXPECT_FALSE(CommonGlobals::downloadedMusicTracks);
    // The corvette is still found although the music query failed, so one failed probe does not
    // stop the others.
    EXPECT_TRUE(CommonGlobals::downloadedFreeCorvette);
    EXPECT_FALSE(CommonGlobals::downloadedFreeCharacters);
    EXPECT_FALSE(CommonGlobals::downloadedDragonFrigate);
    EXPECT_FALSE(CommonGlobals::downloadedAlienCharacters);
    EXPECT_FALSE(CommonGlobals::downloadedExtraTerrainObjects);
}

}  // namespace
