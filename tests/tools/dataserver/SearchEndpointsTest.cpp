/*
 * Exercises Search through its two calls: Objects filters the catalogue by form fields and returns
 * one page of hits, the count of all matches and a query text, and Count later answers for that
 * text alone. The link between them is state kept in the Search object, so a count must be asked
 * of the instance that ran the search. Beyond the filters, the tests fix the bounds of paging, the
 * refusal of bad numbers and the dropping of old counts. Expected lists follow the fixture's
 * order: The Solar System, Alpha Centauri, Far Star, South Star.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "dataserver/SearchEndpoints.h"
#include "tools/dataserver/CatalogueFixture.h"

namespace {

using dataserver::Form;
using dataserver::Json;
using ::testing::ElementsAre;

using SearchEndpointsTest = CatalogueTest;

TEST_F(SearchEndpointsTest, FiltersPickSystemsAndTheBodyThatMatched) {
    // For each hit, systems lists the SystemName and names the Name, which is the body that
    // matched. They differ only for filters that describe a single body; a name filter reports the
    // system even when it was a moon that matched.
    struct Case {
        const char* what;
        Form::Fields fields;
        std::vector<std::string> systems;
        std::vector<std::string> names;
    };
    // Facets of different kinds must hold on the same body: Terrestrial, Warm and Confirmed
    // together pick Proxima Centauri b, while Giant planet with Warm finds nothing, although each
    // value occurs on some planet.
    const Case cases[] = {
        {"no filter",
         {},
         {"The Solar System", "Alpha Centauri", "Far Star", "South Star"},
         {"The Solar System", "Alpha Centauri", "Far Star", "South Star"}},
        {"name of a body, any case", {{"name", "PROXIMA"}}, {"Alpha Centauri"}, {"Alpha Centauri"}},
        {"name of a moon", {{"name", "moon"}}, {"The Solar System"}, {"The Solar System"}},
        {"kinds",
         {{"sysSummary[0]", "BH"}, {"sysSummary[1]", "VariableStar"}},
         {"Alpha Centauri", "Far Star"},
         {"Alpha Centauri", "Far Star"}},
        {"spectral codes",
         {{"spTypes[0]", "K"}},
         {"Alpha Centauri", "South Star"},
         {"Alpha Centauri", "South Star"}},
        {"system type",
         {{"systemType[0]", "Ternary system"}},
         {"Alpha Centauri"},
         {"Alpha Centauri"}},
        {"planet facets on one body",
         {{"planetType[0]", "Terrestrial"}, {"zoneClass[0]", "Warm"}, {"Status[0]", "Confirmed"}},
         {"Alpha Centauri"},
         {"Proxima Centauri b"}},
        {"giant subtype", {{"giantType[0]", "Hot Jupiter"}}, {"South Star"}, {"South Star b"}},
        {"component type",
         {{"componentType[0]", "Stellar black hole"}},
         {"Far Star"},
         {"Far Hole"}},
        {"catalogue and designation",
         {{"catalog", "HIP"}, {"designation", "123"}},
         {"Far Star"},
         {"Far Star A"}},
        {"distance range",
         {{"distanceMin", "1"}, {"distanceMax", "25"}},
         {"Alpha Centauri", "South Star"},
         {"Alpha Centauri", "South Star"}},
        {"facets that no single body holds",
         {{"planetType[0]", "Giant planet"}, {"zoneClass[0]", "Warm"}},
         {},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dataserver::Search search(catalogue);
        const Json body = Body(search.Objects(Form(c.fields)));
        EXPECT_EQ(Strings(body["result"], "SystemName"), c.systems);
        EXPECT_EQ(Strings(body["result"], "Name"), c.names);
        // No case sets skip or limit and all matches fit on one page, so the count equals the
        // length of the list.
        EXPECT_EQ(body["count"], c.systems.size());
    }
}

TEST_F(SearchEndpointsTest, PagesCountEveryMatchAndTheCountAnswersLater) {
    dataserver::Search search(catalogue);
    // Skipping 1 and taking 2 leaves the second and third of four matches, while count stays at 4
    // because it is taken before paging.
    const Json page = Body(search.Objects(Form({{"skip", "1"}, {"limit", "2"}})));
    EXPECT_EQ(Strings(page["result"], "SystemName"),
              (std::vector<std::string>{"Alpha Centauri", "Far Star"}));
    EXPECT_EQ(page["count"], 4);

    // A skip beyond the last match is allowed: the page is empty and the count unchanged.
    const Json past = Body(search.Objects(Form({{"skip", "9"}, {"limit", "2"}})));
    EXPECT_TRUE(past["result"].empty());
    EXPECT_EQ(past["count"], 4);

    // The query text from the search reply is the key for the later count; a text that no search
    // handed out gets 404.
    const dataserver::Reply count =
        search.Count(Form({{"searchString", page["query"].get<std::string>()}}));
    EXPECT_EQ(count.status, 200);
    EXPECT_EQ(Body(count)["count"], 4);

    const dataserver::Reply unknown = search.Count(Form({{"searchString", "made up"}}));
    EXPECT_EQ(unknown.status, 404);
    // The two searches differ in skip alone and must still get distinct query texts.
    EXPECT_NE(page["query"], past["query"]);
}

// The app lists a hit's bodies from its component tree and fails on a repeated name, so the
// tree carries names and kinds only, stars of a pair under their centre, no moons.
TEST_F(SearchEndpointsTest, HitsCarryTheCellAndTheBodyTree) {
    dataserver::Search search(catalogue);
    const Json hits = Body(search.Objects(Form({{"name", "Alpha"}})))["result"];
    ASSERT_EQ(hits.size(), 1u);
    const Json& hit = hits[0];
    EXPECT_EQ(hit["SECX"], 0);
    // The letters cover the whole system: the M belongs to Proxima Centauri, which stands outside
    // the pair's centre.
    EXPECT_EQ(hit["SpTypes"], Json::parse(R"({"M":1,"G":1,"K":1})"));
    EXPECT_EQ(hit["SystemComponents"][0]["Type"], "Mass Center");
    EXPECT_THAT(Strings(hit["SystemComponents"][0]["Children"], "Name"),
                ElementsAre("Alpha Centauri A", "Alpha Centauri B"));

    const Json solar = Body(search.Objects(Form({{"name", "Solar"}})))["result"][0];
    const Json& earth = solar["SystemComponents"][0]["Children"][0];
    EXPECT_EQ(earth["Name"], "Earth");
    // A search for "moon" still finds this system, so the name filter sees more than this tree
    // shows.
    EXPECT_FALSE(earth.contains("SatelliteChildren"));
}

TEST_F(SearchEndpointsTest, OddPagingValuesStayInBounds) {
    dataserver::Search search(catalogue);
    // A negative skip counts as 0 and a limit of 0 is raised to 1, which leaves just the first
    // system.
    const Json negative = Body(search.Objects(Form({{"skip", "-3"}, {"limit", "0"}})));
    EXPECT_EQ(Strings(negative["result"], "SystemName"),
              std::vector<std::string>{"The Solar System"});
    // The page end is past what an int holds.
    const dataserver::Reply last =
        search.Objects(Form({{"skip", "2147483647"}, {"limit", "100"}, {"planetCount", ""}}));
    // The largest int is still a valid skip, while 2147483648 is refused in the next test. The
    // empty planetCount is accepted and not treated as a bad number.
    ASSERT_EQ(last.status, 200);
    EXPECT_TRUE(Body(last)["result"].empty());
    // Exponent notation passes as long as the value is whole: 2e0 is 2.
    EXPECT_EQ(Body(search.Objects(Form({{"limit", "2e0"}})))["result"].size(), 2u);
}

TEST_F(SearchEndpointsTest, NumberFieldsThatAreNotFiniteNumbersInRangeAreRefused) {
    // The values fail for different reasons: 1e400 overflows a double, 1e300 is a finite double
    // but no int, 1.5 is not whole, and "3 ", "0x10" and "1,5" are not plain decimal numbers from
    // end to end.
    const std::pair<const char*, const char*> refused[] = {
        {"limit", "nan"},      {"skip", "1e300"},      {"planetCount", "inf"},
        {"diskCount", "-inf"}, {"distanceMin", "NaN"}, {"distanceMax", "1e400"},
        {"skip", "1.5"},       {"limit", "lots"},      {"skip", "2147483648"},
        {"planetCount", "3 "}, {"diskCount", "0x10"},  {"distanceMax", "1,5"},
    };
    dataserver::Search search(catalogue);
    for (const auto& [field, value] : refused) {
        SCOPED_TRACE(std::string(field) + "=" + value);
        const dataserver::Reply reply = search.Objects(Form({{field, value}}));
        EXPECT_EQ(reply.status, 400);
        EXPECT_FALSE(reply.enciphered);
        // The message must name the field, so the sender can tell which value was refused.
        EXPECT_THAT(reply.body, ::testing::HasSubstr(field));
    }
}

TEST_F(SearchEndpointsTest, OnlyTheNewestQueryCountsAreKept) {
    // The second argument is how many query counts are kept. With 3, the fourth search below
    // pushes out the first.
    dataserver::Search search(catalogue, 3);
    std::vector<std::string> queries;
    for (const char* name : {"Solar", "Alpha", "Far", "South"}) {
        queries.push_back(Body(search.Objects(Form({{"name", name}})))["query"]);
    }
    const auto status = [&search](const std::string& query) {
        return search.Count(Form({{"searchString", query}})).status;
    };
    EXPECT_EQ(status(queries[0]), 404);
    for (std::size_t i = 1; i < queries.size(); ++i) {
        EXPECT_EQ(status(queries[i]), 200) << queries[i];
    }
    // Each query keeps its own count: "South" matches one system, not the four of an unfiltered
    // search.
    EXPECT_EQ(Body(search.Count(Form({{"searchString", queries[3]}})))["count"], 1);
    // Lookup goes by the whole text, so a known query with one more character is unknown.
    EXPECT_EQ(status(queries[3] + "0"), 404);
}

}  // namespace
