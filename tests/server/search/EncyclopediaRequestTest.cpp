/*
 * Runs the encyclopedia lookups against a scripted local server and checks both the queries they
 * send and the page their callback receives. GETWikiPageLanguages first asks the English site for
 * language links and then fetches the introduction from the site it picked; GETWikiPageIntro does
 * only the fetching. A test scripts its replies before starting the lookup, then waits for an
 * answer before it looks at the recorded pages and requests. Two tests without a server check how
 * language codes become site codes and how titles are escaped.
 */
#include "server/EncyclopediaRequest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/CommonGlobals.h"
#include "platform/services/Analytics.h"
#include "server/BuildSettings.h"
#include "server/DataServerTest.h"

namespace {

using fixtures::ScriptedServer;
using testing::ElementsAre;
using testing::IsEmpty;
using Page = CommonGlobals::WikiPage;
using Reply = ScriptedServer::Reply;

// Replies in the encyclopedia API's own shape.
std::string LinksReply(const std::string& id, const std::string& title,
                       const std::string& langlinks) {
    // The id goes in twice, as the entry in pageids and as the key of the page, so the two always
    // agree. langlinks is pasted in as ready-made JSON objects separated by commas.
    return R"({"batchcomplete": "", "query": {"pageids": [")" + id + R"("], "pages": {")" + id +
           R"(": {"pageid": 1, "ns": 0, "title": ")" + title + R"(", "langlinks": [)" + langlinks +
           "]}}}}";
}

std::string IntroReply(const std::string& id, const std::string& title, const std::string& extract,
                       const std::string& category = "Category:Stars") {
    // The title, extract and category are pasted in without escaping, so a quote or backslash in
    // them would break the JSON.
    return R"({"batchcomplete": "", "continue": {"excontinue": 1, "continue": "||categories"},
        "query": {"pageids": [")" +
           id + R"("], "pages": {")" + id + R"(": {"pageid": 1, "ns": 0, "title": ")" + title +
           R"(", "extract": ")" + extract + R"(", "categories": [{"ns": 14, "title": ")" +
           category + R"("}]}}}})";
}

// Everything up to the title in a first request. It is also used for the German site, since only
// the host name differs between languages.
const char* const EnglishIntroQuery =
    "action=query&explaintext&format=json&indexpageids=1&excontinue=0"
    "&prop=extracts|categories&redirects&exlimit=max&titles=";

class EncyclopediaRequestTest : public DataServerTest {
protected:
    // Points the encyclopedia host at the scripted server's port, so lookups stay on this machine.
    // CommonStrings is cut to a single entry, the notice expected in front of an English text
    // shown in place of a missing translation.
    void SetUp() override {
        DataServerTest::SetUp();
        RecordAnalytics();
        BuildSettings::Set("encyclopedia_host",
                           "http://localhost:" + std::to_string(server.Port()));
        CommonGlobals::Instance()->CommonStrings = {"Not available in your language."};
    }

    // Every encyclopedia request goes to the same path; the site is in the host name.
    void ScriptReplies(std::vector<Reply> replies) {
        server.Script(EncyclopediaRequest::ApiPath, std::move(replies));
    }

    // The callback writes into this fixture, so it must not be called after the test has ended.
    CommonGlobals::WikiCallback PageRecorder() {
        return [this](Page page) { pages.push_back(std::move(page)); };
    }

    // Waits for the first answer, then steps on a little so that a second one would show.
    bool WaitForAnswer() {
        const bool answered = StepUntil([&] { return !pages.empty(); });
        for (int frame = 0; frame < 10; ++frame) {
            engine::Loop::Step();
        }
        return answered;
    }

    // Takes the part of the host before the first dot, for example "de". With no dot, find returns
    // npos and the whole host comes back. at() throws if that request was never made, so the tests
    // assert the request count first.
    std::string Site(std::size_t request) const {
        const std::string host = server.Requests().at(request).Header("host");
        return host.substr(0, host.find('.'));
    }

