// The offline search over a small local database in the shipped format.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "search/SearchSystem.h"
#include "server/SearchFilter.h"
#include "server/SystemRecordParser.h"

namespace {

using Orvenna::SearchSystem::SearchSystem;
using testing::ElementsAre;
using testing::IsEmpty;
using Codes = std::vector<std::string>;

// A pair whose second star holds the terrestrial planet, a black hole, a neutron star, a giant
// planet with a warm moon, and a star without planets.
constexpr const char* kSystems = R"([
{"SystemName":"Twin","SystemType":"Binary","Distance_pc":3,"SystemSummary":{"Star":2,"Planet":1},
 "SpTypes":{"K":1,"M":1},"SystemComponents":[
   {"Name":"Twin A","Type":"Star"},
   {"Name":"Twin B","Type":"Star","Children":[
     {"Name":"Twin Bb","Type":"Planet","PlanetType":"Terrestrial","TerrestrialType":"Earthlike",
      "ZoneClass":"Warm","Status":"Confirmed"}]}]},
{"SystemName":"Hole","SystemType":"Single Star","Distance_pc":9,"SystemSummary":{"BH":1},
 "SpTypes":{},"SystemComponents":[{"Name":"Hole X","Type":"Stellar black hole"}]},
{"SystemName":"Pulsar","SystemType":"Single Star","Distance_pc":12,"SystemSummary":{"NS":1},
 "SpTypes":{},"SystemComponents":[{"Name":"Pulsar X","Type":"Pulsar"}]},
{"SystemName":"Giant","SystemType":"Single Star","Distance_pc":20,
 "SystemSummary":{"Star":1,"Planet":1},"SpTypes":{"G":1},"SystemComponents":[
   {"Name":"Giant A","Type":"Star","Children":[
     {"Name":"Giant b","Type":"Planet","PlanetType":"Giant planet","GiantType":"Hot Jupiter",
      "ZoneClass":"Hot","SatelliteChildren":[
        {"Name":"Giant b I","Type":"Natural","ZoneClass":"Warm"}]}]}]},
{"SystemName":"Lonely","SystemType":"Single Star","Distance_pc":30,"SystemSummary":{"Star":1},
 "SpTypes":{"G":1},"SystemComponents":[{"Name":"Lonely A","Type":"Star",
   "Catalogs":[{"Code":"HIP","Designation":"7734"}]}]}
])";

// Parses the database anew for each test, as GoogleTest makes a new fixture object every time.
// OfflineMatches returns pointers to ObjectInfo, so systems has to stay alive and unchanged while
// a list of matches is in use.
class OfflineSearchTest : public ::testing::Test {
protected:
    std::vector<ObjectInfo> systems = SystemRecordParser::Systems(
        SystemRecordParser::ParseDocument(kSystems), SystemRecordParser::Variant::Local);

    // Turns the matches into system names and keeps their order, which in these tests is the order
    // of the database.
    Codes Found(const SearchFilter& request) const {
        Codes names;
        for (const ObjectInfo* system : SearchSystem::OfflineMatches(systems, request)) {
            names.push_back(system->NAME.value_or(""));
        }
        return names;
    }

    // Sets the kinds and leaves the other fields of the request as they are by default, so a test
    // adds just the conditions it is about.
    static SearchFilter Kinds(Codes kinds) {
        SearchFilter request;
        request.systemSummary = std::move(kinds);
        return request;
    }
};

TEST_F(OfflineSearchTest, KindsAreFoundUnderTheLocalDatabasesKeys) {
    struct Case {
        Codes kinds;
        Codes found;
    };
    // One matching kind is enough, so BH and NS together find both systems. Pulsar is absent from
    // the long list because its summary has the key NS, which Magnetar does not stand for. Moon
    // finds nothing although Giant has one, as no summary here has a Moon key.
    const Case cases[] = {
        {{"BH"}, {"Hole"}},
        {{"NS"}, {"Pulsar"}},
        {{"BH", "NS"}, {"Hole", "Pulsar"}},
        {{"Planet"}, {"Twin", "Giant"}},
        {{"Star", "VariableStar", "EnvelopedStar", "BH", "Magnetar", "Planet", "Disk"},
         {"Twin", "Hole", "Giant", "Lonely"}},
        {{"Moon"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.kinds));
        EXPECT_EQ(Found(Kinds(c.kinds)), c.found);
    }
}

