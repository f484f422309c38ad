/*
 * Loads the app's menu and sector scenes inside the test process and checks that presses, saved
 * values and signals end up where a user would see them. A test usually stores its settings first,
 * opens a menu, presses buttons found by object name, and then reads the labels, the static fields
 * of CommonGlobals and the save file. Saving has to come before the load, because the scenes take
 * up the stored values as they open. The sector scene is reached from an open menu through
 * SceneGlobals, so state set in the menu can be followed across the change.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/AssetsOnDemand.h"
#include "core/CommonGlobals.h"
#include "core/LanguagesListAdapter.h"
#include "core/SceneGlobals.h"
#include "core/Settings.h"
#include "model/HalcyraGlobals.h"
#include "model/SaveTypes.h"
#include "platform/assets/AssetPacks.h"
#include "platform/engine/Find.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Loop.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/save/SaveFile.h"
#include "platform/space/GravitySource.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Popup.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Signals.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Views.h"
#include "scenes/MainMenuScene.h"
#include "scenes/MenuPanels.h"
#include "scenes/SceneRegistry.h"
#include "sector/FloatingSpawnerSystem.h"
#include "server/LanguageListRequest.h"
#include "support/AppTest.h"
#include "support/TempDir.h"

namespace {

using engine::GameObject;
using engine::Loop;

// The app's own scenes, offline on the shipped data, driven through their buttons and signals.
class SceneWiringTest : public AppTest {
protected:
    // The scenes are registered before any test body runs, since the tests then load them by name.
    void SetUp() override {
        AppTest::SetUp();
        scenes::RegisterAllScenes();
    }

    // ASSERT macros return from the enclosing function, so the helper must return void, and a
    // failure here ends the helper but not the calling test. The one step after the load lets the
    // scene run its first frame before anything is looked up.
    static void OpenMenu(const std::string& name = "Main Menu - Halcyra") {
        ASSERT_NE(engine::SceneManager::LoadSceneNow(name), nullptr);
        Loop::Step();
    }

    // Calls the button's own Press instead of tapping a screen point, so the tests here do not
    // depend on layout. The object name is added to both failure messages, because a test may
    // press several buttons.
    static void Press(const std::string& objectName) {
        GameObject* object = GameObject::Find(objectName);
        ASSERT_NE(object, nullptr) << objectName;
        auto* button = object->GetComponent<ui::Button>();
        ASSERT_NE(button, nullptr) << objectName;
        button->Press();
    }

    // The plain label of a label pair named after its English text.
    static ui::Text* NamedLabel(const std::string& english) {
        // The object name is the English text plus a suffix, so it stays findable while the label
        // shows a translation: "Last visited" is found as "Last visitedTextLabel".
        GameObject* object = GameObject::Find(english + "TextLabel");
        return object ? object->GetComponent<ui::Text>() : nullptr;
    }

    // Goes from the named object to its "Text" child and gives null when the object or the child
    // is missing.
    static ui::Text* LabelUnder(const std::string& objectName) {
        GameObject* object = GameObject::Find(objectName);
        engine::Transform* label = object ? object->transform()->Find("Text") : nullptr;
        return label ? label->gameObject()->GetComponent<ui::Text>() : nullptr;
    }

    // Expected labels are taken from the app's string table by entry number, so a change of
    // wording there does not break these tests.
    static std::string Common(int entry) {
        return CommonGlobals::CommonStringAt(static_cast<std::size_t>(entry));
    }
};

TEST_F(SceneWiringTest, EveryMenuButtonOpensItsPanel) {
    for (const char* menu :
         {"Main Menu - Orvenna", "Main Menu - Halcyra", "Main Menu - Orvenna Vantor"}) {
        // The trace names the menu in each failure message, as the same checks run for three
        // scenes.
        SCOPED_TRACE(menu);
        OpenMenu(menu);
        for (const char* view :
             {scenes::SettingsView, scenes::DownloadsView, scenes::LanguagesView}) {
            EXPECT_FALSE(ui::Views::IsVisible(view)) << view;
            Press(std::string(view) + "Button");
            EXPECT_TRUE(ui::Views::IsVisible(view)) << view;
            // Going back hides the panel again, so the next view is tested from the plain menu.
            ui::Views::Back();
        }
    }
}

// The saved 0.25 must reach two different canvases: "Canvas" in the menu and "MasterCanvas" in the
// sector scene.
TEST_F(SceneWiringTest, BothScenesApplyTheSavedUiScaleToTheirCanvas) {
    save::Save("CanvasScalerSize", 0.25f);
    OpenMenu();
    EXPECT_FLOAT_EQ(
        GameObject::Find("Canvas")->GetComponent<ui::CanvasScaler>()->matchWidthOrHeight, 0.25f);
    // This goes through the app's own scene change instead of the direct load in OpenMenu, and the
    // frames that follow give it time to finish.
    engine::FindFirstObjectByType<SceneGlobals>()->LoadScene("Halcyra");
    Loop::Run(2);
    auto* sector = GameObject::Find("MasterCanvas")->GetComponent<ui::CanvasScaler>();
    ASSERT_NE(sector, nullptr);
    EXPECT_FLOAT_EQ(sector->matchWidthOrHeight, 0.25f);
}

TEST_F(SceneWiringTest, AChosenLanguagePutsTheMenusTranslatedLabelsBackToEnglish) {
    save::Save("language", std::string("fr"));
    // Each entry pairs an English text with its translation. Both are stored before the menu
    // opens, so the labels come up in French from the start.
    save::Save("SavedTranslations", std::vector<SaveTranslations>{
                                        SaveTranslations("Last visited", "Dernière visite"),
                                        SaveTranslations("New planets", "Nouvelles planètes")});
    OpenMenu();
    // The pointer is kept over the language change, so the later check proves that this same label
    // was rewritten in place, not replaced by a new one.
    ui::Text* lastVisited = NamedLabel("Last visited");
    ASSERT_NE(lastVisited, nullptr);
    EXPECT_EQ(lastVisited->text, "Dernière visite");
    EXPECT_EQ(NamedLabel("New planets")->text, "Nouvelles planètes");

    // The user picks English in the language menu.
    Press(std::string(scenes::LanguagesView) + "Button");
    auto* list = engine::FindFirstObjectByType<LanguagesListAdapter>();
    ASSERT_NE(list, nullptr);
    // The list fills its rows over several frames, so the test waits, within a limit, until row 0
    // has a view holder. The row's text is checked before its button is pressed, so a changed
    // order of languages fails there and not in the later label checks.
    ASSERT_TRUE(Loop::RunUntil([list] { return list->GetItemViewsHolderIfVisible(0); }, 20));
    auto* english = list->GetItemViewsHolderIfVisible(0);
    ASSERT_EQ(english->ListText->text, "English");
    english->ClickButton->Press();

    EXPECT_EQ(CommonGlobals::language, "en");
    EXPECT_EQ(lastVisited->text, "Last visited");
    EXPECT_EQ(NamedLabel("New planets")->text, "New planets");
    // The rich label of the pair is a separate object and has to return to English together with
    // the plain one.
    auto* rich = GameObject::Find("Last visitedRichLabel")->GetComponent<ui::RichText>();
    EXPECT_EQ(rich->text(), "Last visited");
    EXPECT_FALSE(ui::Views::IsVisible(scenes::LanguagesView)) << "the tap goes back";
}

TEST_F(SceneWiringTest, TheDisplaySettingsPanelCyclesAndSavesThroughItsControls) {
    // Only the distance type is stored, so its label must show entry 1 while the temperature label
    // starts at entry 0.
    save::Save("DistanceType", 1);
    OpenMenu();
    Press(std::string(scenes::SettingsView) + "Button");
    Loop::Step();  // the panel starts as it first opens
    EXPECT_EQ(LabelUnder("DistanceTypeButton")->text, Common(Settings::DistanceTypeEntries[1]));
    EXPECT_EQ(LabelUnder("TemperatureTypeButton")->text,
              Common(Settings::TemperatureTypeEntries[0]));

    // One press moves the temperature type from 0 to 1, and the static field, the saved value and
    // the button's label must all agree on it.
    Press("TemperatureTypeButton");
    EXPECT_EQ(CommonGlobals::TemperatureType, 1);
    EXPECT_EQ(save::Load<int>("TemperatureType"), 1);
    EXPECT_EQ(LabelUnder("TemperatureTypeButton")->text,
              Common(Settings::TemperatureTypeEntries[1]));
    Press("StarNamesButton");
    EXPECT_EQ(save::Load<int>("AllStarNames"), 2);

    auto* slider = GameObject::Find("SearchResultsCountSlider")->GetComponent<ui::Slider>();
    // A single slider change has to reach three places: the field that search uses, the save file
    // under its own key, and the counter text beside it.
    slider->SetValue(7);
    EXPECT_EQ(CommonGlobals::searchResultsShown, 7);
    EXPECT_EQ(save::Load<int>("ResultCountSettings"), 7);
    EXPECT_EQ(GameObject::Find("ResultsCounter")->GetComponent<ui::Text>()->text, "7");
    // No finished tutorial yet: there is nothing to replay.
    EXPECT_EQ(GameObject::Find("ReplayTutorialButton"), nullptr);
}

TEST_F(SceneWiringTest, TheGalaxyMenusSettingsPanelHasNoStarNamesOrPageSize) {
    OpenMenu("Main Menu - Orvenna");
    Press(std::string(scenes::SettingsView) + "Button");
    Loop::Step();
    EXPECT_EQ(GameObject::Find("StarNamesButton"), nullptr);
    EXPECT_EQ(GameObject::Find("SearchResultsContent"), nullptr);
    // This control is in the panel, which shows that the two missing ones were left out and that
    // the panel itself was built.
    EXPECT_NE(GameObject::Find("DistanceTypeButton"), nullptr);
}

TEST_F(SceneWiringTest, TheDownloadPanelShowsWhatIsOnTheDeviceAndDownloadsAPackOnATap) {
    testsupport::TempDir packs;
    // The packs root must point to the temporary folder before the install, so that the pack and
    // the later download land there and the panel sees just these packs.
    assets::AssetPacks::SetPacksRoot(packs.Path());
    assets::AssetPacks::Testing::Install("MusicTracks");
    OpenMenu();
    Press(std::string(scenes::DownloadsView) + "Button");
    // Entry 202 is the label of a pack that is on the device; after the download below, the other
    // button must show the same entry.
    EXPECT_EQ(LabelUnder("MusicTracksButton")->text, Common(202));
    EXPECT_TRUE(log.Contains("Cannot locate FreeCorvette on device."));

    Press("FreeCorvetteButton");
    // The download runs on over many frames, so the test steps the loop until the flag is set and
    // gives up at the limit.
    ASSERT_TRUE(Loop::RunUntil([] { return CommonGlobals::downloadedFreeCorvette; }, 2000));
    EXPECT_EQ(LabelUnder("FreeCorvetteButton")->text, Common(202));
    EXPECT_TRUE(CommonGlobals::CheckAssetPack("FreeCorvette"));
}

TEST_F(SceneWiringTest, TheSectorSceneOverAMenuLeavesTheStartupAndItsBindingsAsTheyWere) {
    OpenMenu();
    // A gravity source of the test's own gives the ToggleGravity signal something to act on.
    auto* source = GameObject::Create("Planet")->AddComponent<space::GravitySource>();
    CommonGlobals::GravitySources.emplace_back(source);
    Press(std::string(scenes::SettingsView) + "Button");
    Loop::Step();
    // The value 7 serves as a marker: a second run of the start-up would load the settings anew,
    // and the check after the scene change watches for that.
    GameObject::Find("SearchResultsCountSlider")->GetComponent<ui::Slider>()->SetValue(7);
    CommonGlobals* menuCopy = CommonGlobals::Instance();

    engine::FindFirstObjectByType<SceneGlobals>()->LoadScene("Halcyra");
    Loop::Run(3);
    ASSERT_NE(engine::SceneManager::GetSceneByName("Halcyra"), nullptr);
    // Exactly one CommonGlobals may exist after the load, and the next check makes sure that it is
    // the menu's object and not a replacement.
    EXPECT_EQ(engine::FindObjectsByType<CommonGlobals>(true).size(), 1u);
    EXPECT_EQ(CommonGlobals::Instance(), menuCopy);
    EXPECT_EQ(CommonGlobals::searchResultsShown, 7) << "the start-up ran again";

    // One binding toggles the source once; two would toggle it back.
    ui::Signals::Send("Scene", "ToggleGravity");
    EXPECT_FALSE(source->enabled());
}

TEST_F(SceneWiringTest, ASemiDetachedArcInTheSectorSceneShowsItsDiscoveryTip) {
    OpenMenu();
    engine::FindFirstObjectByType<SceneGlobals>()->LoadScene("Halcyra");
    Loop::Run(3);
    auto* spawner = engine::FindFirstObjectByType<FloatingSpawnerSystem>();
    ASSERT_NE(spawner, nullptr);
    auto star = [](const char* name, const char* type) {
        auto sc = std::make_shared<SystemComponent>();
        sc->NAME = name;
        sc->TYPE = type;
        sc->BASE1 = "K";
        return sc;
    };
    // The tip comes in a right-to-left language: its labels are fixed for it as it shows.
    CommonGlobals::language = "ur";
    // Creating the pair is what triggers the tip, with the second argument naming the kind of
    // system.
    spawner->CreateStellarPair("Arc system", "Semi-detached arc", "Binary system",
                               star("Donor", "Star"), star("Accretor", "White Dwarf"), nullptr);

    std::vector<ui::Popup*> shown;
    ASSERT_TRUE(Loop::RunUntil(
        [&shown] {
            // The list is rebuilt at each poll, so it ends up holding just the tips visible in the
            // last frame, and the size check below can catch a tip shown twice.
            shown.clear();
            for (ui::Popup* popup : engine::FindObjectsByType<ui::Popup>()) {
                if (popup->isVisible() && popup->popupName == "TipWindowPopup") {
                    shown.push_back(popup);
                }
            }
            return !shown.empty();
        },
        100));
    ASSERT_EQ(shown.size(), 1u);
    const std::vector<std::string>& tips = HalcyraGlobals::Instance()->HalcyraTipStrings;
    // A path such as {1, 3} means child 3 of child 1. The plain label and the rich label must both
    // carry tip 21.
    EXPECT_EQ(shown[0]->ChildAt({1, 3})->GetComponent<ui::Text>()->text, tips.at(21));
    EXPECT_EQ(shown[0]->ChildAt({1, 0})->GetComponent<ui::Text>()->text, Common(162));
    // The default is false, so a true result can only come from a stored value.
    EXPECT_TRUE(save::Load<bool>("foundSemiDetachedArc", false));
    const std::initializer_list<int> richLabels[] = {{1, 1}, {1, 2}, {1, 4, 0, 2}};
    for (const std::initializer_list<int>& rich : richLabels) {
        EXPECT_TRUE(shown[0]->ChildAt(rich)->GetComponent<ui::RichText>()->forceFix);
    }
    EXPECT_EQ(shown[0]->ChildAt({1, 2})->GetComponent<ui::RichText>()->text(), tips.at(21));

    // Its button closes it.
    engine::Ref<ui::Popup> tip(shown[0]);
    tip->ChildAt({1, 4, 0})->GetComponent<ui::Button>()->Press();
    Loop::Step();
    EXPECT_FALSE(tip && tip->isVisible());
}

}  // namespace
