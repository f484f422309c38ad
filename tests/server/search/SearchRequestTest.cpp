/*
 * Runs the search page and count requests against a scripted local server and checks the posted
 * form, the saved results, the reported outcome and the signals raised. A server test scripts its
 * replies, starts a request with Recorder() as its callback, steps frames until the outcome lands
 * in reports, then reads the save keys and the server's record of requests. Tests that send more
 * than one request clear reports in between, because outcomes pile up there. The form test needs
 * no server and calls PageForm directly.
 */
#include "server/SearchRequest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include "core/CommonGlobals.h"
#include "model/AppSignals.h"
#include "model/SaveTypes.h"
#include "platform/save/SaveFile.h"
#include "server/DataServerTest.h"
#include "server/SearchFilter.h"

namespace {

using fixtures::ScriptedServer;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using Reply = ScriptedServer::Reply;
using Fields = std::vector<std::pair<std::string, std::string>>;

class SearchRequestTest : public DataServerTest {
protected:
    void SetUp() override {
        DataServerTest::SetUp();
        RecordAnalytics();
    }

    // Only starts the request. Callers must script the reply first and then step frames, through
    // WaitForReports or StepUntil, before looking at any result.
    void SearchPage(SearchFilter filter) {
        Start(CommonGlobals::POSTSearchObjects(Url(SearchRequest::PagePath), std::move(filter),
                                               Recorder()));
    }

    // PagePath has no leading slash, which suits Url, while the server is scripted by a path that
    // starts with one.
    void ScriptPage(std::vector<Reply> replies) {
        server.Script(std::string("/") + SearchRequest::PagePath, std::move(replies));
    }

    // Steps a few more frames so that a second report, had one been sent, would show.
    static void Settle() {
        // The count bounds the wait: a second report that took more than ten frames to arrive
        // would go unseen.
        for (int frame = 0; frame < 10; ++frame) {
            engine::Loop::Step();
        }
    }

    // Reads the save again on each call, so it shows what was stored and not what a request still
    // holds in memory.
    static std::vector<SearchResults> SavedPage() {
        return save::Load<std::vector<SearchResults>>(SearchRequest::ResultsKey);
    }
};

// Turns the map into a vector of pairs in its own iteration order, so ElementsAre checks the order
// of the entries as well as their content.
template <class K, class V>
std::vector<std::pair<K, V>> Entries(const save::OrderedMap<K, V>& map) {
    return {map.begin(), map.end()};
}

// A hit of each shape the page reply can hold.
const char* const PendingPage = R"({
  "query": "q-4711",
  "count": "Pending",
  "result": [
    {"Name": "Alpha Centauri", "SystemName": "Alpha Centauri", "Distance_pc": 1.34,
     "SECX": 0, "SECY": -1, "SECZ": 2,
     "SpTypes": {"K": 1, "G": 1, "UKN": 1, "QQ": 4},
     "SystemSummary": {"BH": 2, "Planet": 3, "Comet": 9},
     "SystemComponents": [
       {"Name": "AB", "Type": "Mass Center", "Children": [
         {"Name": "Alpha Centauri A", "Type": "Star", "Children": [
           {"Name": "Alpha Centauri Ab", "Type": "Planet", "Children": [
             {"Name": "Alpha Centauri Ab I", "Type": "Moon", "Children": [
               {"Name": "Too deep", "Type": "Moon"}]}]}]},
         {"Name": "Alpha Centauri B", "Type": "Star"}]},
       {"Type": "Star", "Children": [{"Name": "Proxima b", "Type": "Planet"}]}]},
    {"Distance_pc": "2.5"}
  ]
})";

