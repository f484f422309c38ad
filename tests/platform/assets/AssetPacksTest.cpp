/*
 * Checks downloading, querying and locating asset packs, on top of the state that AssetsTest sets
 * up anew for each test. A test first sets sizes, rates or faults through AssetPacks::Testing,
 * then makes a request, then advances Loop, because download progress and query answers arrive in
 * later frames and not inside the call. Callbacks store what they receive in the fixture or in
 * locals, and the assertions read it once the frames have run. The number of frames run is
 * therefore part of what is tested.
 */
#include "platform/assets/AssetPacks.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "AssetsTest.h"
#include "platform/engine/Loop.h"

namespace {

using assets::AssetPackError;
using assets::AssetPacks;
using assets::AssetPackState;
using assets::AssetPackStatus;
using engine::Loop;

class AssetPacksTest : public AssetsTest {
protected:
    // Every report of one download, in order.
    std::vector<AssetPackState> reports;
    // The callback holds a pointer to this fixture, so it must not be called after the test has
    // ended. Reports add up over requests, so a test that records several of them clears the
    // vector in between.
    AssetPacks::DownloadCallback Record() {
        return [this](const AssetPackState& state) { reports.push_back(state); };
    }
};

TEST_F(AssetPacksTest, InstallTimeContentIsPresentWithoutAsking) {
    EXPECT_TRUE(AssetPacks::IsOnDevice("InstallTimeContent"));
    EXPECT_FALSE(AssetPacks::GetAssetPackPath("InstallTimeContent").empty());
    EXPECT_FALSE(AssetPacks::IsOnDevice("MusicTracks"));
    // A known pack that is not on the device and an unknown name both give an empty path, not an
    // exception.
    EXPECT_EQ(AssetPacks::GetAssetPackPath("MusicTracks"), "");
    EXPECT_EQ(AssetPacks::GetAssetPackPath("NoSuchPack"), "");
}

TEST_F(AssetPacksTest, DownloadReportsProgressOverFramesToCompletion) {
    AssetPacks::Testing::SetDownloadRate(16'000'000);  // 2 MB per 0.125 s frame
    auto request = AssetPacks::DownloadAssetPackAsync({"MusicTracks"}, Record());
    EXPECT_TRUE(reports.empty());
    // One frame more than the six reports expected below, so a report repeated after completion
    // would make the list too long.
    Loop::Run(7);

    std::vector<std::pair<AssetPackStatus, std::int64_t>> seen;
    for (const auto& report : reports) {
        EXPECT_EQ(report.name, "MusicTracks");
        EXPECT_EQ(report.size, 5'000'000);
        seen.emplace_back(report.status, report.bytesDownloaded);
    }
    using S = AssetPackStatus;
    // At 2,000,000 bytes a frame the third portion would reach 6,000,000, so it must be cut to the
    // pack's 5,000,000. Transferring and Completed then repeat the full count.
    EXPECT_THAT(seen,
                ::testing::ElementsAre(
                    std::pair(S::Pending, 0), std::pair(S::Downloading, 2'000'000),
                    std::pair(S::Downloading, 4'000'000), std::pair(S::Downloading, 5'000'000),
                    std::pair(S::Transferring, 5'000'000), std::pair(S::Completed, 5'000'000)));
    EXPECT_TRUE(request->IsDone());
    EXPECT_TRUE(AssetPacks::IsOnDevice("MusicTracks"));
    EXPECT_EQ(AssetPacks::GetAssetPackPath("MusicTracks"), (packs.Path() / "MusicTracks").string());
}

TEST_F(AssetPacksTest, PathIsEmptyWhileDownloading) {
    // A request must accept a null callback.
    auto request = AssetPacks::DownloadAssetPackAsync({"ExtraTextures"}, nullptr);
    Loop::Run(3);
    EXPECT_FALSE(request->IsDone());
    EXPECT_EQ(AssetPacks::GetAssetPackPath("ExtraTextures"), "");
}

TEST_F(AssetPacksTest, FailingDownloadEndsInItsStatusAndLeavesThePackAbsent) {
    for (AssetPackStatus failure :
         {AssetPackStatus::Failed, AssetPackStatus::Canceled, AssetPackStatus::WaitingForWifi}) {
        // Without this the second round would count two reports, and reports[0] would still be the
        // first round's failure.
        reports.clear();
        AssetPacks::Testing::Fail("MusicTracks", failure);
        auto request = AssetPacks::DownloadAssetPackAsync({"MusicTracks"}, Record());
        Loop::Run(4);
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reports[0].status, failure);
        EXPECT_TRUE(request->IsDone());
        EXPECT_FALSE(AssetPacks::IsOnDevice("MusicTracks"));
    }
    // Reads the last round's report, WaitingForWifi, a status that comes without an error code.
    EXPECT_EQ(reports[0].error, AssetPackError::None);

    // Once the fault is gone, a new request downloads it.
    AssetPacks::Testing::ClearFailure("MusicTracks");
    // A pack of zero bytes must still reach completion, although there is nothing to receive.
    AssetPacks::Testing::SetSize("MusicTracks", 0);
    auto retry = AssetPacks::DownloadAssetPackAsync({"MusicTracks"}, nullptr);
    Loop::Run(5);
    EXPECT_TRUE(AssetPacks::IsOnDevice("MusicTracks"));
}

