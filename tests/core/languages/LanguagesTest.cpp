/*
 * Checks how Languages picks a language at start, reuses or refreshes saved translations, and
 * changes language on request. Menu builds the globals and then the component; Sector, where used,
 * comes before it. Saved keys written before Menu play the part of an earlier session, a scripted
 * server answers the translation requests, and the tests step the loop until a result shows.
 * Results are read from the string tables, the saved keys, the signal history and the requests the
 * server received.
 */
#include "core/Languages.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/languages/LanguagesTest.h"
#include "model/AppSignals.h"
#include "model/HalcyraGlobals.h"
#include "platform/engine/Device.h"
#include "support/platform/ScopedEnvironment.h"

namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

// The two Earth texts join every full query after the common strings. Each text follows its own
// "&q=", and the line break inside it is part of the text.
const std::string kEarth = "&q=Earth\nDecember&q=Earth\nJune";

class LanguagesRunTest : public LanguagesTest {
protected:
    // The main menu as scene data builds it: globals with their tables, then Languages.
    Languages* Menu(std::vector<std::string> common = {"Star", "Moon"}) {
        globals = Globals(std::move(common));
        auto* object = engine::GameObject::Create("Languages");
        return object->AddComponent<Languages>();
    }

    // Call this before Menu: creating Languages already compares the saved tables with the ones in
    // the scene, and tests read the outcome straight after Menu returns.
    HalcyraGlobals* Sector(std::vector<std::string> strings, std::vector<std::string> tips,
                           std::vector<std::string> tutorial) {
        auto* sector = engine::GameObject::Create("HalcyraGlobals")->AddComponent<HalcyraGlobals>();
        sector->HalcyraStrings = std::move(strings);
        sector->HalcyraTipStrings = std::move(tips);
        sector->HalcyraTutorialStrings = std::move(tutorial);
        return sector;
    }

    // Texts without a pair in the reply keep their English form, so a test lists only the pairs it
    // looks at.
    void ScriptTranslations(std::vector<std::pair<std::string, std::string>> pairs) {
        server.Script("/StringTranslationV3", {Reply(200, TranslationReply(pairs))});
    }

    std::size_t TranslationRequests() const {
        return server.RequestsTo("/StringTranslationV3").size();
    }

    // The fallback value tells a missing key apart from a saved language.
    static std::string SavedLanguage() { return save::Load("language", "<none>"); }

    // The user's machine as the app finds it at start: its locale in the environment.
    void UserLocale(const std::string& lang) {
        // LC_ALL and LC_MESSAGES take precedence over LANG, so both are removed to let LANG
        // decide. The locale is read again only after all three are set.
        environment.Set("LC_ALL", std::nullopt);
        environment.Set("LC_MESSAGES", std::nullopt);
        environment.Set("LANG", lang);
        engine::Device::ReadLocale();
    }

    testsupport::ScopedEnvironment environment;

    CommonGlobals* globals = nullptr;
};

TEST_F(LanguagesRunTest, FirstStartWithFrenchSendsOneFullRequestAndAppliesTheReply) {
    UserLocale("fr_FR.UTF-8");
    ScriptTranslations(
        {{"Star", "étoile"}, {"Moon", "lune"}, {"Earth\nDecember", "Terre\nDécembre"}});
    Languages* languages = Menu();
    // The choice is saved at once, but the running language stays English until the reply has been
    // applied.
    EXPECT_EQ(SavedLanguage(), "fr");
    EXPECT_EQ(CommonGlobals::language, "en");
    EXPECT_TRUE(languages->commonStrings && languages->halcyraTutorialStrings);

    ASSERT_TRUE(StepUntil([] { return CommonGlobals::language == "fr"; }));
    Settle();
    const auto sent = server.RequestsTo("/StringTranslationV3");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(Field(sent[0], "target"), "fr");
    EXPECT_EQ(Field(sent[0], "text"), "&q=Star&q=Moon" + kEarth);
    // Replies get a capital first letter, so "étoile" becomes "Étoile". The table has grown from
    // two entries to four by the Earth texts, and the June one, missing from the reply, stays
    // English.
    EXPECT_THAT(globals->CommonStrings,
                ElementsAre("Étoile", "Lune", "Terre\nDécembre", "Earth\nJune"));
    EXPECT_EQ(save::Load<std::vector<std::string>>("CommonStrings"), globals->CommonStrings);
    // Two common strings and two Earth texts make four; this test has no sector tables to add to
    // that.
    EXPECT_EQ(save::Load<int>("TranslatableSceneObjects"), 4);
    EXPECT_EQ(SignalCount(appsignals::TriggerGetStatsAndNoms.category,
                          appsignals::TriggerGetStatsAndNoms.name),
              1);
    EXPECT_EQ(SignalCount(appsignals::SetTranslatedStrings.category,
                          appsignals::SetTranslatedStrings.name),
              1);
    EXPECT_EQ(
        SignalCount(appsignals::TriggerGetOnlyNoms.category, appsignals::TriggerGetOnlyNoms.name),
        1);
    // The list of language names is fetched twice in all, and the test leaves open how the two
    // fetches divide between English and French.
    EXPECT_EQ(server.RequestsTo("/GoogleLanguages/en").size() +
                  server.RequestsTo("/GoogleLanguages/fr").size(),
              2u);
}

