/*
 * Runs the graphics and sound settings pages inside real main menus and checks three things
 * together: what a page shows, what it writes to the save file and what it changes in the running
 * app. A test first puts values in the save file if it needs them, since a page reads them as it
 * opens, then opens the page and works its controls. Restart() begins a second run on the same
 * file, to tell what is truly stored from what a page only remembers. Frame rate and track choices
 * are also tested as plain functions, without a scene.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/CommonGlobals.h"
#include "core/SceneGlobals.h"
#include "extras/GraphicsSettings.h"
#include "extras/SettingsRow.h"
#include "extras/SoundSettings.h"
#include "menus/MenuMusic.h"
#include "model/AppSignals.h"
#include "model/HalcyraGlobals.h"
#include "model/SettingsKeys.h"
#include "platform/engine/Application.h"
#include "platform/engine/Find.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Loop.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/save/SaveFile.h"
#include "platform/services/AudioSource.h"
#include "platform/ui/Button.h"
#include "platform/ui/Signals.h"
#include "platform/ui/Toggle.h"
#include "scenes/SceneRegistry.h"
#include "scenes/SettingsPages.h"
#include "support/AppTest.h"

namespace {

using Orvenna::GraphicsSettings;
using Orvenna::SoundSettings;
namespace keys = menus::keys;

// The settings menu's graphics and sound pages on the main menu as the app loads it, opened by
// their "UI" signals and driven through their buttons, toggles and sliders.
class SettingsPagesTest : public AppTest {
protected:
    // Scenes are loaded by name, so they have to be registered before OpenMenu() can find one.
    void SetUp() override {
        AppTest::SetUp();
        scenes::RegisterAllScenes();
    }

    // Returns nothing because ASSERT_NE needs a void function. A failure leaves only this helper,
    // not the test, which is why callers go on to check the page pointer.
    static void OpenMenu(const std::string& name = "Main Menu - Halcyra") {
        ASSERT_NE(engine::SceneManager::LoadSceneNow(name), nullptr);
        engine::Loop::Step();
    }

    template <class T>
    static T* OpenPage(const char* view) {
        // The page opens in answer to the signal, so a frame is stepped before looking for it. The
        // result is null if no page of type T turned up.
        ui::Signals::Send(appsignals::UI, view);
        engine::Loop::Step();
        return engine::FindFirstObjectByType<T>();
    }

    GraphicsSettings* OpenGraphics(const std::string& menu = "Main Menu - Halcyra") {
        OpenMenu(menu);
        return OpenPage<GraphicsSettings>(scenes::GraphicsSettingsView);
    }

    SoundSettings* OpenSound() {
        OpenMenu();
        return OpenPage<SoundSettings>(scenes::SoundSettingsView);
    }

    // A new run on the same save file.
    void Restart() {
        AppTest::SetUp();
        scenes::RegisterAllScenes();
    }

    // Goes by object name, so the page has to be open already. A missing button fails here but
    // does not stop the calling test.
    static void Press(const std::string& name) {
        engine::GameObject* object = engine::GameObject::Find(name);
        ASSERT_NE(object, nullptr) << name;
        object->GetComponent<ui::Button>()->Tap();
    }

    // Expected labels come from the same string table as the page's own, so the tests hold
    // whatever the wording.
    static std::string Common(int entry) {
        return CommonGlobals::CommonStringAt(static_cast<std::size_t>(entry));
    }
};

// --- Graphics

TEST_F(SettingsPagesTest, ASaved120StartsOnTheLastChoiceAndPressesGoRoundTo30Then60) {
    // Choices 0, 1 and 2 stand for 30, 60 and 120. From choice 2 the first press wraps to 0,
    // giving 30, and the second moves to 60.
    save::Save(settingskeys::FPS, 120);
    GraphicsSettings* page = OpenGraphics();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->FPSValue, 2);
    EXPECT_EQ(page->FPSText->text, "120");
    Press("FPSButton");
    EXPECT_EQ(save::Load<int>(settingskeys::FPS), 30);
    EXPECT_EQ(page->FPSText->text, "30");
    EXPECT_EQ(page->FPSRichText->text(), "30");
    // A press also takes effect in the running app at once, besides being saved.
    EXPECT_EQ(engine::Application::targetFrameRate, 30);
    EXPECT_EQ(engine::QualitySettings::vSyncCount, 0);
    Press("FPSButton");
    EXPECT_EQ(save::Load<int>(settingskeys::FPS), 60);
    EXPECT_EQ(page->fps, 60);
}

TEST_F(SettingsPagesTest, ASavedRateBelowThirtyReadsAsThirty) {
    save::Save(settingskeys::FPS, 20);
    GraphicsSettings* page = OpenGraphics();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->FPSValue, 0);
    EXPECT_EQ(page->fps, 30);
    EXPECT_EQ(page->FPSText->text, "30");
    // The rate counts as choice 0, so a press moves on to 60 rather than first settling on 30.
    Press("FPSButton");
    EXPECT_EQ(page->fps, 60);
}

TEST_F(SettingsPagesTest, FrameRateChoicesOfSavedRates) {
    // A rate that is not on offer takes the nearest choice below it: 45 gives 30 and 90 gives 60.
    // Anything under 30, zero and negative rates included, falls to choice 0, so the result is
    // always usable as an index.
    const std::pair<int, int> cases[] = {{30, 0}, {60, 1},  {120, 2}, {20, 0},
                                         {0, 0},  {-60, 0}, {45, 0},  {90, 1}};
    for (const auto& [rate, choice] : cases) {
        EXPECT_EQ(GraphicsSettings::FrameRateChoice(rate), choice) << rate;
    }
}

TEST_F(SettingsPagesTest, TheFirstPressWithoutASavedRateGives60) {
    GraphicsSettings* page = OpenGraphics();
    ASSERT_NE(page, nullptr);
    // With nothing saved the page stands on 30, and the press therefore gives the second choice.
    Press("FPSButton");
    EXPECT_EQ(save::Load<int>(settingskeys::FPS), 60);
}

TEST_F(SettingsPagesTest, ASavedCanvasSizeSetsTheScalerAndTheSliderShowsItAsAPercentage) {
    // File and scaler hold a fraction while the slider runs in percent: 0.35 shows as 35, and
    // moving the slider to 80 must write 0.8 to both.
    save::Save(SceneGlobals::CanvasScalerSizeKey, 0.35f);
    GraphicsSettings* page = OpenGraphics();
    ASSERT_NE(page, nullptr);
    EXPECT_FLOAT_EQ(page->canvasScaler->matchWidthOrHeight, 0.35f);
    EXPECT_FLOAT_EQ(page->CanvasSizeSlider->value(), 35.0f);
    page->CanvasSizeSlider->SetValue(80);
    EXPECT_FLOAT_EQ(page->canvasScaler->matchWidthOrHeight, 0.8f);
    EXPECT_FLOAT_EQ(save::Load<float>(SceneGlobals::CanvasScalerSizeKey), 0.8f);
}

TEST_F(SettingsPagesTest, EachEditionShowsItsOwnRows) {
    struct Case {
        const char* menu;
        bool starCount;
        bool backdrops;
    };
    // The first two editions are opposites, and the third shows both groups of rows.
    const Case cases[] = {{"Main Menu - Orvenna", true, false},
                          {"Main Menu - Halcyra", false, true},
                          {"Main Menu - Orvenna Vantor", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.menu);
        // Starts a new run for each menu, so that nothing set up by the edition before decides
        // which rows show.
        Restart();
        OpenMenu(c.menu);
        GraphicsSettings* page = OpenPage<GraphicsSettings>(scenes::GraphicsSettingsView);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->NoStars->activeSelf(), c.starCount);
        // The four rows for backdrops and warp appear or hide as one group.
        for (const auto* row :
             {&page->SystemBG, &page->PulsarBG, &page->WarpOpt, &page->WarpFlashOpt}) {
            EXPECT_EQ((*row)->activeSelf(), c.backdrops);
        }
    }
}

TEST_F(SettingsPagesTest, TheStarCountButtonGoesRoundItsThreeLabelsAndSavesTheFactor) {
    // The star-system edition has no star-count row.
    GraphicsSettings* page = OpenGraphics("Main Menu - Orvenna Vantor");
    ASSERT_NE(page, nullptr);
    // A label none of the three texts: the factor becomes 1.5.
    page->ButtonSwitchLabel->text = "?";
    // The button picks the next step from the label on show, not from a counter. An unknown label
    // leads to all stars and 1.5, then no stars and 3, then some stars and 1; the fourth press
    // closes the round by giving 1.5 again.
    const std::pair<int, float> presses[] = {{GraphicsSettings::AllStars, 1.5f},
                                             {GraphicsSettings::NoStarsLabel, 3.0f},
                                             {GraphicsSettings::SomeStars, 1.0f},
                                             {GraphicsSettings::AllStars, 1.5f}};
    for (const auto& [label, factor] : presses) {
        Press("StarCountButton");
        EXPECT_EQ(page->ButtonSwitchLabel->text, Common(label));
        EXPECT_EQ(page->ButtonSwitchRichLabel->text(), Common(label));
        EXPECT_FLOAT_EQ(CommonGlobals::deviceMemoryDivider, factor);
        EXPECT_FLOAT_EQ(save::Load<float>(settingskeys::GraphicsStarCount), factor);
    }
}

TEST_F(SettingsPagesTest, ASavedBackdropChoiceSetsItsToggleAndATapSavesTheOther) {
    // Only the pulsar row has a saved value; the warp row has none and starts on, which is why its
    // first tap saves false.
    save::Save(settingskeys::PulsarBG, false);
    GraphicsSettings* page = OpenGraphics();
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->PulsarBGToggle->isOn());
    EXPECT_FALSE(HalcyraGlobals::showPulsarBG);
    EXPECT_EQ(page->pulsarText->text, Common(Orvenna::settingsstrings::Off));
    // The row's picture has to follow the saved choice from the start, before any tap.
    EXPECT_EQ(page->PulsarImage->sprite, page->RedImage);
    page->WarpToggle->Tap();
    EXPECT_FALSE(HalcyraGlobals::WarpOption);
    EXPECT_FALSE(save::Load<bool>(settingskeys::WarpOption));
    page->PulsarBGToggle->Tap();
    EXPECT_TRUE(save::Load<bool>(settingskeys::PulsarBG));
    EXPECT_EQ(page->pulsarRichText->text(), Common(Orvenna::settingsstrings::On));
}

// --- Sound

TEST_F(SettingsPagesTest, AFreshInstallShowsTheBuiltInTrackAndSavesTheDefaultVolumes) {
    SoundSettings* page = OpenSound();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->TrackText->text, std::string(menus::BuiltInTrack) + ".mp3");
    // No slider has been touched: opening the page is enough to write both default volumes, as
    // fractions.
    EXPECT_FLOAT_EQ(save::Load<float>(keys::MusicVolume), 0.5f);
    EXPECT_FLOAT_EQ(save::Load<float>(keys::UIVolume), 0.9f);
}

TEST_F(SettingsPagesTest, MuteAndUnmuteGiveTheLevelBackBeforeAndAfterARestart) {
    SoundSettings* page = OpenSound();
    ASSERT_NE(page, nullptr);
    page->MusicSlider->SetValue(35);
    // The first press mutes: the slider drops to 0 and 0 is saved. The second brings back the
    // level, which by then only the page remembers, since the file already holds 0.
    Press("MuteMusicButton");
    EXPECT_FLOAT_EQ(page->MusicSlider->value(), 0);
    EXPECT_FLOAT_EQ(save::Load<float>(keys::MusicVolume), 0);
    EXPECT_EQ(page->MusicVolume->sprite, page->VolumeOFF);
    Press("MuteMusicButton");
    EXPECT_FLOAT_EQ(page->MusicSlider->value(), 35);
    EXPECT_FLOAT_EQ(save::Load<float>(keys::MusicVolume), 0.35f);

    // The file keeps the fraction; the page reads it back in its own unit.
    Restart();
    page = OpenSound();
    ASSERT_NE(page, nullptr);
    EXPECT_FLOAT_EQ(page->MusicSlider->value(), 35);
    // Mute and unmute again, now with a level that came from the file. It must be remembered as 35
    // and not as 0.35, or the slider would come back almost silent.
    Press("MuteMusicButton");
    Press("MuteMusicButton");
    EXPECT_FLOAT_EQ(page->MusicSlider->value(), 35);
    EXPECT_FLOAT_EQ(save::Load<float>(keys::MusicVolume), 0.35f);
    // The level 20 is known only until the restart, as the mute replaces it with silence.
    page->SFXSlider->SetValue(20);
    Press("MuteSFXButton");

    // Muted when the app closed: the level before the mute was not kept, so the default.
    Restart();
    page = OpenSound();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->SFXVolume->sprite, page->VolumeOFF);
    Press("MuteSFXButton");
    EXPECT_FLOAT_EQ(page->SFXSlider->value(), SoundSettings::DefaultSFXVolume);
}

TEST_F(SettingsPagesTest, EveryMenusMusicTakesTheVolumeTheSoundPageSaves) {
    for (const char* menu :
         {"Main Menu - Orvenna", "Main Menu - Halcyra", "Main Menu - Orvenna Vantor"}) {
        SCOPED_TRACE(menu);
        Restart();
        OpenMenu(menu);
        auto* page = OpenPage<SoundSettings>(scenes::SoundSettingsView);
        ASSERT_NE(page, nullptr);
        page->MusicSlider->SetValue(20);
        const auto& sources = CommonGlobals::Instance()->Musicsources;
        // Stops the test on an empty list, because front() needs at least one source.
        ASSERT_FALSE(sources.empty());
        // The slider's 20 reaches the playing source at once as 20 / 100 = 0.2.
        EXPECT_FLOAT_EQ(sources.front()->volume, 0.2f);
    }
}

TEST_F(SettingsPagesTest, TrackChoiceOverMarkedTracksAndOverAllTracks) {
    using List = std::vector<std::string>;
    struct Case {
        const char* what;
        // No value means there is no marked list and all tracks are walked; an empty list means
        // that nothing is marked, which is a different case.
        std::optional<List> playlist;
        std::string current;
        int step;
        // No value means the current track stays.
        std::optional<std::string> expected;
    };
    const List all = {"Orbit LOOP", "Tavrin-Deep Field", "Tavrin-Red Giant"};
    // Steps wrap at both ends: from C, index 2 of 3, one forward gives A, and from A one back
    // gives C. A current track missing from the marked list gives its first entry in either
    // direction. Over all tracks part of a name is enough, so "Deep" is found at index 1 and the
    // next is "Tavrin-Red Giant". An unknown name there starts outside the list: forward enters at
    // the first track, back at the last.
    const Case cases[] = {
        {"marked, last to first", List{"A", "B", "C"}, "C", 1, "A"},
        {"marked, back one", List{"A", "B", "C"}, "C", -1, "B"},
        {"marked, first back to last", List{"A", "B", "C"}, "A", -1, "C"},
        {"current not marked: the first", List{"A", "B"}, "Z", -1, "A"},
        {"none marked: no change", List{}, "A", 1, std::nullopt},
        {"all, by part of the name", std::nullopt, "Deep", 1, "Tavrin-Red Giant"},
        {"all, last to first", std::nullopt, "Tavrin-Red Giant", 1, "Orbit LOOP"},
        {"all, first back to last", std::nullopt, "Orbit LOOP", -1, "Tavrin-Red Giant"},
        {"all, unknown: next is the first", std::nullopt, "Zenith", 1, "Orbit LOOP"},
        {"all, unknown: previous is the last", std::nullopt, "Zenith", -1, "Tavrin-Red Giant"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SoundSettings::PickTrack(c.playlist, c.current, all, c.step), c.expected)
            << c.what;
    }
}

TEST_F(SettingsPagesTest, NextAndPreviousChangeTheTrackOverTheMarkedOnes) {
    // The marked list has an order of its own. Deep Field is last in it, so next wraps to Red
    // Giant at its head, and previous then wraps back to Deep Field.
    CommonGlobals::AudioTracks = {"Orbit LOOP", "Tavrin-Deep Field", "Tavrin-Red Giant"};
    save::Save(keys::AudioTracks,
               std::vector<std::string>{"Tavrin-Red Giant", "Orbit LOOP", "Tavrin-Deep Field"});
    save::Save(keys::AudioTrack, std::string("Tavrin-Deep Field"));
    SoundSettings* page = OpenSound();
    ASSERT_NE(page, nullptr);
    // Opening the menu and page may send signals too; only those from the press onwards are to be
    // counted.
    ui::Signals::ClearHistory();
    Press("NextTrackButton");
    EXPECT_EQ(save::Load<std::string>(keys::AudioTrack), "Tavrin-Red Giant");
    EXPECT_EQ(page->TrackText->text, "Tavrin-Red Giant.mp3");
    EXPECT_EQ(page->TrackRichText->text(), "Tavrin-Red Giant.mp3");
    // The player stops, the track starts under its compact name, and the playlist moves on.
    std::vector<std::string> audio;
    for (const ui::SignalRecord& record : ui::Signals::History()) {
        if (record.category == appsignals::Audio) {
            audio.push_back(record.name);
        }
    }
    // The menu's player answers the last one by starting the saved track.
    ASSERT_GE(audio.size(), 3u);
    // Drops whatever followed the first three. The size check above must come first, as resize()
    // would otherwise pad a short list with empty names.
    audio.resize(3);
    // Stopping has to come before the start, or it would silence the new track as well.
    // "Tavrin-Red Giant" becomes "StartRedGiant": the part up to the hyphen and the blank are
    // dropped.
    EXPECT_EQ(audio, (std::vector<std::string>{menus::StopAllAudioSourcesSignal.name,
                                               "StartRedGiant", menus::NextTrackSignal.name}));
    Press("PreviousTrackButton");
    EXPECT_EQ(save::Load<std::string>(keys::AudioTrack), "Tavrin-Deep Field");
}

TEST_F(SettingsPagesTest, AnEmptyMarkedListWithACurrentTrackChangesNothing) {
    // A saved but empty list leaves nothing to step through, so both buttons must do nothing, not
    // even stop the music that is playing.
    save::Save(keys::AudioTracks, std::vector<std::string>{});
    save::Save(keys::AudioTrack, std::string("Orbit LOOP"));
    SoundSettings* page = OpenSound();
    ASSERT_NE(page, nullptr);
    ui::Signals::ClearHistory();
    Press("NextTrackButton");
    Press("PreviousTrackButton");
    EXPECT_FALSE(ui::Signals::WasSent(menus::StopAllAudioSourcesSignal));
    EXPECT_EQ(page->TrackText->text, "Orbit LOOP.mp3");
}

TEST_F(SettingsPagesTest, TheTrackListMarksTheSavedTracksAndItsTogglesEditTheSavedList) {
    // Set before the page opens, as the page makes one row for each of these tracks, in this
    // order.
    CommonGlobals::AudioTracks = {"Orbit LOOP", "Tavrin-Deep Field", "Tavrin-Red Giant"};
    save::Save(keys::AudioTracks, std::vector<std::string>{"Tavrin-Red Giant"});
    SoundSettings* page = OpenSound();
    ASSERT_NE(page, nullptr);
    engine::Transform* list = page->TrackItemParent.get();
    ASSERT_EQ(list->childCount(), 3);
    std::vector<ui::Toggle*> toggles;
    for (int row = 0; row < list->childCount(); ++row) {
        engine::Transform* item = list->GetChild(row);
        // In a row, child 0 carries the track's name and child 1 its toggle.
        EXPECT_EQ(item->GetChild(0)->gameObject()->GetComponent<ui::RichText>()->text(),
                  CommonGlobals::AudioTracks[static_cast<std::size_t>(row)]);
        toggles.push_back(item->GetChild(1)->gameObject()->GetComponent<ui::Toggle>());
    }
    EXPECT_FALSE(toggles[0]->isOn());
    EXPECT_TRUE(toggles[2]->isOn());
    // Marking the saved track again would not add it twice.
    EXPECT_EQ(save::Load<std::vector<std::string>>(keys::AudioTracks),
              (std::vector<std::string>{"Tavrin-Red Giant"}));
    // Marking appends to the saved list, so Orbit LOOP lands behind Red Giant although its row
    // comes first on the page.
    toggles[0]->Tap();
    EXPECT_EQ(save::Load<std::vector<std::string>>(keys::AudioTracks),
              (std::vector<std::string>{"Tavrin-Red Giant", "Orbit LOOP"}));
    // Unmarking removes just that track and keeps the rest.
    toggles[2]->Tap();
    EXPECT_EQ(save::Load<std::vector<std::string>>(keys::AudioTracks),
              (std::vector<std::string>{"Orbit LOOP"}));
}

TEST_F(SettingsPagesTest, UnmarkingWithoutASavedListSavesNone) {
    CommonGlobals::AudioTracks = {"Orbit LOOP"};
    SoundSettings* page = OpenSound();
    ASSERT_NE(page, nullptr);
    ui::Toggle* toggle =
        page->TrackItemParent->GetChild(0)->GetChild(1)->gameObject()->GetComponent<ui::Toggle>();
    toggle->SetIsOn(true);
    // Deleted after the toggle is switched on, so that the tap unmarks a track when there is no
    // list to take it from.
    save::DeleteKey(keys::AudioTracks);
    toggle->Tap();
    // Saving an empty list here would matter: next and previous change nothing on an empty marked
    // list, as an earlier test shows.
    EXPECT_FALSE(save::KeyExists(keys::AudioTracks));
}

}  // namespace
