/*
 * Tests the two grids of the galaxy scene, one listing galactic structures by category and one
 * showing the pictures of the selected object. Each test opens the scene on a selection, shows a
 * grid through its button and runs some frames, then reads the cells' data or taps a cell. A tap
 * is judged by the signals it sends, the globals and saves it sets and the view it closes. The
 * picture tests also depend on the order of set-up: the picture pack is installed first, and the
 * selection is replaced once the scene is open but before the grid is shown.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/CommonGlobals.h"
#include "core/ImageCaptionTranslations.h"
#include "galaxy/GalacticStructuresGridAdapter.h"
#include "galaxy/GalaxyKeys.h"
#include "galaxy/GalaxySceneFixture.h"
#include "galaxy/GenerateCategory.h"
#include "galaxy/ImagesGridAdapter.h"
#include "galaxy/IntroTutorialS1.h"
#include "galaxy/MainMenuChecksS1.h"
#include "menus/MenuNames.h"
#include "model/ObjectInfo.h"
#include "model/SaveTypes.h"
#include "platform/assets/AssetPacks.h"
#include "platform/engine/Find.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Loop.h"
#include "platform/save/SaveFile.h"
#include "platform/ui/Button.h"
#include "platform/ui/Signals.h"
#include "platform/ui/Views.h"
#include "scenes/GalaxyGrids.h"
#include "scenes/GalaxySceneSummary.h"
#include "server/ObjectInfoRequest.h"

namespace {

using Orvenna::GalaxyScene::ImagesGridAdapter;
using Orvenna::GalaxyScene::MyGridItemModel;
using Orvenna::GalaxyScene::S1::Grids::GalacticStructuresGridAdapter;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The galaxy scene's grids, driven by their buttons and their cells' taps.
class GalaxyGridsTest : public GalaxySceneFixture {
protected:
    // Opens the scene on the named object and keeps the first adapter of each kind. The search is
    // told to include inactive objects. Must run before the helpers that read a grid, as they use
    // these pointers unchecked.
    void Open(const std::string& selection) {
        OpenOn(selection);
        // Their views are hidden until their buttons show them.
        const auto grids = engine::FindObjectsByType<GalacticStructuresGridAdapter>(true);
        const auto pictures = engine::FindObjectsByType<ImagesGridAdapter>(true);
        structures = grids.empty() ? nullptr : grids.front();
        images = pictures.empty() ? nullptr : pictures.front();
        ASSERT_NE(structures, nullptr);
        ASSERT_NE(images, nullptr);
        engine::Loop::Step();
    }

    // Runs no frame itself, so a caller that needs the effect of a press has to step the loop
    // afterwards.
    static void Press(const std::string& name) {
        engine::GameObject* object = engine::GameObject::Find(name);
        ASSERT_NE(object, nullptr) << name;
        object->GetComponent<ui::Button>()->onClick.Invoke();
    }

    // Opens the structures view and picks a category, as the user does.
    void ChooseCategory(const std::string& category) {
        // The category buttons are found by the category's own name, so the string passed here is
        // both the object's name in the scene and the catalogue type it lists.
        Press("GalacticStructuresButton");
        Press(category);
        engine::Loop::Run(2);
    }

    // Reads the grid's data, so cells scrolled out of view count too, in the order they are
    // listed.
    std::vector<std::string> CellNames() const {
        std::vector<std::string> names;
        for (const auto& cell : structures->Data->List()) {
            names.push_back(cell.ListText);
        }
        return names;
    }

    // Points into the grid's own data, so the result must not be used after another category is
    // chosen and the cells are filled again.
    const Orvenna::GalaxyScene::S1::Grids::GalObjGridItemModel* Cell(const std::string& name) {
        for (const auto& cell : structures->Data->List()) {
            if (cell.ListText == name) {
                return &cell;
            }
        }
        // A fatal assertion cannot be used in a function that returns a value, so the failure is
        // recorded and null returned; callers check for it before reading the cell.
        ADD_FAILURE() << name << " has no cell";
        return nullptr;
    }

    void TapCell(const std::string& name) {
        const auto& cells = structures->Data->List();
        const auto found = std::find_if(cells.begin(), cells.end(),
                                        [&](const auto& cell) { return cell.ListText == name; });
        ASSERT_NE(found, cells.end()) << name;
        const int index = static_cast<int>(found - cells.begin());
        // Cells have a holder only while visible, so the grid scrolls to the cell before asking
        // for it.
        structures->ScrollTo(index);
        auto* holder = structures->GetItemViewsHolderIfVisible(index);
        ASSERT_NE(holder, nullptr);
        holder->ClickButton->onClick.Invoke();
    }

    // Counts over the whole history, which includes what opening the scene has sent. Tests
    // therefore compare two counts instead of using one.
    static int Count(const ui::SignalId& signal) {
        const auto history = ui::Signals::History();
        return static_cast<int>(
            std::count_if(history.begin(), history.end(), [&](const ui::SignalRecord& record) {
                return record.category == signal.category && record.name == signal.name;
            }));
    }

    // How often the grid's signals have been sent so far.
    struct Sends {
        // The initialisers count at construction, so making a Sends is taking a snapshot: one is
        // kept before a tap, and a fresh one minus it gives what the tap sent.
        int structures = Count(galaxykeys::signals::CreateStructure);
        int galaxies = Count(galaxykeys::signals::CreateSatelliteGalaxies);
        int tutorial = Count(galaxykeys::signals::GalacticStructuresListChosen);
    };

    // The catalogue's objects of one kind, in catalogue order.
    static std::vector<std::string> OfKind(const std::string& type) {
        std::vector<std::string> names;
        for (const GalacticObject& object : *OrvennaGlobals::GalacticObjects) {
            if (object.TYPE == type) {
                names.push_back(*object.NAME);
            }
        }
        return names;
    }

    // Shows the images view and lets its pictures arrive.
    void ShowImages() {
        // The pictures are not there at once after the press; eight frames give them time to load
        // before the cells are read.
        Press("ImagesButton");
        engine::Loop::Run(8);
    }

    std::vector<std::string> Captions() const {
        std::vector<std::string> captions;
        for (const MyGridItemModel& cell : images->Data->List()) {
            captions.push_back(cell.ListText);
        }
        return captions;
    }

    std::vector<std::string> Pictures() const {
        std::vector<std::string> names;
        for (const MyGridItemModel& cell : images->Data->List()) {
            // A cell without an image is reported as "none", so it fails a comparison by name
            // instead of being dereferenced.
            names.push_back(cell.ListImage ? cell.ListImage->name : "none");
        }
        return names;
    }

    // Keeps caption translations received in a language as the information panel does.
    static void KeepTranslations(const std::string& language,
                                 const std::vector<SaveTranslations>& received) {
        // KeepReceived is given just the language, so the translations have to be saved under
        // their key before it is called.
        save::Save(imagecaptions::SavedImageTranslationsKey, received);
        imagecaptions::KeepReceived(language);
    }

    // A selection with two pictures the pack holds and one it does not.
    static GalacticObject TwoPictures() {
        // Works on a copy, so the catalogue's record keeps its own pictures. The map goes from
        // picture name to English caption, and its order is the order of the cells.
        GalacticObject object = Catalogued("Pleiades");
        object.IMAGE = save::OrderedMap<std::string, std::string>{
            {"pleiades", "The Pleiades"}, {"no_such_picture", "Lost"}, {"crab_nebula", "The Crab"}};
        return object;
    }

    // Both are null until Open finds them.
    GalacticStructuresGridAdapter* structures = nullptr;
    ImagesGridAdapter* images = nullptr;
};

// The categories are chosen one after another without closing the view, so each choice must
// replace the cells of the one before, not add to them.
TEST_F(GalaxyGridsTest, EachCategoryShowsItsObjectsWithPicturesAndTags) {
    Open("Milky Way Galaxy");
    for (const char* category : {"Planetary nebula", "Open cluster", "Satellite Galaxy"}) {
        SCOPED_TRACE(category);
        ChooseCategory(category);
        const std::vector<std::string> expected = OfKind(category);
        // Without this, a category name the catalogue does not use would pass by comparing two
        // empty lists.
        ASSERT_FALSE(expected.empty());
        EXPECT_EQ(CellNames(), expected);
        EXPECT_EQ(
            engine::GameObject::Find("CategoryName")->GetComponentInChildren<ui::Text>()->text,
            category);
    }
    ChooseCategory("Planetary nebula");
    const auto* catsEye = Cell("Cat's Eye Nebula");
    const auto* ring = Cell("Ring Nebula");
    ASSERT_TRUE(catsEye && ring);
    EXPECT_EQ(catsEye->ListImage->name, "cateye2");
    // "Ring Nebula" has no picture of its own and falls back to the shared default sprite.
    EXPECT_EQ(ring->ListImage, OrvennaGlobals::Instance()->defaultDwarfGalaxySprite);
    EXPECT_EQ(catsEye->ThreeDText, GalacticStructuresGridAdapter::ThreeDTag);
    EXPECT_EQ(catsEye->ThreeDTextColor, engine::Color(0, 1, 0, 1));

    // Regions carry no layers of their own: no tag.
    ChooseCategory("Region");
    const auto* milkyWay = Cell("Milky Way Galaxy");
    ASSERT_TRUE(milkyWay);
    EXPECT_EQ(milkyWay->ThreeDText, "");
    EXPECT_EQ(milkyWay->ListImage->name, "artist_mw");
}

// Arabic and Persian force the right-to-left fix; Hebrew does not, although it is also written
// right to left, and neither does English. The caption stays "Pleiades" in each case, so just the
// flag differs.
TEST_F(GalaxyGridsTest, CaptionsAreShapedRightToLeftOutsideHebrew) {
    Open("Milky Way Galaxy");
    struct Case {
        const char* language;
        bool forced;
    };
    for (const Case c :
         {Case{"ar", true}, Case{"fa", true}, Case{"he", false}, Case{"en", false}}) {
        SCOPED_TRACE(c.language);
        // The language is set before the category is chosen, so the cells are filled under it.
        CommonGlobals::language = c.language;
        ChooseCategory("Open cluster");
        auto* holder = structures->GetItemViewsHolderIfVisible(0);
        ASSERT_NE(holder, nullptr);
        EXPECT_EQ(holder->ListRichText->forceFix, c.forced);
        EXPECT_EQ(holder->ListText->text, "Pleiades");
        // Closes the view so that the next language starts from a closed one and opens it anew.
        ui::Views::Back();
    }
}

TEST_F(GalaxyGridsTest, AChosenNebulaIsSelectedBuiltAndTheViewCloses) {
    Open("Milky Way Galaxy");
    ChooseCategory("Supernova remnant");
    ASSERT_TRUE(ui::Views::IsVisible(scenes::GalacticStructuresView));
    // Taken after the category is chosen, so the differences below count the tap alone.
    const Sends before;
    TapCell("Crab Nebula");

    EXPECT_EQ(Sends().structures - before.structures, 1);
    EXPECT_EQ(Sends().galaxies - before.galaxies, 0);
    // No tutorial is running here, so the choice must not be reported to one.
    EXPECT_EQ(Sends().tutorial - before.tutorial, 0);
    EXPECT_FALSE(ui::Views::IsVisible(scenes::GalacticStructuresView));
    EXPECT_EQ(globals->NameLabel->text, "Crab Nebula");
    EXPECT_EQ(CommonGlobals::CurrentName, "Crab Nebula");
    ASSERT_TRUE(Globals::foundObj && Globals::warpedToObj);
    EXPECT_EQ(Globals::warpedToObj->NAME, "Crab Nebula");
    EXPECT_EQ(save::Load<ObjectInfo>(ObjectInfoRequest::SaveKey).NAME, "Crab Nebula");
    // The tap only asks for the structure; two frames pass before the scene's summary is expected
    // to show it.
    engine::Loop::Run(2);
    EXPECT_THAT(scenes::GalaxySceneSummary(), HasSubstr("Crab Nebula"));
}

// The same tap as for a nebula, but the object's type decides the signal: a satellite galaxy sends
// CreateSatelliteGalaxies and not CreateStructure. With the tutorial flag set, the tutorial's
// signal is sent as well, once.
TEST_F(GalaxyGridsTest, AChosenSatelliteBuildsTheGalaxyViewAndTheTutorialHearsOfIt) {
    Open("Milky Way Galaxy");
    CommonGlobals::duringTutorial = true;
    ChooseCategory("Satellite Galaxy");
    const Sends before;
    TapCell("Large Magellanic Cloud");
    EXPECT_EQ(Sends().galaxies - before.galaxies, 1);
    EXPECT_EQ(Sends().structures - before.structures, 0);
    EXPECT_EQ(Sends().tutorial - before.tutorial, 1);
}

// The galaxy tutorial, started from the menu's button, ends on a structure chosen in the grid:
// its last popup's button takes the user back to the menu with the tutorial recorded as done.
TEST_F(GalaxyGridsTest, AStructureChosenInTheGridEndsTheGalaxyTutorial) {
    // The menu's button has to be pressed before the galaxy scene opens, as it sets the flag that
    // a tutorial is running.
    auto* menu = engine::FindFirstObjectByType<Orvenna::GalaxyScene::MainMenuChecksS1>();
    ASSERT_NE(menu, nullptr);
    menu->TutorialButton->GetComponent<ui::Button>()->Press();
    ASSERT_TRUE(CommonGlobals::duringTutorial);
    Open("Milky Way Galaxy");
    auto* tutorial = engine::FindFirstObjectByType<Orvenna::GalaxyScene::IntroTutorialS1>();
    ASSERT_NE(tutorial, nullptr);
    ChooseCategory("Satellite Galaxy");
    TapCell("Large Magellanic Cloud");
    // Turns the popup's delay into frames. The division is cut to a whole number, so one more
    // frame makes sure the delay has passed: a delay of 1 with steps of 0.4 would give 2 + 1 = 3
    // frames.
    engine::Loop::Run(static_cast<int>(Orvenna::GalaxyScene::IntroTutorialS1::TextDelay / kStep) +
                      1);
    engine::GameObject* finish =
        Orvenna::GalaxyScene::IntroTutorialS1::PopupButtonOf(tutorial->popup.get());
    ASSERT_NE(finish, nullptr) << "no tutorial popup after the choice";
    // The tutorial may count as done only once the last button is pressed, not when its popup
    // appears.
    EXPECT_FALSE(save::KeyExists(menus::keys::Tutorial));
    finish->GetComponent<ui::Button>()->Press();
    EXPECT_TRUE(save::Load<bool>(menus::keys::Tutorial));
}

// Three pictures are named and one is not in the pack, so two cells are expected. Showing the view
// twice more must leave two, not add another pair each time.
TEST_F(GalaxyGridsTest, ThePicturesOfTheSelectionShowInEnglishOnceHoweverOftenShown) {
    assets::AssetPacks::Testing::Install(ImagesGridAdapter::PicturesPack);
    Open("Pleiades");
    // Replaces the selection that Open made; it has to happen before the grid is shown, which
    // takes its pictures from here.
    Globals::foundObj = TwoPictures();
    // A saved translation does not replace the English text.
    KeepTranslations("en", {SaveTranslations("The Pleiades", "Other")});
    ShowImages();
    EXPECT_THAT(Pictures(), ElementsAre("pleiades", "crab_nebula"));
    EXPECT_THAT(Captions(), ElementsAre("The Pleiades", "The Crab"));

    for (int time = 0; time < 2; ++time) {
        ui::Views::Back();
        engine::Loop::Step();
        ShowImages();
    }
    EXPECT_THAT(Pictures(), ElementsAre("pleiades", "crab_nebula"));
}

// When one English caption has several translations the later one wins, so "Les Pléiades" replaces
// the older text. A caption with no translation in the language stays empty instead of falling
// back to English.
TEST_F(GalaxyGridsTest, CaptionsFollowTheUILanguageWithTheLatestTranslation) {
    assets::AssetPacks::Testing::Install(ImagesGridAdapter::PicturesPack);
    Open("Pleiades");
    Globals::foundObj = TwoPictures();
    KeepTranslations("fr", {SaveTranslations("The Pleiades", "Les Pléiades (ancienne)"),
                            SaveTranslations("The Pleiades", "Les Pléiades")});
    // Kept after the French ones without replacing them, as the French captions are read next.
    KeepTranslations("de", {SaveTranslations("The Pleiades", "Die Plejaden"),
                            SaveTranslations("The Crab", "Der Krebs")});

    CommonGlobals::language = "fr";
    ShowImages();
    EXPECT_THAT(Captions(), ElementsAre("Les Pléiades", "")) << "no French caption of the crab";

    // After a change of language the captions are the new language's, not the old ones.
    ui::Views::Back();
    CommonGlobals::language = "de";
    ShowImages();
    EXPECT_THAT(Captions(), ElementsAre("Die Plejaden", "Der Krebs"));
}

// A plain string is saved where the translations by language are expected. The pictures must still
// show, with empty captions, and the stored value must be left as it was.
TEST_F(GalaxyGridsTest, AStoreThatCannotBeReadShowsThePicturesWithoutCaptions) {
    assets::AssetPacks::Testing::Install(ImagesGridAdapter::PicturesPack);
    Open("Pleiades");
    Globals::foundObj = TwoPictures();
    save::Save(imagecaptions::ImageTranslationsByLanguageKey, std::string("not a store"));
    CommonGlobals::language = "fr";
    ShowImages();
    EXPECT_THAT(Pictures(), ElementsAre("pleiades", "crab_nebula"));
    EXPECT_THAT(Captions(), ElementsAre("", ""));
    EXPECT_EQ(save::Load<std::string>(imagecaptions::ImageTranslationsByLanguageKey),
              "not a store");
}

// Requests are counted for each picture, not for the selection: the three names in TwoPictures
// give three requests, including the one the pack does not hold.
TEST_F(GalaxyGridsTest, WithoutThePackEveryPictureAsksForItAndNoneIsShown) {
    Open("Pleiades");
    Globals::foundObj = TwoPictures();
    const auto asked = [] {
        const auto requests = assets::AssetPacks::Testing::DownloadRequests();
        return std::count(requests.begin(), requests.end(), ImagesGridAdapter::PicturesPack);
    };
    // Counted after the scene is open, so requests made while opening it are left out of the
    // difference.
    const auto before = asked();
    ShowImages();
    EXPECT_EQ(images->Data->Count(), 0);
    EXPECT_EQ(asked() - before, 3);
}

TEST_F(GalaxyGridsTest, ASelectionWithoutPicturesHidesTheButtonAndFillsNothing) {
    assets::AssetPacks::Testing::Install(ImagesGridAdapter::PicturesPack);
    Open("Orion Nebula");
    EXPECT_FALSE(images->ImagesButton->activeSelf());
    // With the button hidden the view is shown directly, to check that the grid itself stays empty
    // too.
    ui::Views::Show(scenes::ImagesView);
    // As many frames as ShowImages runs, so pictures would have had the same time to arrive.
    engine::Loop::Run(8);
    EXPECT_EQ(images->Data->Count(), 0);
}

}  // namespace