class DeviceLocaleTest : public LanguagesRunTest,
                         public testing::WithParamInterface<const char*> {};

TEST_P(DeviceLocaleTest, StaysInEnglish) {
    UserLocale(GetParam());
    Menu();
    Settle(5);
    EXPECT_EQ(SavedLanguage(), "en");
    EXPECT_EQ(CommonGlobals::language, "en");
    // The strings are announced even when nothing was translated, so listeners get their signal in
    // English too.
    EXPECT_EQ(SignalCount(appsignals::SetTranslatedStrings.category,
                          appsignals::SetTranslatedStrings.name),
              1);
    EXPECT_EQ(TranslationRequests(), 0u);
}

// Hebrew and Amharic are left out at first start, a three-letter language is not a code of
// the translation service, and the C locale names no language.
INSTANTIATE_TEST_SUITE_P(Excluded, DeviceLocaleTest,
                         testing::Values("he_IL.UTF-8", "am_ET.UTF-8", "en_US.UTF-8", "en_GB.UTF-8",
                                         "fil_PH.UTF-8", "C.UTF-8"));

struct LocaleCase {
    const char* lang;
    const char* code;
};

class TranslatedLocaleTest : public LanguagesRunTest,
                             public testing::WithParamInterface<LocaleCase> {};

TEST_P(TranslatedLocaleTest, IsSavedAndTranslatedAtFirstStart) {
    UserLocale(GetParam().lang);
    // Only the target of the request matters here, so the content of the reply is arbitrary.
    ScriptTranslations({{"Star", "?"}});
    Menu();
    EXPECT_EQ(SavedLanguage(), GetParam().code);
    ASSERT_TRUE(StepUntil([this] { return TranslationRequests() == 1; }));
    EXPECT_EQ(Field(server.RequestsTo("/StringTranslationV3").at(0), "target"), GetParam().code);
}

// The region is dropped, as in "pt_BR" to "pt" and "zh_CN" to "zh". Taiwan is the exception and
// keeps it, written with a hyphen as "zh-TW".
INSTANTIATE_TEST_SUITE_P(Regions, TranslatedLocaleTest,
                         testing::Values(LocaleCase{"pt_BR.UTF-8", "pt"},
                                         LocaleCase{"de_CH.UTF-8", "de"},
                                         LocaleCase{"zh_CN.UTF-8", "zh"},
                                         LocaleCase{"zh_TW.UTF-8", "zh-TW"},
                                         LocaleCase{"ja_JP.UTF-8", "ja"}));

TEST_F(LanguagesRunTest, HebrewAsIwIsRequestedAsIwAndSavedAsHe) {
    // The old code of Hebrew, which some systems still name their locale with.
    UserLocale("iw_IL.UTF-8");
    ScriptTranslations({{"Star", "כוכב"}});
    Menu();
    // The old code is saved first and is also the one sent to the service. By the time the request
    // has arrived, both the running and the saved language have become "he", and applying the
    // reply must not bring "iw" back.
    EXPECT_EQ(SavedLanguage(), "iw");
    ASSERT_TRUE(StepUntil([this] { return TranslationRequests() == 1; }));
    EXPECT_EQ(Field(server.RequestsTo("/StringTranslationV3")[0], "target"), "iw");
    EXPECT_EQ(CommonGlobals::language, "he");
    EXPECT_EQ(SavedLanguage(), "he");
    ASSERT_TRUE(StepUntil([this] { return globals->CommonStrings[0] == "כוכב"; }));
    EXPECT_EQ(CommonGlobals::language, "he");
}