TEST_F(OfflineSearchTest, BodyFacetsLookThroughEveryStarButNotIntoMoons) {
    SearchFilter request = Kinds({"Planet"});
    request.planetType = Codes{"Terrestrial"};
    EXPECT_THAT(Found(request), ElementsAre("Twin"));  // the planet of the second star

    // An empty list counts as no filter, so the zone is tested alone from here on.
    request.planetType = Codes{};
    request.zoneClass = Codes{"Warm"};
    EXPECT_THAT(Found(request), ElementsAre("Twin"));  // not Giant, whose moon alone is warm

    request.zoneClass = Codes{"Hot"};
    request.giantType = Codes{"Hot Jupiter"};
    EXPECT_THAT(Found(request), ElementsAre("Giant"));

    // Every chosen facet must hold on one body.
    request.Status = Codes{"Confirmed"};
    // Giant b is hot and a Hot Jupiter but has no status, while the confirmed planet of Twin is
    // neither. Matching the facets on different bodies would not be enough.
    EXPECT_THAT(Found(request), IsEmpty());
}

TEST_F(OfflineSearchTest, SystemTestsAllHold) {
    // The conditions are added to one request and narrow it step by step: G finds Giant and
    // Lonely, Planet leaves Giant, and Binary leaves none, since the one binary system, Twin, has
    // K and M stars.
    SearchFilter request;
    request.spTypes = Codes{"G"};
    EXPECT_THAT(Found(request), ElementsAre("Giant", "Lonely"));
    request.systemSummary = Codes{"Planet"};
    EXPECT_THAT(Found(request), ElementsAre("Giant"));
    request.systemType = Codes{"Binary"};
    EXPECT_THAT(Found(request), IsEmpty());
}

TEST_F(OfflineSearchTest, ASearchThatChoseNothingTheLocalDataHoldsFindsNothing) {
    // With no kind chosen, a catalogue and a constellation alone give an empty result and not the
    // whole database.
    SearchFilter request = Kinds({});
    request.catalog = "HD";
    request.constellation = "Lyra";
    EXPECT_THAT(Found(request), IsEmpty());
}

TEST_F(OfflineSearchTest, NamesAreFoundInSystemsBodiesMoonsAndCatalogues) {
    struct Case {
        const char* name;
        Codes found;
    };
    // Part of a name is enough: "HIP 7" finds the designation 7734. Moons count here, although the
    // body facets above pass over them.
    const Case cases[] = {
        {"\"twin\"", {"Twin"}},        // quoted as the request sends it, any case
        {"\"Twin Bb\"", {"Twin"}},     // a planet
        {"\"giant b i\"", {"Giant"}},  // a moon
        {"HIP 7", {"Lonely"}},         // a catalogue code and designation
        {"\"Nowhere\"", {}},
    };
    // The list of kinds is empty, so the name alone decides, unlike the search above that found
    // nothing.
    for (const Case& c : cases) {
        SearchFilter request = Kinds({});
        request.name = c.name;
        EXPECT_EQ(Found(request), c.found) << c.name;
    }
}

TEST_F(OfflineSearchTest, PagesStartAtTheSkipAndHoldAtMostThePageSize) {
    const std::vector<const ObjectInfo*> matches =
        SearchSystem::OfflineMatches(systems, Kinds({"Star"}));
    // The page cases below assume these three matches in the order Twin, Giant, Lonely.
    ASSERT_EQ(matches.size(), 3u);
    struct Case {
        int skip;
        int size;
        Codes names;
    };
    // A skip of 2 leaves one result for a page of two, a skip of 3 equals the number of matches
    // and gives an empty page, and a size of 10 stops at the last match.
    const Case cases[] = {
        {0, 2, {"Twin", "Giant"}}, {2, 2, {"Lonely"}}, {3, 2, {}}, {1, 10, {"Giant", "Lonely"}}};
    for (const Case& c : cases) {
        Codes names;
        for (const SearchResults& result : SearchSystem::OfflinePage(matches, c.skip, c.size)) {
            names.push_back(result.SYSTEMNAME.value_or(""));
        }
        EXPECT_EQ(names, c.names) << "skip " << c.skip;
    }
    // A page of one starting at 0 cannot be empty here, so front() is valid. The result describes
    // a system and no single body, so NAME and COMPONENTS stay unset.
    const SearchResults first = SearchSystem::OfflinePage(matches, 0, 1).front();
    EXPECT_EQ(first.NAME, std::nullopt);
    EXPECT_EQ(first.DISTANCE_PC, 3.0f);
    // The spectral types are the keys of the system's SpTypes, without their counts, and their
    // order is left open.
    EXPECT_THAT(*first.SPTYPES, testing::UnorderedElementsAre("K", "M"));
    EXPECT_EQ(first.COMPONENTS, std::nullopt);
}

}  // namespace
