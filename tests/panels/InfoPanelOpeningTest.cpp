// Opening the panel: the stale-record refresh on both 3D scenes, the right-to-left layout and
// the encyclopedia description.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "panels/InfoPanelFixture.h"
#include "panels/InfoPanelParts.h"
#include "platform/text/Utf16.h"
#include "platform/ui/Button.h"
#include "scenes/AppReset.h"
#include "server/EncyclopediaRequest.h"

namespace {

using Orvenna::InfoPanel;
using testing::HasSubstr;
using Reply = fixtures::ScriptedServer::Reply;

// The component's name differs from the system's, so a test can select either one.
// StaleRecordRefreshCount selects "Proxima" inside the system "Alpha" and expects no refresh,
// because a body held by the record counts as a match.
ObjectInfo SystemRecord(const std::string& name, const std::string& body) {
    ObjectInfo record;
    record.NAME = name;
    record.SYSTEMTYPE = "Single star";
    record.DISTANCE_PC = 2.0f;
    record.RAJ2000_h = 6;
    auto star = std::make_shared<SystemComponent>();
    star->NAME = body;
    star->TYPE = "Star";
    record.COMPONENT = std::vector<ComponentPtr>{star};
    return record;
}

// Leaves out components and a system type, so only NAME could match a selection in the galaxy
// scene. The distance is in parsecs: 7.8e5 is 780,000 pc.
ObjectInfo GalaxyRecord(const std::string& name) {
    ObjectInfo record;
    record.NAME = name;
    record.TYPE = "Galaxy";
    record.DISTANCE_PC = 7.8e5f;
    return record;
}

// The encyclopedia API's replies: the language links of a page, and its introduction.
std::string LinksReply(const std::string& title, const std::string& langlinks) {
    // The links are pasted in as raw JSON, so the caller passes complete objects, separated by
    // commas if there are several. Nothing is escaped: a quote or backslash in the title would
    // break the reply.
    return R"({"batchcomplete": "", "query": {"pageids": ["1"], "pages": {"1": {"pageid": 1, "ns": 0, "title": ")" +
           title + R"(", "langlinks": [)" + langlinks + "]}}}}";
}

// The extract goes between JSON quotes unescaped, so it must hold no quote, backslash or line
// break.
std::string IntroReply(const std::string& title, const std::string& extract) {
    return R"({"batchcomplete": "", "query": {"pageids": ["2"], "pages": {"2": {"pageid": 2, "ns": 0, "title": ")" +
           title + R"(", "extract": ")" + extract +
           R"(", "categories": [{"ns": 14, "title": "Category:Stars"}]}}}})";
}

// Adds request counters to the fixture. The counts grow for as long as the server lives, so a test
// that opens several panels has to compare against a count taken beforehand.
class InfoPanelOpeningTest : public InfoPanelFixture {
protected:
    // The panel asks for a record by the selected name, so this takes the selection and not the
    // record's own NAME.
    std::size_t RecordRequests(const std::string& name) const {
        return server.RequestsTo("/ObjectInfoV4/" + name).size();
    }
    // Language link and introduction queries share one path, so both kinds are counted here.
    std::size_t EncyclopediaRequests() const {
        return server.RequestsTo(EncyclopediaRequest::ApiPath).size();
    }
};