TEST_F(AssetPacksTest, UnknownPackFailsAtOnceWithAClearStatus) {
    auto request = AssetPacks::DownloadAssetPackAsync({"Mystery"}, Record());
    // The request is done, with its failed state readable, before a frame has run.
    ASSERT_TRUE(request->IsDone());
    ASSERT_EQ(request->states().size(), 1u);
    EXPECT_EQ(request->states()[0].status, AssetPackStatus::Failed);
    EXPECT_EQ(request->states()[0].error, AssetPackError::UnknownPack);

    Loop::Run(3);
    ASSERT_EQ(reports.size(), 1u);  // one report, then nothing more
    EXPECT_EQ(reports[0].status, AssetPackStatus::Failed);
    EXPECT_EQ(reports[0].error, AssetPackError::UnknownPack);
}

TEST_F(AssetPacksTest, StateQueryAnswersTotalAndEachPacksOwnSizeOnALaterFrame) {
    AssetPacks::Testing::SetSize("FreeCharacters", 120'000'000);
    AssetPacks::Testing::SetSize("FreeCorvette", 80'000'000);
    AssetPacks::Testing::SetSize("DragonFrigate", 500'000);
    AssetPacks::Testing::Install("FreeCorvette");
    // Stays at -1 until the callback runs, which shows that the answer is not given inside the
    // call.
    std::int64_t total = -1;
    std::vector<AssetPackState> states;
    // The lambda writes to locals by reference, so the answer has to arrive while this test is
    // still running; the single Step below brings it.
    auto request = AssetPacks::GetAssetPackStateAsync(
        {"FreeCharacters", "FreeCorvette", "DragonFrigate", "Mystery"},
        [&](std::int64_t bytes, const std::vector<AssetPackState>& answer) {
            total = bytes;
            states = answer;
        });
    EXPECT_EQ(total, -1);
    EXPECT_FALSE(request->IsDone());
    Loop::Step();

    EXPECT_TRUE(request->IsDone());
    // 120,000,000 + 80,000,000 + 500,000: the installed pack counts towards the total and the
    // unknown one adds nothing.
    EXPECT_EQ(total, 200'500'000);
    ASSERT_EQ(states.size(), 4u);
    EXPECT_EQ(states[0].status, AssetPackStatus::NotInstalled);
    EXPECT_EQ(states[0].size, 120'000'000);
    EXPECT_EQ(states[1].status, AssetPackStatus::Completed);
    EXPECT_EQ(states[2].size, 500'000);
    EXPECT_EQ(states[3].error, AssetPackError::UnknownPack);
    // One call is one recorded query, however many names it carries.
    EXPECT_EQ(AssetPacks::Testing::StateQueries().size(), 1u);
}

TEST_F(AssetPacksTest, StateQueryShowsADownloadInProgress) {
    AssetPacks::Testing::SetDownloadRate(8'000'000);
    // The returned request is dropped at once, so the download must go on without its handle.
    AssetPacks::DownloadAssetPackAsync({"MusicTracks"}, nullptr);
    Loop::Run(2);
    std::vector<AssetPackState> states;
    AssetPacks::GetAssetPackStateAsync(
        {"MusicTracks"},
        [&](std::int64_t, const std::vector<AssetPackState>& answer) { states = answer; });
    Loop::Step();
    ASSERT_EQ(states.size(), 1u);
    EXPECT_EQ(states[0].status, AssetPackStatus::Downloading);
    // The rate gives 1,000,000 bytes per 0.125 s frame. Three frames have run but two portions
    // have arrived, as a download begins with a Pending report of 0 bytes.
    EXPECT_EQ(states[0].bytesDownloaded, 2'000'000);
}

TEST_F(AssetPacksTest, SecondRequestJoinsTheRunningDownloadAndAnInstalledPackCompletes) {
    AssetPacks::Testing::SetSize("MusicTracks", 3'000'000);
    std::vector<AssetPackState> late;
    AssetPacks::DownloadAssetPackAsync({"MusicTracks"}, Record());
    Loop::Run(2);
    AssetPacks::DownloadAssetPackAsync({"MusicTracks"},
                                       [&](const AssetPackState& s) { late.push_back(s); });
    Loop::Run(5);
    ASSERT_FALSE(late.empty());
    EXPECT_EQ(late.back().status, AssetPackStatus::Completed);
    EXPECT_EQ(reports.back().status, AssetPackStatus::Completed);
    // The second callback hears what happens after it joined and not the earlier reports, so it
    // must get fewer, while both end with Completed.
    EXPECT_LT(late.size(), reports.size());

    std::vector<AssetPackState> again;
    auto repeat = AssetPacks::DownloadAssetPackAsync(
        {"MusicTracks"}, [&](const AssetPackState& s) { again.push_back(s); });
    Loop::Step();
    // An installed pack skips Pending and Downloading and gives a single Completed report within
    // one frame.
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(again[0].status, AssetPackStatus::Completed);
    EXPECT_TRUE(repeat->IsDone());
}

TEST_F(AssetPacksTest, BrokenPathQueryThrowsWithItsKind) {
    // The flag comes back as missingObject() on the error thrown for that pack.
    AssetPacks::Testing::BreakPathQuery("ExtraTextures", true);
    AssetPacks::Testing::BreakPathQuery("MusicTracks", false);
    try {
        AssetPacks::GetAssetPackPath("ExtraTextures");
        // FAIL returns from the test, so if the first query does not throw, the second pack is not
        // tried.
        FAIL() << "expected a path error";
    } catch (const assets::AssetPackPathError& error) {
        EXPECT_TRUE(error.missingObject());
    }
    try {
        AssetPacks::GetAssetPackPath("MusicTracks");
        FAIL() << "expected a path error";
    } catch (const assets::AssetPackPathError& error) {
        EXPECT_FALSE(error.missingObject());
    }
    // Queries that threw are recorded too.
    EXPECT_EQ(AssetPacks::Testing::PathQueries().size(), 2u);
}

}  // namespace
