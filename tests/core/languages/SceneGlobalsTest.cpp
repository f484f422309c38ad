/*
 * Checks how a SceneGlobals component puts saved translations and the saved canvas scale onto the
 * labels, tooltip and scaler it is given, and how it resets labels, loads scenes and navigates.
 * The fixture creates the objects and fills the component's lists but runs no frame. The
 * translation tests therefore set the language and save keys first, call Loop::Step, then read the
 * results off the same objects. The remaining tests call the component's methods directly and step
 * only where a scene change has to take effect.
 */
#include "core/SceneGlobals.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/languages/LanguagesTest.h"
#include "platform/engine/Destroy.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/View.h"
#include "platform/ui/Views.h"

namespace {

class SceneGlobalsTest : public LanguagesTest {
protected:
    void SetUp() override {
        LanguagesTest::SetUp();
        globals = Globals({});
        globals->arabicFont = "Arabic SDF";
        globals->hebrewFont = "Hebrew SDF";
        // The globals with their two fonts are created before this component, and nothing is
        // stepped here, so each test can still change the starting state before the component
        // first runs.
        auto* object = engine::GameObject::Create("SceneGlobals");
        scene = object->AddComponent<SceneGlobals>();
        // The object names matter as well as the texts: ResetStrings recovers "Settings" from both
        // SettingsTextLabel and SettingsRichLabel.
        plain = engine::GameObject::Create("SettingsTextLabel")->AddComponent<ui::Text>();
        plain->text = "Settings";
        rich = engine::GameObject::Create("SettingsRichLabel")->AddComponent<ui::RichText>();
        rich->SetText("Settings");
        rich->font = "Scene font";
        // TopLeft is the alignment that Arabic turns into TopRight, so a label starting here shows
        // whether mirroring took place.
        rich->alignment = ui::TextAlignment::TopLeft;
        tooltip = engine::GameObject::Create("Tip")->AddComponent<ui::TooltipTrigger>();
        tooltip->texts = {"Star", "second"};
        scaler = engine::GameObject::Create("Canvas")->AddComponent<ui::CanvasScaler>();
        scene->MainMenuTexts = {plain};
        scene->MainMenuRichTexts = {rich};
        scene->TooltipTriggers = {tooltip};
        scene->canvasScaler = scaler;
    }

    // Pair order is part of the data. "Star" becomes "Stern" through the second pair and then
    // "Sternchen" through the third; with those two swapped it would stop at "Stern".
    static void SavePairs() {
        save::Save("SavedTranslations",
                   std::vector<SaveTranslations>{
                       {"Settings", "الإعدادات"}, {"Star", "Stern"}, {"Stern", "Sternchen"}});
    }

    // Plain pointers to components that belong to their game objects; the fixture deletes none of
    // them.
    CommonGlobals* globals = nullptr;
    SceneGlobals* scene = nullptr;
    ui::Text* plain = nullptr;
    ui::RichText* rich = nullptr;
    ui::TooltipTrigger* tooltip = nullptr;
    ui::CanvasScaler* scaler = nullptr;
};

TEST_F(SceneGlobalsTest, ArabicWithSavedPairsTranslatesAndMirrorsTheRichLabels) {
    CommonGlobals::language = "ar";
    SavePairs();
    save::Save("CanvasScalerSize", 0.75f);
    engine::Loop::Step();
    EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight, 0.75f);
    EXPECT_EQ(plain->text, "الإعدادات");
    EXPECT_EQ(rich->text(), "الإعدادات");
    EXPECT_EQ(rich->font, "Arabic SDF");
    EXPECT_EQ(rich->alignment, ui::TextAlignment::TopRight);
    // Replacements chain in pair order.
    EXPECT_EQ(tooltip->texts, (std::vector<std::string>{"Sternchen", "second"}));
    EXPECT_TRUE(rich->gameObject()->activeSelf());
}

// Centred text has no side to mirror, so the alignment must survive a right-to-left language while
// the font still changes.
TEST_F(SceneGlobalsTest, HebrewUsesItsFontWithoutTheDigitOption) {
    CommonGlobals::language = "he";
    rich->alignment = ui::TextAlignment::MiddleCenter;
    SavePairs();
    engine::Loop::Step();
    EXPECT_EQ(rich->font, "Hebrew SDF");
    EXPECT_EQ(rich->alignment, ui::TextAlignment::MiddleCenter);
    EXPECT_FALSE(rich->preserveNumbers);
}

// Arabic alone is not enough: with no SavedTranslations key, even the font and alignment stay as
// the scene set them.
TEST_F(SceneGlobalsTest, WithoutSavedPairsNothingChanges) {
    CommonGlobals::language = "ar";
    engine::Loop::Step();
    EXPECT_EQ(rich->font, "Scene font");
    EXPECT_EQ(rich->alignment, ui::TextAlignment::TopLeft);
    EXPECT_EQ(plain->text, "Settings");
    EXPECT_EQ(tooltip->texts.front(), "Star");
}