TEST_F(LanguagesRunTest, CurrentSavedTablesAreTakenWithoutARequest) {
    save::Save("language", std::string("de"));
    save::Save("CommonStrings",
               std::vector<std::string>{"Stern", "Mond", "Erde\nDez", "Erde\nJun"});
    save::Save("HalcyraStrings", std::vector<std::string>{"Sektor"});
    save::Save("HalcyraTipStrings", std::vector<std::string>{"Tipp"});
    save::Save("HalcyraTutorialStrings", std::vector<std::string>{"Eins", "Zwei"});
    // The tables count as current because their sizes agree with the scene. Two common strings
    // plus two Earth texts give the four saved ones, and with one sector string, one tip and two
    // tutorial strings the total is eight.
    save::Save("TranslatableSceneObjects", 8);
    Sector({"Sector"}, {"Tip"}, {"One", "Two"});
    Languages* languages = Menu();
    EXPECT_FALSE(languages->commonStrings || languages->halcyraStrings);
    EXPECT_THAT(globals->CommonStrings, ElementsAre("Stern", "Mond", "Erde\nDez", "Erde\nJun"));
    EXPECT_THAT(HalcyraGlobals::Instance()->HalcyraTutorialStrings, ElementsAre("Eins", "Zwei"));
    Settle();
    EXPECT_EQ(TranslationRequests(), 0u);
    EXPECT_EQ(CommonGlobals::language, "de");
}

TEST_F(LanguagesRunTest, StaleSavedCommonTableIsTranslatedAgainAtSceneStart) {
    save::Save("language", std::string("de"));
    // Six saved strings against an expected four, two from the scene and two Earth texts, mark the
    // table as stale. It is not loaded, so the scene keeps its English strings until the reply
    // arrives.
    save::Save("CommonStrings", std::vector<std::string>{"a", "b", "c", "d", "e", "f"});
    ScriptTranslations({{"Star", "Stern"}});
    Sector({"Sector"}, {"Tip"}, {"One"});
    Languages* languages = Menu();
    EXPECT_TRUE(languages->commonStrings);
    EXPECT_FALSE(languages->halcyraStrings);
    EXPECT_THAT(globals->CommonStrings, ElementsAre("Star", "Moon"));
    ASSERT_TRUE(StepUntil([this] { return globals->CommonStrings[0] == "Stern"; }));
    Settle();
    const auto sent = server.RequestsTo("/StringTranslationV3");
    ASSERT_EQ(sent.size(), 1u);
    // Only the stale common table is sent again; the sector's strings are not part of the query.
    EXPECT_EQ(Field(sent[0], "text"), "&q=Star&q=Moon" + kEarth);
}

TEST_F(LanguagesRunTest, EnglishCountsEverySavedTableStaleButRequestsNothing) {
    save::Save("language", std::string("en"));
    save::Save("CommonStrings", std::vector<std::string>{"Star", "Moon"});
    Languages* languages = Menu();
    // The flag marks the saved table as unusable, but in English it leads to no request, only to
    // the usual announcement.
    EXPECT_TRUE(languages->commonStrings);
    Settle();
    EXPECT_EQ(TranslationRequests(), 0u);
    EXPECT_EQ(SignalCount(appsignals::SetTranslatedStrings.category,
                          appsignals::SetTranslatedStrings.name),
              1);
}

TEST_F(LanguagesRunTest, TutorialStillInEnglishClearsTheStateAndTranslatesOnce) {
    save::Save("language", std::string("de"));
    save::Save("CommonStrings", std::vector<std::string>{"Stern", "Mond", "x", "y"});
    save::Save("HalcyraStrings", std::vector<std::string>{"Sektor"});
    save::Save("HalcyraTipStrings", std::vector<std::string>{"Tipp"});
    save::Save("HalcyraTutorialStrings", std::vector<std::string>{"One", "Two", "Three"});
    // The sizes all fit, since 4 + 1 + 1 + 3 makes nine. What gives the state away is the tutorial
    // table, which equals the English one although the saved language is German.
    save::Save("TranslatableSceneObjects", 9);
    ScriptTranslations({{"One", "Eins"}});
    Sector({"Sector"}, {"Tip"}, {"One", "Two", "Three"});
    Menu();
    // The saved state is already gone when Menu returns, before any request has been answered.
    EXPECT_FALSE(save::KeyExists("TranslatableSceneObjects"));
    EXPECT_FALSE(save::KeyExists("HalcyraStrings"));
    ASSERT_TRUE(StepUntil([this] { return TranslationRequests() == 1; }));
    Settle();
    EXPECT_EQ(TranslationRequests(), 1u);
    EXPECT_EQ(Field(server.RequestsTo("/StringTranslationV3")[0], "target"), "de");
    EXPECT_EQ(HalcyraGlobals::Instance()->HalcyraTutorialStrings[0], "Eins");
}