// Pins down which filter fields are left out of the form. Fields is a vector, so each row also
// fixes the order of the fields that are sent.
TEST(SearchFormTest, FieldsFollowTheFilter) {
    struct Case {
        const char* what;
        SearchFilter filter;
        Fields expected;
    };
    // Both lists are reset explicitly, so this row covers absent lists whatever a new filter
    // holds. The row after it covers lists that are present but empty, and both must post skip and
    // limit alone.
    SearchFilter noArrays;
    noArrays.skip = 20;
    noArrays.limit = 5;
    noArrays.systemSummary.reset();
    noArrays.spTypes.reset();

    SearchFilter emptyArrays;
    emptyArrays.limit = 10;
    emptyArrays.componentType = std::vector<std::string>{};
    emptyArrays.planetType = std::vector<std::string>{};

    SearchFilter values;
    values.limit = 10;
    values.systemSummary = std::vector<std::string>{"Planet"};
    values.spTypes = std::vector<std::string>{"G", "K"};
    values.planetType = std::vector<std::string>{"Giant"};

    // tidalLock holds a value here, yet the flag N keeps it out of the form. The two zero rules
    // differ as well: planetCount 0 is dropped, while skip and limit are posted even at 0.
    SearchFilter lockOff;
    lockOff.tidalLockFlag = "N";
    lockOff.tidalLock = "Y";
    lockOff.planetCount = 0;
    lockOff.diskCount = 2;

    // The flag only decides whether tidalLock is sent. The posted text is that of tidalLock
    // itself, "true", and never the flag's "Y".
    SearchFilter lockOn;
    lockOn.tidalLockFlag = "Y";
    lockOn.tidalLock = "true";
    lockOn.planetCount = 3;

    const std::vector<Case> cases = {
        {"arrays that are none send nothing", noArrays, {{"skip", "20"}, {"limit", "5"}}},
        {"empty arrays send nothing", emptyArrays, {{"skip", "0"}, {"limit", "10"}}},
        {"arrays send one indexed field per element",
         values,
         {{"skip", "0"},
          {"limit", "10"},
          {"sysSummary[0]", "Planet"},
          {"spTypes[0]", "G"},
          {"spTypes[1]", "K"},
          {"planetType[0]", "Giant"}}},
        {"flag N sends no tidal lock; a count of 0 is left out",
         lockOff,
         {{"skip", "0"}, {"limit", "0"}, {"diskCount", "2"}}},
        {"flag Y sends the tidal lock",
         lockOn,
         {{"skip", "0"}, {"limit", "0"}, {"tidalLock", "true"}, {"planetCount", "3"}}},
    };
    // Every row shares one assertion, so the row's description is what tells a reader which filter
    // failed.
    for (const Case& c : cases) {
        EXPECT_EQ(SearchRequest::PageForm(c.filter).Fields(), c.expected) << c.what;
    }
}

