// The country leaderboard: its request against a scripted server (the reply's order, 401,
// other statuses, empty and unreadable replies, a refused connection), its rows from the
// shared country table, and the sector scene's leaderboard against the local data server
// with flags planted on it.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <httplib.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/CommonGlobals.h"
#include "menus/CountryTable.h"
#include "menus/LeaderboardsAdapter.h"
#include "model/AppSignals.h"
#include "platform/engine/Find.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Loop.h"
#include "platform/ui/Button.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"
#include "scenes/FlagMenuPanel.h"
#include "sector/Scene3Globals.h"
#include "sector/scene/HalcyraSceneFixture.h"
#include "server/BuildSettings.h"
#include "server/DataServerTest.h"
#include "server/RequestPattern.h"
#include "support/ShippedDataServer.h"
#include "support/platform/StepUntil.h"

namespace {

using fixtures::ScriptedServer;
using Reply = ScriptedServer::Reply;
using Orvenna::SectorScene::S3::LeaderboardsAdapter;
using Orvenna::SectorScene::S3::LeaderboardsItemModel;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Pair;
using Counts = std::vector<std::pair<std::string, int>>;

// Drives one adapter by hand against the scripted server. A test calls Fetch, waits for the
// recorded outcome, then looks at the adapter's LeaderboardCount, the log and the signals.
class LeaderboardRequestTest : public DataServerTest {
protected:
    void SetUp() override {
        DataServerTest::SetUp();
        // The list alone, switched off so that its own start sends nothing.
        list = engine::GameObject::Create("Leaderboard")->AddComponent<LeaderboardsAdapter>();
        list->SetEnabled(false);
    }

    // Only starts the request. The outcome reaches reports some frames later, so a test has to
    // call WaitForReports before it checks anything.
    void Fetch(const std::string& url) { Start(list->GETLeaderboard(url, Recorder())); }

