// From the filter state to the page request's form fields.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/CommonGlobals.h"
#include "model/DBStats.h"
#include "scenes/AppReset.h"
#include "search/SearchSystem.h"
#include "server/SearchRequest.h"
#include "support/AppTest.h"

namespace {

using Orvenna::SearchSystem::SearchSystem;
using testing::ElementsAre;
using testing::IsEmpty;
using Fields = std::vector<std::pair<std::string, std::string>>;

// Each test sets the static filter state and then takes the path of a real search: NormalisedName,
// BuildRequest, PageForm, and at last the list of form fields. Comparing the fields as ordered
// pairs catches a missing field, an extra one and a changed order alike.
class SearchRequestBuildTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        search = SearchSystem::Instance();
    }

    // The request's fields past "skip" and "limit", which every request carries.
    Fields Sent(const std::string& typed = "", int skip = 0) {
        // An empty typed name normalises to no value, so the default argument gives a search by
        // filters alone.
        const SearchFilter request =
            search->BuildRequest(skip, SearchSystem::NormalisedName(typed));
        Fields fields = SearchRequest::PageForm(request).Fields();
        EXPECT_GE(fields.size(), 2u);
        // The skip is checked on every call, so the tests that ask for a second page also prove
        // that the page start is carried through.
        EXPECT_EQ(fields[0], (std::pair<std::string, std::string>("skip", std::to_string(skip))));
        return Fields(fields.begin() + 2, fields.end());
    }

    SearchSystem* search = nullptr;
};

// A name that starts with a known catalogue prefix is sent without quotes, with "gliese" and "gl"
// respelt as GJ; other names are put in quotes, and the result is held to 40 characters. The two
// short forms of one well-known system are completed instead.
TEST(SearchNameTest, TypedNamesAreSentAsTheServerMatchesThem) {
    struct Case {
        const char* typed;
        // No value stands for a search without a name, which is not the same as sending an empty
        // one.
        std::optional<std::string> sent;
    };
    // Declared ahead of the table because a case keeps a pointer into it. Its 39 letters and two
    // quotes make 41 characters, one more than is sent.
    const std::string longName(39, 'x');
    const Case cases[] = {
        {"gliese 581", "GJ 581"},
        {"GL 876", "GJ 876"},
        {"gl 876 Gl", "GJ 876 GJ"},      // every "gl" once the name starts with one
        {"Gliese 667 gl", "GJ 667 gl"},  // spelt "GJ" first, so no longer starting with "gl"
        {"trappist", "TRAPPIST-1"},
        {"trap", "TRAPPIST-1"},
        {"Kepler-22", "\"Kepler-22\""},
        {"hd 10700 {x}", "hd 10700 x}"},  // catalogue prefix: no quotes; only "{" goes
        {"HIP 70890", "HIP 70890"},
        {"2mass j0523", "2mass j0523"},
        {"Alpha GJ", "\"Alpha GJ\""},  // a prefix counts only at the start
        {"", std::nullopt},
        // 41 characters with the quotes: the closing quote is cut.
        {longName.c_str(), "\"" + longName},
        // The cut counts characters, not bytes: a letter is never split.
        {"ééééééééééééééééééééééééééééééééééééééééé",
         "\"" + std::string("ééééééééééééééééééééééééééééééééééééééé")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(SearchSystem::NormalisedName(c.typed), c.sent);
    }
}

// 0.125 lies exactly halfway and goes to the even digit, 0.12, while 0.135 goes up to 0.14.
// Trailing zeros and a bare point are dropped, so 0.999 rounds to 1.00 and is sent as 1.
TEST(SearchNameTest, DecimalFilterValuesUseThePointAndTwoDecimals) {
    const std::pair<double, const char*> cases[] = {
        {0.35, "0.35"}, {0.125, "0.12"}, {0.135, "0.14"}, {1.0, "1"}, {0.0, "0"}, {0.999, "1"}};
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(SearchSystem::DecimalText(value), text) << value;
    }
}

