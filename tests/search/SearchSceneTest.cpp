// The search scene driven as a user would: typing, the search button, the scene signals, and
// the data server's replies (scripted) or no server at all.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "model/HalcyraGlobals.h"
#include "model/SaveTypes.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Popup.h"
#include "platform/ui/Text.h"
#include "scenes/AppReset.h"
#include "scenes/SceneRegistry.h"
#include "search/SearchNames.h"
#include "search/SearchSystem.h"
#include "server/DataServerTest.h"
#include "server/SearchRequest.h"
#include "server/SystemRecordParser.h"

namespace {

using fixtures::ScriptedServer;
using Orvenna::SearchSystem::SearchSystem;
using testing::ElementsAre;
using Reply = ScriptedServer::Reply;
namespace Names = Orvenna::SearchSystem::Names;

// Builds the JSON body of a page reply in which each hit has the same Name and SystemName. The
// count is spliced in unquoted, so the caller decides its JSON type: "1" becomes a number, while
// "\"Pending\"" becomes a string. With "0" and no systems the result is an empty array, and the
// query value is q-1 in each page.
std::string Page(const std::string& count, const std::vector<std::string>& systems) {
    std::string hits;
    for (const std::string& system : systems) {
        // The comma goes in front of a hit, and only when hits already has text, so the array
        // never begins or ends with a comma.
        hits += (hits.empty() ? "" : ",") + std::string(R"({"Name":")") + system +
                R"(","SystemName":")" + system +
                R"(","Distance_pc":4.2,"SECX":0,"SECY":0,"SECZ":0,"SpTypes":{"M":1},)"
                R"("SystemSummary":{"Star":1},"SystemComponents":[]})";
    }
    return R"({"query":"q-1","count":)" + count + R"(,"result":[)" + hits + "]}";
}

// Loads the real search scene for each test and answers its requests from scripted replies. Tests
// act through the scene's own controls and signals, then read the outcome from saved values, the
// signal history and the requests the server received.
class SearchSceneTest : public DataServerTest {
protected:
    void SetUp() override {
        scenes::ResetApp();
        DataServerTest::SetUp();
        scenes::RegisterAllScenes();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test goes on with a
        // scene that did not load. The scenes have to be registered before one can be loaded by
        // name.
        ASSERT_NE(engine::SceneManager::LoadSceneNow(Names::SearchScene), nullptr);
        search = SearchSystem::Instance();
        // The screen starts, and prepares its popups, before the user can type.
        engine::Loop::Step();
    }
    void TearDown() override {
        DataServerTest::TearDown();
        scenes::ResetApp();
    }

    // Replies are listed in the order of the requests they answer, which matters to a test that
    // sends more than one.
    void ScriptPages(std::vector<Reply> replies) {
        server.Script(std::string("/") + SearchRequest::PagePath, std::move(replies));
    }
    static Reply Sealed(const std::string& document) { return Reply(200, Encipher(document)); }

    void Type(const std::string& name) { search->NameInputField->SetText(name); }
    void PressSearch() { search->PreSearch->Press(); }

    // Steps until the search shows something, then a few frames more, so that a second
    // answer would show too.
    bool Settled() {
        // These three signals are the possible ends of a search. WasSent looks at the history, so
        // a second search in the same test needs ClearHistory first, or this wait ends at once on
        // the old answer.
        const bool shown = StepUntil([] {
            return ui::Signals::WasSent("UI", "Results") || ui::Signals::WasSent("UI", "NoObj") ||
                   ui::Signals::WasSent("UI", "RefreshResults");
        });
        // The extra frames run even after a failed wait, and the result was taken before them, so
        // they cannot turn a timeout into a success.
        for (int frame = 0; frame < 10; ++frame) {
            engine::Loop::Step();
        }
        return shown;
    }

