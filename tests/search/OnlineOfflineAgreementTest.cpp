// The same filters asked of the local data server and of the local database, both over the
// shipped data, find the same systems.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/CommonGlobals.h"
#include "model/SaveTypes.h"
#include "platform/save/SaveFile.h"
#include "scenes/AppReset.h"
#include "search/SearchSystem.h"
#include "server/BuildSettings.h"
#include "server/SearchRequest.h"
#include "server/SystemRecordParser.h"
#include "support/AppTest.h"
#include "support/ShippedDataServer.h"
#include "support/platform/StepUntil.h"

namespace {

using Orvenna::SearchSystem::SearchSystem;
using NameList = std::vector<std::string>;
using testsupport::ShippedDataServer;

// Built from the constant of the server helper, so the local side reads from the same data folder
// that helper names.
const std::filesystem::path kData = ShippedDataServer::Data;

// Binary mode keeps the bytes as they are on disk, with no newline translation. A file that cannot
// be opened gives an empty string here, not an error.
std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// One filter state becomes one SearchFilter, which is then answered twice: Online posts it to the
// server page by page and reads the saved answer, Offline matches it against the parsed local
// list. The server and the list are static and shared by the suite, while the settings that point
// the app at the server are made again for each case.
class OnlineOfflineAgreementTest : public AppTest {
protected:
    // Runs once, before SetUp, which needs the server to exist because it asks for its base
    // address.
    static void SetUpTestSuite() {
        server = std::make_unique<ShippedDataServer>();
        local = SystemRecordParser::Systems(
            SystemRecordParser::ParseDocument(ReadText(kData / "addressables" / "LocalDB.json")),
            SystemRecordParser::Variant::Local);
    }
    // Static members outlive the tests, so the server and the list are released here and not at
    // program exit.
    static void TearDownTestSuite() {
        server.reset();
        local.clear();
    }

    // Called by the framework before the test and by the test itself after each app reset, so it
    // must be repeatable. The base class goes first, so that the values set here are the ones that
    // stand.
    void SetUp() override {
        AppTest::SetUp();
        BuildSettings::Set("offline", "false");
        BuildSettings::Set("server_address", server->BaseUrl());
        CommonGlobals::SetCipher(ShippedDataServer::Key(), ShippedDataServer::Iv());
        // One page holds every hit, so that the whole answer is compared.
        CommonGlobals::searchResultsShown = kPage;
    }

    // The systems the server finds, page by page, with its total.
    std::pair<NameList, int> Online(const SearchFilter& first) {
        NameList names;
        int count = 0;
        // The first pass runs although count is still 0, and the total it brings then bounds the
        // loop. With 250 hits the skips are 0, 100 and 200; with no hits there is one request.
        for (int skip = 0; skip == 0 || skip < count; skip += kPage) {
            SearchFilter request = first;
            request.skip = skip;
            bool reported = false;
            bool received = false;
            // The callback holds references to locals of this pass, so the pass waits for it below
            // before the flags go out of scope.
            CommonGlobals::Instance()->StartCoroutine(CommonGlobals::POSTSearchObjects(
                server->BaseUrl() + SearchRequest::PagePath, request, [&](bool ok) {
                    reported = true;
                    received = ok;
                }));
            // Two flags tell an answer that failed from an answer that never came: the wait ends
            // on either outcome, and the next check looks at which it was.
            EXPECT_TRUE(testsupport::StepUntil([&] { return reported; }));
            EXPECT_TRUE(received);
            // The checks above do not leave the function, so a failed page ends the loop here,
            // before saved results that may belong to an earlier page are read.
            if (!received) {
                break;
            }
            // The total is taken from the first page alone, so the loop's bound stays fixed while
            // it runs.
            if (skip == 0) {
                count = save::Load<int>(SearchRequest::CountKey);
            }
            for (const SearchResults& hit :
                 save::Load<std::vector<SearchResults>>(SearchRequest::ResultsKey)) {
                // A hit without a name still takes its place in the list, as an empty string, so
                // it counts in the comparison.
                names.push_back(hit.SYSTEMNAME.value_or(""));
            }
        }
        return {names, count};
    }

    // Gives the whole answer in one go, in the order of the matches. Nothing is paged here, which
    // is why Online has to gather its pages first.
    static NameList Offline(const SearchFilter& request) {
        NameList names;
        for (const ObjectInfo* system : SearchSystem::OfflineMatches(local, request)) {
            names.push_back(system->NAME.value_or(""));
        }
        return names;
    }

