/*
 * Loads the app's real scenes and checks that small colour and arrow widgets follow the toggles
 * they sit on. The fixture registers the scenes, and Load brings one in and runs a frame; the
 * tests then find the page by type and drive it by taps or a signal. Expected colours are not
 * written out here: they are taken from a fresh reference widget, so a changed palette does not
 * break the tests, while a widget missing from the scene does. Labels and backgrounds are compared
 * straight after the tap, with no frame in between.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "extras/ChangeBackgroundColor.h"
#include "extras/FlightModeSettings.h"
#include "extras/GraphicsSettings.h"
#include "extras/SearchFilterDropDown.h"
#include "extras/ToggleTextColor.h"
#include "galaxy/GalaxyKeys.h"
#include "model/AppSignals.h"
#include "platform/engine/Find.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Loop.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/maths/Quaternion.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Signals.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "scenes/SceneRegistry.h"
#include "scenes/SettingsPages.h"
#include "search/SearchNames.h"
#include "search/SearchSystemUIStars.h"
#include "support/AppTest.h"

namespace {

using engine::Color;
using engine::GameObject;

// The small widgets on the menus' settings pages and the search screen, each loaded as the
// app loads it and driven through the element it sits on.
class WidgetPlacementTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        // Scenes are loaded by name, so they have to be registered before the first Load of a
        // test.
        scenes::RegisterAllScenes();
    }

    // A failed assertion in here returns from Load alone; the calling test goes on, which is why
    // the tests assert the found page again. The frame run afterwards comes before the caller's
    // first look at the page.
    static void Load(const std::string& scene,
                     engine::LoadSceneMode mode = engine::LoadSceneMode::Single) {
        ASSERT_NE(engine::SceneManager::LoadSceneNow(scene, mode), nullptr) << scene;
        engine::Loop::Step();
    }

    // The colour a fresh label switch gives when it turns on.
    static Color OnColour() {
        // One Toggle on a new component is taken as the switch to "on". The reference object is
        // left in the scene, and each call adds another.
        auto* reference = GameObject::Create("Reference")->AddComponent<ToggleTextColor>();
        reference->Toggle();
        return reference->newCol;
    }

    // The background a choice shows when chosen, or when not.
    static Color Background(bool chosen) {
        GameObject* object = GameObject::Create("Reference");
        auto* image = object->AddComponent<ui::Image>();
        auto* reference = object->AddComponent<ChangeBackgroundColor>();
        // Both colours come from the component itself, which writes them to the Image on its own
        // object; that Image is therefore added first.
        chosen ? reference->GreenTextColor() : reference->GrayTextColor();
        return image->color;
    }

    // Both labels of a row read the colour of its toggle's state.
    static void ExpectLabels(const Orvenna::SettingsLabel& label, bool on, const std::string& row) {
        // White is the off colour for both kinds of text. The pointer checks below are fatal
        // because the colour checks dereference them.
        const Color expected = on ? OnColour() : Color::white();
        ASSERT_NE(label.text.get(), nullptr) << row;
        ASSERT_NE(label.richText.get(), nullptr) << row;
        EXPECT_EQ(label.text->color, expected) << row << (on ? " on" : " off");
        EXPECT_EQ(label.richText->color, expected) << row << (on ? " on" : " off");
    }
};

TEST_F(WidgetPlacementTest, EveryFlightModeRowLabelIsGreenWhileItsToggleIsOn) {
    Load("Main Menu - Halcyra");
    // Additive keeps the main menu loaded under the settings page; the default mode, Single, would
    // replace it.
    Load(galaxykeys::FlightModeSettingsScene, engine::LoadSceneMode::Additive);
    auto* panel = engine::FindFirstObjectByType<Orvenna::FlightModeSettings>();
    ASSERT_NE(panel, nullptr);
    const std::vector<std::pair<const char*, const Orvenna::SettingsRow*>> rows = {
        {"switch joysticks", &panel->SwitchJoysticksRow}, {"invert axis", &panel->InvertAxisRow},
        {"spawn rocks", &panel->SpawnRocksRow},           {"weather", &panel->WeatherRow},
        {"multiple flags", &panel->MultipleFlagsRow},
    };
    for (const auto& [name, row] : rows) {
        ui::Toggle* toggle = row->toggle.get();
        ASSERT_NE(toggle, nullptr) << name;
        // As the panel started it from the saved settings.
        ExpectLabels(row->label, toggle->isOn(), name);
        // The starting state is read and not assumed, since it depends on the saved settings. Two
        // taps cover both directions and leave the row as it was found.
        const bool before = toggle->isOn();
        toggle->Tap();
        ASSERT_NE(toggle->isOn(), before) << name;
        ExpectLabels(row->label, !before, name);
        toggle->Tap();
        ExpectLabels(row->label, before, name);
    }
}

TEST_F(WidgetPlacementTest, TheChosenGraphicsProfileAloneHasTheGreenBackground) {
    Load("Main Menu - Halcyra");
    Load(galaxykeys::FlightModeSettingsScene, engine::LoadSceneMode::Additive);
    auto* panel = engine::FindFirstObjectByType<Orvenna::FlightModeSettings>();
    ASSERT_NE(panel, nullptr);
    const std::vector<ui::Toggle*> profiles = {panel->LowToggle.get(), panel->MediumToggle.get(),
                                               panel->HighToggle.get(),
                                               panel->UltraHighToggle.get()};
    // Each tap picks a profile other than the one before, so both the newly chosen background and
    // the one just given up are checked. Medium is not tapped but must stay unchosen throughout.
    for (ui::Toggle* chosen : {profiles[2], profiles[0], profiles[3]}) {
        chosen->Tap();
        for (ui::Toggle* profile : profiles) {
            SCOPED_TRACE(profile->gameObject()->name);
            EXPECT_EQ(profile->isOn(), profile == chosen);
            EXPECT_EQ(profile->GetComponent<ui::Image>()->color, Background(profile == chosen));
        }
    }
}

TEST_F(WidgetPlacementTest, GraphicsRowLabelsStartGreenAndTurnWhiteWhenSwitchedOff) {
    Load("Main Menu - Halcyra");
    // The graphics page is reached by a signal naming its view, followed by a frame, and looked up
    // after that.
    ui::Signals::Send(appsignals::UI, scenes::GraphicsSettingsView);
    engine::Loop::Step();
    auto* page = engine::FindFirstObjectByType<Orvenna::GraphicsSettings>();
    ASSERT_NE(page, nullptr);
    ui::Toggle* warp = page->WarpToggle.get();
    // This page keeps its two texts as separate fields; they are paired here so that ExpectLabels
    // can serve it too.
    const Orvenna::SettingsLabel label{page->warpText, page->warpRichText};
    ASSERT_TRUE(warp->isOn()) << "every warp is on until the user turns it off";
    ExpectLabels(label, true, "warp");
    warp->Tap();
    ExpectLabels(label, false, "warp");
}

TEST_F(WidgetPlacementTest, AStarFilterSectionsArrowTurnsOverEachTimeItOpensOrCloses) {
    Load(Orvenna::SearchSystem::Names::SearchScene);
    GameObject::Find("StarButton")->GetComponent<ui::Button>()->Tap();
    engine::Loop::Step();
    auto* stars = engine::FindFirstObjectByType<Orvenna::SearchSystem::SearchSystemUIStars>();
    ASSERT_NE(stars, nullptr);
    ui::Toggle* section = stars->CatalogSection.get();
    ASSERT_NE(section, nullptr);
    auto* arrow = section->GetComponentInChildren<SearchFilterDropDown>();
    ASSERT_NE(arrow, nullptr) << "the section's drop-down has its arrow";
    // Closed is half a turn about x and open is no turn, so the two lie 180 degrees apart and the
    // small tolerance cannot confuse them.
    const engine::Quaternion closed = engine::Quaternion::Euler(180, 0, 0);
    const engine::Quaternion open = engine::Quaternion::identity();
    EXPECT_LT(engine::Quaternion::Angle(arrow->transform()->rotation(), closed), 1e-3f);
    // Three taps end on open, which leaves this section in a different state from the untouched
    // one checked below.
    for (const engine::Quaternion& expected : {open, closed, open}) {
        section->Tap();
        EXPECT_LT(engine::Quaternion::Angle(arrow->transform()->rotation(), expected), 1e-3f);
    }
    // The other sections keep their own arrows closed.
    auto* pairs = stars->StellarPairTypeSection->GetComponentInChildren<SearchFilterDropDown>();
    ASSERT_NE(pairs, nullptr);
    EXPECT_EQ(pairs->i, 1);
}

}  // namespace
