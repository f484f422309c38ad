/*
 * Drives the explore screen of the galaxy menu through its real scene: it presses the buttons and
 * taps the rows, then reads the outcome from the adapters' row data, the save store, the globals
 * and the signal history. Two lists are covered, the catalogue's objects and the user's
 * favourites, which share one row model and so share the helpers that read and tap them. Saves and
 * catalogue changes are made before the scene is loaded, and a later change to the saves needs the
 * scene unloaded and loaded again. After a tap the tests check which of two ways it took: a
 * catalogue object handed to the galaxy scene, or the home system handed to the sector scene.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/CommonGlobals.h"
#include "galaxy/ExploreGalaxyAdapter.h"
#include "galaxy/GalaxyFavoritesAdapter.h"
#include "galaxy/GalaxyKeys.h"
#include "galaxy/GalaxySceneFixture.h"
#include "galaxy/Scene1Globals.h"
#include "menus/MainMenuChecksVantor.h"
#include "menus/MenuNames.h"
#include "model/ObjectInfo.h"
#include "model/OrvennaGlobals.h"
#include "model/SaveTypes.h"
#include "platform/engine/Find.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Loop.h"
#include "platform/engine/SceneManager.h"
#include "platform/save/SaveFile.h"
#include "platform/ui/Button.h"
#include "platform/ui/Signals.h"
#include "scenes/GalaxySceneSummary.h"
#include "scenes/SceneRegistry.h"
#include "sector/SectorKeys.h"
#include "server/ObjectInfoRequest.h"

namespace {

using Orvenna::GalaxyScene::ExploreGalaxyAdapter;
using Orvenna::GalaxyScene::ExploreGalaxyItemModel;
using Orvenna::GalaxyScene::GalaxyFavoritesAdapter;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Sets just the two fields that decide whether an object is listed and under which title; the rest
// keep their defaults.
GalacticObject Object(const char* name, const char* type) {
    GalacticObject object;
    object.NAME = name;
    object.TYPE = type;
    return object;
}

// The image is a picture's name, not the picture itself: "crab_nebula" here becomes the sprite of
// that name in the row.
GalaxyFavourites Favourite(const char* name, const char* type, const char* image) {
    return GalaxyFavourites(name, type, std::nullopt, image, std::nullopt, true);
}

// The galaxy main menu with the shipped galactic structures and the explore screen over it,
// driven by its buttons and its rows' taps.
class ExploreGalaxyScreenTest : public GalaxySceneFixture {
protected:
    // Opens the screen; saved favourites must be in place before, as the list reads them at
    // its start.
    void OpenScreen() {
        // Additive loading keeps the fixture's menu scene loaded underneath, so its objects stay
        // available to the test.
        ASSERT_NE(engine::SceneManager::LoadSceneNow(menus::ExploreGalaxyMenuScene,
                                                     engine::LoadSceneMode::Additive),
                  nullptr);
        // The adapters get a frame to start, and so to read the saves, before a test presses
        // anything.
        engine::Loop::Step();
        explore = engine::FindFirstObjectByType<ExploreGalaxyAdapter>();
        favourites = engine::FindFirstObjectByType<GalaxyFavoritesAdapter>();
        // A fatal assertion returns from the enclosing function without a value, so the helpers
        // that use one must return void.
        ASSERT_NE(explore, nullptr);
        ASSERT_NE(favourites, nullptr);
    }

    // Loads the screen afresh so that its lists read the current saves. The unload is given a
    // frame and checked first, since a screen still loaded could be the one the lookup finds. The
    // adapter pointers from before the call belong to the unloaded scene; OpenScreen replaces
    // them.
    void Reopen() {
        engine::SceneManager::UnloadSceneAsync(menus::ExploreGalaxyMenuScene);
        engine::Loop::Step();
        ASSERT_FALSE(engine::SceneManager::IsLoaded(menus::ExploreGalaxyMenuScene));
        OpenScreen();
    }

    // Clicks by invoking the button's handlers directly, without a touch, then runs two frames so
    // the list is filled before the caller reads it.
    static void Press(const char* name) {
        engine::GameObject* object = engine::GameObject::Find(name);
        ASSERT_NE(object, nullptr) << name;
        object->GetComponent<ui::Button>()->onClick.Invoke();
        engine::Loop::Run(2);
    }

    // Reads the data behind the list, not its views, so rows scrolled out of sight are included.
    // The titles are the shown labels, with any suffix they carry.
    template <class Adapter>
    static std::vector<std::string> Titles(const Adapter& list) {
        std::vector<std::string> titles;
        for (const ExploreGalaxyItemModel& row : list.Data->List()) {
            titles.push_back(row.LabelRichText);
        }
        return titles;
    }

    // Matches ObjectName rather than the label, so a row whose label has a suffix is still found.
    // Gives the first match, or -1 when there is none.
    template <class Adapter>
    static int IndexOf(const Adapter& list, const std::string& name) {
        const auto& rows = list.Data->List();
        const auto found = std::find_if(rows.begin(), rows.end(),
                                        [&](const auto& row) { return row.ObjectName == name; });
        return found == rows.end() ? -1 : static_cast<int>(found - rows.begin());
    }

    // Taps the row of that name where the list shows it.
    template <class Adapter>
    static void TapRow(Adapter& list, const std::string& name) {
        const int index = IndexOf(list, name);
        ASSERT_GE(index, 0) << name << " is not listed";
        // A row has a views holder only while it is in view, so the list must scroll there before
        // the holder is asked for.
        list.ScrollTo(index);
        auto* holder = list.GetItemViewsHolderIfVisible(index);
        ASSERT_NE(holder, nullptr) << name << " is not in view";
        // Checks that the holder carries the wanted row's data, as a tap on another row's holder
        // would select the wrong object.
        EXPECT_EQ(holder->ObjectName, name);
        holder->views.button->onClick.Invoke();
    }

    // Searches the whole signal history, so it tells that a signal was sent, not when or how
    // often. Category and name must both match.
    static bool Sent(const ui::SignalId& signal) {
        const auto history = ui::Signals::History();
        return std::any_of(history.begin(), history.end(), [&](const ui::SignalRecord& record) {
            return record.category == signal.category && record.name == signal.name;
        });
    }

    // The lookup uses at(), so an index beyond the table throws instead of reading past its end.
    static std::string GalaxyString(int index) {
        return OrvennaGlobals::Instance()->GalaxyStrings.at(static_cast<std::size_t>(index));
    }

    // Both are null until OpenScreen finds them in the loaded scene.
    ExploreGalaxyAdapter* explore = nullptr;
    GalaxyFavoritesAdapter* favourites = nullptr;
};

// Works out the expected titles from the catalogue itself, so the test keeps holding when objects
// are added to it, and checks order as well as content.
TEST_F(ExploreGalaxyScreenTest, TheShippedCatalogueIsListedOnceWithTheTwoGalaxiesAsGalaxies) {
    OpenScreen();
    Press("GalaxyExploreButton");

    std::vector<std::string> expected;
    for (const GalacticObject& object : *OrvennaGlobals::GalacticObjects) {
        // Satellite galaxies are left out, and so are regions other than the two galaxies: "Orion
        // Arm" is a Region and is hidden, while "Milky Way Galaxy" is a Region too but stays.
        const bool hidden = object.TYPE == "Satellite Galaxy" ||
                            (object.TYPE == "Region" && object.NAME != "Milky Way Galaxy" &&
                             object.NAME != "Andromeda Galaxy");
        if (!hidden) {
            expected.push_back(*object.NAME);
        }
    }
    // With two or fewer titles the comparison below would prove little more than that the two
    // galaxies are there.
    ASSERT_GT(expected.size(), 2u);
    EXPECT_EQ(Titles(*explore), expected);

    const auto& rows = explore->Data->List();
    for (const char* galaxy : {"Milky Way Galaxy", "Andromeda Galaxy"}) {
        const int at = IndexOf(*explore, galaxy);
        ASSERT_GE(at, 0) << galaxy;
        // The catalogue types both as Region, but the row shows the localised word for a galaxy
        // instead.
        EXPECT_EQ(rows[at].ObjectTypeText, GalaxyString(galaxykeys::GalaxyTypeStringIndex));
    }
    EXPECT_EQ(IndexOf(*explore, "Orion Arm"), -1);
    EXPECT_EQ(IndexOf(*explore, "Large Magellanic Cloud"), -1);

    // Pictures come from the atlases by the first caption key and stay with the record.
    const int pleiades = IndexOf(*explore, "Pleiades");
    ASSERT_GE(pleiades, 0);
    ASSERT_TRUE(rows[pleiades].TypeImage);
    EXPECT_EQ(rows[pleiades].TypeImage->name, "pleiades");
    EXPECT_EQ(rows[pleiades].ObjectTypeText, "Open cluster");
    // The sprite found for the row must also be on the catalogue's own record, which is looked up
    // here apart from the list.
    const GalacticObject* shared =
        Globals::FindGalacticObjectInList("Pleiades", *OrvennaGlobals::GalacticObjects);
    ASSERT_TRUE(shared && shared->SPRITEIMAGE);
    EXPECT_EQ(shared->SPRITEIMAGE->name, "pleiades");
    // An object without a picture still gets its row, just with no image.
    const int orion = IndexOf(*explore, "Orion Nebula");
    ASSERT_GE(orion, 0);
    EXPECT_FALSE(rows[orion].TypeImage);

    // A second fill shows the same rows again, not twice.
    Press("GalaxyExploreButton");
    EXPECT_EQ(Titles(*explore), expected);
}

// Of the five objects the region "Orion Arm" and the satellite galaxy are skipped, which leaves 5
// - 2 = 3 rows. The catalogue is replaced before the screen opens, so the list never sees the
// shipped one.
TEST_F(ExploreGalaxyScreenTest, TheListIsSizedByTheObjectsItShowsWhateverTheCatalogue) {
    // Far fewer than the 74 skipped objects a fixed size would expect.
    OrvennaGlobals::GalacticObjects = std::vector<GalacticObject>{
        Object("Milky Way Galaxy", "Region"), Object("Orion Arm", "Region"),
        Object("Small Magellanic Cloud", "Satellite Galaxy"),
        Object("Crab Nebula", "Supernova remnant"), Object("Hyades", "Open cluster")};
    OpenScreen();
    Press("GalaxyExploreButton");
    EXPECT_THAT(Titles(*explore), ElementsAre("Milky Way Galaxy", "Crab Nebula", "Hyades"));
    EXPECT_EQ(explore->GetItemsCount(), 3);
}

// The three built-in rows take indices 0 to 2, so the saved favourites start at index 3 and "Crab
// Nebula", the second of them, is row 4.
TEST_F(ExploreGalaxyScreenTest, TheSeededFavouritesFollowTheThreeBuiltInEntriesNewestFirst) {
    save::Save(galaxykeys::GalaxyFavourites,
               Orvenna::SectorScene::S3::MainMenuChecksVantor::DefaultGalaxyFavourites());
    OpenScreen();
    Press("GalaxyFavouritesButton");
    EXPECT_THAT(Titles(*favourites),
                ElementsAre("Milky Way Galaxy", "Andromeda Galaxy", "The Solar System",
                            "Rosette Nebula", "Crab Nebula", "Pleiades", "Firework Nebula",
                            "Helix Nebula", "Cat's Eye Nebula"));
    const auto& rows = favourites->Data->List();
    EXPECT_EQ(rows[0].ObjectTypeText, GalaxyString(galaxykeys::GalaxyClassStringIndex) + " - " +
                                          GalaxyString(galaxykeys::GalaxyTypeStringIndex));
    EXPECT_EQ(rows[0].TypeImage->name, "artist_mw");
    EXPECT_EQ(rows[2].TypeImage, favourites->DefaultSolarSystemImage);
    // The Solar System is no catalogue object, so its row has no record to hand over and uses the
    // adapter's own picture.
    EXPECT_FALSE(rows[2].GalacticObjectItem);
    EXPECT_EQ(rows[4].ObjectTypeText, "Supernova remnant");
    EXPECT_EQ(rows[4].TypeImage->name, "crab_nebula");
    ASSERT_TRUE(rows[4].GalacticObjectItem);
    EXPECT_EQ(rows[4].GalacticObjectItem->NAME, "Crab Nebula");
}

// The visited object is also among the six favourites, and it must show once: it moves up to the
// second row and leaves its place further down. That gives 3 built-in rows, 1 last visited and 5
// remaining favourites, 9 in all.
TEST_F(ExploreGalaxyScreenTest, TheLastVisitedObjectTakesTheSecondRowWithItsSuffix) {
    save::Save(galaxykeys::GalaxyFavourites,
               Orvenna::SectorScene::S3::MainMenuChecksVantor::DefaultGalaxyFavourites());
    save::Save(galaxykeys::GalaxyLastVisited,
               Favourite("Crab Nebula", "Supernova remnant", "crab_nebula"));
    OpenScreen();
    Press("GalaxyFavouritesButton");
    const std::string suffix = " - " + GalaxyString(galaxykeys::LastVisitedStringIndex);
    EXPECT_THAT(Titles(*favourites),
                ElementsAre("Milky Way Galaxy", "Crab Nebula" + suffix, "Andromeda Galaxy",
                            "The Solar System", "Rosette Nebula", "Pleiades", "Firework Nebula",
                            "Helix Nebula", "Cat's Eye Nebula"));
    // Filling again keeps one last-visited row.
    Press("GalaxyFavouritesButton");
    EXPECT_EQ(favourites->Data->Count(), 9);
}

// Saved favourites are kept oldest first and listed newest first: after "Hyades" is appended
// behind "Orion Nebula", it is shown ahead of it.
TEST_F(ExploreGalaxyScreenTest, AFavouriteAddedIsListedAndOneRemovedIsNot) {
    std::vector<GalaxyFavourites> saved = {Favourite("Orion Nebula", "Emission nebula", "")};
    save::Save(galaxykeys::GalaxyFavourites, saved);
    OpenScreen();
    Press("GalaxyFavouritesButton");
    EXPECT_EQ(Titles(*favourites).back(), "Orion Nebula");
    EXPECT_FALSE(favourites->Data->List().back().TypeImage) << "no picture of that name";

    // The information panel keeps the list; the screen reads it when it opens again.
    saved.push_back(Favourite("Hyades", "Open cluster", ""));
    save::Save(galaxykeys::GalaxyFavourites, saved);
    Reopen();
    Press("GalaxyFavouritesButton");
    EXPECT_THAT(Titles(*favourites), ElementsAre("Milky Way Galaxy", "Andromeda Galaxy",
                                                 "The Solar System", "Hyades", "Orion Nebula"));

    // Keeps just the second entry, "Hyades", which is how a removal of "Orion Nebula" looks in the
    // save.
    save::Save(galaxykeys::GalaxyFavourites, std::vector<GalaxyFavourites>{saved[1]});
    Reopen();
    Press("GalaxyFavouritesButton");
    EXPECT_THAT(Titles(*favourites),
                ElementsAre("Milky Way Galaxy", "Andromeda Galaxy", "The Solar System", "Hyades"));
}

// One tap has to leave the choice in several places: the two globals, the current name, the saved
// object record and the saved captions. Each is checked, since code in other scenes may read any
// of them.
TEST_F(ExploreGalaxyScreenTest, ATappedObjectIsSelectedHandedOverAndOpenedInTheGalaxyScene) {
    OpenScreen();
    Press("GalaxyExploreButton");
    TapRow(*explore, "Pleiades");

    EXPECT_TRUE(Sent(appsignals::ExploreInstantHide));
    ASSERT_TRUE(Globals::foundObj);
    EXPECT_EQ(Globals::foundObj->NAME, "Pleiades");
    ASSERT_TRUE(Globals::warpedToObj);
    EXPECT_EQ(Globals::warpedToObj->NAME, "Pleiades");
    EXPECT_EQ(CommonGlobals::CurrentName, "Pleiades");
    const auto record = save::Load<ObjectInfo>(ObjectInfoRequest::SaveKey);
    EXPECT_EQ(record.NAME, "Pleiades");
    EXPECT_EQ(record.TYPE, "Open cluster");
    // The captions are saved as a map from picture name to caption, here "pleiades" to "The
    // Pleiades".
    const auto captions =
        save::Load<save::OrderedMap<std::string, std::string>>(galaxykeys::ImageStrings);
    EXPECT_EQ(captions.Find("pleiades") ? *captions.Find("pleiades") : "", "The Pleiades");

    // The screen closes and the galaxy scene opens on the choice.
    EXPECT_FALSE(engine::GameObject::Find("GalaxyExploreButton"));
    // The scene does not have to be loaded right after the tap, so the test waits for it; the
    // limit makes a load that never comes fail the assertion instead of looping on.
    ASSERT_TRUE(engine::Loop::RunUntil(
        [] { return engine::SceneManager::IsLoaded(galaxykeys::GalaxyScene); }, 10));
    engine::Loop::Run(2);
    EXPECT_THAT(scenes::GalaxySceneSummary(), HasSubstr("Pleiades"));
}

// The home system goes to the sector scene by its name alone. No object record, captions or found
// object may be left behind, as those belong to the way into the galaxy scene.
TEST_F(ExploreGalaxyScreenTest, TheSolarSystemFavouriteOpensTheSectorSceneAndHandsNothingOver) {
    OpenScreen();
    Press("GalaxyFavouritesButton");
    TapRow(*favourites, menus::HomeSystem);
    EXPECT_EQ(save::Load<std::string>(sectorkeys::SystemNameToGO), menus::HomeSystem);
    EXPECT_TRUE(Sent(galaxykeys::signals::JumpToScene3Load));
    EXPECT_TRUE(Sent(appsignals::ExploreInstantHide));
    EXPECT_FALSE(save::KeyExists(ObjectInfoRequest::SaveKey));
    EXPECT_FALSE(save::KeyExists(galaxykeys::ImageStrings));
    EXPECT_FALSE(Globals::foundObj);
}

// The saved picture name "crab_nebula" does exist, yet the row shows the Solar System's image:
// what counts is whether the catalogue knows the object. The tap then saves the home system's
// name, not "Lost Nebula".
TEST_F(ExploreGalaxyScreenTest, AFavouriteTheCatalogueLacksStandsForTheSolarSystem) {
    save::Save(galaxykeys::GalaxyFavourites, std::vector<GalaxyFavourites>{Favourite(
                                                 "Lost Nebula", "Emission nebula", "crab_nebula")});
    OpenScreen();
    Press("GalaxyFavouritesButton");
    const int lost = IndexOf(*favourites, "Lost Nebula");
    ASSERT_GE(lost, 0);
    EXPECT_EQ(favourites->Data->List()[lost].TypeImage, favourites->DefaultSolarSystemImage);
    TapRow(*favourites, "Lost Nebula");
    EXPECT_EQ(save::Load<std::string>(sectorkeys::SystemNameToGO), menus::HomeSystem);
    EXPECT_TRUE(Sent(galaxykeys::signals::JumpToScene3Load));
    EXPECT_FALSE(save::KeyExists(ObjectInfoRequest::SaveKey));
}

// A favourites row with a catalogue record takes the same way as an explore row, so no system name
// may be saved for the sector scene.
TEST_F(ExploreGalaxyScreenTest, AFavouriteOfTheGalaxyIsSelectedLikeAnExploreRow) {
    OpenScreen();
    Press("GalaxyFavouritesButton");
    TapRow(*favourites, "Andromeda Galaxy");
    ASSERT_TRUE(Globals::warpedToObj);
    EXPECT_EQ(Globals::warpedToObj->NAME, "Andromeda Galaxy");
    EXPECT_EQ(save::Load<ObjectInfo>(ObjectInfoRequest::SaveKey).NAME, "Andromeda Galaxy");
    EXPECT_FALSE(save::KeyExists(sectorkeys::SystemNameToGO));
    EXPECT_TRUE(Sent(appsignals::ExploreInstantHide));
}

}  // namespace