    LeaderboardsAdapter* list = nullptr;
};

TEST_F(LeaderboardRequestTest, RepliesAreReadInTheirOrderOrNotAtAll) {
    // The last scripted reply is repeated once the list runs out: the endless 401 case scripts a
    // single reply and still expects several requests to be answered with it.
    struct Case {
        const char* what;
        std::vector<Reply> replies;
        bool received;
        Counts counts;
        std::size_t requests;
    };
    // France has the higher count but comes second, so a list sorted by count would come out as
    // France, Spain and fail the comparison.
    const std::string spainFirst =
        R"([{"Country":"Spain","count":12},{"Country":"France","count":30}])";
    // A reply is taken whole or not at all. In the mixed array the first entry is an object, but
    // the 3 after it voids the reply and no counts are kept. Only a 401 is sent again, and the
    // endless one makes the first request plus MaxResubmissions repeats; the other failures cost
    // exactly one request.
    const Case cases[] = {
        {"the reply's order, not the counts'",
         {Reply(200, Encipher(spainFirst))},
         true,
         {{"Spain", 12}, {"France", 30}},
         1},
        {"an empty reply", {Reply(200, Encipher("[]"))}, true, {}, 1},
        {"a 401 sent again",
         {Reply(401), Reply(200, Encipher(spainFirst))},
         true,
         {{"Spain", 12}, {"France", 30}},
         2},
        {"a 401 for ever, asked a bounded number of times",
         {Reply(401)},
         false,
         {},
         RequestPattern::MaxResubmissions + 1},
        {"status 500", {Reply(500, Encipher(spainFirst))}, false, {}, 1},
        {"not an array", {Reply(200, Encipher(R"({"Country":"Spain"})"))}, false, {}, 1},
        {"an entry that is no object",
         {Reply(200, Encipher(R"([{"Country":"Spain"},3])"))},
         false,
         {},
         1},
        {"not enciphered", {Reply(200, spainFirst)}, false, {}, 1},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // An edition code of the case's own, so that each counts its own requests.
        const std::string path = "CountryLeaderboard/Case" + std::to_string(index++);
        server.Script(path, c.replies);
        // One adapter and one report list serve all the cases. Without these two resets a failing
        // case would still see the counts and the report of the case before it.
        reports.clear();
        list->LeaderboardCount.clear();
        Fetch(Url(path));
        ASSERT_TRUE(WaitForReports(1));
        // The extra frames give a second report time to arrive. ElementsAre then fails on it, so
        // the callback is held to one call per request.
        engine::Loop::Run(3);
        EXPECT_THAT(reports, ElementsAre(c.received));
        EXPECT_EQ(list->LeaderboardCount, c.counts);
        // The server records the path with its leading slash, while Script and Url take it without
        // one.
        EXPECT_EQ(server.RequestsTo("/" + path).size(), c.requests);
    }
    // A leaderboard that cannot be fetched shows nothing.
    EXPECT_FALSE(ui::Signals::WasSent(appsignals::ServerDown));
    EXPECT_TRUE(log.Contains("Request failed (status:500)"));
}

TEST_F(LeaderboardRequestTest, ARefusedConnectionFailsQuietly) {
    // The scripted server lives only inside the lambda. Its address is copied into the string
    // before it is destroyed, so the request goes to a port on which it has stopped listening.
    const std::string refused = [] {
        ScriptedServer gone;
        return gone.BaseUrl() + "CountryLeaderboard/HC";
    }();
    Fetch(refused);
    ASSERT_TRUE(WaitForReports(1));
    EXPECT_THAT(reports, ElementsAre(false));
    EXPECT_TRUE(log.Contains("Something went wrong, and returned error: "));
    EXPECT_FALSE(ui::Signals::WasSent(appsignals::ServerDown));
}

class LeaderboardRowsTest : public AppTest {
protected:
    // Reduces each row model to the two texts a player reads, name and count, so that a whole list
    // can be compared in one expectation.
    static std::vector<std::pair<std::string, std::string>> Rows(
        const std::vector<LeaderboardsItemModel>& rows) {
        std::vector<std::pair<std::string, std::string>> shown;
        for (const LeaderboardsItemModel& row : rows) {
            shown.emplace_back(row.ListText, row.NumberText);
        }
        return shown;
    }
};

TEST_F(LeaderboardRowsTest, RowsKeepTheReplysOrderAndSkipCountriesWithoutTableEntryOrFlag) {
    CommonGlobals::CountryList = menus::countries::ReadCountries(
        R"([{"Country":"France","Language":"fr","Translation":[{"code":"es","value":"Francia"}]},)"
        R"({"Country":"Spain","Language":"es","Translation":[{"code":"es","value":"España"}]},)"
        R"({"Country":"Germany","Language":"de"}])",
        "en");
    CommonGlobals::language = "es";
    // The sprite names differ in case from the table's "Spain" and "France" and still have to be
    // found. Flags are matched without regard to case, unlike the country names of the reply.
    const std::vector<engine::SpritePtr> flags = {engine::MakeSprite("spain"),
                                                  engine::MakeSprite("FRANCE")};
    // Of these five entries two become rows. Atlantis, Germany and the lower-case "spain" drop out
    // without leaving a gap, so France moves up from third place to second.
    const Counts reply = {
        {"Spain", 12}, {"Atlantis", 5}, {"France", 30}, {"Germany", 3}, {"spain", 1}};
    const std::vector<LeaderboardsItemModel> rows =
        LeaderboardsAdapter::MakeRows(reply, static_cast<int>(reply.size()), flags);
    // Atlantis is in no table, Germany has no flag, and the table's names match exactly.
    EXPECT_THAT(Rows(rows), ElementsAre(Pair("España", "12"), Pair("Francia", "30")));
    ASSERT_EQ(rows.size(), 2u);
    // CountryEN keeps the table's own name while ListText holds the translation, so a row can
    // still be traced to its country in any UI language.
    EXPECT_EQ(rows[0].CountryEN, "Spain");
    EXPECT_EQ(rows[0].ListImage, flags[0]);
    EXPECT_THAT(Rows(LeaderboardsAdapter::MakeRows(reply, 1, flags)),
                ElementsAre(Pair("España", "12")));
}

// The sector scene online against the local data server, on which flags were planted.
class LeaderboardSceneTest : public HalcyraSceneFixture {
protected:
    // The settings and the cipher are in place before a test calls Load, so the scene starts
    // online, with the local server's address and the key and IV its replies need.
    void SetUp() override {
        HalcyraSceneFixture::SetUp();
        BuildSettings::Set("offline", "false");
        BuildSettings::Set("server_address", server.BaseUrl());
        CommonGlobals::SetCipher(testsupport::ShippedDataServer::Key(),
                                 testsupport::ShippedDataServer::Iv());
    }