// The filter is filled in a different order from the one expected on the wire, so the order must
// come from the form builder. For example, zoneClass is set before planetType but posted after
// terrestrialType, and eccMin is set before planetCount but posted after diskCount. tidalLockFlag
// has no field of its own.
TEST_F(SearchRequestTest, FullFilterPostsEveryFieldInTheServersOrder) {
    ScriptPage({Reply(200, Encipher(R"({"query": "q", "count": 0, "result": []})"))});
    SearchFilter filter;
    filter.skip = 0;
    filter.limit = 10;
    filter.systemSummary = std::vector<std::string>{"Star"};
    filter.spTypes = std::vector<std::string>{"M"};
    filter.componentType = std::vector<std::string>{"Pulsar"};
    filter.extConst = "Ori";
    filter.constellation = "Cyg";
    filter.systemType = std::vector<std::string>{"Binary system"};
    // Covers escaping in both directions. A bare "&" would end the field early, and "%41" would
    // turn into "A" if it were sent unescaped or decoded twice.
    filter.name = "Kepler & 90 %41";
    filter.distanceMin = "1";
    filter.distanceMax = "2";
    filter.radiusMin = "3";
    filter.radiusMax = "4";
    filter.massMin = "5";
    filter.massMax = "6";
    filter.tempMin = "7";
    filter.tempMax = "8";
    filter.gravityMin = "9";
    filter.gravityMax = "10";
    filter.densityMin = "11";
    filter.densityMax = "12";
    filter.catalog = "GJ";
    filter.designation = "581";
    filter.planetClass = std::vector<std::string>{"Jovian"};
    filter.zoneClass = std::vector<std::string>{"Hot"};
    filter.Status = std::vector<std::string>{"Confirmed"};
    filter.pairType = std::vector<std::string>{"Visual"};
    filter.planetType = std::vector<std::string>{"Giant"};
    filter.giantType = std::vector<std::string>{"Hot Jupiter"};
    filter.terrestrialType = std::vector<std::string>{"Rocky"};
    filter.eccMin = "0.1";
    filter.eccMax = "0.9";
    filter.planetCount = 4;
    filter.diskCount = 1;
    filter.tidalLockFlag = "Y";
    filter.tidalLock = "false";
    SearchPage(filter);
    ASSERT_TRUE(WaitForReports(1));
    EXPECT_THAT(reports, ElementsAre(true));
    // Stops the test here if nothing arrived, since front() on an empty list is undefined. It also
    // shows that one search sends one request.
    ASSERT_EQ(server.RequestCount(), 1u);
    const ScriptedServer::Received request = server.Requests().front();
    EXPECT_EQ(request.method, "POST");
    const Fields expected = {
        {"skip", "0"},
        {"limit", "10"},
        {"sysSummary[0]", "Star"},
        {"spTypes[0]", "M"},
        {"componentType[0]", "Pulsar"},
        {"extConst", "Ori"},
        {"constellation", "Cyg"},
        {"systemType[0]", "Binary system"},
        {"name", "Kepler & 90 %41"},
        {"tidalLock", "false"},
        {"distanceMin", "1"},
        {"distanceMax", "2"},
        {"radiusMin", "3"},
        {"radiusMax", "4"},
        {"massMin", "5"},
        {"massMax", "6"},
        {"tempMin", "7"},
        {"tempMax", "8"},
        {"gravityMin", "9"},
        {"gravityMax", "10"},
        {"densityMin", "11"},
        {"densityMax", "12"},
        {"catalog", "GJ"},
        {"designation", "581"},
        {"planetClass[0]", "Jovian"},
        {"planetType[0]", "Giant"},
        {"giantType[0]", "Hot Jupiter"},
        {"terrestrialType[0]", "Rocky"},
        {"zoneClass[0]", "Hot"},
        {"Status[0]", "Confirmed"},
        {"pairType[0]", "Visual"},
        {"planetCount", "4"},
        {"diskCount", "1"},
        {"eccMin", "0.1"},
        {"eccMax", "0.9"},
    };
    // The name arrives as typed: escaped once by the form, so "&" cannot start a field.
    EXPECT_EQ(request.form, expected);
}

// Follows a search through both of its requests: the page reply leaves a query string and a
// placeholder count in the save, and the count request then sends that string back and replaces
// the placeholder.
TEST_F(SearchRequestTest, FirstPageSavesHitsQueryAndPendingCountThenCountCompletesIt) {
    ScriptPage({Reply(200, Encipher(PendingPage))});
    // A default filter has skip 0, which makes this a first page, the kind that stores the query
    // and the count.
    SearchPage(SearchFilter{});
    ASSERT_TRUE(WaitForReports(1));
    EXPECT_THAT(reports, ElementsAre(true));
    // The text "Pending" is stored as -1, which keeps it apart from a real count of 0. The count
    // reply further down turns it into 57.
    EXPECT_EQ(save::Load<int>(SearchRequest::CountKey), -1);
    const std::string query = save::Load<std::string>(SearchRequest::QueryKey);
    EXPECT_EQ(query, "q-4711");

    const std::vector<SearchResults> page = SavedPage();
    ASSERT_EQ(page.size(), 2u);
    const SearchResults& hit = page[0];
    EXPECT_EQ(hit.NAME, "Alpha Centauri");
    EXPECT_EQ(hit.SYSTEMNAME, "Alpha Centauri");
    EXPECT_FLOAT_EQ(hit.DISTANCE_PC, 1.34f);
    EXPECT_EQ(std::vector<int>({hit.SECX, hit.SECY, hit.SECZ}), std::vector<int>({0, -1, 2}));
    // The saved list does not follow the reply, which gives K, G, UKN. The unknown type QQ is
    // dropped, and the numbers beside the types are not kept.
    EXPECT_EQ(hit.SPTYPES, std::vector<std::string>({"UKN", "G", "K"}));
    ASSERT_TRUE(hit.SYSTEMSUMMARY.has_value());
    // Here the numbers are kept, the short key BH is saved as BlackHole, and the unknown key Comet
    // is dropped.
    EXPECT_THAT(Entries(*hit.SYSTEMSUMMARY), ElementsAre(Pair("BlackHole", 2), Pair("Planet", 3)));
    // The mass centre is left out; a nameless top level still gives its children; the walk
    // stops four levels down.
    ASSERT_TRUE(hit.COMPONENTS.has_value());
    EXPECT_THAT(Entries(*hit.COMPONENTS),
                ElementsAre(Pair("Alpha Centauri A", "Star"), Pair("Alpha Centauri Ab", "Planet"),
                            Pair("Alpha Centauri Ab I", "Moon"), Pair("Alpha Centauri B", "Star"),
                            Pair("Proxima b", "Planet")));
    // A bare hit gives empty text, zeros and empty collections.
    EXPECT_EQ(page[1].NAME, "");
    // The reply gives this distance as the string "2.5", so numbers written as text must be read
    // too.
    EXPECT_FLOAT_EQ(page[1].DISTANCE_PC, 2.5f);
    EXPECT_EQ(page[1].SECX, 0);
    EXPECT_THAT(*page[1].SPTYPES, IsEmpty());

    server.Script(std::string("/") + SearchRequest::CountPath,
                  {Reply(200, Encipher(R"({"count": 57})"))});
    // The page's outcome is still in the list, and leaving it there would give two entries where
    // one is expected below.
    reports.clear();
    Start(CommonGlobals::POSTSearchString(Url(SearchRequest::CountPath), query, Recorder()));
    ASSERT_TRUE(WaitForReports(1));
    EXPECT_THAT(reports, ElementsAre(true));
    EXPECT_EQ(save::Load<int>(SearchRequest::CountKey), 57);
    // back() picks the count request, as the page request was recorded before it.
    EXPECT_EQ(server.Requests().back().form, Fields({{"searchString", "q-4711"}}));
    EXPECT_TRUE(SentEvent("CommonGlobals", "POSTSearchString", "q-4711"));
}