// A server whose record never holds the selection is asked twice on either scene, then the
// panel shows what it got.
TEST_F(InfoPanelOpeningTest, StaleRecordRefreshCount) {
    struct Case {
        const char* name;
        const char* scene;
        ObjectInfo record;
        std::string selection;
        std::string reply;
        std::size_t refreshes;
    };
    // Neither reply contains "Ghost", so a refreshed record is just as stale as the one before it
    // and the panel can only stop by its own limit.
    const std::string sectorReply =
        R"([{"SystemName": "Alpha", "SystemType": "Single star",
             "SystemComponents": [{"Name": "Alpha A", "Type": "Star"}]}])";
    const std::string galaxyReply = R"([{"SystemName": "Andromeda", "SystemComponents": []}])";
    // The two rows with no refresh show the two ways out: "Proxima" is a component of the record,
    // and a name ending in "Galactic Center" is accepted although the record does not hold it.
    const Case cases[] = {
        {"sector scene, a body the record lacks", InfoPanel::SectorScene,
         SystemRecord("Alpha", "Alpha A"), "Ghost", sectorReply, 2},
        {"sector scene, a body of the record", InfoPanel::SectorScene,
         SystemRecord("Alpha", "Proxima"), "Proxima", sectorReply, 0},
        {"galaxy scene, a name the record never matches", InfoPanel::GalaxyScene,
         GalaxyRecord("Andromeda"), "Ghost", galaxyReply, 2},
        {"galaxy scene, a galactic centre", InfoPanel::GalaxyScene, GalaxyRecord("Andromeda"),
         "Ghost Galactic Center", galaxyReply, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.ScriptPrefix("/ObjectInfoV4/", {Reply(200, Encipher(c.reply))});
        // The server outlives the cases.
        const std::size_t before = RecordRequests(c.selection);
        InfoPanel* shown = Open(c.record, c.selection, c.scene);
        ASSERT_NE(shown, nullptr);
        // Waits for 20 idle steps in a row, long enough for an unwanted third request to appear in
        // the count.
        Settle();
        EXPECT_EQ(RecordRequests(c.selection) - before, c.refreshes);
        // The counter ends one above the number of refreshes: 3 after two requests, 1 after none.
        EXPECT_EQ(shown->reloadCounter, static_cast<int>(c.refreshes) + 1);
        // GoogleTest calls SetUp once per test, so the loop tears the app down and sets it up
        // again itself. Without this the next case would start with the previous scene and its
        // static state.
        scenes::ResetApp();
        SetUp();
    }
}

// When the refreshes run out the panel keeps the received record but still carries the selection
// as its title, so "Ghost" stands above the data of "Andromeda".
TEST_F(InfoPanelOpeningTest, GalaxyRefreshEndsWithALogLine) {
    server.ScriptPrefix("/ObjectInfoV4/",
                        {Reply(200, Encipher(R"([{"SystemName": "Andromeda"}])"))});
    InfoPanel* shown = Open(GalaxyRecord("Andromeda"), "Ghost", InfoPanel::GalaxyScene);
    ASSERT_NE(shown, nullptr);
    Settle();
    EXPECT_EQ(log.Count("no record named \"Ghost\" after 2 refreshes; showing \"Andromeda\" "
                        "as received"),
              1u);
    EXPECT_EQ(Shown(shown->TitleText, shown->TitleRichText), "Ghost");
}

// The language is set before Open because the layout is chosen while the panel starts.
TEST_F(InfoPanelOpeningTest, RightToLeftLanguagesMirrorTheAstrometry) {
    const std::pair<const char*, bool> cases[] = {{"ar", true}, {"he", true}, {"en", false}};
    for (const auto& [language, mirrored] : cases) {
        SCOPED_TRACE(language);
        CommonGlobals::language = language;
        InfoPanel* shown = Open(SystemRecord("Alpha", "Alpha A"), "Alpha");
        ASSERT_NE(shown, nullptr);
        // The path takes the first child three times, down to one label and value row of the
        // section.
        engine::Transform* row =
            Orvenna::panels::Descendant(shown->AstrometrySection->transform(), {0, 0, 0});
        ASSERT_NE(row, nullptr);
        // Mirroring moves the first child right by 260 and the second left by 220, so the two
        // trade sides. In English both keep their offset of 0.
        EXPECT_EQ(row->GetChild(0)->localPosition.x, mirrored ? 260.0f : 0.0f);
        EXPECT_EQ(row->GetChild(1)->localPosition.x, mirrored ? -220.0f : 0.0f);
        // The rich labels read from the right.
        const int alignment = shown->DistanceRichValue->alignment;
        // The alignment is a set of flags; masking out Right keeps the check independent of the
        // other bits.
        EXPECT_EQ((alignment & ui::TextAlignment::Right) != 0, mirrored);
        scenes::ResetApp();
        SetUp();
    }
}