    // Counts only signals of the UI category; one with the same name sent under "Scene" or
    // "Popups" is left out.
    static int Sent(const std::string& name) {
        int sent = 0;
        for (const auto& [category, signal, payload] : SentSignals()) {
            sent += category == "UI" && signal == name ? 1 : 0;
        }
        return sent;
    }

    static std::vector<std::string> SavedSystems() {
        std::vector<std::string> names;
        for (const SearchResults& hit :
             save::Load<std::vector<SearchResults>>(SearchRequest::ResultsKey)) {
            // A hit without a system name is kept as an empty string, so the list has the same
            // length and order as the saved results.
            names.push_back(hit.SYSTEMNAME.value_or(""));
        }
        return names;
    }

    SearchSystem* search = nullptr;
};

TEST_F(SearchSceneTest, OneResultIsTheJumpTargetWhateverTheSuggestionsHold) {
    ScriptPages({Sealed(Page("1", {"Barnard's Star"}))});
    // Left from an earlier search.
    search->AutocompleteData.resize(1);
    // A leftover suggestion that must lose to the single hit: the saved jump target has to be
    // "Barnard's Star", not "Vega".
    search->AutocompleteText.front()->text = "Vega";
    search->setSystemSummary("Star");
    PressSearch();
    // Checked before any frame has run, so the circle and the lock must be set within the press
    // itself. A lock that came a frame later would let a second press through.
    EXPECT_TRUE(search->LoadingCircle->activeSelf());
    EXPECT_FALSE(search->PreSearch->interactable);

    ASSERT_TRUE(Settled());
    EXPECT_EQ(save::Load<std::string>(Names::SystemNameToGO), "Barnard's Star");
    EXPECT_EQ(search->count, 1);
    ASSERT_EQ(search->searchRes.size(), 1u);
    EXPECT_EQ(Sent("Results"), 1);
    EXPECT_FALSE(search->LoadingCircle->activeSelf());
    EXPECT_TRUE(search->PreSearch->interactable);
}

TEST_F(SearchSceneTest, APendingCountOpensTheResults) {
    // The escaped quotes make the count a JSON string. The scene must turn it into
    // PendingCountValue and still show the two hits.
    ScriptPages({Sealed(Page("\"Pending\"", {"A", "B"}))});
    search->setSystemSummary("Star");
    PressSearch();
    ASSERT_TRUE(Settled());
    EXPECT_EQ(search->count, SearchRequest::PendingCountValue);
    EXPECT_EQ(Sent("Results"), 1);
    // The results screen preselects the first row and completes the count itself.
    EXPECT_EQ(save::Load<std::string>(Names::SystemNameToGO), "A");
    // No reply is scripted for the count path. The test only waits until the request has been
    // made, which happens after Results was sent.
    ASSERT_TRUE(StepUntil([this] {
        return server.RequestsTo(std::string("/") + SearchRequest::CountPath).size() == 1;
    }));
}

TEST_F(SearchSceneTest, ANewSearchDropsTheOneInFlight) {
    // The older reply would come first: it must not be shown, then replaced.
    Reply older = Sealed(Page("2", {"Old A", "Old B"}));
    older.delay = std::chrono::milliseconds(200);
    Reply newer = Sealed(Page("2", {"New A", "New B"}));
    newer.delay = std::chrono::milliseconds(600);
    ScriptPages({older, newer});
    search->setSystemSummary("Star");
    PressSearch();
    // The first request must have reached the server before the second search starts, so that it
    // takes the older reply and is really in flight when it is dropped.
    ASSERT_TRUE(StepUntil([this] { return server.RequestCount() == 1; }));
    // The button is locked while a search runs; the results screen may still search.
    ui::Signals::Send("Scene", "Search");
    ASSERT_TRUE(Settled());
    // Waits until no transfer is left, so a late reply has had its chance to overwrite the saved
    // systems before they are compared.
    ASSERT_TRUE(StepUntil([] { return web::Transfers::InFlight() == 0; }));
    EXPECT_EQ(server.RequestCount(), 2u);
    EXPECT_THAT(SavedSystems(), ElementsAre("New A", "New B"));
    // The search begun by the button would end in Results, the one begun by the signal ends in
    // RefreshResults. One of the latter and none of the former shows that only the second was
    // handled.
    EXPECT_EQ(Sent("Results"), 0);
    EXPECT_EQ(Sent("RefreshResults"), 1);
    EXPECT_EQ(Sent("NoObj"), 0);
    // Dropping a search must not be reported as a failed connection.
    EXPECT_FALSE(ui::Signals::WasSent("Popups", "ServerDown"));
}