// The expected lists are complete: a kind that must be dropped fails the case simply by being
// sent. The table so records which filters replace the kinds, which go beside them, and the order
// of the fields.
TEST_F(SearchRequestBuildTest, EachFilterStateSendsItsFields) {
    struct Case {
        const char* what;
        std::function<void(SearchSystem&)> choose;
        Fields fields;
    };
    const Case cases[] = {
        {"no kind chosen: the default kinds",
         [](SearchSystem&) {},
         {{"sysSummary[0]", "Star"},
          {"sysSummary[1]", "VariableStar"},
          {"sysSummary[2]", "EnvelopedStar"},
          {"sysSummary[3]", "BH"},
          {"sysSummary[4]", "Magnetar"},
          {"sysSummary[5]", "Planet"},
          {"sysSummary[6]", "Disk"}}},
        {"the star kind alone",
         [](SearchSystem& s) { s.setSystemSummary("Star"); },
         {{"sysSummary[0]", "Star"},
          {"sysSummary[1]", "VariableStar"},
          {"sysSummary[2]", "EnvelopedStar"}}},
        {"star kind with a spectral type: no kinds",
         [](SearchSystem& s) {
             // The kind has to be chosen first, since choosing it clears the spectral types. Once
             // a type is there, the three star codes are no longer sent.
             s.setSystemSummary("Star");
             SearchSystem::CheckBases("G", false);
         },
         {{"spTypes[0]", "G"}}},
        {"star kind, spectral type and star types: the star types",
         [](SearchSystem& s) {
             s.setSystemSummary("Star");
             SearchSystem::CheckBases("M", false);
             // The star types take the place of the three codes that the Star kind would send, and
             // they come before the spectral type in the form.
             SearchSystem::systemsummary = {"VariableStar"};
         },
         {{"sysSummary[0]", "VariableStar"}, {"spTypes[0]", "M"}}},
        {"black holes of one type",
         [](SearchSystem& s) {
             // May come before the kind because choosing BH leaves the black-hole types alone.
             SearchSystem::blackholetype = {"Stellar black hole"};
             s.setSystemSummary("BH");
         },
         {{"sysSummary[0]", "BH"}, {"componentType[0]", "Stellar black hole"}}},
        {"disk types before black-hole types",
         [](SearchSystem& s) {
             s.setSystemSummary("Disk");
             SearchSystem::disktype = {"Debris disk"};
             // Both lists would feed the same componentType field. With both filled, only the disk
             // types are sent.
             SearchSystem::blackholetype = {"SBH"};
             SearchSystem::diskCount = 2;
         },
         {{"sysSummary[0]", "Disk"}, {"componentType[0]", "Debris disk"}, {"diskCount", "2"}}},
        {"planet facets, count, eccentricity and tidal lock",
         [](SearchSystem& s) {
             s.setSystemSummary("Planet");
             SearchSystem::planettype = {"Terrestrial"};
             SearchSystem::terrestrialtype = {"Earthlike"};
             // A repeated value is not merged: each entry gets its own index, here zoneClass[0]
             // and zoneClass[1].
             SearchSystem::zoneclass = {"Warm", "Warm"};
             SearchSystem::status = {"Confirmed"};
             SearchSystem::massclass = {"Jovian"};
             SearchSystem::planetCount = 2;
             // The eccentricity bounds are kept as text, so a number goes through DecimalText
             // first; 0.35 stays "0.35".
             SearchSystem::eccMin = SearchSystem::DecimalText(0.35);
             SearchSystem::eccMax = "1";
             // The flag and the value are set together. With their defaults, "N" and "false", the
             // other cases show no tidalLock field at all.
             SearchSystem::tidalLockFlag = "Y";
             SearchSystem::tidalLock = "true";
         },
         {{"sysSummary[0]", "Planet"},
          {"tidalLock", "true"},
          {"planetClass[0]", "Jovian"},
          {"planetType[0]", "Terrestrial"},
          {"terrestrialType[0]", "Earthlike"},
          {"zoneClass[0]", "Warm"},
          {"zoneClass[1]", "Warm"},
          {"Status[0]", "Confirmed"},
          {"planetCount", "2"},
          {"eccMin", "0.35"},
          {"eccMax", "1"}}},
        {"a constellation of the main star",
         [](SearchSystem& s) {
             s.setSystemSummary("Star");
             // A constellation replaces the three star codes, so it is the only field left.
             SearchSystem::constellation = "Lyra";
         },
         {{"constellation", "Lyra"}}},
        {"a constellation of any member",
         [](SearchSystem& s) {
             s.setSystemSummary("Star");
             SearchSystem::constellation = "Lyra";
             // Must follow the kind choice, which sets isMainStar back to true. When it is false
             // the same constellation travels as extConst instead.
             SearchSystem::isMainStar = false;
         },
         {{"extConst", "Lyra"}}},
        {"a catalogue with the code typed in the designation",
         [](SearchSystem& s) {
             s.setSystemSummary("Star");
             SearchSystem::catalog = "HD";
             // The catalogue code typed in front of the number is taken off, because catalog
             // already carries it: "HD 10700" is sent as 10700.
             SearchSystem::catDesignation = "HD 10700";
         },
         {{"catalog", "HD"}, {"designation", "10700"}}},
        {"a pair type of stars",
         [](SearchSystem& s) {
             s.setSystemSummary("Star");
             // With the Star kind a pair type stands alone in the request; the next case shows
             // that NS is sent beside it.
             SearchSystem::pairtype = "Detached";
         },
         {{"pairType[0]", "Detached"}}},
        {"a pair type of neutron stars keeps their kind",
         [](SearchSystem& s) {
             s.setSystemSummary("NS");
             SearchSystem::pairtype = "Detached";
         },
         {{"sysSummary[0]", "NS"}, {"pairType[0]", "Detached"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The state is static and would leak from case to case. The instance is fetched again
        // after the reset, because Sent works through the fixture's pointer.
        scenes::ResetApp();
        search = SearchSystem::Instance();
        c.choose(*search);
        EXPECT_EQ(Sent(), c.fields);
    }
}

// The filters set here would each send a field in a search without a name. With a name they are
// left out, and "gliese 581" goes out as GJ 581 alone.
TEST_F(SearchRequestBuildTest, ANameSearchSendsOnlyTheName) {
    search->setSystemSummary("Planet");
    SearchSystem::planettype = {"Terrestrial"};
    SearchSystem::systemtype = {"Binary"};
    SearchSystem::tidalLockFlag = "Y";
    SearchSystem::tidalLock = "true";
    EXPECT_EQ(Sent("gliese 581"), (Fields{{"name", "GJ 581"}}));
    // Building the request changes the filter state itself: a name search puts the tidal-lock flag
    // back to "N".
    EXPECT_EQ(SearchSystem::tidalLockFlag, "N");
    // The kind stays chosen for the next search without a name.
    EXPECT_THAT(SearchSystem::systemSummary, testing::Optional(ElementsAre("Planet")));
}

TEST_F(SearchRequestBuildTest, EveryValueOfAFacetChosenIsNoFilter) {
    // These lists say which values exist for a facet. A choice is compared with them to see
    // whether it leaves anything out.
    CommonGlobals::SystemTypes = {DBStats("Single Star", 1), DBStats("Binary", 1)};
    CommonGlobals::SpTypes = {DBStats("G", 1), DBStats("K", 1)};
    search->setSystemSummary("Planet");
    // Both of two system types and both of two spectral types are chosen, so neither facet narrows
    // the search and neither is sent.
    SearchSystem::systemtype = {"Single Star", "Binary"};
    SearchSystem::sptypes = {"G", "K"};
    EXPECT_EQ(Sent(), (Fields{{"sysSummary[0]", "Planet"}}));

    // One value of the two is a real restriction again, so the field returns.
    SearchSystem::systemtype = {"Binary"};
    EXPECT_EQ(Sent(), (Fields{{"sysSummary[0]", "Planet"}, {"systemType[0]", "Binary"}}));
}

// No statistics are filled in here, so there is no list to compare the choice with. It must then
// count as a filter and not as the complete set.
TEST_F(SearchRequestBuildTest, WithoutStatisticsAChosenSystemTypeStillFilters) {
    search->setSystemSummary("Planet");
    SearchSystem::systemtype = {"Binary"};
    EXPECT_EQ(Sent(), (Fields{{"sysSummary[0]", "Planet"}, {"systemType[0]", "Binary"}}));
}

// The Xray ending of the pair type is split off and sent as the kind, in place of the star codes.
// Each page is built anew from the filter state, so the ending has to survive in pairtype; if the
// first page removed it, the second would ask for something else.
TEST_F(SearchRequestBuildTest, EveryPageOfAnXrayPairSearchAsksTheSame) {
    search->setSystemSummary("Star");
    SearchSystem::pairtype = "Semi-detached disk Xray";
    const Fields xray = {{"sysSummary[0]", "Xray"}, {"pairType[0]", "Semi-detached disk"}};
    EXPECT_EQ(Sent("", 0), xray);
    EXPECT_EQ(Sent("", 10), xray);
    // The state still holds the full text after two requests, which is what makes the pages alike.
    EXPECT_EQ(SearchSystem::pairtype, "Semi-detached disk Xray");
}

// Building the first page must use up neither the constellation nor the isMainStar choice, or the
// second page would fall back to another field.
TEST_F(SearchRequestBuildTest, EveryPageOfAnyMemberConstellationSearchAsksTheSame) {
    search->setSystemSummary("Star");
    SearchSystem::constellation = "Lyra";
    SearchSystem::isMainStar = false;
    EXPECT_EQ(Sent("", 0), (Fields{{"extConst", "Lyra"}}));
    EXPECT_EQ(Sent("", 10), (Fields{{"extConst", "Lyra"}}));
}

// A skip of -5 is raised to 0 both in the request and in the shared currentSkip, so the paging
// that reads the latter starts from the same place. The limit is taken from the shared page size.
TEST_F(SearchRequestBuildTest, ANegativeSkipStartsAtTheFirstResult) {
    const SearchFilter request = search->BuildRequest(-5, std::nullopt);
    EXPECT_EQ(request.skip, 0);
    EXPECT_EQ(CommonGlobals::currentSkip, 0);
    EXPECT_EQ(request.limit, CommonGlobals::searchResultsShown);
}

}  // namespace
