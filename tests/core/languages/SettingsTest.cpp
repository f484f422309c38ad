/*
 * Checks the Settings panel: its buttons step a setting through its values, save it and relabel
 * it, and its start restores saved values. Panel builds the object with its labels and slider, and
 * the following Loop::Step runs its start, so saved values, language and scene number are set
 * before that step. Label texts come from the common string table, whose entries name their own
 * index, so an expected "entry 54" states exactly which slot was read. The static CommonGlobals
 * values, the save keys and the labels are then compared with each other.
 */
#include "core/Settings.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/languages/LanguagesTest.h"
#include "platform/engine/Transform.h"

namespace {

class SettingsTest : public LanguagesTest {
protected:
    void SetUp() override {
        LanguagesTest::SetUp();
        // Sixty entries are needed because the highest slot the labels use is 59, the star names
        // text for value 0.
        std::vector<std::string> common(60);
        for (std::size_t i = 0; i < common.size(); ++i) {
            common[i] = "entry " + std::to_string(i);
        }
        globals = Globals(common);
        globals->arabicFont = "Arabic SDF";
        // Scene 1 keeps the star names and page size options in play; the test that sets 0 expects
        // them hidden.
        CommonGlobals::scene = 1;
    }

    // The panel as scene data builds it; its start runs on the next frame.
    Settings* Panel() {
        auto* object = engine::GameObject::Create("Settings");
        settings = object->AddComponent<Settings>();
        // The star names label gets a parent of its own because hiding that option switches off
        // the parent object, not just the label.
        auto* starOption = engine::GameObject::Create("StarNamesOption");
        settings->DistanceTypeLabel = Plain("Distance");
        settings->TemperatureTypeLabel = Plain("Temperature");
        settings->UnitSystemLabel = Plain("Units");
        settings->StarNamesLabel = Plain("Star names", starOption->transform());
        settings->ResultsCounter = Plain("10");
        settings->DistanceTypeRichLabel = Rich();
        settings->TemperatureTypeRichLabel = Rich();
        settings->UnitSystemRichLabel = Rich();
        settings->StarNamesRichLabel = Rich();
        settings->ReplayTutorial = engine::GameObject::Create("Replay");
        settings->SearchResultsContent = engine::GameObject::Create("PageSize");
        slider = engine::GameObject::Create("Slider")->AddComponent<ui::Slider>();
        // A maximum of 50 leaves room for the values the tests use, 25 from the save and 17.8 from
        // a drag.
        slider->SetMaxValue(50);
        // The listener looks up the panel through the fixture when it fires, so settings has to be
        // assigned before the slider can change. It closes the loop from a slider move to the
        // saved page size.
        slider->onValueChanged.AddListener(
            [this](float value) { settings->SetSearchResultsCount(value); });
        settings->SearchResultsCountSlider = slider;
        return settings;
    }

    static ui::Text* Plain(const std::string& text, engine::Transform* parent = nullptr) {
        auto* label = engine::GameObject::Create("Label", parent)->AddComponent<ui::Text>();
        label->text = text;
        return label;
    }
    static ui::RichText* Rich() {
        auto* label = engine::GameObject::Create("Rich")->AddComponent<ui::RichText>();
        // Starts off-centre, so that a later MiddleCenter can only come from the panel.
        label->alignment = ui::TextAlignment::TopLeft;
        return label;
    }