    std::string Query(std::size_t request) const { return server.Requests().at(request).query; }

    std::vector<Page> pages;
};

TEST(EncyclopediaLanguageTest, UiCodesBecomeSiteCodes) {
    // Only zh-TW is matched in any letter case; jw and in are mapped in lower case alone, and JW
    // passes unchanged. The code becomes the first part of a host name, so one with a dot, slash,
    // colon, percent sign or space, or an empty one, is replaced by en.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"zh-TW", "zh-yue"},
        {"ZH-tw", "zh-yue"},
        {"zh-CN", "zh"},
        {"jw", "jv"},
        {"JW", "JW"},
        {"in", "id"},
        {"IN", "IN"},
        {"de", "de"},
        {"pt-BR", "pt-BR"},
        {"", "en"},
        {"de.evil.example/x?", "en"},
        {"de:8080", "en"},
        {"d e", "en"},
        {"de%2F", "en"},
    };
    for (const auto& [code, site] : cases) {
        EXPECT_EQ(EncyclopediaRequest::SiteLanguage(code), site) << code;
    }
}

TEST(EncyclopediaTitleTest, TitlesAreEscapedOnceAsAQueryValue) {
    // A title may arrive already escaped, so %20 is decoded before encoding and doesn't turn into
    // %2520. The lone percent sign in "100%" isn't an escape and becomes %25. Escaping & and =
    // keeps a title from adding parameters to the query.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Alpha Centauri", "Alpha+Centauri"},     {"Alpha%20Centauri", "Alpha+Centauri"},
        {"Tau&format=xml", "Tau%26format%3Dxml"}, {"100%", "100%25"},
        {"Bételgeuse", "B%C3%A9telgeuse"},
    };
    for (const auto& [title, escaped] : cases) {
        EXPECT_EQ(EncyclopediaRequest::EscapeTitle(title), escaped) << title;
    }
}