TEST_F(InfoPanelOpeningTest, RightToLeftTitleIsShownInVisualOrder) {
    CommonGlobals::language = "he";
    InfoPanel* shown = Open(SystemRecord("אלפא", "אלפא A"), "אלפא");
    ASSERT_NE(shown, nullptr);
    // The label keeps the logical order in text() and reverses only what it displays. The word's
    // four letters 1-2-3-4 are drawn as 4-3-2-1; its first and last letters are the same, so only
    // the middle two appear to change places.
    EXPECT_EQ(shown->TitleRichText->text(), "אלפא");
    EXPECT_EQ(shown->TitleRichText->displayedText(), "אפלא");
}

TEST_F(InfoPanelOpeningTest, EnglishFallbackInFrenchShowsTheNoticeThenTheText) {
    CommonGlobals::language = "fr";
    // Replies are listed in the order the panel asks: first the language links, then the
    // introduction. The links offer German only, so there is no French article and the English one
    // is used.
    server.Script(EncyclopediaRequest::ApiPath,
                  {Reply(200, LinksReply("Alpha", R"({"lang": "de", "*": "Alpha"})")),
                   Reply(200, IntroReply("Alpha", "A nearby star."))});
    InfoPanel* shown = Open(SystemRecord("Alpha", "Alpha A"), "Alpha");
    ASSERT_NE(shown, nullptr);
    ASSERT_TRUE(StepUntil([&] { return shown->WikiButton->activeSelf(); }));
    // French puts the notice CS(0) and a blank line before the English text, in the rich label.
    // The showingEnglish flag stays false here, unlike in Arabic.
    EXPECT_EQ(shown->wikiTextReversed->text(), CS(0) + "\n\nA nearby star.");
    EXPECT_FALSE(shown->showingEnglish);
}

TEST_F(InfoPanelOpeningTest, EnglishFallbackInArabicShowsTheTextAlonePlain) {
    CommonGlobals::language = "ar";
    server.Script(EncyclopediaRequest::ApiPath,
                  {Reply(200, LinksReply("Alpha", R"({"lang": "de", "*": "Alpha"})")),
                   Reply(200, IntroReply("Alpha", "A nearby star."))});
    InfoPanel* shown = Open(SystemRecord("Alpha", "Alpha A"), "Alpha");
    ASSERT_NE(shown, nullptr);
    ASSERT_TRUE(StepUntil([&] { return shown->WikiButton->activeSelf(); }));
    // Arabic drops the notice and uses the plain label, since the English text must not be run
    // through the right-to-left handling of the rich one. The flag showingEnglish records that
    // choice, and the button press below follows it.
    EXPECT_EQ(shown->wikiTextNormal->text, "A nearby star.");
    EXPECT_TRUE(shown->showingEnglish);
    EXPECT_FALSE(shown->wikiTextReversed->forceFix);
    // Opening the description picks the plain label, which reads left to right.
    shown->WikiButton->GetComponent<ui::Button>()->Press();
    EXPECT_TRUE(shown->wikiTextNormal->gameObject()->activeSelf());
    EXPECT_FALSE(shown->wikiTextReversed->gameObject()->activeSelf());
}