    // What the walking player's flag request sends; the status the server answers.
    int Plant(const std::string& appCode, const std::string& country) {
        httplib::Client client("127.0.0.1", server.Port());
        const httplib::Result result = client.Post(
            "/CountryIncrease", httplib::Params{{"appCode", appCode}, {"Country", country}});
        // A result without a response is false, and 0 is no HTTP status, so a server that cannot
        // be reached fails the caller's comparison with 200 or 400.
        return result ? result->status : 0;
    }

    // The ASSERT needs a function returning void and leaves only Tap when it fails; the calling
    // test goes on to its next line.
    static void Tap(engine::GameObject* object) {
        ASSERT_NE(object, nullptr);
        object->GetComponent<ui::Button>()->onClick.Invoke();
    }

    testsupport::ShippedDataServer server;
};

TEST_F(LeaderboardSceneTest, TheFlagMenusLeaderboardShowsThePlantedFlagsInTheServersOrder) {
    // France is planted first but Spain more often, so the expected order, Spain 3 and France 1,
    // cannot come from the order of planting.
    for (const char* country : {"France", "Spain", "Spain", "Spain"}) {
        ASSERT_EQ(Plant("HC", country), 200);
    }
    // A flag for another app code is accepted but must not be counted here: France has to stay at
    // 1 in the HC list.
    ASSERT_EQ(Plant("OV", "France"), 200);
    ASSERT_EQ(Plant("HC", "Atlantis"), 400);
    ASSERT_NE(Load(), nullptr);
    CommonGlobals::language = "es";
    Tap(Scene3Globals::Instance()->FlagMenuButton.get());
    engine::Loop::Run(2);
    Tap(engine::GameObject::Find(scenes::LeaderboardButtonName));
    auto* list = engine::FindFirstObjectByType<LeaderboardsAdapter>();
    ASSERT_NE(list, nullptr);
    // Request and list need frames to run, so the test steps the loop until both rows are there.
    // Data is tested first because it can still be null while the reply is under way.
    ASSERT_TRUE(testsupport::StepUntil([list] { return list->Data && list->Data->Count() > 1; }));
    EXPECT_EQ(list->appCode, "HC");
    EXPECT_THAT(list->LeaderboardCount, ElementsAre(Pair("Spain", 3), Pair("France", 1)));
    // The rows in view show the names in the UI language, the counts and the flags.
    ASSERT_EQ(list->VisibleItemsCount(), 2);
    // A holder exists only for a row in view, hence the count of visible rows before these lookups
    // and the null checks after them.
    const auto* first = list->GetItemViewsHolderIfVisible(0);
    const auto* second = list->GetItemViewsHolderIfVisible(1);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->TMPText->text(), "España");
    EXPECT_EQ(first->Number->text(), "3");
    EXPECT_EQ(first->Image->spriteName(), "Spain");
    EXPECT_EQ(second->Text->text, "Francia");
    EXPECT_EQ(second->Number->text(), "1");
}

}  // namespace