TEST_F(EncyclopediaRequestTest, PageWithALinkInTheUserLanguageGivesThatPage) {
    // The German link comes second, so taking the first link would give the French title. The
    // second request must use the linked title, Beteigeuze, and not the one asked for.
    ScriptReplies({Reply(200, LinksReply("12345", "Betelgeuse",
                                         R"({"lang": "fr", "*": "Bételgeuse"},
                                            {"lang": "de", "*": "Beteigeuze"})")),
                   Reply(200, IntroReply("777", "Beteigeuze", "Ein Stern."))});
    Start(CommonGlobals::GETWikiPageLanguages("Betelgeuse", "de", PageRecorder()));
    ASSERT_TRUE(WaitForAnswer());
    EXPECT_THAT(pages, ElementsAre(Page{"Beteigeuze", "Ein Stern."}));
    ASSERT_EQ(server.RequestCount(), 2u);
    EXPECT_EQ(Site(0), "en");
    EXPECT_EQ(Query(0),
              "action=query&redirects&indexpageids=1&titles=Betelgeuse"
              "&prop=langlinks&lllimit=500&format=json");
    EXPECT_EQ(Site(1), "de");
    EXPECT_EQ(Query(1), std::string(EnglishIntroQuery) + "Beteigeuze");
}

TEST_F(EncyclopediaRequestTest, PageWithoutALinkGivesTheEnglishTextWithTheNotice) {
    ScriptReplies({Reply(200, LinksReply("12345", "Betelgeuse", R"({"lang": "fr", "*": "B"})")),
                   Reply(200, IntroReply("12345", "Betelgeuse", "A red supergiant."))});
    Start(CommonGlobals::GETWikiPageLanguages("Betelgeuse", "de", PageRecorder()));
    ASSERT_TRUE(WaitForAnswer());
    // The text is the notice, the separator ssss and the English extract, joined with no spaces.
    EXPECT_THAT(pages, ElementsAre(Page{"Betelgeuse",
                                        "Not available in your language.ssssA red supergiant."}));
    ASSERT_EQ(server.RequestCount(), 2u);
    EXPECT_EQ(Site(1), "en");
    EXPECT_EQ(Query(1), std::string(EnglishIntroQuery) + "Betelgeuse");
}

TEST_F(EncyclopediaRequestTest, MappedCodesPickTheLinkAndTheSite) {
    // The first link, zh, is a decoy: matching zh-TW by its first two letters would pick the title
    // Wrong.
    const std::vector<std::pair<std::string, std::string>> cases = {{"zh-TW", "zh-yue"},
                                                                    {"in", "id"}};
    for (const auto& [ui, site] : cases) {
        // The server's request count runs on through the loop, so indexes are taken from this
        // starting point: the second case looks at requests 2 and 3.
        const std::size_t before = server.RequestCount();
        pages.clear();
        ScriptReplies({Reply(200, LinksReply("9", "Sirius",
                                             R"({"lang": "zh", "*": "Wrong"},
                                                {"lang": ")" +
                                                 site + R"(", "*": "Right"})")),
                       Reply(200, IntroReply("10", "Right", "Text"))});
        Start(CommonGlobals::GETWikiPageLanguages("Sirius", ui, PageRecorder()));
        ASSERT_TRUE(WaitForAnswer()) << ui;
        EXPECT_THAT(pages, ElementsAre(Page{"Right", "Text"})) << ui;
        ASSERT_EQ(server.RequestCount(), before + 2) << ui;
        EXPECT_EQ(Site(before + 1), site) << ui;
    }
}

TEST_F(EncyclopediaRequestTest, DisambiguationPagesAreSkipped) {
    struct Case {
        const char* what;
        std::string reply;
        Page expected;
    };
    // In the second case the title gives no hint and the category is in capitals, so the page can
    // only be skipped by comparing categories without regard to case. Skipped and missing pages
    // both end in an empty pair.
    const std::vector<Case> cases = {
        {"only a disambiguation page",
         IntroReply("5", "Mira (disambiguation)", "Mira may refer to",
                    "Category:Disambiguation pages"),
         Page{}},
        {"a star and a disambiguation page",
         R"({"query": {"pageids": ["5", "6"], "pages": {
               "5": {"title": "Mira", "extract": "A star.", "categories": [{"title": "Category:Stars"}]},
               "6": {"title": "Mira, other uses", "extract": "May refer to",
                     "categories": [{"title": "Category:All DISAMBIGUATION pages"}]}}}})",
         Page{"Mira", "A star."}},
        {"a page without categories",
         R"({"query": {"pageids": ["7"], "pages": {"7": {"title": "Mira", "extract": "A star."}}}})",
         Page{"Mira", "A star."}},
        {"a page that does not exist",
         R"({"query": {"pageids": ["-1"], "pages": {"-1": {"title": "Nope", "missing": ""}}}})",
         Page{}},
    };
    for (const Case& c : cases) {
        pages.clear();
        ScriptReplies({Reply(200, c.reply)});
        const std::size_t before = server.RequestCount();
        Start(CommonGlobals::GETWikiPageIntro("Mira", "en", true, 0, PageRecorder()));
        ASSERT_TRUE(WaitForAnswer()) << c.what;
        EXPECT_THAT(pages, ElementsAre(c.expected)) << c.what;
        // One request per case shows that a skipped or missing page isn't asked for again, unlike
        // the empty extract in the next test.
        EXPECT_EQ(server.RequestCount(), before + 1) << c.what;
    }
}

