/*
 * Drives the flight-mode settings panel through its real scene: the star-system menu loads first,
 * the panel's scene goes over it, and taps on toggles, rows and the slider do the rest. Results
 * are checked in the shared values of HalcyraGlobals and CommonGlobals, in the save file and on
 * the panel's labels, which have to agree. Values a test wants the panel to open with are set
 * before Open, since the panel reads them as it starts. The later tests cover closing: the signals
 * sent, their order, and the gravity sources handed back on several ways out.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/CommonGlobals.h"
#include "extras/FlightModeSettings.h"
#include "galaxy/GalaxyKeys.h"
#include "menus/MenuNames.h"
#include "model/AppSignals.h"
#include "model/HalcyraGlobals.h"
#include "model/OrvennaGlobals.h"
#include "model/SettingsKeys.h"
#include "platform/engine/Find.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Loop.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/save/SaveFile.h"
#include "platform/space/GravitySource.h"
#include "platform/ui/Button.h"
#include "platform/ui/Signals.h"
#include "scenes/FlightModeSettingsScene.h"
#include "scenes/MainMenuScene.h"
#include "scenes/SceneRegistry.h"
#include "sector/Scene3Globals.h"
#include "support/AppTest.h"

namespace {

using Orvenna::FlightModeSettings;
namespace keys = menus::keys;

constexpr const char* kPanelScene = galaxykeys::FlightModeSettingsScene;
// The order is that of the rows array in TapChoice, which is indexed by these values; change both
// together.
enum ChoiceButton { Resolution, Detail, Triangles, Gravity };

// The flight-mode settings scene as the app loads it over the star-system menu, driven through
// its toggles, buttons and slider.
class FlightModeSettingsPanelTest : public AppTest {
public:
    // Public, like the rest of the fixture, because the lambdas in the gravity test reach it
    // through a fixture reference, which protected members would not allow from a derived test
    // class.
    void SetUp() override {
        AppTest::SetUp();
        // Scenes have to be registered before one can be loaded by name. The ultra profile test
        // calls SetUp a second time to play a restart.
        scenes::RegisterAllScenes();
        ASSERT_NE(engine::SceneManager::LoadSceneNow("Main Menu - Halcyra"), nullptr);
        engine::Loop::Step();
    }

    // Loads the panel's scene over the menu and lets it start.
    void Open() {
        ASSERT_NE(engine::SceneManager::LoadSceneNow(kPanelScene, engine::LoadSceneMode::Additive),
                  nullptr);
        // The step lets the panel run its start, so tests find its labels and toggles already set.
        engine::Loop::Step();
        panel = engine::FindFirstObjectByType<FlightModeSettings>();
        ASSERT_NE(panel, nullptr);
    }

    // Unloads the panel's scene without its close button, as a scene change would.
    static void UnloadWithoutClosing() {
        engine::SceneManager::UnloadSceneAsync(kPanelScene);
        // Unloading takes effect over later frames, so up to three are stepped before the check
        // gives up.
        for (int frame = 0; frame < 3 && engine::SceneManager::IsLoaded(kPanelScene); ++frame) {
            engine::Loop::Step();
        }
        ASSERT_FALSE(engine::SceneManager::IsLoaded(kPanelScene));
    }

    void TapClose() {
        ui::Button* close = Part<ui::Button>("FlightModeSettingsCloseButton");
        ASSERT_NE(close, nullptr);
        close->Tap();
        for (int frame = 0; frame < 3 && engine::SceneManager::IsLoaded(kPanelScene); ++frame) {
            engine::Loop::Step();
        }
        ASSERT_FALSE(engine::SceneManager::IsLoaded(kPanelScene));
    }

    void TapChoice(ChoiceButton which) const {
        const engine::Ref<engine::GameObject>* rows[] = {
            &panel->TerrainResolutionOption, &panel->TerrainDetailOption,
            &panel->TriangleSizeOption, &panel->GravityOption};
        auto* button = (*rows[which])->GetComponentInChildren<ui::Button>();
        ASSERT_NE(button, nullptr);
        button->Tap();
    }

    template <class T>
    static T* Part(const std::string& name) {
        engine::GameObject* object = engine::GameObject::Find(name);
        return object != nullptr ? object->GetComponent<T>() : nullptr;
    }

    static std::string Common(int entry) {
        return CommonGlobals::CommonStringAt(static_cast<std::size_t>(entry));
    }

    static space::GravitySource* AddSource(const std::string& name, bool enabled) {
        auto* source = engine::GameObject::Create(name)->AddComponent<space::GravitySource>();
        // The state is set before the source joins the shared list, which is where the panel finds
        // the sources it switches.
        source->SetEnabled(enabled);
        CommonGlobals::GravitySources.emplace_back(source);
        return source;
    }

    // Set by Open on each call, as every load of the scene builds a new panel; it is null until
    // then.
    FlightModeSettings* panel = nullptr;
};

TEST_F(FlightModeSettingsPanelTest, ATerrainRowPressedFourTimesCyclesAndSavesEachChoice) {
    save::Save(keys::TerrainResolution, 0);
    Open();
    // From choice 0 the presses go to 1, 2, back to 0 and on to 1, which gives 64, 128, 32 and 64.
    // The fourth press shows that the row goes on normally after the wrap.
    const int resolutions[] = {64, 128, 32, 64};
    const int saved[] = {1, 2, 0, 1};
    const int labels[] = {Orvenna::settingsstrings::Medium, Orvenna::settingsstrings::High,
                          Orvenna::settingsstrings::Low, Orvenna::settingsstrings::Medium};
    for (int press = 0; press < 4; ++press) {
        TapChoice(Resolution);
        EXPECT_EQ(HalcyraGlobals::terrainResolution, resolutions[press]) << "press " << press;
        EXPECT_EQ(save::Load<int>(keys::TerrainResolution), saved[press]) << "press " << press;
        EXPECT_EQ(panel->TerrainResolutionLabel.text->text, Common(labels[press]));
        EXPECT_EQ(panel->TerrainResolutionLabel.richText->text(), Common(labels[press]));
    }
}

TEST_F(FlightModeSettingsPanelTest, GravityGoesUpALevelAndWrapsFromTheStrongestToNone) {
    // Level 1 is in place before the panel opens, so the first press goes to 2, the second to 3
    // and the third wraps to 0.
    CommonGlobals::SetGravity(1);
    Open();
    EXPECT_EQ(panel->GravityLabel.text->text, Common(Orvenna::settingsstrings::Low));
    TapChoice(Gravity);
    EXPECT_EQ(CommonGlobals::gravity, 2);
    EXPECT_EQ(CommonGlobals::mass, 1'000'000'000'000);
    // The medium label comes from HalcyraStrings, while low and high come from the common strings
    // and level 0 is the plain digit.
    EXPECT_EQ(panel->GravityLabel.text->text,
              HalcyraGlobals::Instance()->HalcyraStrings[FlightModeSettings::GravityMediumEntry]);
    TapChoice(Gravity);
    EXPECT_EQ(CommonGlobals::mass, 10'000'000'000'000);
    TapChoice(Gravity);
    EXPECT_EQ(CommonGlobals::gravity, 0);
    EXPECT_EQ(CommonGlobals::mass, 0);
    EXPECT_EQ(panel->GravityLabel.text->text, "0");
    EXPECT_EQ(panel->GravityLabel.richText->text(), "0");
    EXPECT_EQ(save::Load<int>(settingskeys::Gravity), 0);
}

TEST_F(FlightModeSettingsPanelTest, ASavedLevelOtherThanOneIsShownWhenThePanelOpens) {
    // From the top level a single press wraps to 0, which proves that the panel took 3 as its
    // place in the cycle and not just as a label.
    CommonGlobals::SetGravity(3);
    Open();
    EXPECT_EQ(panel->GravityLabel.text->text, Common(Orvenna::settingsstrings::High));
    TapChoice(Gravity);
    EXPECT_EQ(CommonGlobals::gravity, 0);
    EXPECT_EQ(panel->GravityLabel.text->text, "0");
}

TEST_F(FlightModeSettingsPanelTest, TheFirstProfileEventAfterOpeningChangesNothing) {
    // These values are markers: had the start-up event been applied, the profile would have been
    // saved and the key would exist again.
    HalcyraGlobals::GraphicsProfile = 2;
    HalcyraGlobals::spawnRocks = false;
    save::DeleteKey(keys::GraphicsProfile);
    Open();
    // The start-up turned the medium toggle on; its operation only took note.
    EXPECT_TRUE(panel->MediumToggle->isOn());
    EXPECT_FALSE(panel->isFromStart);
    EXPECT_FALSE(HalcyraGlobals::spawnRocks);
    EXPECT_FALSE(save::KeyExists(keys::GraphicsProfile));
    // The user's tap is the next event, and it applies.
    panel->HighToggle->Tap();
    EXPECT_TRUE(HalcyraGlobals::spawnRocks);
    EXPECT_EQ(HalcyraGlobals::GraphicsProfile, 3);
    EXPECT_EQ(save::Load<int>(keys::GraphicsProfile), 3);
    EXPECT_EQ(HalcyraGlobals::terrainResolution, 128);
}

TEST_F(FlightModeSettingsPanelTest, TheLowProfileTurnsTheSurfaceOffAndMarksLowResolution) {
    // The panel opens on another profile, so that tapping the low toggle is a real change and
    // raises its event.
    HalcyraGlobals::GraphicsProfile = 3;
    Open();
    panel->LowToggle->Tap();
    EXPECT_FALSE(HalcyraGlobals::spawnRocks);
    EXPECT_FALSE(HalcyraGlobals::jovianDust);
    EXPECT_FALSE(HalcyraGlobals::surfaceClouds);
    EXPECT_FALSE(HalcyraGlobals::underwaterHaze);
    EXPECT_FALSE(save::Load<bool>(keys::SpawnRocks));
    EXPECT_EQ(HalcyraGlobals::terrainResolution, 32);
    EXPECT_EQ(save::Load<int>(keys::TriangleSize), 0);
    EXPECT_TRUE(CommonGlobals::lowRes);
    EXPECT_EQ(panel->SpawnRocksRow.label.text->text, Common(Orvenna::settingsstrings::Off));
    EXPECT_EQ(panel->SpawnRocksRow.image->sprite, panel->RedImage);
}

TEST_F(FlightModeSettingsPanelTest, TheUltraProfileIsKeptWhenThePanelOpensAgainAfterARestart) {
    HalcyraGlobals::GraphicsProfile = 3;
    Open();
    panel->UltraHighToggle->Tap();
    EXPECT_EQ(HalcyraGlobals::terrainResolution, 128);
    EXPECT_FLOAT_EQ(HalcyraGlobals::terrainDetail, 2.0f);
    EXPECT_FLOAT_EQ(HalcyraGlobals::triangleSize, 0.1f);
    // Ultra has no label of its own, so these three rows read High.
    for (const Orvenna::SettingsLabel* label :
         {&panel->TerrainResolutionLabel, &panel->TerrainDetailLabel, &panel->TriangleSizeLabel}) {
        EXPECT_EQ(label->text->text, Common(Orvenna::settingsstrings::High));
    }
    EXPECT_EQ(save::Load<int>(keys::GraphicsProfile), 4);
    TapClose();

    // A new run on the same save file: the menu reads the settings back, then the panel
    // opens on them.
    SetUp();
    EXPECT_EQ(HalcyraGlobals::GraphicsProfile, 4);
    Open();
    EXPECT_TRUE(panel->UltraHighToggle->isOn());
    EXPECT_EQ(HalcyraGlobals::terrainResolution, 128);
    EXPECT_FLOAT_EQ(HalcyraGlobals::terrainDetail, 2.0f);
    EXPECT_FLOAT_EQ(HalcyraGlobals::triangleSize, 0.1f);
    EXPECT_EQ(panel->TerrainDetailLabel.text->text, Common(Orvenna::settingsstrings::High));
    // The next press on a row starts it over, as from its finest ordinary choice.
    TapChoice(Detail);
    // 0.5 is choice 0, the lowest detail, as the saved 0 shows: from ultra the row wraps instead
    // of stepping on.
    EXPECT_FLOAT_EQ(HalcyraGlobals::terrainDetail, 0.5f);
    EXPECT_EQ(save::Load<int>(keys::TerrainDetail), 0);
}

TEST_F(FlightModeSettingsPanelTest, OnOffRowsSaveTheirKeySetTheSharedValueAndShowTheState) {
    Open();
    panel->InvertAxisRow.toggle->Tap();
    // The axis is a factor, -1 inverted and 1 normal, while the save file holds a plain bool.
    EXPECT_EQ(CommonGlobals::invertedAxis, -1);
    EXPECT_TRUE(save::Load<bool>(keys::InvertLookAxis));
    EXPECT_EQ(panel->InvertAxisRow.label.text->text, Common(Orvenna::settingsstrings::On));
    EXPECT_EQ(panel->InvertAxisRow.label.richText->text(), Common(Orvenna::settingsstrings::On));
    EXPECT_EQ(panel->InvertAxisRow.image->sprite, panel->GreenImage);
    panel->InvertAxisRow.toggle->Tap();
    EXPECT_EQ(CommonGlobals::invertedAxis, 1);

    // Signals from the start-up would otherwise satisfy the WasSent check.
    ui::Signals::ClearHistory();
    panel->JovianDustRow.toggle->Tap();
    EXPECT_EQ(HalcyraGlobals::jovianDust, panel->JovianDustRow.toggle->isOn());
    EXPECT_TRUE(ui::Signals::WasSent(appsignals::JovianDust));
    panel->WeatherRow.toggle->Tap();
    EXPECT_FALSE(CommonGlobals::weather);
    EXPECT_FALSE(save::Load<bool>(keys::Weather));
    panel->MultipleFlagsRow.toggle->Tap();
    EXPECT_TRUE(CommonGlobals::multipleFlags);
}

TEST_F(FlightModeSettingsPanelTest, ASavedSensitivityOfZeroReadsAsTheLeastAndTheSliderSavesIt) {
    save::Save(keys::Sensitivity, 0.0f);
    Open();
    // The floor of 0.1 applies to the loaded value and to the slider alike; 0.75 is above it and
    // is saved unchanged.
    EXPECT_FLOAT_EQ(CommonGlobals::sensitivity, 0.1f);
    EXPECT_FLOAT_EQ(panel->SensitivitySlider->value(), 0.1f);
    panel->SensitivitySlider->SetValue(0.0f);
    EXPECT_FLOAT_EQ(CommonGlobals::sensitivity, 0.1f);
    panel->SensitivitySlider->SetValue(0.75f);
    EXPECT_FLOAT_EQ(save::Load<float>(keys::Sensitivity), 0.75f);
}

TEST_F(FlightModeSettingsPanelTest, OutsideTheGalaxySceneTheBloomRowIsHidden) {
    Open();
    EXPECT_FALSE(panel->BloomRow.toggle->transform()->parent()->gameObject()->activeSelf());
    EXPECT_TRUE(panel->GravityOption->activeSelf());
    EXPECT_TRUE(panel->WeatherOption->activeSelf());
}

TEST_F(FlightModeSettingsPanelTest, ClosingRaisesGravityAndTheSurfaceSignalsInOrder) {
    Open();
    ui::Signals::ClearHistory();
    TapClose();
    std::vector<std::string> sent;
    for (const ui::SignalRecord& record : ui::Signals::History()) {
        // Closing may send signals of other categories; only the scene ones are compared, and the
        // vector makes their order count.
        if (record.category == appsignals::Scene) {
            sent.push_back(record.name);
        }
    }
    EXPECT_EQ(sent, (std::vector<std::string>{
                        appsignals::SetGravity.name, appsignals::ToggleRocks.name,
                        appsignals::ToggleHaze.name, appsignals::ToggleSurfaceClouds.name}));
}

// Gravity is off while the panel is open; every way it closes gives back exactly the sources
// it switched, with the state each had, and leaves sources made meanwhile alone.
TEST_F(FlightModeSettingsPanelTest, GravityAfterClosingEqualsGravityBeforeOpeningByEveryPath) {
    struct Path {
        const char* name;
        // A plain function pointer is enough because the lambdas capture nothing; the fixture
        // comes in as the argument.
        void (*close)(FlightModeSettingsPanelTest&);
    };
    const Path paths[] = {
        {"close button", [](FlightModeSettingsPanelTest& test) { test.TapClose(); }},
        {"scene unloaded", [](FlightModeSettingsPanelTest&) { UnloadWithoutClosing(); }},
        {"closed, then its scene unloaded",
         [](FlightModeSettingsPanelTest& test) {
             // OnClose gives gravity back, and the unload that follows must not do it again: a
             // second switch would leave Planet off.
             test.panel->OnClose();
             UnloadWithoutClosing();
         }},
    };
    for (const Path& path : paths) {
        SCOPED_TRACE(path.name);
        // Sources from the previous round leave the list, so the panel switches only those added
        // in this one.
        CommonGlobals::GravitySources.clear();
        space::GravitySource* planet = AddSource("Planet", true);
        space::GravitySource* resting = AddSource("Resting", false);
        Open();
        EXPECT_FALSE(planet->enabled());
        // The panel flips each listed source instead of turning all of them off: Planet goes from
        // on to off and Resting from off to on.
        EXPECT_TRUE(resting->enabled());
        // A body built while the panel is open has its gravity on from the start.
        space::GravitySource* built = AddSource("Built", true);
        path.close(*this);
        EXPECT_TRUE(planet->enabled());
        EXPECT_FALSE(resting->enabled());
        EXPECT_TRUE(built->enabled());
    }
}

TEST_F(FlightModeSettingsPanelTest, TheSectorScenesFlightModeSettingsButtonOpensThePanel) {
    ASSERT_NE(engine::SceneManager::LoadSceneNow("Halcyra", engine::LoadSceneMode::Additive),
              nullptr);
    engine::Loop::Step();
    engine::GameObject* button = Scene3Globals::Instance()->FlightModeSettingsButton.get();
    ASSERT_NE(button, nullptr);
    // The button shows in ship mode.
    button->SetActive(true);
    button->GetComponent<ui::Button>()->Tap();
    for (int frame = 0; frame < 3 && !engine::SceneManager::IsLoaded(kPanelScene); ++frame) {
        engine::Loop::Step();
    }
    ASSERT_TRUE(engine::SceneManager::IsLoaded(kPanelScene));
    engine::Loop::Step();
    EXPECT_NE(engine::FindFirstObjectByType<FlightModeSettings>(), nullptr);
}

}  // namespace
