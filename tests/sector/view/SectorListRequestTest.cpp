/*
 * Runs the coroutine that fetches a sector's system list against a scripted local server, then
 * checks three results: the list saved as "CurrentSector", the bool given to the callback, and the
 * log. A test scripts its replies by path, starts the coroutine through Request, waits for the
 * report and only then reads the saved list back. Because reports, log and the server's request
 * count run on within a test, tests with several rounds clear the first two and add up the third.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "model/SaveTypes.h"
#include "platform/engine/SceneManager.h"
#include "platform/save/SaveFile.h"
#include "scenes/AppReset.h"
#include "sector/FloatingSpawnerSector.h"
#include "sector/Scene3Globals.h"
#include "server/DataServerTest.h"
#include "server/RequestPattern.h"

namespace {

using fixtures::ScriptedServer;
using testing::ElementsAre;
using testing::Pair;
using Reply = ScriptedServer::Reply;

constexpr const char* kPath = "/SystemsInSectorV4/1/-2/0/";

// ResetApp runs before the base fixture is set up and after it is torn down, so the server
// fixture's whole life lies between two resets.
class SectorListRequestTest : public DataServerTest {
protected:
    void SetUp() override {
        scenes::ResetApp();
        DataServerTest::SetUp();
        // The scene gets an empty builder, and the registration has to come before the load, which
        // finds the scene by name.
        engine::SceneManager::RegisterScene("Halcyra", [](engine::Scene&) {});
        engine::SceneManager::LoadSceneNow("Halcyra", engine::LoadSceneMode::Single);
    }
    void TearDown() override {
        DataServerTest::TearDown();
        scenes::ResetApp();
    }

    // Fetches cell (1, -2, 0), the same cell that kPath spells out. Replies are scripted by path,
    // so the address and kPath have to change together.
    void Request(std::function<void(bool)> action) {
        Scene3Globals::Instance()->StartCoroutine(Scene3Globals::GETSystemsInSector(
            FloatingSpawnerSector::SectorAddress(1, -2, 0), std::move(action)));
    }
    void Request() { Request(Recorder()); }

    // The JSON is enciphered first because the request deciphers a reply before parsing it; an
    // unenciphered body ends as a parse error.
    void ScriptPlain(const std::string& json) {
        server.Script(kPath, {Reply(200, Encipher(json))});
    }

    using Counts = std::vector<std::pair<std::string, int>>;
    // Flattens the map into pairs in its own order, so ElementsAre checks the order as well as the
    // counts. A null map and an empty one both come out as an empty list.
    static Counts Entries(const NullableMap<std::string, int>& map) {
        return map ? Counts(map->begin(), map->end()) : Counts{};
    }

    static std::vector<Systems> Saved() {
        return save::Load<std::vector<Systems>>("CurrentSector");
    }
};

TEST_F(SectorListRequestTest, ReplyIsReadIntoSystemsWithTheAppsKeysInItsOrder) {
    // The summary mixes in a key that is not kept (Comet), a null count (Planet) and a count
    // written as a string ("1" for NS), and lists its keys in a different order from the one
    // expected below.
    ScriptPlain(R"([{"SystemName": "Luhman 16", "SystemType": "Binary system",
        "Distance_pc": 2, "SystemAstrometry": {"RAJ2000_deg": 90, "DEJ2000_deg": 0},
        "SystemSummary": {"BD": 2, "Comet": 5, "Star": 1, "NS": "1", "BH": 3, "Planet": null},
        "SpTypes": {"T": 1, "G": 2, "Q": 4, "M": 1}}])");
    Request();
    ASSERT_TRUE(WaitForReports(1));
    EXPECT_THAT(reports, ElementsAre(true));
    EXPECT_TRUE(log.Contains("Request finished successfully!"));
    ASSERT_EQ(server.Requests().at(0).path, kPath);
    const std::vector<Systems> saved = Saved();
    ASSERT_EQ(saved.size(), 1u);
    const Systems& s = saved[0];
    EXPECT_EQ(s.NAME, "Luhman 16");
    EXPECT_EQ(s.SYSTEMTYPE, "Binary system");
    EXPECT_FLOAT_EQ(s.DISTANCE_PC, 2.0f);
    // Right ascension 90 and declination 0 at distance 2 give x = 2·cos 0·cos 90 = 0, y = 2·cos
    // 0·sin 90 = 2 and z = 2·sin 0 = 0. X needs a tolerance because the cosine of 90 degrees in
    // radians does not come out as exactly zero.
    EXPECT_NEAR(s.X, 0.0f, 1e-6f);
    EXPECT_FLOAT_EQ(s.Y, 2.0f);
    EXPECT_FLOAT_EQ(s.Z, 0.0f);
    EXPECT_THAT(Entries(s.SYSTEMSUMMARY),
                ElementsAre(Pair("Star", 1), Pair("BlackHole", 3), Pair("NeutronStar", 1),
                            Pair("BrownDwarf", 2)));
    // The reply has T, G, Q, M; the result runs M, G, T, and the unknown type Q is left out.
    EXPECT_THAT(Entries(s.SPTYPES), ElementsAre(Pair("M", 1), Pair("G", 2), Pair("T", 1)));
}

TEST_F(SectorListRequestTest, ElementsWithoutAstrometryAreDroppedButTheSunIsAtTheOrigin) {
    // "Lost" has no astrometry at all and "Half" lacks the declination, so either gap is enough to
    // drop an element.
    ScriptPlain(R"([
        {"SystemName": "Lost", "Distance_pc": 5},
        {"SystemName": "Half", "Distance_pc": 5, "SystemAstrometry": {"RAJ2000_deg": 10}},
        {"SystemName": "The Solar System", "SystemType": "Planetary system", "Distance_pc": 3,
         "SystemSummary": {"Star": 1, "Planet": 8}},
        {"SystemName": "Found", "Distance_pc": 4,
         "SystemAstrometry": {"RAJ2000_deg": 0, "DEJ2000_deg": -90}}])");
    Request();
    ASSERT_TRUE(WaitForReports(1));
    const std::vector<Systems> saved = Saved();
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_EQ(saved[0].NAME, "The Solar System");
    EXPECT_EQ(saved[0].SYSTEMTYPE, "Planetary system");
    EXPECT_EQ(saved[0].X, 0.0f);
    EXPECT_EQ(saved[0].Y, 0.0f);
    EXPECT_EQ(saved[0].Z, 0.0f);
    // The reply gives the Sun a distance of 3, so zero here shows that the value is overridden and
    // not just read.
    EXPECT_EQ(saved[0].DISTANCE_PC, 0.0f);
    EXPECT_EQ(*saved[0].SYSTEMSUMMARY->Find("Planet"), 8);
    EXPECT_EQ(saved[1].NAME, "Found");
    // At declination -90 the whole distance falls on z: 4·sin(-90) = -4.
    EXPECT_FLOAT_EQ(saved[1].Z, -4.0f);
}

TEST_F(SectorListRequestTest, EmptyListReplacesTheSavedOneAndReportsTrue) {
    // One entry is saved beforehand; without it an empty list afterwards would not prove that
    // anything was written.
    save::Save("CurrentSector", std::vector<Systems>{Systems()});
    ScriptPlain("[]");
    Request();
    ASSERT_TRUE(WaitForReports(1));
    EXPECT_THAT(reports, ElementsAre(true));
    EXPECT_TRUE(Saved().empty());
}

TEST_F(SectorListRequestTest, FailuresReportFalseLogAndKeepTheSavedList) {
    struct Case {
        const char* name;
        Reply reply;
        const char* logged;
    } cases[] = {
        {"server error", Reply(500, Encipher("[]")), "Request failed (status:500)"},
        {"not Base64", Reply(200, "%%% not a reply"), "Cannot parse JSON\n"},
        {"not JSON", Reply(200, Encipher("[{")), "Cannot parse JSON\n"},
        {"not a list", Reply(200, Encipher(R"({"SystemName": "x"})")), "Cannot parse JSON\n"},
    };
    const std::vector<Systems> kept{Systems()};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reports.clear();
        log.Clear();
        // The list is saved anew for each case, so damage done by one case cannot carry over into
        // the next.
        save::Save("CurrentSector", kept);
        server.Script(kPath, {c.reply});
        Request();
        ASSERT_TRUE(WaitForReports(1));
        // The extra frames give a second report time to arrive, which would then break the check
        // for exactly one.
        engine::Loop::Run(3);
        EXPECT_THAT(reports, ElementsAre(false));
        EXPECT_EQ(log.Count(c.logged), 1u);
        EXPECT_EQ(Saved().size(), 1u);
    }
}

// A real server always sends a status line, so a completion without one is judged directly.
TEST(SectorListPlan, OnlyUnauthorizedIsSentAgain) {
    using web::Result;
    using Outcome = RequestPattern::Outcome;
    const RequestPlan plan = FloatingSpawnerSector::ListRequestPlan("http://127.0.0.1/x");
    EXPECT_EQ(RequestPattern::Judge(plan, Result::DataProcessingError, 0, 0), Outcome::Failure);
    EXPECT_EQ(RequestPattern::Judge(plan, Result::ProtocolError, 401, 0), Outcome::Resubmit);
}

TEST_F(SectorListRequestTest, UnauthorizedIsSentAgainOnlyUpToTheBound) {
    // The replies are used in order: the first request gets 401 and the repeat gets the list,
    // which makes two requests but one report.
    server.Script(kPath, {Reply(401), Reply(200, Encipher("[]"))});
    Request();
    ASSERT_TRUE(WaitForReports(1));
    engine::Loop::Run(3);
    EXPECT_THAT(reports, ElementsAre(true));
    EXPECT_EQ(server.RequestCount(), 2u);

    reports.clear();
    log.Clear();
    // A single scripted reply answers every repeat too, so the request keeps meeting 401 until its
    // resubmissions are used up.
    server.Script(kPath, {Reply(401)});
    Request();
    ASSERT_TRUE(WaitForReports(1));
    engine::Loop::Run(3);
    EXPECT_THAT(reports, ElementsAre(false));
    EXPECT_EQ(log.Count("Error 401: Unauthorized. Resubmitted request!"),
              static_cast<std::size_t>(RequestPattern::MaxResubmissions));
    EXPECT_EQ(log.Count("Request failed (status:401)"), 1u);
    // The server's count is not cleared between the halves: 2 from the first, then 1 first try
    // plus MaxResubmissions repeats.
    EXPECT_EQ(server.RequestCount(), 2u + 1u + RequestPattern::MaxResubmissions);
}

TEST_F(SectorListRequestTest, ConnectionErrorLeavesTheServerDownStateAlone) {
    std::string refusing;
    {
        // The address is taken while this server lives; leaving the block destroys it, so later
        // connections to that address fail.
        ScriptedServer gone;
        refusing = gone.BaseUrl();
    }
    // Both starting values are tried, because one alone could not show that the flag is neither
    // set nor cleared.
    for (bool serverDown : {false, true}) {
        SCOPED_TRACE(serverDown);
        reports.clear();
        CommonGlobals::serverDown = serverDown;
        Scene3Globals::Instance()->StartCoroutine(
            Scene3Globals::GETSystemsInSector(refusing + "SystemsInSectorV4/0/0/0/", Recorder()));
        ASSERT_TRUE(WaitForReports(1));
        EXPECT_THAT(reports, ElementsAre(false));
        EXPECT_EQ(CommonGlobals::serverDown, serverDown);
    }
    // The log is not cleared inside the loop, so the count of 2 is one line from each pass.
    EXPECT_EQ(log.Count("Something went wrong, and returned error: "), 2u);
    EXPECT_TRUE(SentSignals().empty());
}

TEST_F(SectorListRequestTest, AFailingCallbackIsNotReportedASecondTime) {
    ScriptPlain("[]");
    Request([this](bool ok) {
        // The report is recorded before the throw. If the exception were taken for a failed
        // request, a false would follow this true in reports.
        reports.push_back(ok);
        throw std::runtime_error("view gone");
    });
    ASSERT_TRUE(WaitForReports(1));
    engine::Loop::Run(3);
    EXPECT_THAT(reports, ElementsAre(true));
    EXPECT_TRUE(log.Contains("view gone"));
}

}  // namespace