TEST_F(EncyclopediaRequestTest, EmptyExtractIsAskedForOnceMore) {
    // Both replies have an empty extract. The second request differs only in excontinue=1, and
    // after it the title is delivered with the empty text, so there is no endless retry.
    ScriptReplies(
        {Reply(200, IntroReply("3", "Vega", "")), Reply(200, IntroReply("3", "Vega", ""))});
    Start(CommonGlobals::GETWikiPageIntro("Vega", "en", true, 0, PageRecorder()));
    ASSERT_TRUE(WaitForAnswer());
    EXPECT_THAT(pages, ElementsAre(Page{"Vega", ""}));
    ASSERT_EQ(server.RequestCount(), 2u);
    EXPECT_EQ(Query(0), std::string(EnglishIntroQuery) + "Vega");
    EXPECT_EQ(Query(1),
              "action=query&explaintext&format=json&indexpageids=1&excontinue=1"
              "&prop=extracts|categories&redirects&exlimit=max&titles=Vega");
}

TEST_F(EncyclopediaRequestTest, FailuresGiveTheEmptyPairWithoutAPopup) {
    // logged is a piece of text the log must contain. readFailure marks replies that arrived with
    // status 200 but couldn't be read; only those send the CommonWikiIntro event with the
    // language.
    struct Case {
        const char* what;
        Reply reply;
        const char* logged;
        bool readFailure;
    };
    const std::vector<Case> cases = {
        {"server error", Reply(503, "busy"), "Request failed (status:503)", false},
        {"lost connection", Reply::Drop(), "Something went wrong, and returned error: ", false},
        {"not JSON", Reply(200, "<html>"), "<html>", true},
        {"no query", Reply(200, R"({"error": {"code": "x"}})"), "Cannot parse JSON\n", true},
        {"a page id that is not a number",
         Reply(200, R"({"query": {"pageids": ["abc"], "pages": {}}})"), "abc", true},
    };
    for (const Case& c : cases) {
        pages.clear();
        // Clears the log and the recorded events, so that a case can't pass on what an earlier one
        // left behind.
        log.Clear();
        services::Analytics::ResetStatics();
        ScriptReplies({c.reply});
        Start(CommonGlobals::GETWikiPageIntro("Deneb", "de", true, 0, PageRecorder()));
        ASSERT_TRUE(WaitForAnswer()) << c.what;
        EXPECT_THAT(pages, ElementsAre(Page{})) << c.what;
        EXPECT_TRUE(log.Contains(c.logged)) << c.what;
        EXPECT_EQ(SentEvent("CommonWikiIntro", "language", "de"), c.readFailure) << c.what;
    }
    EXPECT_THAT(SentSignals(), IsEmpty());
    // A failing encyclopedia must not mark the game's data server as down.
    EXPECT_FALSE(CommonGlobals::serverDown);
}

TEST_F(EncyclopediaRequestTest, CallbackThatFailsIsNotCalledAgain) {
    ScriptReplies({Reply(200, IntroReply("3", "Vega", "A star."))});
    // If the exception from the callback were handled like a failed request, the callback would be
    // called again with an empty page and the count would reach 2. The extra frames below give
    // such a call time to happen.
    int calls = 0;
    Start(CommonGlobals::GETWikiPageIntro("Vega", "en", true, 0, [&](const Page&) {
        ++calls;
        throw std::runtime_error("panel gone");
    }));
    ASSERT_TRUE(StepUntil([&] { return calls > 0; }));
    for (int frame = 0; frame < 10; ++frame) {
        engine::Loop::Step();
    }
    EXPECT_EQ(calls, 1);
}

TEST_F(EncyclopediaRequestTest, UnsafeLanguageCodeFallsBackToTheEnglishSite) {
    // One reply is enough, because the code is replaced before the request is made and the English
    // site is asked directly. The expected text has no notice in front.
    ScriptReplies({Reply(200, IntroReply("3", "Vega", "A star."))});
    Start(CommonGlobals::GETWikiPageIntro("Vega", "evil.example/", true, 0, PageRecorder()));
    ASSERT_TRUE(WaitForAnswer());
    EXPECT_THAT(pages, ElementsAre(Page{"Vega", "A star."}));
    ASSERT_EQ(server.RequestCount(), 1u);
    EXPECT_EQ(Site(0), "en");
}

}  // namespace
