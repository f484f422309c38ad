// The menu music: the choice of the next track, the track names the players answer to, and the
// menu's playlist as the real menu scene plays it, with and without the music pack.

#include "menus/MenuMusic.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/CommonGlobals.h"
#include "menus/MenuNames.h"
#include "menus/MenuTest.h"
#include "model/AppSignals.h"
#include "platform/assets/AssetPacks.h"
#include "platform/save/SaveFile.h"
#include "platform/services/AudioSource.h"
#include "platform/ui/Signals.h"

namespace {

using ::testing::Contains;
using ::testing::Not;

// Checks how the menu picks, names, times and starts its tracks. The first tests call the naming
// and choosing functions directly with plain data. The scene tests open a real menu, run the
// engine loop past the registration delay, and compare the recorded audio signals with the
// registered tracks, the playing sources and the saved track name. Time moves only when the loop
// is run, so the frame counts decide what has happened by each check. Saved values and installed
// packs meant for the menu's start must be in place before it opens.
struct NextTrackCase {
    const char* what;
    std::string name;
    std::vector<std::string> playlist;
    // Absent and present lead to different lists: with an empty playlist, a saved name gives no
    // next track, while no saved name falls back to the registered tracks.
    std::optional<std::string> saved;
    // Holds no value when the music is to be left as it is.
    std::optional<std::string> next;
};

// In the first row C sits at index 2 of three, so the next index 3 wraps to 0 and gives A. A lost
// place leads to the playlist's first track, except that a playlist of one gives way to the first
// registered track. "Deep" matches inside "Tavrin-Deep Field" at index 1, so index 2, "Tavrin-Red
// Giant", follows.
TEST(MenuMusicNextTrack, FollowsThePlaylistOrTheRegisteredTracks) {
    // The order matters: both the step to the next track and the wrap to the first follow it.
    const std::vector<std::string> registered = {"Orbit LOOP", "Tavrin-Deep Field",
                                                 "Tavrin-Red Giant"};
    const std::vector<NextTrackCase> cases = {
        {"the last of the playlist wraps round", "C", {"A", "B", "C"}, "C", "A"},
        {"inside the playlist", "A", {"A", "B", "C"}, "A", "B"},
        {"a registered track the user left out is skipped",
         "Tavrin-Deep Field",
         {"Tavrin-Deep Field", "Orbit LOOP"},
         "Tavrin-Deep Field",
         "Orbit LOOP"},
        {"a one-track playlist that lost its place", "X", {"A"}, "X", "Orbit LOOP"},
        {"a longer playlist that lost its place", "X", {"A", "B"}, "X", "A"},
        {"an empty playlist leaves the music", "X", {}, "X", std::nullopt},
        {"without a playlist, the next registered",
         "Orbit LOOP",
         {},
         std::nullopt,
         "Tavrin-Deep Field"},
        {"the last registered wraps round", "Tavrin-Red Giant", {}, std::nullopt, "Orbit LOOP"},
        {"a name found nowhere leads to the first", "Gone", {}, std::nullopt, "Orbit LOOP"},
        {"a part of a name is found", "Deep", {}, std::nullopt, "Tavrin-Red Giant"},
    };
    for (const NextTrackCase& c : cases) {
        // The row's description is printed on failure, since the values alone do not tell which
        // rule broke.
        EXPECT_EQ(menus::NextTrackAfter(c.name, c.playlist, c.saved, registered), c.next) << c.what;
    }
}

TEST(MenuMusicNames, CompactNamesLoseBlanksAndTheComposer) {
    struct Case {
        const char* track;
        const char* compact;
    };
    for (const Case& c : {Case{"Orbit LOOP", "OrbitLOOP"}, Case{"Tavrin-Deep Field", "DeepField"},
                          // Blanks go first, so a spaced-out prefix goes too.
                          Case{"Tavrin - Red Giant", "RedGiant"}, Case{"", ""}}) {
        EXPECT_EQ(menus::CompactTrackName(c.track), c.compact) << c.track;
        // The start signal is built from the compact name, so "Tavrin-Deep Field" answers to
        // "StartDeepField", and an empty track name leaves the bare "Start".
        EXPECT_EQ(menus::StartSignalName(c.track), std::string("Start") + c.compact);
    }
    // The copy suffix counts in either case but only at the end of the name, so "(Clone)Track" is
    // an ordinary name.
    EXPECT_TRUE(menus::IsCopyName("Tavrin-Deep Field(Clone)"));
    EXPECT_TRUE(menus::IsCopyName("track(clone)"));
    EXPECT_FALSE(menus::IsCopyName("(Clone)Track"));
    EXPECT_FALSE(menus::IsCopyName("Orbit LOOP"));
    EXPECT_EQ(menus::TrackNameOf("Tavrin-Deep Field(Clone)"), "Tavrin-Deep Field");
}

// The menu scene's music: the built-in track, and the downloaded ones when their pack is on
// the device, on the star-system and the galaxy edition's menus, which share it.
class MenuMusicSceneTest : public MenuTest, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        // Signals of other categories are dropped, so the tests can compare the whole list exactly
        // without listing unrelated menu signals.
        ui::Signals::SetObserver([this](const ui::SignalRecord& signal) {
            if (signal.category == appsignals::Audio) {
                audio.push_back(signal.name);
            }
        });
    }

    // Steps past the loads (a frame per track) and the wait before the menu registers them.
    MainMenuChecks* OpenAndRegister() {
        MainMenuChecks* menu = OpenMenu(GetParam());
        engine::Loop::Run(kRegisterFrames);
        return menu;
    }

    // The cast drops any fraction of a frame; the ten extra frames make up for that and leave room
    // for the loads.
    static constexpr int kRegisterFrames =
        static_cast<int>(MainMenuChecks::MusicRegisterDelay / kStep) + 10;

    // Matches on the clip's name rather than the object's, passing over empty entries and sources
    // without a clip. The result is null when no source carries the track, and the caller does not
    // own it.
    static services::AudioSource* SourceOf(const std::string& track) {
        for (const auto& source : CommonGlobals::Instance()->Musicsources) {
            if (source && source->clip && source->clip->name == track) {
                return source.get();
            }
        }
        return nullptr;
    }

    // Frames until just before and just after a track of that many seconds has played.
    static int FramesBefore(float seconds) { return static_cast<int>(seconds / kStep) - 2; }

    // The names in the order they were sent. Tests clear the list before a stretch of playing, so
    // that what remains was sent during that stretch.
    std::vector<std::string> audio;
};

