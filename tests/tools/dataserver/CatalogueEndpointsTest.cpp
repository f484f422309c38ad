// The endpoints answered from the shipped tables: statistics, nomenclators, the new-planet log,
// the flag leaderboard, translations and the language list.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/CommonGlobals.h"
#include "dataserver/LanguageEndpoints.h"
#include "dataserver/MenuEndpoints.h"
#include "dataserver/StatsEndpoints.h"
#include "platform/json/JsonNode.h"
#include "server/TranslationRequest.h"
#include "tools/dataserver/CatalogueFixture.h"

namespace {

using dataserver::Form;
using dataserver::Json;
using ::testing::ElementsAre;
using ::testing::Pair;

using CatalogueEndpointsTest = CatalogueTest;

// A statistics list as the app fills it from the reply.
std::vector<std::pair<std::string, int>> AppList(const std::string& reply, const char* block,
                                                 std::optional<std::string> subcategory) {
    const json::JsonParseResult parsed = json::JsonNode::Parse(reply);
    // EXPECT rather than ASSERT, because an ASSERT can only stand in a function that returns void.
    EXPECT_TRUE(parsed.Ok());
    std::vector<DBStats> stats;
    CommonGlobals::GetMainType(block, subcategory, parsed.root, stats);
    std::vector<std::pair<std::string, int>> list;
    for (const DBStats& entry : stats) {
        list.emplace_back(entry.TYPE.value_or(""), entry.COUNT);
    }
    return list;
}

// The counts can be worked out from the four fixture systems. Three are single and one is ternary;
// their summaries hold 1 + 2 + 1 + 1 = 5 stars, one variable star and one black hole.
TEST_F(CatalogueEndpointsTest, StatisticsReadAsTheAppsChartLists) {
    const dataserver::Reply reply = dataserver::DBStats(catalogue);
    EXPECT_TRUE(reply.enciphered);
    EXPECT_THAT(AppList(reply.body, "SystemTypes", std::nullopt),
                ElementsAre(Pair("Single Star", 3), Pair("Ternary system", 1)));
    EXPECT_THAT(
        AppList(reply.body, "StellarObjects", std::nullopt),
        ElementsAre(Pair("Star", 5), Pair("Stellar black hole", 1), Pair("Variable Star", 1)));
    EXPECT_THAT(AppList(reply.body, "StellarObjects", "BlackHole"),
                ElementsAre(Pair("Stellar black hole", 1)));
    // The spectral classes add up to six, not five, because the variable star's M counts along
    // with the five plain stars: G and K come from two systems each, B and M from one.
    EXPECT_THAT(AppList(reply.body, "StellarObjects", "Star"),
                ElementsAre(Pair("G", 2), Pair("K", 2), Pair("B", 1), Pair("M", 1)));
    // Earth has neither a discovery year nor a status, so this list and the next cover just the
    // two other planets.
    EXPECT_THAT(AppList(reply.body, "PlanetsYearly", std::nullopt),
                ElementsAre(Pair("2004", 1), Pair("2016", 1)));
    EXPECT_THAT(AppList(reply.body, "PlanetStatus", std::nullopt),
                ElementsAre(Pair("Candidate", 1), Pair("Confirmed", 1)));
    EXPECT_THAT(AppList(reply.body, "Clusters", std::nullopt), ::testing::IsEmpty());

    // A first start has no saved version, so it must be told of a newer one.
    const Json stats = Body(reply)[0];
    EXPECT_GT(stats["NomenclatorVersion"].get<int>(), 0);
    EXPECT_FALSE(stats["HalcyraVersion"].get<std::string>().empty());
}

// The fixture has no table called "HC", so asking for it adds nothing. The other two come back
// although the form names them in the opposite order, and the tables not asked for stay out. A
// form without subtypes gets an empty list.
TEST_F(CatalogueEndpointsTest, NomenclatorsHoldTheTablesAskedFor) {
    const Form form({{"language", "de"},
                     {"type", "NOM"},
                     {"subtype[0]", "HC"},
                     {"subtype[1]", "ZoneClass"},
                     {"subtype[2]", "Constellation"}});
    const dataserver::Reply reply = dataserver::Nomenclators(catalogue, form);
    EXPECT_TRUE(reply.enciphered);
    EXPECT_THAT(Strings(Body(reply), "SUBTYPE"), ElementsAre("Constellation", "ZoneClass"));
    EXPECT_TRUE(Body(dataserver::Nomenclators(catalogue, Form())).empty());
}

// The app walks the log from its end, so the newest discovery comes last.
TEST_F(CatalogueEndpointsTest, NewPlanetsAreTheDatedPlanetsOldestFirst) {
    // Earth has no discovery year, so two of the three planets remain: 2004 before 2016, although
    // the fixture lists Proxima Centauri b first.
    const Json log = Body(dataserver::NewPlanets(catalogue));
    ASSERT_EQ(log.size(), 2u);
    // Comparing the whole object also shows that no other field, such as the year, is sent.
    EXPECT_EQ(log[0], Json::parse(R"({"EVENT":"ADD","SYSTEMNAME":"South Star",
        "OBJECTNAME":"South Star b","ZONECLASS":"Hot","PLANETTYPE":"Giant planet",
        "GIANTTYPE":"Hot Jupiter"})"));
    EXPECT_EQ(log[1]["OBJECTNAME"], "Proxima Centauri b");
    EXPECT_EQ(log[1]["TERRESTRIALTYPE"], "Earthlike");
    EXPECT_FALSE(log[1].contains("GIANTTYPE"));
}

// The board starts empty and counts each edition apart: two posts for Spain and one for France
// give 2 and 1 under "HC", and the "OV" post for France leaves that 1 unchanged.
TEST_F(CatalogueEndpointsTest, FlagsCountPerEditionAndCountry) {
    dataserver::Leaderboard board(catalogue);
    EXPECT_TRUE(Body(board.Counts("HC")).empty());
    for (const char* country : {"Spain", "France", "Spain"}) {
        const dataserver::Reply reply =
            board.Increase(Form({{"appCode", "HC"}, {"Country", country}}));
        EXPECT_EQ(reply.status, 200);
        EXPECT_TRUE(reply.body.empty());
    }
    EXPECT_EQ(board.Increase(Form({{"appCode", "OV"}, {"Country", "France"}})).status, 200);

    EXPECT_EQ(Body(board.Counts("HC")),
              Json::parse(R"([{"Country":"Spain","count":2},{"Country":"France","count":1}])"));
    EXPECT_EQ(Body(board.Counts("OV")), Json::parse(R"([{"Country":"France","count":1}])"));
    EXPECT_TRUE(Body(board.Counts("Vantor")).empty());
}

// The fixture's countries are France and Spain, so "Atlantis" fails. A bad or missing field is a
// 400, while reading an unknown edition is a 404. The last check shows that a refused post leaves
// no count behind.
TEST_F(CatalogueEndpointsTest, FlagsOfUnknownEditionsOrCountriesAreRefused) {
    dataserver::Leaderboard board(catalogue);
    EXPECT_EQ(board.Increase(Form({{"appCode", "XX"}, {"Country", "Spain"}})).status, 400);
    EXPECT_EQ(board.Increase(Form({{"appCode", "HC"}, {"Country", "Atlantis"}})).status, 400);
    EXPECT_EQ(board.Increase(Form({{"Country", "Spain"}})).status, 400);
    EXPECT_EQ(board.Counts("XX").status, 404);
    EXPECT_TRUE(Body(board.Counts("HC")).empty());
}

// The mark is the whole "&q=", so the bare "&" in "Rock & roll" splits nothing. Text before the
// first mark is dropped, so "Moon" alone gives no strings, and a mark at the end gives an empty
// one.
TEST_F(CatalogueEndpointsTest, QueryStringsSplitOnTheMark) {
    using Strings = std::vector<std::string>;
    const std::pair<const char*, Strings> cases[] = {
        {"&q=Moon&q=Comet", {"Moon", "Comet"}},
        {"&q=Moon", {"Moon"}},
        {"&q=Rock & roll&q=", {"Rock & roll", ""}},
        {"Moon", {}},
        {"", {}},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(dataserver::QueryStrings(text), expected) << text;
    }
}

// "Moon" takes its "de" entry although "fr" comes first in the fixture; "Comet" has no entry and
// returns unchanged. The reply keeps the order of the request, and both fields are required.
TEST_F(CatalogueEndpointsTest, TranslationsComeFromTheShippedFileElseAsSent) {
    const dataserver::Reply reply = dataserver::Translations(
        catalogue, Form({{"target", "de"}, {"text", "&q=Moon&q=Comet&q=days"}}));
    EXPECT_TRUE(reply.enciphered);
    EXPECT_EQ(Body(reply), Json::parse(R"([
        {"englishText":"Moon","translations":[{"translatedText":"Mond"}]},
        {"englishText":"Comet","translations":[{"translatedText":"Comet"}]},
        {"englishText":"days","translations":[{"translatedText":"Tage"}]}])"));

    EXPECT_EQ(dataserver::Translations(catalogue, Form({{"text", "&q=Moon"}})).status, 400);
    EXPECT_EQ(dataserver::Translations(catalogue, Form({{"target", "de"}})).status, 400);
}

TEST_F(CatalogueEndpointsTest, CaptionsArriveOneAFieldWhateverTheirText) {
    // The form as the app posts it, through the same encoding and decoding as on the wire.
    const RequestPlan plan = TranslationRequest::CaptionPlan(
        "unused", "de", {"Moon&q=days", "Moon", "Rock + roll"}, "M31");
    // Without encoding, the "+" would be read back as a space and the "&" would start a new field.
    const Form form = Form::Parse(plan.form.Encode());
    EXPECT_EQ(form.Get("name"), "M31");
    // "Moon&q=days" holds the very mark that splits a joined text, yet it must come back as one
    // caption, not as "Mond" and "Tage".
    EXPECT_EQ(Body(dataserver::Translations(catalogue, form)), Json::parse(R"([
        {"englishText":"Moon&q=days","translations":[{"translatedText":"Moon&q=days"}]},
        {"englishText":"Moon","translations":[{"translatedText":"Mond"}]},
        {"englishText":"Rock + roll","translations":[{"translatedText":"Rock + roll"}]}])"));
}

TEST_F(CatalogueEndpointsTest, LanguageListNamesEachLanguageInTheOneAskedFor) {
    const dataserver::Reply reply = dataserver::LanguageList(catalogue, "de");
    EXPECT_FALSE(reply.enciphered);
    // "es" stands in the fixture only as Spain's own language, with no translation under that
    // code, so it is not listed; "it" gets in through one country name.
    const Json languages = Body(reply)["data"]["languages"];
    // English, then every code the translations and country names know, in code order.
    EXPECT_THAT(Strings(languages, "language"), ElementsAre("de", "en", "fr", "it"));
    EXPECT_EQ(languages[0]["name"], "Deutsch");
    EXPECT_EQ(languages[1]["name"], "Englisch");
    EXPECT_EQ(Body(dataserver::LanguageList(catalogue, "en"))["data"]["languages"][2]["name"],
              "French");

    EXPECT_EQ(dataserver::LanguageList(catalogue, "../x").status, 400);
}

}  // namespace
