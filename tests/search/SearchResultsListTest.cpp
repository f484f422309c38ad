// The results view: its heading, the body icons, and the view in the search scene driven
// through its signals, row taps and paging buttons.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/Views.h"
#include "scenes/SearchResultsView.h"
#include "sector/SectorKeys.h"
#include "support/SearchSceneFixture.h"

namespace {

using Orvenna::SearchSystem::SearchResult;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
namespace Names = Orvenna::SearchSystem::Names;

// {0} takes the total and {1} the range of the page. The tests pass it as the translation, as the
// English fallback, or as both.
const std::string kFormat = "{0} results ({1})";

// The range starts at skip + 1. With a known total it ends at skip + pageSize or at the total,
// whichever is smaller: for 25 results, skip 20 and pages of 10, that is 21-25. While the total is
// unknown, the number of rows shown gives the end, so skip 10 with 10 rows reads 11-20.
TEST(SearchResultHeadingTest, TotalAndRangeOfThePage) {
    struct Case {
        const char* what;
        int total, skip, pageSize, shown;
        const char* heading;
    };
    const Case cases[] = {
        {"a last page that is not full", 25, 20, 10, 5, "25 results (21-25)"},
        {"a first page", 100, 0, 10, 10, "100 results (1-10)"},
        {"the total still counted: the page says how far it reaches", -1, 10, 10, 10,
         "? results (11-20)"},
        {"no total and nothing shown", 0, 0, 10, 0, "? results (?)"},
        {"numbers are never grouped", 12345, 1000, 5, 5, "12345 results (1001-1005)"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(
            SearchResult::CountHeading(kFormat, kFormat, c.total, c.skip, c.pageSize, c.shown),
            c.heading)
            << c.what;
    }
}

TEST(SearchResultHeadingTest, ABrokenTranslationFallsBackToEnglishWithOneLogLine) {
    // Three ways to break a format: a placeholder with no value, an opening brace that is not
    // closed, and a closing brace without a partner.
    for (const char* broken : {"{0} Ergebnisse ({2})", "{0 Ergebnisse ({1})", "{0} Ergebnisse }"}) {
        // A new capture on each pass, so the count of lines below belongs to one format alone.
        engine::LogCapture log;
        EXPECT_EQ(SearchResult::CountHeading(broken, kFormat, 25, 20, 10, 5), "25 results (21-25)")
            << broken;
        // Ends the test if nothing was logged, because front() on an empty list is undefined.
        ASSERT_EQ(log.Lines().size(), 1u) << broken;
        EXPECT_THAT(log.Lines().front(), HasSubstr(broken));
    }
}

// The order of the rules matters where a name fits several of them: "Protoplanetary disk" contains
// "planet" but must get the disk icon, and "Neutron star" must not fall through to the plain star.
// Whatever fits no rule, the empty type included, gets singleStar.
TEST(SearchResultIconTest, TheFirstRuleThatHoldsNamesTheIcon) {
    struct Case {
        const char* type;
        const char* icon;
    };
    const Case cases[] = {
        {"Magnetar", "magnetar"},
        {"Soft Gamma Repeater", "magnetar"},
        // Only the exact names: in other letter case the later rules decide.
        {"magnetar", "singleStar"},
        {"Debris Disk", "Debris"},
        {"Asteroid belt", "Debris"},
        {"Protoplanetary disk", "Debris"},
        {"Planet", "planet, saturn, astronomy, galaxy"},
        {"Rogue planet", "planet, saturn, astronomy, galaxy"},
        {"Brown Dwarf", "browndwarf"},
        {"Millisecond Pulsar", "PSR"},
        {"Neutron star", "PSR"},
        {"Post-AGB star", "envelopedStar"},
        {"T Tauri star", "envelopedStar"},
        // The young-star words count only as written.
        {"post-agb star", "singleStar"},
        {"young stellar object", "singleStar"},
        {"Stellar black hole", "blackhole"},
        {"Quasar", "blackhole"},
        {"quasar", "singleStar"},
        {"Seyfert galactic core", "blackhole"},
        {"LINER - type active galactic nucleus", "blackhole"},
        {"High-mass Xray binary", "NSorBH"},
        {"Star", "singleStar"},
        {"", "singleStar"},
    };
    for (const Case& c : cases) {
        // The quotes around the type keep the empty one visible in a failure message.
        EXPECT_EQ(SearchResult::IconNameFor(c.type), c.icon) << "'" << c.type << "'";
    }
}

// Builds a hit whose two name fields are equal. The bodies go into an ordered map, so the rows of
// an opened system can be expected in the order given here.
SearchResults Result(const std::string& system,
                     std::vector<std::pair<std::string, std::string>> bodies = {}) {
    SearchResults result;
    result.NAME = system;
    result.SYSTEMNAME = system;
    // Two kinds on every result: with a number and an icon for each, two rows make 2 x 2 x 2 = 8
    // badge parts.
    result.SYSTEMSUMMARY = save::OrderedMap<std::string, int>{{"Star", 2}, {"Planet", 1}};
    save::OrderedMap<std::string, std::string> components;
    for (auto& [name, type] : bodies) {
        components.Set(name, type);
    }
    result.COMPONENTS = components;
    return result;
}

std::vector<SearchResults> Systems(int count) {
    std::vector<SearchResults> page;
    for (int i = 0; i < count; ++i) {
        page.push_back(Result("System " + std::to_string(i + 1)));
    }
    return page;
}

// The tests save a page of results as a search would, let the view fill itself from it by signal,
// and then read the rows back from the children of its content object. System rows and body rows
// are siblings there, so the order of labels shows which system is open.
class SearchResultsViewTest : public SearchSceneFixture {
protected:
    // The view opens as the search's answer opens it.
    void Open() {
        ui::Signals::Send(Names::UI, Names::Results);
        engine::Loop::Step();
        // A failure here leaves only Open and not the calling test, because the assertion returns
        // from the function it stands in.
        ASSERT_TRUE(ui::Views::IsVisible(scenes::ResultsView));
    }

    // The label is found by position, as child 2 of a row, so a change in the row's layout has to
    // be followed here.
    std::vector<std::string> RowLabels() const {
        std::vector<std::string> labels;
        for (engine::Transform* row : results->ResultsContent->children()) {
            labels.push_back(row->GetChild(2)->gameObject()->GetComponent<ui::Text>()->text);
        }
        return labels;
    }

    // The index counts body rows too. Once a system shows its bodies, the systems below it move
    // down by that many places.
    ui::Toggle* Row(int index) const {
        return results->ResultsContent->GetChild(index)->gameObject()->GetComponent<ui::Toggle>();
    }

    std::string Heading() const { return results->CountText->text; }

    // True only if both buttons can be pressed, so a false result means that at least one is
    // blocked.
    bool PagingUsable() const {
        return results->PreviousButton->interactable && results->NextButton->interactable;
    }
};

TEST_F(SearchResultsViewTest, ShowsTheSavedPageWithBadgesAndTheFirstRowChosen) {
    CommonGlobals::searchResultsShown = 10;
    SavePage({Result("Alpha"), Result("Beta")}, 12);
    Open();
    EXPECT_THAT(RowLabels(), ElementsAre("Alpha", "Beta"));
    EXPECT_TRUE(Row(0)->isOn());
    EXPECT_FALSE(Row(1)->isOn());
    EXPECT_EQ(save::Load<std::string>(Names::SystemNameToGO), "Alpha");
    EXPECT_THAT(Heading(), HasSubstr("12"));
    // Only two rows are saved, yet the range reads 1-10: with the total known at 12, its end comes
    // from the page size and not from the rows.
    EXPECT_THAT(Heading(), HasSubstr("1-10"));
    EXPECT_EQ(results->CountRichText->text(), Heading());
    // A number and an icon for each of the two kinds, on each row.
    EXPECT_EQ(results->savedResultInfo.size(), 8u);
    EXPECT_FALSE(results->LoadingCircle->activeSelf());
    EXPECT_TRUE(PagingUsable());
}

TEST_F(SearchResultsViewTest, TheSectorSceneAsksForTheCloseButton) {
    SavePage({Result("Alpha")}, 1);
    // Saved before the scene loads, because the new view looks for this key to decide that it
    // opens at once and with the close button.
    save::Save(Names::ShowResultsCloseButton, true);
    ASSERT_NE(engine::SceneManager::LoadSceneNow(Names::SearchScene), nullptr);
    engine::Loop::Step();
    // Loading the scene brings a view of its own, so it is looked up here and not reached through
    // the fixture's pointer.
    const auto views = engine::FindObjectsByType<SearchResult>(true);
    ASSERT_EQ(views.size(), 1u);
    EXPECT_TRUE(ui::Views::IsVisible(scenes::ResultsView));
    EXPECT_TRUE(views.front()->CloseButton->activeSelf());
    EXPECT_FALSE(views.front()->ResultsBackButton->activeSelf());
    // The key is used up by the opening, so it cannot affect a later one.
    EXPECT_FALSE(save::KeyExists(Names::ShowResultsCloseButton));
    EXPECT_EQ(views.front()->Results.size(), 1u);
}

TEST_F(SearchResultsViewTest, ASystemRowShowsItsBodiesOnceHoweverOftenItIsTapped) {
    // The two body names differ only in letter case and must stay two separate rows.
    SavePage({Result("Alpha", {{"Alpha b", "Planet"}, {"Alpha B", "Post-AGB star"}}),
              Result("Beta", {{"Beta b", "Planet"}})},
             2);
    Open();
    // A body chosen earlier must not stay chosen when a system row is tapped; otherwise the
    // journey could lead to a body of another system.
    save::Save(sectorkeys::ObjectNameToGO, std::string("Left over"));
    Row(0)->Tap();
    Row(0)->Tap();
    EXPECT_THAT(RowLabels(), ElementsAre("Alpha", "Alpha b", "Alpha B", "Beta"));
    EXPECT_EQ(results->SubToggles.size(), 2u);
    EXPECT_FALSE(save::KeyExists(sectorkeys::ObjectNameToGO));
    // Row 2 is "Alpha B" after the system has opened. Its icon lies two levels down, and its type,
    // "Post-AGB star", leads to the enveloped-star picture.
    EXPECT_EQ(results->ResultsContent->GetChild(2)
                  ->GetChild(4)
                  ->GetChild(1)
                  ->gameObject()
                  ->GetComponent<ui::Image>()
                  ->spriteName(),
              "envelopedStar");

    // Beta stands at index 3 because Alpha's two bodies precede it. Tapping it closes Alpha and
    // opens Beta, so "Beta b" is at index 2 afterwards.
    Row(3)->Tap();
    EXPECT_THAT(RowLabels(), ElementsAre("Alpha", "Beta", "Beta b"));
    EXPECT_EQ(save::Load<std::string>(Names::SystemNameToGO), "Beta");
    EXPECT_FALSE(save::KeyExists(sectorkeys::ObjectNameToGO));
    Row(2)->Tap();
    EXPECT_EQ(save::Load<std::string>(sectorkeys::ObjectNameToGO), "Beta b");

    results->GoThereAction();
    EXPECT_EQ(Sent("Scene", "HideScene3andBG"), 1);
    EXPECT_EQ(Sent("Scene", "TriggerGetSystemInfo"), 1);
    EXPECT_EQ(Sent("UI", "ShowResultsButton"), 1);
}

TEST_F(SearchResultsViewTest, DuringTheTutorialNoBodiesShowAndOnlyTheFirstRowCanBeChosen) {
    // Set before the view opens, since the rows are made usable or not as they are built.
    CommonGlobals::duringTutorial = true;
    SavePage({Result("Alpha", {{"Alpha b", "Planet"}}), Result("Beta")}, 2);
    Open();
    EXPECT_TRUE(Row(0)->interactable);
    EXPECT_FALSE(Row(1)->interactable);
    // Alpha does have a body, so the unchanged labels show that the tutorial holds it back.
    Row(0)->Tap();
    EXPECT_THAT(RowLabels(), ElementsAre("Alpha", "Beta"));
}

TEST_F(SearchResultsViewTest, PagingStopsAtBothEnds) {
    struct Case {
        const char* what;
        bool next;
        int count, skip;
        int skipAfter;
        bool searched;
    };
    // Next moves only if skip + 10 is below the total: 10 + 10 is not below 20, but it is below
    // 21. Previous moves only if there is a page before, so it stays at skip 0 and goes from 20 to
    // 10.
    const Case cases[] = {
        {"next on the last full page", true, 20, 10, 10, false},
        {"next with one more result", true, 21, 10, 20, true},
        {"next on the first page", true, 25, 0, 10, true},
        {"previous on the first page", false, 25, 0, 0, false},
        {"previous on the last page", false, 25, 20, 10, true},
    };
    CommonGlobals::searchResultsShown = 10;
    // The view is opened once, and each case then refills it with the refresh signal.
    Open();
    for (const Case& c : cases) {
        // Without this, the searches sent by earlier cases would be counted again below.
        ui::Signals::ClearHistory();
        CommonGlobals::currentSkip = c.skip;
        SavePage(Systems(10), c.count);
        ui::Signals::Send(Names::UI, Names::RefreshResults);
        // Checked before the press, because the blocked buttons of an earlier case would make the
        // press prove nothing.
        ASSERT_TRUE(PagingUsable()) << c.what;
        (c.next ? results->NextButton : results->PreviousButton)->Press();
        EXPECT_EQ(CommonGlobals::currentSkip, c.skipAfter) << c.what;
        EXPECT_EQ(Sent("Scene", "Search"), c.searched ? 1 : 0) << c.what;
        // The buttons wait for the new page; without one they are free at once.
        EXPECT_EQ(PagingUsable(), !c.searched) << c.what;
        EXPECT_EQ(results->LoadingCircle->activeSelf(), c.searched) << c.what;
        // Ends the search this press began, so that its answer cannot reach the next case.
        search->StopSearch();
    }
}

TEST_F(SearchResultsViewTest, APendingTotalIsCountedThenShown) {
    // The reply has to be in place before the view opens, because opening on a pending total is
    // what sends the count request.
    server.Script(std::string("/") + SearchRequest::CountPath, {Sealed(R"({"count":42})")});
    SavePage(Systems(10), SearchRequest::PendingCountValue);
    Open();
    EXPECT_THAT(Heading(), HasSubstr("?"));
    // Paging is blocked while the count is under way; the circle going away is the sign that it
    // has ended.
    EXPECT_FALSE(PagingUsable());
    ASSERT_TRUE(StepUntil([this] { return !results->LoadingCircle->activeSelf(); }));
    EXPECT_THAT(Heading(), HasSubstr("42"));
    EXPECT_THAT(Heading(), Not(HasSubstr("?")));
    EXPECT_TRUE(PagingUsable());
    const auto counted = server.RequestsTo(std::string("/") + SearchRequest::CountPath);
    // Exactly one request may be made for the total. The assertion also guards the front() that
    // follows.
    ASSERT_EQ(counted.size(), 1u);
    EXPECT_EQ(counted.front().form.front().second, "q-1");
}

TEST_F(SearchResultsViewTest, AFailedCountLeavesPagingUsable) {
    server.Script(std::string("/") + SearchRequest::CountPath,
                  {fixtures::ScriptedServer::Reply(500)});
    CommonGlobals::searchResultsShown = 10;
    SavePage(Systems(10), SearchRequest::PendingCountValue);
    Open();
    // Waits for the failure to be announced, since the checks below hold only once the count
    // request has ended.
    ASSERT_TRUE(StepUntil([] { return ui::Signals::WasSent("Popups", "SearchOffline"); }));
    EXPECT_FALSE(results->LoadingCircle->activeSelf());
    EXPECT_TRUE(PagingUsable());
    EXPECT_THAT(Heading(), HasSubstr("?"));
    // A full page may have more after it, though the total is unknown.
    results->NextButton->Press();
    // Ten rows fill a page of 10, so the press moves from 0 to 10 and starts a search, though no
    // total confirms that more exists.
    EXPECT_EQ(CommonGlobals::currentSkip, 10);
    EXPECT_EQ(Sent("Scene", "Search"), 1);
}

}  // namespace
