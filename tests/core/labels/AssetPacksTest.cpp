/*
 * Checks how asset packs are found, offered, downloaded and reported, from the lookup in
 * CommonGlobals through the AssetsOnDemand panel to the objects that ExpansionFastFollowAssets
 * places. The fixtures point the pack store at a temporary folder, and a test decides what the
 * store answers through the Testing calls for installing, sizing, breaking or failing a pack.
 * Answers that come asynchronously need the engine Loop to be stepped before the result is read.
 * Outcomes are then judged by label texts, the static downloaded flags, log lines, analytics
 * events, signals and the recorded store queries.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "LabelsTest.h"
#include "core/AssetsOnDemand.h"
#include "core/ExpansionFastFollowAssets.h"
#include "model/AppSignals.h"
#include "platform/assets/Addressables.h"
#include "platform/assets/AssetPacks.h"
#include "platform/assets/DataDirectory.h"
#include "platform/engine/Application.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Transform.h"
#include "platform/services/Analytics.h"
#include "platform/ui/Signals.h"
#include "support/TempDir.h"
#include "support/platform/SourceDir.h"

namespace {

using assets::AssetPacks;
using assets::AssetPackState;
using assets::AssetPackStatus;
using engine::GameObject;
using engine::Loop;

// Packs live in a folder of the test's own; analytics is on, as on a large device.
class AssetPacksTest : public LabelsTest {
protected:
    // The base set-up has to run first, so that the values set here are laid over the start state
    // it creates.
    void SetUp() override {
        LabelsTest::SetUp();
        assets::DataDirectory::Set(testsupport::SourceDir() / "tests/core/labels/fixture");
        AssetPacks::SetPacksRoot(packs.Path());
        // Gives the listed packs one known size, so a test that sets none of its own can still
        // expect an exact figure, such as the "10 MB" in the failed frigate download.
        for (const std::string& name : AssetPacks::PackNames()) {
            AssetPacks::Testing::SetSize(name, 10'000'000);
        }
        CommonGlobals::deviceMemory = 4000;
        CommonGlobals::app = services::Analytics::DefaultInstance();
    }

    // Compares whole lines. A line that merely contains the text does not count, so expected
    // strings must be complete.
    static int CountLines(const std::vector<std::string>& lines, const std::string& line) {
        return static_cast<int>(std::count(lines.begin(), lines.end(), line));
    }
    // Name, parameter and value must all match. The same event sent for another pack differs in
    // its value and is left out.
    static int CountEvents(const std::string& name, const std::string& parameter,
                           const std::string& value) {
        int count = 0;
        for (const auto& event : services::Analytics::Events()) {
            // The condition is a bool and adds 1 on a full match, 0 otherwise.
            count += event.name == name && event.parameter == parameter && event.value == value;
        }
        return count;
    }
    // Counts over the whole recorded history, so signals sent earlier in the same test are part of
    // the result.
    static int CountSignals(const std::string& category, const std::string& name) {
        int count = 0;
        for (const auto& signal : ui::Signals::History()) {
            count += signal.category == category && signal.name == name;
        }
        return count;
    }

    // A member rather than a local of SetUp, because the store keeps using this path while the
    // test body runs.
    testsupport::TempDir packs;
};

// Neither pack is installed, yet both answers are true: one by its name, the other by its
// downloaded flag. The empty query list shows that no path lookup was made for them.
TEST_F(AssetPacksTest, InstallTimeContentAndDownloadedPacksNeedNoStore) {
    EXPECT_TRUE(CommonGlobals::CheckAssetPack("InstallTimeContent"));
    CommonGlobals::downloadedDragonFrigate = true;
    EXPECT_TRUE(CommonGlobals::CheckAssetPack("DragonFrigate"));
    EXPECT_TRUE(AssetPacks::Testing::PathQueries().empty());
}

// A hit goes into cachedAssetPaths and a miss does not, so a pack that arrives later can still be
// found. Four calls therefore make three path queries: one for ExtraTextures, whose second call is
// served from the table, and two for MusicTracks.
TEST_F(AssetPacksTest, PackOnTheDeviceIsRememberedAndAMissingOneAskedEveryTime) {
    AssetPacks::Testing::Install("ExtraTextures");
    EXPECT_TRUE(CommonGlobals::CheckAssetPack("ExtraTextures"));
    EXPECT_TRUE(CommonGlobals::CheckAssetPack("ExtraTextures"));
    // Has to be an ASSERT, because the next check dereferences the pointer that Find returns.
    ASSERT_NE(CommonGlobals::cachedAssetPaths.Find("ExtraTextures"), nullptr);
    EXPECT_EQ(*CommonGlobals::cachedAssetPaths.Find("ExtraTextures"),
              (packs.Path() / "ExtraTextures").string());

    EXPECT_FALSE(CommonGlobals::CheckAssetPack("MusicTracks"));
    EXPECT_FALSE(CommonGlobals::CheckAssetPack("MusicTracks"));
    EXPECT_THAT(AssetPacks::Testing::PathQueries(),
                testing::ElementsAre("ExtraTextures", "MusicTracks", "MusicTracks"));
    // A miss is reported twice over, as a log line and as an event that carries the pack name as
    // its value. Two misses give two of each.
    EXPECT_EQ(CountLines(log.Lines(), "MusicTracks - CheckAssetPack_NotFound"), 2);
    EXPECT_EQ(CountEvents("CommonGlobals", "CheckAssetPack_NotFound", "MusicTracks"), 2);
    EXPECT_FALSE(CommonGlobals::cachedAssetPaths.ContainsKey("MusicTracks"));
}

// The second argument of BreakPathQuery picks the kind of failure: true leads to a NULLPADError
// report, false to a PADError one. In both cases CheckAssetPack returns false instead of letting
// the error out. The log line names just the kind, so the pack can be told from the event alone.
TEST_F(AssetPacksTest, StoreErrorsAreReportedByKind) {
    AssetPacks::Testing::BreakPathQuery("FreeCharacters", true);
    AssetPacks::Testing::BreakPathQuery("AlienCharacters", false);
    EXPECT_FALSE(CommonGlobals::CheckAssetPack("FreeCharacters"));
    EXPECT_FALSE(CommonGlobals::CheckAssetPack("AlienCharacters"));
    EXPECT_EQ(CountLines(log.Lines(), "NULLPADError"), 1);
    EXPECT_EQ(CountLines(log.Lines(), "PADError"), 1);
    EXPECT_EQ(CountEvents("CommonCheckAssetPack", "NULLPADError", "FreeCharacters"), 1);
    EXPECT_EQ(CountEvents("CommonCheckAssetPack", "PADError", "AlienCharacters"), 1);
}

// The download panel with buttons for music, textures and the dragon frigate only.
class PanelTest : public AssetPacksTest {
protected:
    // Fills in by hand three of the label pairs that scene data would supply. FreeCorvette and
    // AlienCharacters get no labels here, and the tests use them as packs without a button.
    void SetUp() override {
        AssetPacksTest::SetUp();
        panel = GameObject::Create("AssetsOnDemand")->AddComponent<AssetsOnDemand>();
        music = MakePair("Music");
        textures = MakePair("Textures");
        frigate = MakePair("Frigate");
        panel->MusicTracksButtonText = music.plain;
        panel->MusicTracksButtonRichText = music.rich;
        panel->ExtraTexturesButtonText = textures.plain;
        panel->ExtraTexturesButtonRichText = textures.rich;
        panel->DragonFrigateButtonText = frigate.plain;
        panel->DragonFrigateButtonRichText = frigate.rich;
    }

    AssetsOnDemand* panel = nullptr;
    LabelPair music{}, textures{}, frigate{};
};

// Puts four outcomes side by side: MusicTracks is installed and has a button, FreeCorvette is
// installed without one, ExtraTextures is absent, and AlienCharacters fails with an error. The
// first gets its text, the second ends up in missingPacks and in a state query, and the last two
// leave log lines.
TEST_F(PanelTest, PresentPacksGetTheirTextAndPacksWithoutButtonsAreQueried) {
    AssetPacks::Testing::Install("MusicTracks");
    AssetPacks::Testing::Install("FreeCorvette");
    AssetPacks::Testing::BreakPathQuery("AlienCharacters", true);
    panel->CheckAssetPack();

    EXPECT_EQ(music.plain->text, "CS202");
    EXPECT_EQ(music.rich->text(), "CS202");
    EXPECT_EQ(textures.plain->text, "");
    EXPECT_THAT(panel->missingPacks, testing::ElementsAre("FreeCorvette"));
    // The outer matcher counts queries and the inner vector lists the packs named in one query, so
    // this expects a single query for a single pack.
    EXPECT_THAT(AssetPacks::Testing::StateQueries(),
                testing::ElementsAre(std::vector<std::string>{"FreeCorvette"}));
    EXPECT_EQ(assets::Addressables::PackPath("MusicTracks"),
              (packs.Path() / "MusicTracks").string());
    EXPECT_EQ(CountLines(log.Lines(), "MusicTracks loading"), 1);
    EXPECT_EQ(CountLines(log.Lines(), "Cannot locate ExtraTextures on device."), 1);
    // A broken path query logs the same line as an absent pack. What tells the two apart is the
    // event checked next.
    EXPECT_EQ(CountLines(log.Lines(), "Cannot locate AlienCharacters on device."), 1);
    EXPECT_EQ(CountEvents("AssetsOnDemand", "NULLPADError", "AlienCharacters"), 1);

    // Asked again: the table keeps the first path and the buttons are still set.
    music.plain->text = "";
    panel->CheckAssetPack();
    EXPECT_EQ(CountLines(log.Lines(), "Already loaded MusicTracks"), 1);
    EXPECT_EQ(music.plain->text, "CS202");
}

// FreeCorvette would lead to a state query, as in the test above, but the application has no
// focus. The pack is listed in missingPacks all the same, so focus holds back the query and not
// the search.
TEST_F(PanelTest, NoStateQueryWithoutFocusOrWithoutPacksLeft) {
    AssetPacks::Testing::Install("FreeCorvette");
    engine::Application::SetFocused(false);
    panel->CheckAssetPack();
    EXPECT_THAT(panel->missingPacks, testing::ElementsAre("FreeCorvette"));
    EXPECT_TRUE(AssetPacks::Testing::StateQueries().empty());
}

// The callback gets the total over the packs asked about together with their separate states. The
// buttons must use the separate sizes: 120, 80 and 0.5 MB add up to 200'500'000 bytes, yet the
// music button reads 120 MB.
TEST_F(PanelTest, EachNotInstalledButtonOffersItsOwnSize) {
    AssetPacks::Testing::SetSize("MusicTracks", 120'000'000);
    AssetPacks::Testing::SetSize("ExtraTextures", 80'000'000);
    AssetPacks::Testing::SetSize("DragonFrigate", 500'000);
    std::int64_t total = 0;
    // The lambda writes to a local by reference, which is sound because the Step below runs it
    // while the test body is still active.
    AssetPacks::GetAssetPackStateAsync(
        {"MusicTracks", "ExtraTextures", "DragonFrigate"},
        [&](std::int64_t totalBytes, const std::vector<AssetPackState>& states) {
            total = totalBytes;
            panel->AssetPackStateCallback(totalBytes, states);
        });
    Loop::Step();

    EXPECT_EQ(total, 200'500'000);
    EXPECT_EQ(music.plain->text, "CS201\n120 MB");
    EXPECT_EQ(textures.plain->text, "CS201\n80 MB");
    EXPECT_EQ(frigate.plain->text, "CS201\n0.5 MB");
    EXPECT_EQ(frigate.rich->text(), "CS201\n0.5 MB");
    EXPECT_TRUE(AssetPacks::Testing::DownloadRequests().empty());  // only offered at first

    // From here on the same callback requests the downloads instead of just offering them.
    // FreeCorvette is requested too, although it has no button in this fixture, and the requests
    // keep the order in which the packs were asked for.
    panel->SetFirstTime();
    AssetPacks::GetAssetPackStateAsync(
        {"FreeCorvette", "ExtraTextures"},
        [&](std::int64_t totalBytes, const std::vector<AssetPackState>& states) {
            panel->AssetPackStateCallback(totalBytes, states);
        });
    Loop::Step();
    EXPECT_THAT(AssetPacks::Testing::DownloadRequests(),
                testing::ElementsAre("FreeCorvette", "ExtraTextures"));
}

// A megabyte is 1'000'000 bytes. Below one megabyte up to two decimals are written without
// trailing zeros, so 500'000 gives 0.5, 123'456 gives 0.12 and 4'000 gives 0. From one megabyte up
// the fraction is cut off, not rounded: 1'999'999 gives 1.
TEST_F(PanelTest, SizesAsTheButtonsWriteThem) {
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "0"},         {4'000, "0"},     {500'000, "0.5"},     {123'456, "0.12"},
        {1'000'000, "1"}, {1'999'999, "1"}, {120'000'000, "120"}, {80'500'000, "80"},
    };
    for (const auto& [bytes, expected] : cases) {
        // The byte count is streamed so that a failing row can be recognised.
        EXPECT_EQ(AssetsOnDemand::FormatMegabytes(bytes), expected) << bytes;
    }
}

// Hands states straight to CheckDownloadStatus, without the store or the loop. Progress is written
// in whole megabytes with the fraction cut off, so 45'600'000 of 120'000'000 bytes reads 45 of
// 120.
TEST_F(PanelTest, ProgressAndCompletionReports) {
    AssetPackState progress{"ExtraTextures", AssetPackStatus::Downloading, 120'000'000, 0};
    panel->CheckDownloadStatus(&progress);
    EXPECT_EQ(textures.plain->text, "0 MB/\n120 MB");
    progress.bytesDownloaded = 45'600'000;
    panel->CheckDownloadStatus(&progress);
    EXPECT_EQ(textures.plain->text, "45 MB/\n120 MB");
    EXPECT_EQ(textures.rich->text(), "45 MB/\n120 MB");

    // A failed state and a null one both leave the last progress text and the downloaded flag as
    // they were.
    AssetPackState failed{"ExtraTextures", AssetPackStatus::Failed, 120'000'000, 0};
    panel->CheckDownloadStatus(&failed);
    panel->CheckDownloadStatus(nullptr);
    EXPECT_EQ(textures.plain->text, "45 MB/\n120 MB");
    EXPECT_FALSE(CommonGlobals::downloadedExtraTextures);

    AssetPackState done{"MusicTracks", AssetPackStatus::Completed, 1, 1};
    panel->CheckDownloadStatus(&done);
    // Reporting completion again sends the audio signal again, hence the count of 2 below. The
    // signal thus tells how often completion was reported, which the music download test relies
    // on.
    panel->CheckDownloadStatus(&done);
    EXPECT_TRUE(CommonGlobals::downloadedMusicTracks);
    EXPECT_EQ(music.plain->text, "CS202");
    EXPECT_EQ(
        CountSignals(appsignals::TriggerAudioLoad.category, appsignals::TriggerAudioLoad.name), 2);

    // A pack without a button here is left alone.
    AssetPackState corvette{"FreeCorvette", AssetPackStatus::Completed, 1, 1};
    panel->CheckDownloadStatus(&corvette);
    EXPECT_FALSE(CommonGlobals::downloadedFreeCorvette);
}

// The flag does not spare the state query: one is made, and then the routine ends. Twenty steps
// are 2.5 seconds, long enough for a loop that went on to show a second query or a download
// request.
TEST_F(PanelTest, DownloadedPackAsksItsStateOnceAndDownloadsNothing) {
    CommonGlobals::downloadedExtraTextures = true;
    panel->DownloadAsset("ExtraTextures");
    Loop::Run(20);
    EXPECT_EQ(AssetPacks::Testing::StateQueries().size(), 1u);
    EXPECT_TRUE(AssetPacks::Testing::DownloadRequests().empty());
}

// The pack has the 10 MB given in SetUp, so it needs two frames of transfer at this rate. The
// remaining steps are there to catch a loop that does not end: it would show up as a second
// request or a second audio signal.
TEST_F(PanelTest, MusicDownloadCompletesOnceAndTheLoopEnds) {
    AssetPacks::Testing::SetDownloadRate(40'000'000);  // 5 MB a frame
    panel->DownloadAsset("MusicTracks");
    Loop::Run(40);  // 5 s
    EXPECT_TRUE(CommonGlobals::downloadedMusicTracks);
    EXPECT_EQ(music.plain->text, "CS202");
    EXPECT_THAT(AssetPacks::Testing::DownloadRequests(), testing::ElementsAre("MusicTracks"));
    EXPECT_EQ(
        CountSignals(appsignals::TriggerAudioLoad.category, appsignals::TriggerAudioLoad.name), 1);
    EXPECT_TRUE(CommonGlobals::CheckAssetPack("MusicTracks"));
}

// Requests fall at about 0, 1 and 2 seconds. Stopping at 2.5 seconds lies midway between the third
// and the fourth, so the count does not hang on the exact frame.
TEST_F(PanelTest, FailedDownloadIsRequestedAgainEverySecond) {
    AssetPacks::Testing::Fail("DragonFrigate");
    panel->DownloadAsset("DragonFrigate");
    Loop::Run(20);  // 2.5 s: the first pass and two more
    EXPECT_EQ(AssetPacks::Testing::DownloadRequests().size(), 3u);
    EXPECT_FALSE(CommonGlobals::downloadedDragonFrigate);
    EXPECT_EQ(frigate.plain->text, "CS201\n10 MB");  // the offer stays
}

// A name the store does not know is requested once, logged, and given up. Were it retried every
// second like the failed frigate, 40 steps, or 5 seconds, would show several requests and log
// lines.
TEST_F(PanelTest, UnknownPackEndsItsLoopAtOnce) {
    panel->DownloadAsset("NoSuchPack");
    Loop::Run(40);
    EXPECT_THAT(AssetPacks::Testing::DownloadRequests(), testing::ElementsAre("NoSuchPack"));
    EXPECT_EQ(CountLines(log.Lines(), "Cannot download NoSuchPack: no such asset pack."), 1);
}

// Three references with one missing pack give two children, so a reference that cannot be loaded
// does not stop the one after it. Beacon is listed twice and makes two separate clones.
TEST_F(AssetPacksTest, TriggerReferencesPlacesEachTemplateUnderItself) {
    assets::Addressables::RegisterTemplateBuilder(
        "LabelsBeacon", [] { return GameObject::CreateTemplate("Beacon"); });
    assets::Addressables::RegisterTemplateBuilder(
        "LabelsCorvette", [] { return GameObject::CreateTemplate("Corvette"); });
    auto* holder = GameObject::Create("Holder")->AddComponent<ExpansionFastFollowAssets>();
    // The offset tells local from world placement: a clone put at the world origin would have a
    // local x of -100 instead of 0.
    holder->transform()->localPosition = engine::Vector3(100, 0, 0);
    holder->References = {assets::AssetReference("Beacon"), assets::AssetReference("Corvette"),
                          assets::AssetReference("Beacon")};

    holder->TriggerReferences();  // the corvette's pack is not on the device
    Loop::Run(3);
    // Has to be an ASSERT, because GetChild(0) below needs a child to exist.
    ASSERT_EQ(holder->transform()->childCount(), 2);
    engine::Transform* beacon = holder->transform()->GetChild(0);
    EXPECT_EQ(beacon->gameObject()->name, "Beacon(Clone)");
    EXPECT_FLOAT_EQ(beacon->localPosition.x, 0.0f);  // placed locally

    AssetPacks::Testing::Install("FreeCorvette");
    // The list is replaced, so this round adds the corvette alone. The two beacons from the first
    // round stay, and the count goes from 2 to 3.
    holder->References = {assets::AssetReference("Corvette")};
    holder->TriggerReferences();
    Loop::Run(3);
    EXPECT_EQ(holder->transform()->childCount(), 3);
}

}  // namespace