TEST_F(SceneGlobalsTest, PlainTextLanguagesShowThePlainLabels) {
    CommonGlobals::language = "ja";
    // Hidden beforehand, so that finding it active after the step proves the component switched it
    // on.
    plain->gameObject()->SetActive(false);
    save::Save("SavedTranslations", std::vector<SaveTranslations>{{"Settings", "設定"}});
    engine::Loop::Step();
    EXPECT_EQ(plain->text, "設定");
    EXPECT_TRUE(plain->gameObject()->activeSelf());
    EXPECT_FALSE(rich->gameObject()->activeSelf());
    EXPECT_EQ(rich->font, "Scene font");
}

// The component's lists still refer to the destroyed objects when the frame runs. Only the plain
// label is read afterwards, because the other two pointers no longer lead to live components.
TEST_F(SceneGlobalsTest, DestroyedLabelsAreSkipped) {
    CommonGlobals::language = "ja";
    SavePairs();
    engine::DestroyImmediate(rich->gameObject());
    engine::DestroyImmediate(tooltip->gameObject());
    engine::Loop::Step();
    EXPECT_EQ(plain->text, "الإعدادات");
}

TEST_F(SceneGlobalsTest, UnreadableValuesCostOnlyTheirOwnKey) {
    // Both keys hold a string where a float and a list of pairs are expected. Favorites is a
    // readable bystander that shows the rest of the save survives.
    save::Save("CanvasScalerSize", std::string("wide"));
    save::Save("SavedTranslations", std::string("not a list"));
    save::Save("Favorites", std::string("kept"));
    scaler->matchWidthOrHeight = 0.5f;
    engine::Loop::Step();
    EXPECT_FALSE(save::KeyExists("CanvasScalerSize"));
    EXPECT_FALSE(save::KeyExists("SavedTranslations"));
    EXPECT_EQ(save::Load("Favorites", ""), "kept");
    EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight, 0.5f);
    EXPECT_EQ(plain->text, "Settings");
    EXPECT_TRUE(log.Contains("Unreadable saved value dropped"));
}

// The scale and the translations fail independently: a bad scale must not end the start-up work
// before the labels are done.
TEST_F(SceneGlobalsTest, UnreadableScaleStillTranslatesTheLabels) {
    save::Save("CanvasScalerSize", std::string("wide"));
    save::Save("SavedTranslations", std::vector<SaveTranslations>{{"Settings", "Einstellungen"}});
    engine::Loop::Step();
    EXPECT_EQ(plain->text, "Einstellungen");
}

TEST_F(SceneGlobalsTest, ResetStringsTakesTheEnglishFromTheObjectNames) {
    plain->text = "Einstellungen";
    rich->SetText("Einstellungen");
    scene->ResetStrings();
    EXPECT_EQ(plain->text, "Settings");
    EXPECT_EQ(rich->text(), "Settings");
}

TEST_F(SceneGlobalsTest, SceneMovesLoadOnceAndUnloadOnlyWhatIsLoaded) {
    int builds = 0;
    engine::SceneManager::RegisterScene("Menu - Explore", [&builds](engine::Scene&) { ++builds; });
    // Unloading a scene that was never loaded has to be harmless, and must not stop the load that
    // follows.
    scene->UnloadScene("Menu - Explore");
    scene->LoadScene("Menu - Explore");
    engine::Loop::Step();
    ASSERT_TRUE(engine::SceneManager::IsLoaded("Menu - Explore"));
    scene->LoadScene("Menu - Explore");
    engine::Loop::Step();
    // The builder ran for the first load only; the second request found the scene already loaded.
    // Menu staying loaded shows that the new scene is added beside it.
    EXPECT_EQ(builds, 1);
    EXPECT_TRUE(engine::SceneManager::IsLoaded("Menu"));
    scene->UnloadScene("Menu - Explore");
    engine::Loop::Step();
    EXPECT_FALSE(engine::SceneManager::IsLoaded("Menu - Explore"));
}

TEST_F(SceneGlobalsTest, NavigationGoesThroughTheUiSignals) {
    scene->GoToMainMenu();
    scene->JumpTo("ExploreInstantHide");
    const auto sent = ui::Signals::History();
    // Entries are counted from the end because earlier signals may precede them. The assertion
    // also guards the unsigned subtraction below, which would wrap around for fewer than two
    // entries.
    ASSERT_GE(sent.size(), 2u);
    EXPECT_EQ(sent[sent.size() - 2].category, "UI");
    EXPECT_EQ(sent[sent.size() - 2].name, "MainMenu");
    EXPECT_EQ(sent.back().name, "ExploreInstantHide");
    EXPECT_EQ(sent.back().payload, "");

    auto* view = engine::GameObject::Create("Panel")->AddComponent<ui::View>();
    view->viewName = "Panel";
    ASSERT_TRUE(ui::Views::Show("Panel"));
    scene->Back();
    EXPECT_FALSE(ui::Views::IsVisible("Panel"));
    // The view is already hidden here, so this call only has to return without trouble.
    scene->Back();
}

}  // namespace