TEST_F(LanguagesRunTest, PartialQueryLeavesOutWhatIsTranslatedAlready) {
    save::Save("language", std::string("de"));
    // A saved count of one against four texts in the scene means that something is still
    // untranslated.
    save::Save("TranslatableSceneObjects", 1);
    save::Save("SavedTranslations", std::vector<SaveTranslations>{{"Star", "Stern"}});
    ScriptTranslations({{"Moon", "mond"}, {"Earth\nJune", "Erde\nJuni"}});
    Languages* languages = Menu();
    // The component's start gets its frame before the change is asked for.
    engine::Loop::Step();
    languages->ChgLangNoParams();
    ASSERT_TRUE(StepUntil([this] { return globals->CommonStrings[1] == "Mond"; }));
    const auto sent = server.RequestsTo("/StringTranslationV3");
    ASSERT_EQ(sent.size(), 1u);
    // "Star" has a saved pair and is left out; the other three texts are sent.
    EXPECT_EQ(Field(sent[0], "text"), "&q=Moon" + kEarth);
    // The table is put together from both sources: "Stern" from the saved pair, "Mond" and the
    // June text from the reply. December was sent but not answered, so it stays English.
    EXPECT_THAT(globals->CommonStrings,
                ElementsAre("Stern", "Mond", "Earth\nDecember", "Erde\nJuni"));
    EXPECT_EQ(save::Load<int>("TranslatableSceneObjects"), 4);
    // The saved pair is kept and the two answered ones join it, while the unanswered text gets no
    // pair.
    EXPECT_EQ(save::Load<std::vector<SaveTranslations>>("SavedTranslations").size(), 3u);
    // Unlike a full translation, the partial one does not send this signal.
    EXPECT_EQ(SignalCount(appsignals::SetTranslatedStrings.category,
                          appsignals::SetTranslatedStrings.name),
              0);
}

TEST_F(LanguagesRunTest, PartialQueryWithNothingLeftAppliesTheSavedPairs) {
    save::Save("language", std::string("de"));
    save::Save("TranslatableSceneObjects", 1);
    // Pairs for all four texts leave nothing to ask for, so the table is filled without the server
    // and the count is still brought up to four.
    save::Save("SavedTranslations", std::vector<SaveTranslations>{{"Star", "Stern"},
                                                                  {"Moon", "Mond"},
                                                                  {"Earth\nDecember", "Dez"},
                                                                  {"Earth\nJune", "Jun"}});
    Languages* languages = Menu();
    engine::Loop::Step();
    languages->ChgLangNoParams();
    Settle();
    EXPECT_EQ(TranslationRequests(), 0u);
    EXPECT_THAT(globals->CommonStrings, ElementsAre("Stern", "Mond", "Dez", "Jun"));
    EXPECT_EQ(save::Load<int>("TranslatableSceneObjects"), 4);
}

TEST_F(LanguagesRunTest, EarthTextsGoIntoTheCommonTableOnce) {
    save::Save("language", std::string("de"));
    ScriptTranslations({{"Star", "Stern"}});
    Languages* languages = Menu();
    engine::Loop::Step();
    for (int run = 0; run < 3; ++run) {
        // Each change to the same language sends a new full query, hence one more request per run.
        languages->ChgLang("de");
        ASSERT_TRUE(
            StepUntil([this, run] { return TranslationRequests() == std::size_t(run) + 1; }));
        // The run has to finish before the next change starts, since a later change would
        // supersede it.
        Settle(5);
    }
    // Adding the Earth texts on each run would leave eight entries after three runs; the table
    // must stay at two common strings and two Earth texts.
    EXPECT_EQ(globals->CommonStrings.size(), 4u);
    EXPECT_EQ(save::Load<std::vector<std::string>>("CommonStrings").size(), 4u);
}

