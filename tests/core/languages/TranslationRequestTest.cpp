/*
 * Drives the translation POST and the language-list GET of CommonGlobals against a scripted
 * server, then checks what lands in the save file, the globals, the signals and the log. Replies
 * and the offline setting have to be in place before Translate or ListLanguages starts the
 * coroutine. Its callback appends to reports, and WaitForReports steps until enough entries have
 * come in. A successful language list makes no callback, so those tests wait for the saved key
 * instead.
 */
#include "server/TranslationRequest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

#include "core/CommonGlobals.h"
#include "core/languages/LanguagesTest.h"
#include "model/AppSignals.h"
#include "server/LanguageListRequest.h"
#include "server/RequestPattern.h"

namespace {

using testing::ElementsAre;

MATCHER_P2(TranslationPair, english, translation, "") {
    return arg.ENGLISH == english && arg.TRANSLATION == translation;
}

class TranslationRequestTest : public LanguagesTest {
protected:
    void SetUp() override {
        LanguagesTest::SetUp();
        Globals({});
    }

    // text is the query already joined, such as "&q=Star&q=star", and travels as a single form
    // field. Without a name the form has no name field and the pairs go to SavedTranslations; with
    // one they go to SavedImageTranslations. The callback captures this, so the coroutine must not
    // outlive the fixture.
    void Translate(const std::string& target, const std::string& text,
                   std::optional<std::string> name = std::nullopt) {
        CommonGlobals::Instance()->StartCoroutine(CommonGlobals::POSTTranslations(
            BuildSettings::ServerUrl("StringTranslationV3"), target, text, std::move(name),
            [this](bool received) { reports.push_back(received); }));
    }

    void ListLanguages(const std::string& language) {
        CommonGlobals::Instance()->StartCoroutine(CommonGlobals::GETGoogleLanguages(
            language, [this](bool received) { reports.push_back(received); }));
    }

    bool WaitForReports(std::size_t count) {
        return StepUntil([&] { return reports.size() >= count; });
    }

    static std::vector<SaveTranslations> Saved(const char* key) {
        return save::Load<std::vector<SaveTranslations>>(key);
    }

    // One entry for each callback, in order of arrival. The helpers do not empty it, so a second
    // wait in the same test either counts the earlier entries too or needs a clear before it.
    std::vector<bool> reports;
};

TEST(TranslationFirstLetter, FollowsTheEnglishText) {
    struct Case {
        const char* english;
        const char* translation;
        const char* expected;
    };
    // Only a capital at the start of the English text raises the translation's first letter: Star
    // turns étoile into Étoile, star leaves it alone. A digit is no capital, so "3 moons" changes
    // nothing. The accented rows need whole characters rather than bytes, since é takes two bytes
    // in UTF-8.
    const Case cases[] = {
        {"Star", "étoile", "Étoile"},
        {"star", "étoile", "étoile"},
        {"3 moons", "trois lunes", "trois lunes"},
        {"Moon", "lune", "Lune"},
        {"Étoile", "star", "Star"},
        {"Moon", "Луна", "Луна"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TranslationRequest::MatchFirstLetter(c.english, c.translation), c.expected)
            << c.english;
    }
    // With a capital to copy there must be a letter to raise, so an empty translation throws; with
    // "moon" nothing is raised and the empty text passes through.
    EXPECT_THROW(TranslationRequest::MatchFirstLetter("Moon", ""), std::exception);
    EXPECT_EQ(TranslationRequest::MatchFirstLetter("moon", ""), "");
}

TEST_F(TranslationRequestTest, SavesTheReplyUnderTheKeyForItsName) {
    server.Script("/StringTranslationV3",
                  {Reply(200, TranslationReply({{"Star", "étoile"}, {"star", "étoile"}}))});
    Translate("fr", "&q=Star&q=star");
    ASSERT_TRUE(WaitForReports(1));
    EXPECT_THAT(reports, ElementsAre(true));
    EXPECT_THAT(Saved("SavedTranslations"),
                ElementsAre(TranslationPair("Star", "Étoile"), TranslationPair("star", "étoile")));
    EXPECT_FALSE(save::KeyExists("SavedImageTranslations"));

    const auto sent = server.RequestsTo("/StringTranslationV3");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].method, "POST");
    EXPECT_EQ(Field(sent[0], "target"), "fr");
    EXPECT_EQ(Field(sent[0], "text"), "&q=Star&q=star");
    // Field answers "<absent>" for a field the form lacks, so this tells a name left out from a
    // name sent empty.
    EXPECT_EQ(Field(sent[0], "name"), "<absent>");

    server.Script("/StringTranslationV3", {Reply(200, TranslationReply({{"Star", "étoile"}}))});
    Translate("fr", "&q=Star", "M31");
    ASSERT_TRUE(WaitForReports(2));
    EXPECT_EQ(Field(server.RequestsTo("/StringTranslationV3").back(), "name"), "M31");
    EXPECT_THAT(Saved("SavedImageTranslations"), ElementsAre(TranslationPair("Star", "Étoile")));
    EXPECT_EQ(Saved("SavedTranslations").size(), 2u);
}