// The reply carries a different query and count, so saving either one would overwrite "first" or
// 33 and show up. The hits themselves are still replaced by the new page.
TEST_F(SearchRequestTest, LaterPageLeavesTheSavedQueryAndCountAlone) {
    save::Save(SearchRequest::QueryKey, std::string("first"));
    save::Save(SearchRequest::CountKey, 33);
    ScriptPage({Reply(200, Encipher(R"({"query": "other", "count": 40,
        "result": [{"Name": "HD 1", "SystemName": "HD 1"}]})"))});
    SearchFilter filter;
    filter.skip = 10;
    SearchPage(filter);
    ASSERT_TRUE(WaitForReports(1));
    EXPECT_THAT(reports, ElementsAre(true));
    EXPECT_EQ(save::Load<std::string>(SearchRequest::QueryKey), "first");
    EXPECT_EQ(save::Load<int>(SearchRequest::CountKey), 33);
    ASSERT_EQ(SavedPage().size(), 1u);
    EXPECT_EQ(SavedPage()[0].NAME, "HD 1");
}

// Both replies decipher properly but hold content that cannot be used. Components are keyed by
// name across the whole tree, so "Twin" at the top level clashes with "Twin" below the mass
// centre, and that one hit fails the entire page.
TEST_F(SearchRequestTest, UnreadablePageFailsAndSavesNothing) {
    struct Case {
        const char* what;
        const char* reply;
    };
    const std::vector<Case> cases = {
        {"a name twice in one hit",
         R"({"query": "q", "count": 2, "result": [{"Name": "S", "SystemComponents": [
             {"Name": "Twin", "Type": "Star"},
             {"Name": "M", "Type": "Mass Center", "Children": [{"Name": "Twin", "Type": "Star"}]}
           ]}]})"},
        {"no result array", R"({"query": "q", "count": 2})"},
    };
    for (const Case& c : cases) {
        // Each case starts with no saved page and a count of 5. Both replies say 2, so a count
        // written before the page was found unusable would be noticed.
        save::DeleteKey(SearchRequest::ResultsKey);
        save::Save(SearchRequest::CountKey, 5);
        ScriptPage({Reply(200, Encipher(c.reply))});
        reports.clear();
        SearchPage(SearchFilter{});
        ASSERT_TRUE(WaitForReports(1)) << c.what;
        Settle();
        EXPECT_THAT(reports, ElementsAre(false)) << c.what;
        EXPECT_FALSE(save::KeyExists(SearchRequest::ResultsKey)) << c.what;
        EXPECT_EQ(save::Load<int>(SearchRequest::CountKey), 5) << c.what;
    }
}