TEST_F(SearchSceneTest, AStoppedSearchIsNeverHandled) {
    Reply slow = Sealed(Page("2", {"A", "B"}));
    // Half a second leaves room to stop the search after its request has arrived but before its
    // reply does.
    slow.delay = std::chrono::milliseconds(500);
    ScriptPages({slow});
    search->setSystemSummary("Star");
    PressSearch();
    ASSERT_TRUE(StepUntil([this] { return server.RequestCount() == 1; }));
    ui::Signals::Send("Scene", "StopSearch");
    // Stopping restores the controls at once, without waiting for a frame or for the transfer to
    // end.
    EXPECT_FALSE(search->LoadingCircle->activeSelf());
    EXPECT_TRUE(search->PreSearch->interactable);
    ASSERT_TRUE(StepUntil([] { return web::Transfers::InFlight() == 0; }));
    for (int frame = 0; frame < 10; ++frame) {
        engine::Loop::Step();
    }
    EXPECT_EQ(Sent("Results"), 0);
    EXPECT_EQ(Sent("NoObj"), 0);
}

TEST_F(SearchSceneTest, AnEmptyPageWithoutANameEndsInTheCountRequest) {
    ScriptPages({Sealed(Page("0", {}))});
    server.Script(std::string("/") + SearchRequest::CountPath, {Sealed(R"({"count":0})")});
    search->setSystemSummary("Planet");
    PressSearch();
    ASSERT_TRUE(Settled());
    const auto counted = server.RequestsTo(std::string("/") + SearchRequest::CountPath);
    ASSERT_EQ(counted.size(), 1u);
    // The form holds exactly one pair: the query value from the empty page comes back as
    // searchString, which ties the count to that search.
    EXPECT_THAT(counted.front().form,
                ElementsAre(std::pair<std::string, std::string>("searchString", "q-1")));
    EXPECT_EQ(Sent("NoObj"), 1);
    EXPECT_TRUE(search->popup->isVisible());
}

TEST_F(SearchSceneTest, ANameWithoutResultsOffersLocalSuggestions) {
    ScriptPages({Sealed(Page("0", {}))});
    HalcyraGlobals::AutocompleteList = {
        AutocompleteItem("Kepler-22", std::vector<std::string>{"Kepler-22 b"}),
        AutocompleteItem("Kepler-442", std::vector<std::string>{}),
        AutocompleteItem("Vega", std::vector<std::string>{})};
    Type("kepler");
    PressSearch();
    ASSERT_TRUE(Settled());
    // The system comes first, then its body, then the next matching system. "Vega" does not match
    // "kepler", so three of the five slots are filled.
    EXPECT_EQ(search->AutocompleteText[0]->text, "Kepler-22");
    EXPECT_EQ(search->AutocompleteText[1]->text, "Kepler-22 b");
    EXPECT_EQ(search->AutocompleteText[2]->text, "Kepler-442");
    EXPECT_EQ(Sent("Results"), 1);
    // They show, and choosing one works as for a typed name.
    for (int slot = 0; slot < 5; ++slot) {
        EXPECT_EQ(search->AutocompleteText[slot]->transform()->parent()->gameObject()->activeSelf(),
                  slot < 3)
            << slot;
    }
    // Slot 1 holds a body, so two values are saved: the system it belongs to and the body itself.
    search->SetNameFromAutocomplete(1);
    EXPECT_EQ(save::Load<std::string>(Names::SystemNameToGO), "Kepler-22");
    EXPECT_EQ(save::Load<std::string>("ObjectNameToGO"), "Kepler-22 b");
}