    // Both the page size given to the app and the step of the loop in Online. The two must stay
    // equal, or pages would overlap or leave gaps.
    static constexpr int kPage = 100;
    // What the user typed in the name input for the case at hand.
    static inline std::string typedName;
    static inline std::unique_ptr<ShippedDataServer> server;
    static inline std::vector<ObjectInfo> local;
};

TEST_F(OnlineOfflineAgreementTest, TheSameFiltersFindTheSameSystems) {
    struct Case {
        const char* what;
        std::function<void(SearchSystem&)> choose;
    };
    // These choices leave the search object alone and fill typedName, which the loop reads only
    // after the choice has run.
    const auto named = [](const char* typed) {
        return [typed](SearchSystem&) { typedName = typed; };
    };
    const Case cases[] = {
        {"a name spelt as a catalogue", named("gliese")},
        {"a name and a catalogue number", named("GL 825")},
        {"a name in quotes", named("Centauri")},
        {"no kind: the default kinds", [](SearchSystem&) {}},
        {"stars", [](SearchSystem& s) { s.setSystemSummary("Star"); }},
        {"black holes", [](SearchSystem& s) { s.setSystemSummary("BH"); }},
        {"all black holes", [](SearchSystem& s) { s.setSystemSummary("ALLBH"); }},
        {"neutron stars", [](SearchSystem& s) { s.setSystemSummary("NS"); }},
        {"neutron stars and magnetars", [](SearchSystem& s) { s.setSystemSummary("NSMAG"); }},
        {"planets", [](SearchSystem& s) { s.setSystemSummary("Planet"); }},
        {"disks", [](SearchSystem& s) { s.setSystemSummary("Disk"); }},
        {"moons", [](SearchSystem& s) { s.setSystemSummary("Moon"); }},
        {"stars of type M",
         [](SearchSystem& s) {
             s.setSystemSummary("Star");
             SearchSystem::CheckBases("M", false);
         }},
        {"variable stars of type G or K",
         [](SearchSystem& s) {
             s.setSystemSummary("Star");
             SearchSystem::CheckBases("G", false);
             SearchSystem::CheckBases("K", false);
             // Two members differ only in letter case: systemsummary takes the star types set
             // here, systemSummary the kind codes that setSystemSummary writes.
             SearchSystem::systemsummary = {"VariableStar"};
         }},
        {"binary stars",
         [](SearchSystem& s) {
             s.setSystemSummary("Star");
             SearchSystem::systemtype = {"Binary system"};
         }},
        {"terrestrial planets",
         [](SearchSystem& s) {
             s.setSystemSummary("Planet");
             SearchSystem::planettype = {"Terrestrial"};
         }},
        {"warm planets",
         [](SearchSystem& s) {
             s.setSystemSummary("Planet");
             SearchSystem::zoneclass = {"Warm"};
         }},
        {"confirmed hot Jupiters",
         [](SearchSystem& s) {
             s.setSystemSummary("Planet");
             SearchSystem::gianttype = {"Hot Jupiter"};
             SearchSystem::status = {"Confirmed"};
         }},
        {"stellar black holes",
         [](SearchSystem& s) {
             // Set before the kind, unlike the facets of the other cases: choosing BH keeps the
             // black-hole types, while a kind choice clears facets such as the planet types.
             SearchSystem::blackholetype = {"Stellar black hole"};
             s.setSystemSummary("BH");
         }},
        {"debris disks",
         [](SearchSystem& s) {
             s.setSystemSummary("Disk");
             SearchSystem::disktype = {"Debris disk"};
         }},
    };
    // Two empty lists would agree as well, so the cases with hits are counted: of the 20 cases, 19
    // must find something.
    int found = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The reset drops the filter of the previous case, then SetUp restores the server
        // settings. The typed name belongs to this fixture, so it is emptied separately.
        scenes::ResetApp();
        SetUp();
        typedName.clear();
        SearchSystem* search = SearchSystem::Instance();
        c.choose(*search);
        const SearchFilter request =
            search->BuildRequest(0, SearchSystem::NormalisedName(typedName));
        const auto [online, count] = Online(request);
        const NameList offline = Offline(request);
        // Compares order and repeated names too, not just which systems were found.
        EXPECT_EQ(online, offline);
        EXPECT_EQ(count, static_cast<int>(offline.size()));
        found += offline.empty() ? 0 : 1;
    }
    // The shipped data holds no moon kind in its summaries; every other case finds systems.
    EXPECT_EQ(found, static_cast<int>(std::size(cases)) - 1);
}

}  // namespace
