// The new-planet log request against a scripted local server: the reply walked from its last
// element, a fetched log replacing the one in memory, and each way the request can fail.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menus/MainMenuChecks.h"
#include "menus/MenuNames.h"
#include "model/AppSignals.h"
#include "model/HalcyraGlobals.h"
#include "model/SaveTypes.h"
#include "platform/engine/GameObject.h"
#include "server/DataServerTest.h"
#include "server/JsonReadError.h"
#include "server/RequestPattern.h"

namespace {

using fixtures::ScriptedServer;
using Reply = ScriptedServer::Reply;
using Orvenna::SectorScene::S3::MainMenuChecks;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Runs the request coroutine against a local server with prepared replies and checks the reported
// outcome, the log in memory, the saved log and the messages written. Each fetch only starts the
// request, so a test must wait for its report before looking at any result. Reply bodies are
// enciphered as the request expects, while the parsing tests hand plain JSON straight to the
// reader. The failure tests separate a server that answers badly from one that cannot be reached,
// because only the latter raises the offline signal.
constexpr const char* kPath = "/PlanetsV4";
// Each element exercises another rule: the first has both subtypes, the second a null one, and the
// third lacks the type fields altogether.
const std::string kThreePlanets =
    R"([{"EVENT":"ADD","SYSTEMNAME":"A","OBJECTNAME":"A b","ZONECLASS":"Hot",)"
    R"("PLANETTYPE":"Terrestrial","TERRESTRIALTYPE":"Lava world","GIANTTYPE":"Hot Jupiter"},)"
    R"({"EVENT":"ADD","SYSTEMNAME":"B","OBJECTNAME":"B c","PLANETTYPE":"Giant planet",)"
    R"("TERRESTRIALTYPE":null,"GIANTTYPE":"Super-puff"},)"
    R"({"EVENT":"REMOVE","SYSTEMNAME":"C","OBJECTNAME":"C d"}])";

class NewPlanetLogTest : public DataServerTest {
protected:
    void SetUp() override {
        DataServerTest::SetUp();
        // The controller alone, switched off so that its own start sends nothing.
        menu = engine::GameObject::Create("MainMenuChecks")->AddComponent<MainMenuChecks>();
        menu->SetEnabled(false);
    }

    // Returns before the reply has arrived; the outcome is added to the reports while the test
    // waits.
    void Fetch() { Start(menu->GETPlanets(Url("PlanetsV4"), Recorder())); }

    static std::vector<std::string> Names(const std::vector<PlanetLog>& log) {
        std::vector<std::string> names;
        for (const PlanetLog& entry : log) {
            // An entry without a name gets a marker, so it still takes its place in the order
            // being compared.
            names.push_back(entry.OBJECTNAME.value_or("(none)"));
        }
        return names;
    }

    static bool NoInternetSent() { return ui::Signals::WasSent(appsignals::NoInternet); }