TEST_F(SearchSceneTest, OneSuggestionIsTheJumpTarget) {
    ScriptPages({Sealed(Page("0", {}))});
    HalcyraGlobals::AutocompleteList = {AutocompleteItem("Vega", std::vector<std::string>{})};
    Type("vEg");
    PressSearch();
    // A single suggestion is saved as the target without opening the results, so the wait is on
    // the saved key and not on a Results signal. "vEg" also shows that case is ignored.
    StepUntil([] { return save::KeyExists(Names::SystemNameToGO); });
    EXPECT_EQ(save::Load<std::string>(Names::SystemNameToGO), "Vega");
    EXPECT_EQ(Sent("Results"), 0);
}

TEST_F(SearchSceneTest, TheResultsScreensSearchRefreshesThePageItAsksFor) {
    ScriptPages({Sealed(Page("12", {"K", "L"}))});
    search->setSystemSummary("Star");
    // The total of the first page, which later pages do not carry.
    search->count = 12;
    CommonGlobals::currentSkip = 10;
    ui::Signals::Send("Scene", "Search");
    ASSERT_TRUE(Settled());
    const auto pages = server.RequestsTo(std::string("/") + SearchRequest::PagePath);
    ASSERT_EQ(pages.size(), 1u);
    // The skip must be the first field of the form and carry currentSkip as text.
    EXPECT_EQ(pages.front().form.front(), (std::pair<std::string, std::string>("skip", "10")));
    EXPECT_EQ(Sent("RefreshResults"), 1);
    EXPECT_FALSE(search->keepResultsScene);
}

TEST_F(SearchSceneTest, ACatalogueWithoutADesignationAsksForOne) {
    search->setSystemSummary("Star");
    SearchSystem::catalog = "HD";
    // A designation made only of spaces counts as none: the popup opens and no request leaves.
    SearchSystem::catDesignation = "  ";
    PressSearch();
    EXPECT_TRUE(search->popup2->isVisible());
    EXPECT_TRUE(ui::Signals::WasSent("UI", "ResetSearch"));
    EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(SearchSceneTest, WithoutTheServerTheLocalDatabaseAnswers) {
    HalcyraGlobals::LocalObjects =
        SystemRecordParser::Systems(SystemRecordParser::ParseDocument(R"([
{"SystemName":"Hole","SystemType":"Single Star","Distance_pc":9,"SystemSummary":{"BH":1},
 "SpTypes":{},"SystemComponents":[{"Name":"Hole X","Type":"Stellar black hole"}]},
{"SystemName":"Sun","SystemType":"Single Star","Distance_pc":0,"SystemSummary":{"Star":1},
 "SpTypes":{"G":1},"SystemComponents":[{"Name":"Sun A","Type":"Star"}]}])"),
                                    SystemRecordParser::Variant::Local);
    BuildSettings::Set("offline", "true");
    // Of the two local systems only "Hole" has a BH entry in its summary, so one hit is saved,
    // with a count of 1.
    search->setSystemSummary("BH");
    PressSearch();
    ASSERT_TRUE(Settled());
    EXPECT_THAT(SavedSystems(), ElementsAre("Hole"));
    EXPECT_EQ(save::Load<int>(SearchRequest::CountKey), 1);
    EXPECT_EQ(Sent("Results"), 1);

    // Without this the Results signal of the first search would end the next wait before the new
    // search has answered.
    ui::Signals::ClearHistory();
    Type("Nowhere");
    PressSearch();
    ASSERT_TRUE(Settled());
    EXPECT_EQ(Sent("NoObj"), 1);
    EXPECT_TRUE(search->popup->isVisible());
}

}  // namespace