// Brackets both moments that matter: the start after the registration delay and the restart after
// the clip's length. Each is checked a few frames early, where nothing may have happened yet, and
// again a few frames late.
TEST_P(MenuMusicSceneTest, WithoutThePackTheBuiltInTrackPlaysForItsOwnLength) {
    OpenMenu(GetParam());
    engine::Loop::Run(static_cast<int>(MainMenuChecks::MusicRegisterDelay / kStep) - 2);
    EXPECT_THAT(audio, Not(Contains("StartOrbitLOOP")));
    engine::Loop::Run(3);
    ASSERT_THAT(audio, Contains("StartOrbitLOOP"));
    EXPECT_EQ(CommonGlobals::AudioTracks, std::vector<std::string>{menus::BuiltInTrack});
    services::AudioSource* builtIn = SourceOf(menus::BuiltInTrack);
    ASSERT_NE(builtIn, nullptr);
    EXPECT_TRUE(builtIn->isPlaying());
    ASSERT_GT(builtIn->length(), 0.0f);
    // If the two lengths were equal, the timing below could not tell the clip's own length from
    // the fallback.
    EXPECT_NE(builtIn->length(), menus::FallbackTrackSeconds);

    audio.clear();
    // This stops two frames short of the track's end, and the four frames run afterwards carry the
    // loop past it.
    engine::Loop::Run(FramesBefore(builtIn->length()));
    EXPECT_TRUE(audio.empty());
    engine::Loop::Run(4);
    // The only track starts again, through the playlist's own signals.
    EXPECT_EQ(audio, (std::vector<std::string>{"StopAllAudioSources", "StartOrbitLOOP", "NextTrack",
                                               "StartOrbitLOOP"}));
    // Moving on also writes the chosen track to the save, even when it is the same one again.
    EXPECT_EQ(save::Load<std::string>(menus::keys::AudioTrack), menus::BuiltInTrack);
    EXPECT_TRUE(builtIn->isPlaying());
}

TEST_P(MenuMusicSceneTest, DownloadedTracksAreRegisteredWithoutTheCopySuffixAndTimedByTheirClip) {
    // Installed before the menu opens, so the downloaded tracks are loaded as part of its start.
    assets::AssetPacks::Testing::Install("MusicTracks");
    MainMenuChecks* menu = OpenAndRegister();
    EXPECT_TRUE(menu->musicLoaded);
    const std::vector<std::string>& tracks = CommonGlobals::AudioTracks;
    // Index 0 is the built-in track, so three entries are the least that hold a second downloaded
    // one at index 2.
    ASSERT_GE(tracks.size(), 3u);
    EXPECT_EQ(tracks.front(), menus::BuiltInTrack);
    for (const std::string& track : tracks) {
        EXPECT_FALSE(menus::IsCopyName(track)) << track;
        EXPECT_NE(SourceOf(track), nullptr) << track;
    }

    // The user picks the second downloaded track; it plays for its clip's length.
    const std::string picked = tracks[2];
    // The name must be saved before the signal is sent: the signal starts the saved track itself,
    // not the one after it.
    save::Save(menus::keys::AudioTrack, picked);
    ui::Signals::Send(menus::NextTrackSignal);
    services::AudioSource* source = SourceOf(picked);
    ASSERT_NE(source, nullptr);
    EXPECT_TRUE(source->isPlaying());
    ASSERT_NE(source->length(), menus::FallbackTrackSeconds);
    audio.clear();
    engine::Loop::Run(FramesBefore(source->length()));
    EXPECT_TRUE(audio.empty());
    engine::Loop::Run(4);
    // With exactly three tracks the picked one is the last, so the next wraps round to index 0;
    // with four or more it is index 3.
    const std::string after = tracks.size() > 3 ? tracks[3] : tracks[0];
    ASSERT_FALSE(audio.empty());
    EXPECT_EQ(audio.front(), "StopAllAudioSources");
    EXPECT_EQ(save::Load<std::string>(menus::keys::AudioTrack), after);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(SourceOf(after)->isPlaying());
}