TEST_F(TranslationRequestTest, UnreadableRepliesSaveNothing) {
    // The first reply puts a good pair before one with no English text. As nothing is saved, a
    // reply counts as a whole or not at all. The last two fail at different depths, one as
    // enciphered broken JSON and one as plain text, yet end in the same log line.
    const std::string replies[] = {
        TranslationReply({{"Star", "Stern"}, {"", "leer"}}),
        TranslationReply({{"Star", ""}}),
        Encipher("{not json"),
        "not enciphered at all",
    };
    for (const std::string& body : replies) {
        // Entries left from the previous reply would satisfy the wait and the log check at once.
        reports.clear();
        log.Clear();
        server.Script("/StringTranslationV3", {Reply(200, body)});
        Translate("de", "&q=Star");
        ASSERT_TRUE(WaitForReports(1));
        Settle(3);
        EXPECT_THAT(reports, ElementsAre(false)) << body;
        EXPECT_TRUE(log.Contains("Cannot parse JSON\n")) << body;
        EXPECT_FALSE(save::KeyExists("SavedTranslations")) << body;
    }
}

TEST_F(TranslationRequestTest, FailedStatusReportsOnceAndClearsServerDown) {
    // Set beforehand so that the false below has to come from the request: a server that answers,
    // even with 500, is not counted as down.
    CommonGlobals::serverDown = true;
    server.Script("/StringTranslationV3", {Reply(500)});
    Translate("de", "&q=Star");
    ASSERT_TRUE(WaitForReports(1));
    Settle(5);
    EXPECT_THAT(reports, ElementsAre(false));
    EXPECT_FALSE(CommonGlobals::serverDown);
    EXPECT_FALSE(save::KeyExists("SavedTranslations"));
    EXPECT_TRUE(log.Contains("Request failed (status:500)"));
}

TEST_F(TranslationRequestTest, ResubmissionIsBounded) {
    server.Script("/StringTranslationV3", {Reply(401)});
    Translate("de", "&q=Star");
    ASSERT_TRUE(WaitForReports(1));
    Settle(10);
    EXPECT_THAT(reports, ElementsAre(false));
    // The first attempt is not a resubmission, hence the + 1. The attempts before the last must
    // stay silent, so reports holds a single false.
    EXPECT_EQ(server.RequestsTo("/StringTranslationV3").size(),
              static_cast<std::size_t>(RequestPattern::MaxResubmissions + 1));
    // Resending must repeat the form unchanged, so a text moved away into the first request would
    // fail here.
    for (const auto& request : server.RequestsTo("/StringTranslationV3")) {
        EXPECT_EQ(Field(request, "text"), "&q=Star");
    }
}