    MainMenuChecks* menu = nullptr;
};

TEST_F(NewPlanetLogTest, TheReplyIsReadFromItsLastElementWithOneSubtype) {
    const std::vector<PlanetLog> log = MainMenuChecks::ReadPlanetLog(kThreePlanets);
    // Stops the test unless there are exactly three entries, since the checks below index into the
    // list.
    ASSERT_THAT(Names(log), ElementsAre("C d", "B c", "A b"));
    // Both subtypes: the rocky one wins.
    EXPECT_EQ(log[2].TERRESTRIALTYPE, "Lava world");
    EXPECT_EQ(log[2].GIANTTYPE, "");
    // A null subtype counts as absent.
    EXPECT_EQ(log[1].TERRESTRIALTYPE, "");
    EXPECT_EQ(log[1].GIANTTYPE, "Super-puff");
    // Absent fields read as empty text; nothing is visited yet.
    EXPECT_EQ(log[0].ZONECLASS, "");
    EXPECT_EQ(log[0].TERRESTRIALTYPE, "");
    EXPECT_EQ(log[0].GIANTTYPE, "");
    EXPECT_FALSE(log[0].VISITED);
    EXPECT_EQ(log[1].ZONECLASS, "");
}

TEST_F(NewPlanetLogTest, RepliesThatAreNoLogAreRefused) {
    // Valid JSON that is no array, an array whose elements are no objects, and text that is no
    // JSON: all three raise the same error type.
    for (const char* text : {"{}", "[1, 2]", "not json"}) {
        EXPECT_THROW(MainMenuChecks::ReadPlanetLog(text), JsonReadError) << text;
    }
}

TEST_F(NewPlanetLogTest, AFetchedLogIsStoredAndSavedAndAFetchAgainReplacesIt) {
    // One scripted reply serves both fetches, as the server repeats its last reply.
    server.Script(kPath, {Reply(200, Encipher(kThreePlanets))});
    Fetch();
    ASSERT_TRUE(WaitForReports(1));
    Fetch();
    ASSERT_TRUE(WaitForReports(2));
    EXPECT_THAT(reports, ElementsAre(true, true));
    // Three names after two fetches, not six: the second log replaced the first instead of being
    // appended.
    EXPECT_THAT(Names(HalcyraGlobals::planetLog), ElementsAre("C d", "B c", "A b"));
    // The save holds the entries in the same reversed order as memory.
    EXPECT_THAT(Names(save::Load<std::vector<PlanetLog>>(menus::keys::PlanetLog)),
                ElementsAre("C d", "B c", "A b"));
    EXPECT_TRUE(log.Contains("Request finished successfully!"));
}

TEST_F(NewPlanetLogTest, AnEmptyArraySavesAnEmptyLogAndReportsTrue) {
    // Filled beforehand, so that an empty log afterwards proves the reply replaced it.
    HalcyraGlobals::planetLog = MainMenuChecks::ReadPlanetLog(kThreePlanets);
    server.Script(kPath, {Reply(200, Encipher("[]"))});
    Fetch();
    ASSERT_TRUE(WaitForReports(1));
    EXPECT_THAT(reports, ElementsAre(true));
    EXPECT_THAT(HalcyraGlobals::planetLog, IsEmpty());
    EXPECT_THAT(save::Load<std::vector<PlanetLog>>(menus::keys::PlanetLog), IsEmpty());
}

TEST_F(NewPlanetLogTest, AReplyThatFailsToParseKeepsTheLogAndSavesNothing) {
    HalcyraGlobals::planetLog = MainMenuChecks::ReadPlanetLog(kThreePlanets);
    // The first body deciphers but is an object instead of an array; the second already fails to
    // decipher.
    for (const std::string& body : {Encipher("{\"EVENT\":\"ADD\"}"), std::string("not base64")}) {
        SCOPED_TRACE(body);
        // Cleared for each body, or the wait for one report would be met by the previous round.
        reports.clear();
        server.Script(kPath, {Reply(200, body)});
        Fetch();
        ASSERT_TRUE(WaitForReports(1));
        EXPECT_THAT(reports, ElementsAre(false));
        EXPECT_EQ(HalcyraGlobals::planetLog.size(), 3u);
        EXPECT_FALSE(save::KeyExists(menus::keys::PlanetLog));
    }
    // This message comes from the first body, the one that got as far as being parsed.
    EXPECT_TRUE(log.Contains("Cannot parse JSON\nthe new-planet log is not an array"));
}

TEST_F(NewPlanetLogTest, Status500FailsWithoutTheOfflinePopup) {
    server.Script(kPath, {Reply(500)});
    Fetch();
    ASSERT_TRUE(WaitForReports(1));
    EXPECT_THAT(reports, ElementsAre(false));
    EXPECT_TRUE(log.Contains("Request failed (status:500)"));
    // The server did answer, so the failure is not treated as a lost connection.
    EXPECT_FALSE(NoInternetSent());
}

TEST_F(NewPlanetLogTest, A401IsSentAgainThenSucceeds) {
    server.Script(kPath, {Reply(401), Reply(200, Encipher(kThreePlanets))});
    Fetch();
    ASSERT_TRUE(WaitForReports(1));
    EXPECT_THAT(reports, ElementsAre(true));
    // Two requests but a single report: the caller hears only of the final outcome, not of the
    // refused attempt.
    EXPECT_EQ(server.RequestsTo(kPath).size(), 2u);
    EXPECT_EQ(log.Count("Error 401: Unauthorized. Resubmitted request!"), 1u);
    EXPECT_EQ(HalcyraGlobals::planetLog.size(), 3u);
}

TEST_F(NewPlanetLogTest, AServerAnswering401ForeverIsAskedABoundedNumberOfTimes) {
    server.Script(kPath, {Reply(401)});
    Fetch();
    ASSERT_TRUE(WaitForReports(1));
    // Gives a further resubmission the chance to show up before the requests are counted.
    engine::Loop::Run(5);
    EXPECT_THAT(reports, ElementsAre(false));
    // The first request is not a resubmission, hence the one added to the limit.
    EXPECT_EQ(server.RequestsTo(kPath).size(),
              static_cast<std::size_t>(RequestPattern::MaxResubmissions + 1));
    EXPECT_FALSE(NoInternetSent());
}

TEST_F(NewPlanetLogTest, AConnectionErrorRaisesTheOfflinePopupSignalEveryTime) {
    // The server lives only inside the lambda, so the address it leaves behind has nothing
    // listening and the connection is refused.
    const std::string refused = [] {
        ScriptedServer gone;
        return gone.BaseUrl() + "PlanetsV4";
    }();
    for (int attempt = 0; attempt < 2; ++attempt) {
        Start(menu->GETPlanets(refused, Recorder()));
        // The reports add up over the loop, so the first pass waits for one and the second for
        // two.
        ASSERT_TRUE(WaitForReports(static_cast<std::size_t>(attempt) + 1));
    }
    EXPECT_THAT(reports, ElementsAre(false, false));
    int sent = 0;
    // The history is counted because WasSent tells only that a signal was sent, not how often.
    for (const ui::SignalRecord& signal : ui::Signals::History()) {
        sent += signal.category == appsignals::NoInternet.category &&
                signal.name == appsignals::NoInternet.name;
    }
    EXPECT_EQ(sent, 2);
    EXPECT_FALSE(ui::Signals::WasSent(appsignals::ServerDown));
    EXPECT_EQ(log.Count("Something went wrong, and returned error: "), 2u);
}

}  // namespace