TEST_F(LanguagesRunTest, ALaterChangeSupersedesTheRunningOne) {
    save::Save("language", std::string("en"));
    Reply slow(200, TranslationReply({{"Star", "étoile"}}));
    // The delay keeps the French request open while the change to German is made. Replies are
    // handed out in order, so the slow one goes to the first request.
    slow.delay = std::chrono::milliseconds(300);
    server.Script("/StringTranslationV3",
                  {slow, Reply(200, TranslationReply({{"Star", "Stern"}}))});
    Languages* languages = Menu();
    engine::Loop::Step();
    languages->ChgLang("fr");
    ASSERT_TRUE(StepUntil([this] { return TranslationRequests() == 1; }));
    languages->ChgLang("de");
    ASSERT_TRUE(StepUntil([this] { return globals->CommonStrings[0] == "Stern"; }));
    // The superseded request has ended, answered or aborted, before the strings are read.
    ASSERT_TRUE(StepUntil([] { return web::Transfers::InFlight() == 0; }));
    Settle();
    EXPECT_EQ(globals->CommonStrings[0], "Stern");
    EXPECT_EQ(CommonGlobals::language, "de");
    const auto pairs = save::Load<std::vector<SaveTranslations>>("SavedTranslations");
    // A single pair shows that the superseded French reply left no trace in the saved translations
    // either.
    ASSERT_EQ(pairs.size(), 1u);
    EXPECT_EQ(pairs[0].TRANSLATION, "Stern");

    // Two changes in one frame send one request.
    languages->ChgLang("ru");
    languages->ChgLang("es");
    ASSERT_TRUE(StepUntil([this] { return TranslationRequests() == 3; }));
    Settle();
    // The third request is the only one for this pair of changes, and it carries the later
    // language; Russian is never sent.
    EXPECT_EQ(TranslationRequests(), 3u);
    EXPECT_EQ(Field(server.RequestsTo("/StringTranslationV3").back(), "target"), "es");
}

TEST_F(LanguagesRunTest, OfflineChangeKeepsOnlyTheSixOfflineLanguages) {
    // Set before the component is created, so that its start already runs offline.
    BuildSettings::Set("offline", "true");
    save::Save("language", std::string("en"));
    Languages* languages = Menu();
    engine::Loop::Step();
    languages->ChgLang("de");
    Settle();
    EXPECT_EQ(CommonGlobals::language, "de");
    EXPECT_EQ(SavedLanguage(), "de");
    // German works without any scripted reply and still leaves saved pairs behind, whereas
    // Japanese, not one of the six, ends in English.
    EXPECT_EQ(save::Load<std::vector<SaveTranslations>>("SavedTranslations").size(), 3u);

    languages->ChgLang("ja");
    Settle();
    EXPECT_EQ(CommonGlobals::language, "en");
    EXPECT_EQ(SavedLanguage(), "en");
}

TEST_F(LanguagesRunTest, PartialFailureAnnouncesNoInternet) {
    save::Save("language", std::string("ja"));
    save::Save("TranslatableSceneObjects", 1);
    server.Script("/StringTranslationV3", {Reply(500)});
    Languages* languages = Menu();
    engine::Loop::Step();
    languages->ChgLangNoParams();
    ASSERT_TRUE(StepUntil([] {
        return SignalCount(appsignals::NoInternet.category, appsignals::NoInternet.name) == 1;
    }));
    // A failed request does not leave the app in Japanese: both the running and the saved language
    // go back to English, in line with LanguageAfterFailure below.
    EXPECT_EQ(CommonGlobals::language, "en");
    EXPECT_EQ(SavedLanguage(), "en");
}