TEST_F(TranslationRequestTest, OfflineFallbackSavesTheFilesPairsForTheTarget) {
    BuildSettings::Set("offline", "true");
    Translate("de", "&q=Star&q=Planet");
    ASSERT_TRUE(WaitForReports(1));
    // False says that the server gave nothing, although the fallback did save pairs.
    EXPECT_THAT(reports, ElementsAre(false));
    // Planet was asked for once but is saved twice, so the file's entries are taken as they stand,
    // without dropping duplicates.
    EXPECT_THAT(Saved("SavedTranslations"),
                ElementsAre(TranslationPair("Star", "Stern"), TranslationPair("Planet", "Planet"),
                            TranslationPair("Planet", "Wandelstern")));
    EXPECT_EQ(CommonGlobals::language, "de");
    EXPECT_EQ(save::Load<std::string>("language"), "de");
    EXPECT_EQ(SignalCount(appsignals::SetTranslatedStrings.category,
                          appsignals::SetTranslatedStrings.name),
              1);
    EXPECT_EQ(SignalCount(appsignals::ServerDown.category, appsignals::ServerDown.name), 1);
    EXPECT_TRUE(CommonGlobals::serverDown);
}

TEST_F(TranslationRequestTest, OfflineFallbackWithoutTheTargetChangesNothing) {
    BuildSettings::Set("offline", "true");
    save::Save("SavedTranslations", std::vector<SaveTranslations>{{"Star", "Stern"}});
    Translate("ja", "&q=Star");
    ASSERT_TRUE(WaitForReports(1));
    EXPECT_THAT(reports, ElementsAre(false));
    EXPECT_THAT(Saved("SavedTranslations"), ElementsAre(TranslationPair("Star", "Stern")));
    EXPECT_EQ(CommonGlobals::language, "en");
    EXPECT_FALSE(save::KeyExists("language"));
    EXPECT_EQ(SignalCount(appsignals::SetTranslatedStrings.category,
                          appsignals::SetTranslatedStrings.name),
              0);
}

TEST_F(TranslationRequestTest, OfflineImageCaptionsKeepTheUiPairs) {
    BuildSettings::Set("offline", "true");
    save::Save("SavedTranslations", std::vector<SaveTranslations>{{"Star", "Stern"}});
    Translate("fr", "&q=Moon", "M31");
    ASSERT_TRUE(WaitForReports(1));
    EXPECT_THAT(Saved("SavedTranslations"), ElementsAre(TranslationPair("Star", "Stern")));
    // Only Moon was asked for, yet Star is saved too: the fallback picks by language, not by
    // requested text.
    EXPECT_THAT(Saved("SavedImageTranslations"),
                ElementsAre(TranslationPair("Star", "Étoile"), TranslationPair("Moon", "Lune")));
}

TEST_F(TranslationRequestTest, MissingOfflineFileStillReportsFalse) {
    BuildSettings::Set("offline", "true");
    // The save folder holds no offline file, so the read fails. The callback still has to run, or
    // a caller waiting for its answer would wait for ever.
    assets::DataDirectory::Set(saveDir.Path());
    Translate("de", "&q=Star");
    ASSERT_TRUE(WaitForReports(1));
    EXPECT_THAT(reports, ElementsAre(false));
    EXPECT_FALSE(save::KeyExists("SavedTranslations"));
    EXPECT_EQ(CommonGlobals::language, "en");
}