TEST_F(SearchRequestTest, AbortInFlightReportsFalseQuietly) {
    Reply slow(200, Encipher(R"({"query": "q", "count": 1, "result": []})"));
    // Three seconds keep the reply outstanding long enough for the abort to reach a request that
    // is still running.
    slow.delay = std::chrono::milliseconds(3000);
    ScriptPage({slow});
    SearchPage(SearchFilter{});
    // Waits until the server has the request, so the abort cuts off one that was really sent and
    // not one still being set up.
    ASSERT_TRUE(StepUntil([&] { return server.RequestCount() == 1; }));
    ASSERT_NE(CommonGlobals::SearchWebRequest, nullptr);

    CommonGlobals::AbortSearchWebRequest();
    ASSERT_TRUE(WaitForReports(1));
    Settle();
    EXPECT_THAT(reports, ElementsAre(false));
    // This is what separates an abort from a lost connection: both report false, but only the lost
    // connection raises the signal and sets serverDown.
    EXPECT_THAT(SentSignals(), IsEmpty());
    EXPECT_FALSE(CommonGlobals::serverDown);
    EXPECT_FALSE(save::KeyExists(SearchRequest::ResultsKey));
    EXPECT_TRUE(SentEvent("CommonGlobals", "AbortSearchWebRequest", "ok"));

    // The request has ended; what is kept of it can only be reported.
    CommonGlobals::AbortSearchWebRequest();
    // "Missing" means a request was made and has ended; a request that was never made is logged as
    // "null" instead.
    EXPECT_TRUE(log.Contains("SearchWebRequest - The provided reference is missing!"));
}

TEST_F(SearchRequestTest, AbortWithoutARequestOnlyWarns) {
    CommonGlobals::AbortSearchWebRequest();
    EXPECT_TRUE(log.Contains("SearchWebRequest - The provided reference is null!"));
    EXPECT_THAT(SentSignals(), IsEmpty());
    EXPECT_FALSE(CommonGlobals::serverDown);
    EXPECT_EQ(server.RequestCount(), 0u);
}

// The single expected signal also shows that one dropped connection is announced once, even after
// the extra frames.
TEST_F(SearchRequestTest, LostConnectionStillRaisesServerDown) {
    ScriptPage({Reply::Drop()});
    SearchPage(SearchFilter{});
    ASSERT_TRUE(WaitForReports(1));
    Settle();
    EXPECT_THAT(reports, ElementsAre(false));
    EXPECT_TRUE(CommonGlobals::serverDown);
    EXPECT_THAT(SentSignals(),
                ElementsAre(Signal{appsignals::ServerDown.category, appsignals::ServerDown.name,
                                   "Server is down - ConnectionError"}));

    // A completed request clears it again.
    ScriptPage({Reply(200, Encipher(R"({"query": "q", "count": 0, "result": []})"))});
    reports.clear();
    SearchPage(SearchFilter{});
    ASSERT_TRUE(WaitForReports(1));
    EXPECT_THAT(reports, ElementsAre(true));
    EXPECT_FALSE(CommonGlobals::serverDown);
}

// The status is 200, so the failure comes from the body alone. The count stays at -1, the pending
// value a first page leaves behind.
TEST_F(SearchRequestTest, UnreadableCountLogsAndReportsFalse) {
    save::Save(SearchRequest::CountKey, -1);
    server.Script(std::string("/") + SearchRequest::CountPath, {Reply(200, "not enciphered")});
    Start(CommonGlobals::POSTSearchString(Url(SearchRequest::CountPath), "q", Recorder()));
    ASSERT_TRUE(WaitForReports(1));
    EXPECT_THAT(reports, ElementsAre(false));
    EXPECT_TRUE(log.Contains("Cannot parse JSON\n"));
    EXPECT_EQ(save::Load<int>(SearchRequest::CountKey), -1);
}

}  // namespace