TEST_F(InfoPanelOpeningTest, LongArticleInAPlainLabelLanguageIsCut) {
    // Pairs of article length and expected length, in UTF-16 units: 20000 is cut to 15000, while
    // 12000 is under the limit and stays whole.
    const std::pair<std::size_t, std::size_t> cases[] = {{20000, 15000}, {12000, 12000}};
    for (const auto& [length, kept] : cases) {
        SCOPED_TRACE(length);
        CommonGlobals::language = "ru";
        std::string article;
        for (std::size_t k = 0; k < length; ++k) {
            // This letter takes two bytes in UTF-8 but one UTF-16 unit, so 20000 of them are 40000
            // bytes. The result is therefore converted before it is measured; a byte count would
            // give 30000 for the cut text.
            article += "ж";
        }
        server.Script(EncyclopediaRequest::ApiPath,
                      {Reply(200, LinksReply("Alpha", R"({"lang": "ru", "*": "Альфа"})")),
                       Reply(200, IntroReply("Альфа", article))});
        InfoPanel* shown = Open(SystemRecord("Alpha", "Alpha A"), "Alpha");
        ASSERT_NE(shown, nullptr);
        ASSERT_TRUE(StepUntil([&] { return shown->WikiButton->activeSelf(); }));
        Settle();
        EXPECT_EQ(text::ToUtf16(shown->wikiTextNormal->text).size(), kept);
        scenes::ResetApp();
        SetUp();
    }
}

TEST_F(InfoPanelOpeningTest, TwoRunsForOneSelectionAskTheEncyclopediaOnce) {
    // English needs no language link lookup, so the introduction is the first and only reply
    // scripted.
    server.Script(EncyclopediaRequest::ApiPath, {Reply(200, IntroReply("Alpha", "A star."))});
    InfoPanel* shown = Open(SystemRecord("Alpha", "Alpha A"), "Alpha");
    ASSERT_NE(shown, nullptr);
    ASSERT_TRUE(StepUntil([&] { return shown->WikiButton->activeSelf(); }));
    // Runs the opening sequence a second time for an unchanged selection; Settle then gives a
    // repeated query time to show up.
    shown->StartSequence();
    Settle();
    EXPECT_EQ(EncyclopediaRequests(), 1u);
    EXPECT_EQ(shown->wikiTextReversed->text(), "A star.");
    // The candidate titles are joined with "|", so a single query covers the plain name and its
    // star, planet and moon variants.
    EXPECT_EQ(shown->queriedWiki, "Alpha|Alpha_(star)|Alpha_(planet)|Alpha_(moon)");
}

TEST_F(InfoPanelOpeningTest, NoArticleInFrenchShowsTheNameWithoutDescription) {
    CommonGlobals::language = "fr";
    // No encyclopedia reply is scripted, so the fixture's 404 fallback answers. The underscore in
    // the name also has to become a space in the title.
    InfoPanel* shown = Open(SystemRecord("Alpha_Centauri", "Alpha A"), "Alpha_Centauri");
    ASSERT_NE(shown, nullptr);
    // The button never appears in this case, so there is no condition to wait for and the test
    // waits for the requests to end instead.
    Settle();
    EXPECT_FALSE(shown->WikiButton->activeSelf());
    EXPECT_EQ(shown->wikiTextNormal->text, "");
    EXPECT_EQ(shown->TitleRichText->text(), "Alpha Centauri");
}

TEST_F(InfoPanelOpeningTest, FontSizeFromTheSliderAndTheSaveFile) {
    InfoPanel* shown = Open(SystemRecord("Alpha", "Alpha A"), "Alpha");
    ASSERT_NE(shown, nullptr);
    shown->FontSizeSlider->SetValue(17.8f);
    EXPECT_FLOAT_EQ(shown->wikiTextReversed->fontSize, 17.8f);
    // The plain label has whole font sizes and drops the fraction: 17.8 becomes 17, not 18. The
    // rich label and the save file keep 17.8.
    EXPECT_EQ(shown->wikiTextNormal->fontSize, 17);
    EXPECT_FLOAT_EQ(save::Load<float>(InfoPanel::WikiFontSizeKey), 17.8f);

    // The next panel takes the saved size.
    scenes::ResetApp();
    SetUp();
    shown = Open(SystemRecord("Alpha", "Alpha A"), "Alpha");
    ASSERT_NE(shown, nullptr);
    EXPECT_FLOAT_EQ(shown->wikiTextReversed->fontSize, 17.8f);
    EXPECT_EQ(shown->wikiTextNormal->fontSize, 17);
}

}  // namespace