TEST_F(TranslationRequestTest, LanguageListIsReadAndSavedWithoutAReport) {
    server.Script("/GoogleLanguages/de", {Reply(200, R"({"data": {"languages": [
                       {"language": "de", "name": "Deutsch"},
                       {"language": "fr", "name": "Französisch"}]}})")});
    ListLanguages("de");
    ASSERT_TRUE(StepUntil([] { return save::KeyExists("languageList"); }));
    Settle(3);
    EXPECT_TRUE(reports.empty());
    ASSERT_TRUE(CommonGlobals::languageDDList.has_value());
    ASSERT_EQ(CommonGlobals::languageDDList->size(), 2u);
    EXPECT_EQ(CommonGlobals::languageDDList->at(1).LANGUAGE, "Französisch");
    EXPECT_EQ(CommonGlobals::languageDDList->at(1).CODE, "fr");
    EXPECT_EQ(save::Load<std::vector<GoogleLanguages>>("languageList").size(), 2u);
}

TEST_F(TranslationRequestTest, LanguageListOfflineUsesTheSixFallbackLanguages) {
    BuildSettings::Set("offline", "true");
    ListLanguages("en");
    ASSERT_TRUE(WaitForReports(1));
    EXPECT_THAT(reports, ElementsAre(false));
    std::vector<std::pair<std::string, std::string>> expected = {
        {"English", "en"}, {"French", "fr"},     {"German", "de"},
        {"Spanish", "es"}, {"Portuguese", "pt"}, {"Russian", "ru"}};
    for (const auto& list : {*CommonGlobals::languageDDList,
                             save::Load<std::vector<GoogleLanguages>>("languageList")}) {
        ASSERT_EQ(list.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(list[i].LANGUAGE, expected[i].first);
            EXPECT_EQ(list[i].CODE, expected[i].second);
        }
    }
}

TEST_F(TranslationRequestTest, LanguageListReportsOnceWhenResubmissionsRunOut) {
    server.Script("/GoogleLanguages/en", {Reply(401)});
    ListLanguages("en");
    ASSERT_TRUE(WaitForReports(1));
    Settle(10);
    EXPECT_THAT(reports, ElementsAre(false));
    EXPECT_EQ(server.RequestsTo("/GoogleLanguages/en").size(),
              static_cast<std::size_t>(RequestPattern::MaxResubmissions + 1));
    // Refused requests do not bring in the six offline languages; the list stays unset.
    EXPECT_FALSE(CommonGlobals::languageDDList.has_value());
}

TEST_F(TranslationRequestTest, LanguageListResubmittedOnceReportsNothingOnSuccess) {
    // The replies are served in order, 401 first and then 200, which gives the two requests
    // counted below.
    server.Script("/GoogleLanguages/en", {Reply(401), Reply(200, LanguageList())});
    ListLanguages("en");
    ASSERT_TRUE(StepUntil([] { return save::KeyExists("languageList"); }));
    Settle(5);
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(server.RequestsTo("/GoogleLanguages/en").size(), 2u);
}

TEST_F(TranslationRequestTest, BrokenLanguageListKeepsWhatWasReadAndSavesNothing) {
    server.Script("/GoogleLanguages/en", {Reply(200, R"({"data": {}})")});
    // Starts from the six fallback languages, so the empty list at the end proves that the old
    // entries are dropped even though the reply is broken. Here "languages" is missing, reading
    // stops with a log line, and the emptied list is not written to the save file.
    CommonGlobals::languageDDList = LanguageListRequest::Fallback();
    ListLanguages("en");
    ASSERT_TRUE(StepUntil([&] { return log.Contains("Cannot parse JSON\n"); }));
    Settle(3);
    EXPECT_TRUE(reports.empty());
    ASSERT_TRUE(CommonGlobals::languageDDList.has_value());
    EXPECT_TRUE(CommonGlobals::languageDDList->empty());
    EXPECT_FALSE(save::KeyExists("languageList"));
}

TEST_F(TranslationRequestTest, LanguageCodeStaysOnePathSegment) {
    // The slash is percent-encoded and the dots stay, so "../x" becomes "..%2Fx" and cannot open
    // another path level.
    EXPECT_EQ(LanguageListRequest::Address("../x"),
              BuildSettings::ServerUrl("GoogleLanguages/..%2Fx"));
}

}  // namespace
