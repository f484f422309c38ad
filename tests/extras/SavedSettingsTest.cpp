/*
 * Takes settings as typed text through checking, saving and describing, and compares what the user
 * would read at the end. The usual path is Find() for the setting, Check() for a complaint or an
 * empty string, Save() to store the value in the file's own unit, and Describe() to turn the
 * stored value back into words. The save file is the only link between the last two, so a wrong
 * unit in either shows up in the text. Other tests cover refused values and files holding
 * something missing, odd or unreadable.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CommonGlobals.h"
#include "core/SceneGlobals.h"
#include "extras/SavedSettings.h"
#include "model/HalcyraGlobals.h"
#include "model/SettingsKeys.h"
#include "platform/save/SaveFile.h"
#include "scenes/MainMenuScene.h"
#include "support/AppTest.h"

namespace {

using Orvenna::SavedSetting;
using Orvenna::SavedSettings;

// The settings as typed on the command line, saved in the file's units and read back as the
// pages show them, with the string tables of the menu.
class SavedSettingsTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        CommonGlobals::Instance()->CommonStrings = scenes::LoadStringTable("CommonStrings");
        HalcyraGlobals::Instance()->HalcyraStrings = scenes::LoadStringTable("HalcyraStrings");
    }

    // The key has to be one that Find() knows, because the result is dereferenced; for an unknown
    // name Find() returns null.
    static const SavedSetting& Setting(const char* key) {
        const SavedSetting* setting = SavedSettings::Find(key);
        EXPECT_NE(setting, nullptr) << key;
        return *setting;
    }

    // Names that Check() accepts for the two track settings. They carry no file extension, which
    // Describe() adds for a single track.
    const std::vector<std::string> tracks = {"Orbit LOOP", "Tavrin-Deep Field"};
};

TEST_F(SavedSettingsTest, AcceptedValuesAreSavedInTheFilesUnitAndReadAsThePagesShowThem) {
    struct Case {
        const char* key;
        const char* typed;
        const char* shown;
    };
    // Rows run in order on one save file, so a repeated key overwrites its earlier value. In a
    // typed track list the blanks after commas are dropped and a repeated track keeps only its
    // first place. Empty text is a valid list with nothing in it, not an error.
    const Case cases[] = {
        {settingskeys::FPS, "120", "120 frames per second"},
        {settingskeys::SpawnRocks, "off", "Off"},
        {settingskeys::WarpOption, "On", "On"},
        // A slider of 0 to 100 is typed as its percentage.
        {settingskeys::MusicVolume, "35", "35 %"},
        {SceneGlobals::CanvasScalerSizeKey, "0", "0 %"},
        {settingskeys::GraphicsStarCount, "1.5", "x1.5 (All)"},
        {settingskeys::TerrainResolution, "1", "Medium (64)"},
        {settingskeys::TerrainDetail, "3", "High (2, ultra profile)"},
        {settingskeys::GraphicsProfile, "4", "4 (ultra high)"},
        {settingskeys::Gravity, "2", "Medium (level 2)"},
        {settingskeys::Gravity, "0", "0 (level 0)"},
        // A sensitivity of 0 would freeze the look joystick; the page saves its least.
        {settingskeys::Sensitivity, "0", "0.1"},
        {settingskeys::AudioTrack, "Tavrin-Deep Field", "Tavrin-Deep Field.mp3"},
        {settingskeys::AudioTracks, "Tavrin-Deep Field, Orbit LOOP, Tavrin-Deep Field",
         "Tavrin-Deep Field, Orbit LOOP"},
        {settingskeys::AudioTracks, "", "none marked"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + "=" + c.typed);
        const SavedSetting& setting = Setting(c.key);
        // An empty answer means accepted. Checking comes first because Save() is given no track
        // list to check names against.
        EXPECT_EQ(SavedSettings::Check(setting, c.typed, tracks), "");
        SavedSettings::Save(setting, c.typed);
        // Describe() is not handed the typed text, so what it says can only come from what Save()
        // stored.
        EXPECT_EQ(SavedSettings::Describe(setting), c.shown);
    }
    // Typed 35 is stored as the fraction 35 / 100 = 0.35, although it is shown as a percentage.
    EXPECT_FLOAT_EQ(save::Load<float>(settingskeys::MusicVolume), 0.35f);
    // Choice 3 is stored as a marker of its own for the ultra profile, while its description reads
    // as High with a 2.
    EXPECT_EQ(save::Load<int>(settingskeys::TerrainDetail), settingskeys::UltraTerrainChoice);
}

TEST_F(SavedSettingsTest, ValuesASettingDoesNotTakeAreRefusedWithWhatItTakes) {
    struct Case {
        const char* key;
        const char* typed;
        // A fragment the message must contain, so its remaining wording can change without
        // breaking the test.
        const char* told;
    };
    // Being inside a range is not enough where a setting has fixed choices: 45 frames and a star
    // factor of 2 are both refused. The "nan" row matters because a NaN compares false with both
    // bounds, so a check that only looks for too small or too large would let it pass.
    const Case cases[] = {
        {settingskeys::FPS, "45", "30, 60 or 120"},
        {settingskeys::FPS, "sixty", "30, 60 or 120"},
        {settingskeys::MusicVolume, "101", "a percentage from 0 to 100"},
        {settingskeys::UIVolume, "nan", "a percentage from 0 to 100"},
        {settingskeys::SpawnRocks, "maybe", "on or off"},
        {settingskeys::GraphicsStarCount, "2", "1, 1.5 or 3"},
        // Only the detail and triangle rows have the ultra profile's choice.
        {settingskeys::TerrainResolution, "3", "a choice 0, 1 or 2"},
        {settingskeys::TerrainDetail, "-1", "3 for the ultra profile's"},
        {settingskeys::GraphicsProfile, "0", "from 1 (low) to 4"},
        {settingskeys::Gravity, "4", "from 0 (none) to 3"},
        {settingskeys::Sensitivity, "1.5", "from 0 to 1"},
        {settingskeys::AudioTrack, "Moonlight", "Orbit LOOP, Tavrin-Deep Field"},
        {settingskeys::AudioTracks, "Orbit LOOP,Moonlight", "among Orbit LOOP"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + "=" + c.typed);
        const std::string told = SavedSettings::Check(Setting(c.key), c.typed, tracks);
        EXPECT_NE(told.find(c.told), std::string::npos) << told;
        // The message must also name the key, so that a user who typed several settings can tell
        // which one was refused.
        EXPECT_NE(told.find(c.key), std::string::npos) << told;
    }
}

TEST_F(SavedSettingsTest, WhatIsNotSavedOrCannotBeReadSaysSo) {
    EXPECT_EQ(SavedSettings::Describe(Setting(settingskeys::Bloom)), "not saved");
    // Written straight to the file, since Check() would refuse 20. Describe() then has to give
    // both the stored rate and the one the page makes of it.
    save::Save(settingskeys::FPS, 20);
    EXPECT_EQ(SavedSettings::Describe(Setting(settingskeys::FPS)),
              "20 frames per second (the graphics page reads 30)");
    save::Save(settingskeys::Weather, std::string("sunny"));
    EXPECT_NE(SavedSettings::Describe(Setting(settingskeys::Weather)).find("cannot be read"),
              std::string::npos);
    // Describing only reads: a value it cannot make sense of must stay in the file.
    EXPECT_TRUE(save::KeyExists(settingskeys::Weather));
    EXPECT_EQ(SavedSettings::Find("NoSuchSetting"), nullptr);
}

}  // namespace