    CommonGlobals* globals = nullptr;
    Settings* settings = nullptr;
    ui::Slider* slider = nullptr;
};

TEST_F(SettingsTest, EachButtonCyclesSavesAndLabelsItsSetting) {
    Panel();
    engine::Loop::Step();
    // One row per button. The member pointers pick the plain and rich label of the setting, so a
    // single loop can check all of them. The values and labels lists run in parallel, one entry
    // per press.
    struct Case {
        std::function<void(Settings&)> press;
        int* value;
        const char* key;
        engine::Ref<ui::Text> Settings::*plain;
        engine::Ref<ui::RichText> Settings::*rich;
        std::vector<int> values;
        std::vector<std::string> labels;
    };
    // Each row ends on the value it started from, so the wrap is covered too. Temperature goes 0,
    // 1, 2, 0 and reads slot 52 plus the value. Star names start at 1 and do not follow that
    // pattern: 1 reads slot 57, 2 reads 58 and 0 reads 59.
    const Case cases[] = {
        {[](Settings& panel) { panel.SaveDistanceType(); },
         &CommonGlobals::DistanceType,
         "DistanceType",
         &Settings::DistanceTypeLabel,
         &Settings::DistanceTypeRichLabel,
         {1, 0},
         {"entry 51", "entry 50"}},
        {[](Settings& panel) { panel.SaveTemperatureType(); },
         &CommonGlobals::TemperatureType,
         "TemperatureType",
         &Settings::TemperatureTypeLabel,
         &Settings::TemperatureTypeRichLabel,
         {1, 2, 0},
         {"entry 53", "entry 54", "entry 52"}},
        {[](Settings& panel) { panel.SaveUnitSystem(); },
         &CommonGlobals::UnitSystem,
         "UnitSystem",
         &Settings::UnitSystemLabel,
         &Settings::UnitSystemRichLabel,
         {1, 0},
         {"entry 56", "entry 55"}},
        {[](Settings& panel) { panel.SaveAllStarNames(); },
         &CommonGlobals::showAllStarNames,
         "AllStarNames",
         &Settings::StarNamesLabel,
         &Settings::StarNamesRichLabel,
         {2, 0, 1},
         {"entry 58", "entry 59", "entry 57"}},
    };
    for (const Case& c : cases) {
        for (std::size_t i = 0; i < c.values.size(); ++i) {
            // Each press builds on the previous one, so the order of the expected values matters.
            // The static value, the save key and both labels must agree after every press, and the
            // key in the message tells which row failed.
            c.press(*settings);
            EXPECT_EQ(*c.value, c.values[i]) << c.key;
            EXPECT_EQ(save::Load<int>(c.key), c.values[i]) << c.key;
            EXPECT_EQ((settings->*c.plain)->text, c.labels[i]) << c.key;
            EXPECT_EQ((settings->*c.rich)->text(), c.labels[i]) << c.key;
            EXPECT_EQ((settings->*c.rich)->alignment, ui::TextAlignment::MiddleCenter) << c.key;
        }
    }
}

TEST_F(SettingsTest, SavedValuesAreLoadedAtStart) {
    save::Save("TemperatureType", 2);
    save::Save("AllStarNames", 0);
    // Distance has only the values 0 and 1, so 5 has no label text.
    save::Save("DistanceType", 5);
    save::Save("ResultCountSettings", 25);
    Panel();
    engine::Loop::Step();
    EXPECT_EQ(CommonGlobals::TemperatureType, 2);
    EXPECT_EQ(settings->TemperatureTypeLabel->text, "entry 54");
    EXPECT_EQ(settings->StarNamesLabel->text, "entry 59");
    // A value outside its row leaves the scene's text; the next press brings it back.
    EXPECT_EQ(settings->DistanceTypeLabel->text, "Distance");
    EXPECT_EQ(CommonGlobals::searchResultsShown, 25);
    // The loaded count must reach the slider and the counter text as well as the static value.
    EXPECT_FLOAT_EQ(slider->value(), 25);
    EXPECT_EQ(settings->ResultsCounter->text, "25");
    // Nothing was saved for the unit system, so its label keeps the text from the scene.
    EXPECT_EQ(settings->UnitSystemLabel->text, "Units");

    // The press continues from the loaded 2 and wraps to 0, which shows that cycling starts from
    // the restored value.
    settings->SaveTemperatureType();
    EXPECT_EQ(save::Load<int>("TemperatureType"), 0);
    EXPECT_EQ(settings->TemperatureTypeLabel->text, "entry 52");
    settings->SaveDistanceType();
    EXPECT_EQ(CommonGlobals::DistanceType, 0);
    EXPECT_EQ(settings->DistanceTypeLabel->text, "entry 50");
}

// Unlike the scene labels, which turn from TopLeft to TopRight in Arabic, the panel's labels end
// up centred whatever the language.
TEST_F(SettingsTest, ArabicRichLabelsTakeTheArabicFontButStayCentred) {
    CommonGlobals::language = "ar";
    Panel();
    engine::Loop::Step();
    settings->SaveUnitSystem();
    EXPECT_EQ(settings->UnitSystemRichLabel->font, "Arabic SDF");
    EXPECT_EQ(settings->UnitSystemRichLabel->alignment, ui::TextAlignment::MiddleCenter);
}

TEST_F(SettingsTest, GalaxyEditionHidesTheSectorOptions) {
    CommonGlobals::scene = 0;
    // Differs from the starting value 1, so the later check shows that this saved value is not
    // loaded when the option is hidden.
    save::Save("AllStarNames", 2);
    Panel();
    engine::Loop::Step();
    EXPECT_FALSE(settings->StarNamesLabel->transform()->parent()->gameObject()->activeSelf());
    EXPECT_FALSE(settings->SearchResultsContent->activeSelf());
    EXPECT_EQ(CommonGlobals::showAllStarNames, 1);
    EXPECT_EQ(settings->StarNamesLabel->text, "Star names");
}

TEST_F(SettingsTest, SliderSetsThePageSize) {
    Panel();
    engine::Loop::Step();
    // The fraction is cut off, not rounded: 17.8 gives 17 in the static value, the counter and the
    // save key.
    slider->SetValue(17.8f);
    EXPECT_EQ(CommonGlobals::searchResultsShown, 17);
    EXPECT_EQ(settings->ResultsCounter->text, "17");
    EXPECT_EQ(save::Load<int>("ResultCountSettings"), 17);
}

TEST_F(SettingsTest, ReplayButtonHiddenUntilTheTutorialWasFinished) {
    Panel();
    // CheckTutorial is called directly, so no frame is needed for this test.
    settings->CheckTutorial();
    EXPECT_FALSE(settings->ReplayTutorial->activeSelf());
    // Switched back on by hand, so the second call shows that a saved tutorial value of 1 leaves
    // the button visible.
    settings->ReplayTutorial->SetActive(true);
    save::Save("tutorial", 1);
    settings->CheckTutorial();
    EXPECT_TRUE(settings->ReplayTutorial->activeSelf());
}

}  // namespace