// Covers three cases: a clip with a length of its own, a clip of length zero, and a name that no
// source carries. The last two both get the fallback.
TEST_P(MenuMusicSceneTest, OnlyAnUnknownLengthFallsBackToAHundredSeconds) {
    MainMenuChecks* menu = OpenMenu(GetParam());
    auto* silent = engine::GameObject::Create("Silent")->AddComponent<services::AudioSource>();
    silent->clip = std::make_shared<engine::AudioClip>(engine::AudioClip{"Silent", 0});
    // Added to the shared list because the menu looks up a track's length among these sources.
    CommonGlobals::Instance()->Musicsources.emplace_back(silent);
    const float builtIn = SourceOf(menus::BuiltInTrack)->length();
    EXPECT_NE(builtIn, menus::FallbackTrackSeconds);
    EXPECT_FLOAT_EQ(menu->TrackSeconds(menus::BuiltInTrack), builtIn);
    EXPECT_FLOAT_EQ(menu->TrackSeconds("Silent"), menus::FallbackTrackSeconds);
    EXPECT_FLOAT_EQ(menu->TrackSeconds("Nowhere"), menus::FallbackTrackSeconds);
}

TEST_P(MenuMusicSceneTest, ASavedTrackThatIsNoLongerThereGivesWayToTheBuiltInOne) {
    // Saved before the menu opens, with no pack installed, so the name matches none of the
    // registered tracks.
    save::Save(menus::keys::AudioTrack, std::string("Tavrin-Long Gone"));
    OpenAndRegister();
    EXPECT_THAT(audio, Contains("StartOrbitLOOP"));
    EXPECT_THAT(audio, Not(Contains("StartLongGone")));
}

TEST_P(MenuMusicSceneTest, SavedVolumesReachTheSourcesAndAbsentOnesLeaveThem) {
    save::Save(menus::keys::MusicVolume, 0.25f);
    MainMenuChecks* menu = OpenAndRegister();
    EXPECT_FLOAT_EQ(SourceOf(menus::BuiltInTrack)->volume, 0.25f);
    ASSERT_FALSE(menu->SFXsources.empty());
    // No volume was saved for the interface sounds, so their source keeps its full volume instead
    // of dropping to zero.
    EXPECT_FLOAT_EQ(menu->SFXsources.front()->volume, 1.0f);

    save::Save(menus::keys::UIVolume, 0.5f);
    // Applies the newly saved value to the open menu, without loading the scene again.
    menu->SetSFXSound();
    EXPECT_FLOAT_EQ(menu->SFXsources.front()->volume, 0.5f);
}

TEST_P(MenuMusicSceneTest, APackDownloadedLaterLoadsTheTracksOnce) {
    MainMenuChecks* menu = OpenAndRegister();
    EXPECT_FALSE(menu->musicLoaded);
    assets::AssetPacks::Testing::Install("MusicTracks");
    // Set before the signal, so the load it triggers already finds the pack marked as downloaded.
    CommonGlobals::downloadedMusicTracks = true;
    ui::Signals::Send(appsignals::TriggerAudioLoad);
    engine::Loop::Run(kRegisterFrames);
    EXPECT_TRUE(menu->musicLoaded);
    const std::size_t registered = CommonGlobals::AudioTracks.size();
    EXPECT_GT(registered, 1u);
    // Counting the children as well as the names would reveal a second set of track objects even
    // if the list of names stayed the same.
    const int copies = menu->AudioParent->childCount();

    ui::Signals::Send(appsignals::TriggerAudioLoad);
    engine::Loop::Run(kRegisterFrames);
    EXPECT_EQ(CommonGlobals::AudioTracks.size(), registered);
    EXPECT_EQ(menu->AudioParent->childCount(), copies);
}

// Runs every scene test once per edition; the scene name reaches the tests through GetParam.
INSTANTIATE_TEST_SUITE_P(EditionMenus, MenuMusicSceneTest,
                         ::testing::Values(menus::SectorMainMenuScene, menus::GalaxyMainMenuScene),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             // Converting to a string makes this compare the text rather than two
                             // pointers. The returned names have letters only, as the test
                             // framework requires.
                             return std::string(info.param) == menus::SectorMainMenuScene
                                        ? std::string("StarSystemMenu")
                                        : std::string("GalaxyMenu");
                         });

}  // namespace