TEST_F(LanguagesRunTest, ChoosingEnglishRevertsAndClearsTheSavedState) {
    save::Save("language", std::string("de"));
    save::Save("SavedTranslations", std::vector<SaveTranslations>{{"Star", "Stern"}});
    for (const char* key : {"CommonStrings", "ImageStrings", "SavedImageTranslations",
                            "AllSavedImageTranslations", "languageList"}) {
        save::Save(key, std::vector<std::string>{});
    }
    save::Save("TranslatableSceneObjects", 3);
    // The scene starts with "Stern" in place of "Star", and the saved pair is what allows the way
    // back.
    Languages* languages = Menu({"Stern", "Moon"});
    engine::Loop::Step();
    // Signals sent during start would otherwise be counted with the one expected from the change.
    ui::Signals::ClearHistory();
    languages->ChgLang("en");
    // No loop step comes between the change and these checks, so going back to English has to be
    // complete when ChgLang returns.
    EXPECT_THAT(globals->CommonStrings, ElementsAre("Star", "Moon"));
    EXPECT_TRUE(languages->savedTranslations.empty());
    for (const char* key :
         {"CommonStrings", "SavedTranslations", "ImageStrings", "SavedImageTranslations",
          "AllSavedImageTranslations", "TranslatableSceneObjects"}) {
        EXPECT_FALSE(save::KeyExists(key)) << key;
    }
    EXPECT_EQ(SavedLanguage(), "en");
    EXPECT_EQ(CommonGlobals::language, "en");
    EXPECT_EQ(SignalCount(appsignals::SetTranslatedStrings.category,
                          appsignals::SetTranslatedStrings.name),
              1);
    Settle();
    EXPECT_EQ(TranslationRequests(), 0u);
    EXPECT_EQ(server.RequestsTo("/GoogleLanguages/en").size(), 1u);
}

TEST_F(LanguagesRunTest, ChoosingTheCurrentLanguageTranslatesAgain) {
    save::Save("language", std::string("de"));
    save::Save("SavedTranslations", std::vector<SaveTranslations>{{"Star", "Stern"}});
    save::Save("TranslatableSceneObjects", 4);
    ScriptTranslations({{"Star", "Stern"}, {"Moon", "Mond"}});
    CommonGlobals::language = "de";
    Languages* languages = Menu({"Stern", "Moon"});
    engine::Loop::Step();
    languages->ChgLang("de");
    // Before it translates again, the change restores the English strings at once through the
    // saved pair. The full query can then send "Star", not "Stern", and sends it even though a
    // pair for it was saved.
    EXPECT_THAT(globals->CommonStrings, ElementsAre("Star", "Moon"));
    ASSERT_TRUE(StepUntil([this] { return globals->CommonStrings[1] == "Mond"; }));
    EXPECT_EQ(Field(server.RequestsTo("/StringTranslationV3").at(0), "text"),
              "&q=Star&q=Moon" + kEarth);
}

TEST_F(LanguagesRunTest, LoadingScreenFollowsTheLanguagesDirection) {
    Languages* languages = Menu();
    auto* normal = engine::GameObject::Create("TipNormal");
    auto* reversed = engine::GameObject::Create("TipReversed");
    auto* parent = engine::GameObject::Create("Loading");
    std::vector<engine::GameObject*> children;
    // Four children are needed because the check switches them by position: index 2 is shown for
    // right-to-left languages and index 3 for the others.
    for (int i = 0; i < 4; ++i) {
        children.push_back(engine::GameObject::Create("Child", parent->transform()));
    }
    languages->LoadingTipNormal = normal;
    languages->LoadingTipReversed = reversed;
    languages->LoadingParent = parent;
    // The same objects go through all languages in turn, so the step from "yi" to "de" also shows
    // that the right-to-left parts are switched off again. "AR" in capitals counts as
    // left-to-right.
    for (const char* language : {"ar", "yi", "de", "AR"}) {
        CommonGlobals::language = language;
        languages->CheckTextsLeftToRight();
        const bool rtl = std::string(language) == "ar" || std::string(language) == "yi";
        EXPECT_EQ(reversed->activeSelf(), rtl) << language;
        EXPECT_EQ(children[2]->activeSelf(), rtl) << language;
        EXPECT_EQ(normal->activeSelf(), !rtl) << language;
        EXPECT_EQ(children[3]->activeSelf(), !rtl) << language;
    }
}

TEST(LanguagesQuery, TextAndCount) {
    EXPECT_EQ(Languages::QueryText({"Moon", "Comet"}), "&q=Moon&q=Comet");
    EXPECT_EQ(Languages::QueryText({}), "");
    // The count comes from the query text itself, one for each "&q=", so an empty query gives
    // zero.
    EXPECT_EQ(Languages::CountStrings("&q=Moon&q=Comet"), 2);
    EXPECT_EQ(Languages::CountStrings(""), 0);
    // Portuguese is kept after a failure and Japanese falls back to English, the same split as in
    // the offline test.
    EXPECT_EQ(Languages::LanguageAfterFailure("pt"), "pt");
    EXPECT_EQ(Languages::LanguageAfterFailure("ja"), "en");
}

}  // namespace
