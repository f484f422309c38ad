/*
 * Picks the UI language, has the data server translate the string tables into it, and applies and
 * saves the result. Awake settles the language and takes saved tables; tables that no longer fit
 * get a stale flag, and those flags decide which strings ChangeLanguage sends. Its reply lands in
 * OnPartialTranslation or OnFullTranslation, which merge the new pairs into savedTranslations and
 * rewrite the tables through CheckTranslations. StringCountKey decides between a full request, one
 * for missing strings and none, so ClearAll deletes it before a complete new translation. A run
 * counter makes older runs and replies drop out.
 */
#include "core/Languages.h"

#include <algorithm>
#include <array>
#include <exception>
#include <string_view>
#include <utility>

#include "core/ImageCaptionTranslations.h"
#include "model/AppSignals.h"
#include "model/SaveTypes.h"
#include "platform/engine/Device.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"
#include "platform/save/SaveFile.h"
#include "platform/ui/Signals.h"
#include "server/BuildSettings.h"
#include "server/TranslationRequest.h"

namespace {

// Device languages that are not translated at first start.
constexpr std::array<std::string_view, 6> kNotTranslatedAtStart = {"am", "bo", "he",
                                                                   "km", "my", "lo"};
constexpr std::array<std::string_view, 6> kOfflineLanguages = {"en", "fr", "de", "es", "pt", "ru"};

template <std::size_t N>
bool InSet(const std::array<std::string_view, N>& set, const std::string& code) {
    return std::find(set.begin(), set.end(), code) != set.end();
}

// Takes two-letter codes outside the excluded set, and "zh-TW" as the one longer code: "fr"
// passes, "he" is excluded, and "fil" fails on its length.
bool TranslatedAtStart(const std::string& code) {
    if (code == "zh-TW") {
        return true;
    }
    return code.size() == 2 && !InSet(kNotTranslatedAtStart, code);
}

void LogFailure(const char* what, const std::exception& failure) {
    engine::Log::Line(std::string(what) + failure.what());
}

// The saved copy of a table, or the live one when the key is gone.
std::vector<std::string> SavedTable(std::size_t table, const std::vector<std::string>& live) {
    return save::Load<std::vector<std::string>>(StringTables::Keys[table], live);
}

void SetActiveIfAny(engine::GameObject* object, bool active) {
    if (object != nullptr) {
        object->SetActive(active);
    }
}

engine::GameObject* NthChild(engine::GameObject* parent, int index) {
    if (parent == nullptr || index >= parent->transform()->childCount()) {
        return nullptr;
    }
    return parent->transform()->GetChild(index)->gameObject();
}

}  // namespace

// --- Start

void Languages::Awake() {
    Singleton::Awake();
    // The language has to be settled first: the download of the language list and the check of the
    // saved tables both go by CommonGlobals::language.
    ChooseLanguage();
    ReadLanguageList();
    CheckSavedTables();
}

void Languages::ChooseLanguage() {
    try {
        if (save::KeyExists(LanguageKey)) {
            CommonGlobals::language = save::Load<std::string>(LanguageKey);
            if (CommonGlobals::language == "en") {
                ui::Signals::Send(appsignals::SetTranslatedStrings);
            }
            return;
        }
        const std::string code = DeviceLanguageCode(engine::Device::locale);
        if (code != "en" && TranslatedAtStart(code)) {
            save::Save(LanguageKey, code);
            // All flags are set because QueryStrings sends flagged tables only; with none set the
            // first request would be empty.
            SetAllFlags();
            StartChangeLanguage(code);
            return;
        }
        save::Save(LanguageKey, CommonGlobals::language);
        ui::Signals::Send(appsignals::SetTranslatedStrings);
    } catch (const std::exception& failure) {
        LogFailure("Cannot choose the language: ", failure);
        save::Save(LanguageKey, std::string("en"));
    }
}

void Languages::ReadLanguageList() {
    try {
        if (save::KeyExists(LanguageListKey)) {
            CommonGlobals::languageDDList =
                save::Load<std::vector<GoogleLanguages>>(LanguageListKey);
            return;
        }
    } catch (const std::exception& failure) {
        LogFailure("Cannot read the saved language list: ", failure);
    }
    GetGoogleLanguages(CommonGlobals::language);
}

void Languages::CheckSavedTables() {
    try {
        // The common table is checked before the groups, since TakeSavedTables needs its flag. A
        // group's three tables are all checked before one is taken: a single stale one keeps the
        // whole group as the scene has it.
        CheckLocalFiles(StringTables::Keys[StringTables::CommonIndex],
                        *StringTables::Live(StringTables::CommonIndex));
        for (StringTables::Group group :
             {StringTables::Group::Galaxy, StringTables::Group::Sector}) {
            if (!StringTables::IsPresent(group)) {
                continue;
            }
            const std::size_t first = StringTables::FirstOf(group);
            for (std::size_t table = first; table < first + 3; ++table) {
                CheckLocalFiles(StringTables::Keys[table], *StringTables::Live(table));
            }
            TakeSavedTables(group);
        }
    } catch (const std::exception& failure) {
        LogFailure("Cannot read the saved string tables: ", failure);
    }
}

void Languages::CheckLocalFiles(const std::string& name, const std::vector<std::string>& list) {
    if (!save::KeyExists(name)) {
        return;
    }
    if (CommonGlobals::language != "en") {
        try {
            // With 40 live texts, a saved common table of 40 or 42 passes and one of 41 is
            // flagged; the other tables have to match exactly.
            const auto saved = save::Load<std::vector<std::string>>(name);
            // The translation routine adds two texts to the live common table.
            if (saved.size() == list.size() ||
                (name == StringTables::Keys[StringTables::CommonIndex] &&
                 saved.size() == list.size() + 2)) {
                return;
            }
        } catch (const std::exception& failure) {
            LogFailure("Cannot read a saved string table: ", failure);
        }
    }
    const auto* key = std::find(StringTables::Keys.begin(), StringTables::Keys.end(), name);
    if (key != StringTables::Keys.end()) {
        StaleFlag(static_cast<std::size_t>(key - StringTables::Keys.begin())) = true;
    }
}

void Languages::TakeSavedTables(StringTables::Group group) {
    // Takes the saved common table and the group's three tables together or not at all: the common
    // table must be saved and none of the four flags set. A group table with no saved copy keeps
    // its live texts.
    const std::size_t first = StringTables::FirstOf(group);
    if (!save::KeyExists(StringTables::Keys[StringTables::CommonIndex]) || commonStrings ||
        StaleFlag(first) || StaleFlag(first + 1) || StaleFlag(first + 2)) {
        return;
    }
    std::vector<std::string>& common = *StringTables::Live(StringTables::CommonIndex);
    const std::size_t sceneCommonCount = common.size();
    common = SavedTable(StringTables::CommonIndex, common);
    // Two extra entries mean that the saved copy already holds the Earth texts, as with 40 in the
    // scene and 42 saved. Noting the instance keeps AppendEarthMonths from adding them a second
    // time.
    if (common.size() == sceneCommonCount + 2) {
        earthMonthsIn_ = CommonGlobals::Instance();
    }
    for (std::size_t table = first; table < first + 2; ++table) {
        std::vector<std::string>& live = *StringTables::Live(table);
        live = SavedTable(table, live);
    }
    std::vector<std::string>& tutorial = *StringTables::Live(first + 2);
    const std::vector<std::string> sceneTutorial = tutorial;
    tutorial = SavedTable(first + 2, tutorial);

    int stillEnglish = 0;
    if (CommonGlobals::language != "en") {
        const std::size_t shared = std::min(sceneTutorial.size(), tutorial.size());
        for (std::size_t i = 0; i < shared; ++i) {
            stillEnglish += sceneTutorial[i] == tutorial[i] ? 1 : 0;
        }
    }
    // Up to two unchanged tutorial texts are accepted; a third marks the saved copy as not really
    // translated. ClearAll goes first because ChangeLanguage makes no full request while
    // StringCountKey exists.
    if (stillEnglish > 2) {
        ClearAll();
        ChgLangNoParams();
    }
}

void Languages::Start() {
    ui::Signals::Send(appsignals::TriggerGetStatsAndNoms);
    if (CommonGlobals::language != "en" && AnyStale()) {
        StartChangeLanguage(CommonGlobals::language);
    }
}

// --- Changing language

void Languages::ChgLang(std::string lang) {
    // The order matters: the pairs are read before ClearAll deletes their key, then used to turn
    // the live tables back into English, because QueryStrings sends the live texts as they stand.
    // RevertTranslations also empties the list, so pairs of the former language do not mix with
    // the new reply.
    LoadSavedTranslations();
    ClearAll();
    RevertTranslations(savedTranslations);
    SetAllFlags();
    if (lang != "en") {
        StartChangeLanguage(lang);
        return;
    }
    // English ends any change still on its way.
    SupersedeRuns();
    save::Save(LanguageKey, std::string("en"));
    CommonGlobals::language = "en";
    GetGoogleLanguages("en");
    ui::Signals::Send(appsignals::SetTranslatedStrings);
}

void Languages::ChgLangNoParams() {
    if (CommonGlobals::language == "en") {
        return;
    }
    SetAllFlags();
    StartChangeLanguage(CommonGlobals::language);
}

void Languages::StartChangeLanguage(const std::string& lang) {
    // Counted here, before the routine waits, so that a later start always wins.
    SupersedeRuns();
    StartCoroutine(ChangeLanguage(lang));
}

void Languages::SupersedeRuns() {
    ++changeRun_;
    StopCoroutine(translation_);
}

engine::Routine Languages::ChangeLanguage(std::string lang) {
    // Taken before the wait: if this run is number 3 and another start raises the counter to 4
    // during that frame, IsCurrentRun(3) fails and nothing is sent.
    const int run = changeRun_;
    co_await engine::NextFrame{};
    if (!IsCurrentRun(run)) {
        co_return;
    }
    try {
        // The Earth texts go in before the strings are collected, so that they are part of both
        // the query and the count.
        AppendEarthMonths();
        const std::vector<std::string> strings = QueryStrings();
        const std::string query = QueryText(strings);
        const int count = CountStrings(query);
        const std::string uri = BuildSettings::ServerUrl(TranslationRequest::Path);
        const bool countSaved = save::KeyExists(StringCountKey);

        // Same language but another number of strings: only those without a saved pair are
        // requested. With 120 counted before, 123 now and pairs for 120 of them, the request holds
        // the other three.
        if (countSaved && save::Load(LanguageKey, "") == lang &&
            save::Load<int>(StringCountKey) != count) {
            LoadSavedTranslations();
            std::vector<std::string> left;
            for (const std::string& text : strings) {
                const bool known =
                    std::any_of(savedTranslations.begin(), savedTranslations.end(),
                                [&](const SaveTranslations& pair) { return pair.ENGLISH == text; });
                if (!known) {
                    left.push_back(text);
                }
            }
            // The count of all strings is stored, not that of the missing ones, because the next
            // run compares it with its whole query.
            save::Save(StringCountKey, count);
            if (left.empty()) {
                // Every string has its translation already: apply them as they are.
                CheckTranslations(savedTranslations, false);
                co_return;
            }
            // The reply comes later, when this object may be gone, so the callback holds a Ref and
            // tests it; the run number lets the handler drop a superseded reply.
            translation_ = StartCoroutine(CommonGlobals::POSTTranslations(
                uri, lang, QueryText(left), std::nullopt,
                [self = engine::Ref<Languages>(this), run, lang](bool received) {
                    if (Languages* languages = self.get()) {
                        languages->OnPartialTranslation(run, lang, received);
                    }
                }));
            co_return;
        }
        // A saved count at this point means that the count is unchanged or that lang is not the
        // saved language; either way no request is made.
        if (countSaved) {
            co_return;
        }
        const bool languageSaved = save::KeyExists(LanguageKey);
        // With the language already in use, the run goes on only for a saved choice other than
        // English: "fr" while "fr" is active and saved is translated again, "en" while "en" is
        // active stops here.
        if (CommonGlobals::language == lang && !(languageSaved && lang != "en")) {
            co_return;
        }
        // Saved before the reply, since CheckTranslations takes the UI language from this key when
        // it applies the pairs.
        save::Save(LanguageKey, lang);
        LoadSavedTranslations();
        translation_ = StartCoroutine(CommonGlobals::POSTTranslations(
            uri, lang, query, std::nullopt,
            [self = engine::Ref<Languages>(this), run, lang](bool received) {
                if (Languages* languages = self.get()) {
                    languages->OnFullTranslation(run, lang, received);
                }
            }));
        save::Save(StringCountKey, count);
        GetGoogleLanguages(lang);
        // Comes after both requests, which need the service's "iw"; the reply then finds "he"
        // under the key.
        if (lang == "iw") {
            // The service knows Hebrew as "iw"; the UI calls it "he".
            CommonGlobals::language = "he";
            save::Save(LanguageKey, std::string("he"));
        }
    } catch (const std::exception& failure) {
        LogFailure("Cannot translate the UI: ", failure);
        save::Save(LanguageKey, std::string("en"));
        ClearAll();
    }
}

void Languages::AppendEarthMonths() {
    CommonGlobals* globals = CommonGlobals::Instance();
    // Tied to the instance: a new CommonGlobals gets the two texts, while a filled one does not
    // get them twice, which would break the +2 size test of CheckLocalFiles.
    if (earthMonthsIn_.get() == globals) {
        return;
    }
    globals->CommonStrings.emplace_back(EarthDecember);
    globals->CommonStrings.emplace_back(EarthJune);
    earthMonthsIn_ = globals;
}

std::vector<std::string> Languages::QueryStrings() {
    std::vector<std::string> strings;
    for (std::size_t table = 0; table < StringTables::Count; ++table) {
        if (!StaleFlag(table) || !StringTables::IsPresent(StringTables::GroupOf(table))) {
            continue;
        }
        const std::vector<std::string>* live = StringTables::Live(table);
        strings.insert(strings.end(), live->begin(), live->end());
    }
    return strings;
}

std::string Languages::QueryText(const std::vector<std::string>& strings) {
    std::string query;
    for (const std::string& text : strings) {
        query += "&q=";
        query += text;
    }
    return query;
}

int Languages::CountStrings(const std::string& query) {
    int count = 0;
    for (std::size_t at = query.find("&q="); at != std::string::npos;
         at = query.find("&q=", at + 3)) {
        ++count;
    }
    return count;
}

bool Languages::IsLanguageCode(const std::string& code) {
    return !code.empty() && code.size() <= 16 &&
           code.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ-") ==
               std::string::npos;
}

std::string Languages::DeviceLanguageCode(const std::string& locale) {
    if (locale == "zh-TW") {
        return locale;
    }
    // Without a hyphen find returns npos and substr keeps the whole text, so "fr" stays "fr";
    // "zh-CN" becomes "zh".
    return locale.substr(0, locale.find('-'));
}

std::string Languages::LanguageAfterFailure(const std::string& lang) {
    return InSet(kOfflineLanguages, lang) ? lang : std::string("en");
}

void Languages::OnPartialTranslation(int run, std::string lang, bool received) {
    if (!IsCurrentRun(run)) {
        return;
    }
    if (!received) {
        ui::Signals::Send(appsignals::NoInternet);
        CommonGlobals::language = LanguageAfterFailure(lang);
        save::Save(LanguageKey, CommonGlobals::language);
        return;
    }
    // The request leaves its pairs under SavedTranslationsKey, where they take the place of the
    // older ones; those live on in savedTranslations. Appending the reply and saving the whole
    // list keeps both.
    const auto reply = save::Load<std::vector<SaveTranslations>>(SavedTranslationsKey, {});
    savedTranslations.insert(savedTranslations.end(), reply.begin(), reply.end());
    CheckTranslations(savedTranslations, false);
    save::Save(SavedTranslationsKey, savedTranslations);
}

void Languages::OnFullTranslation(int run, std::string lang, bool received) {
    if (!IsCurrentRun(run)) {
        return;
    }
    if (!received) {
        CommonGlobals::language = LanguageAfterFailure(lang);
        save::Save(LanguageKey, CommonGlobals::language);
        return;
    }
    if (!save::KeyExists(SavedTranslationsKey)) {
        return;
    }
    const auto reply = save::Load<std::vector<SaveTranslations>>(SavedTranslationsKey);
    savedTranslations.insert(savedTranslations.end(), reply.begin(), reply.end());
    save::Save(SavedTranslationsKey, savedTranslations);
    CheckTranslations(savedTranslations, true);
    // Tested after CheckTranslations, which has just set the language from the saved key.
    if (CommonGlobals::language != "en") {
        ui::Signals::Send(appsignals::TriggerGetOnlyNoms);
    }
}

void Languages::LoadSavedTranslations() {
    if (!save::KeyExists(SavedTranslationsKey)) {
        return;
    }
    try {
        savedTranslations = save::Load<std::vector<SaveTranslations>>(SavedTranslationsKey);
    } catch (const std::exception& failure) {
        LogFailure("Cannot read the saved translations: ", failure);
    }
}

// --- Tables

void Languages::CheckTranslations(const std::vector<SaveTranslations>& pairs, bool withSignal) {
    // Matches are looked up in the live tables and written to copies, so a translation is never
    // taken for English text by a later pair: with "A" to "B" and "B" to "C", an entry "A" ends as
    // "B". Of two pairs with the same English text the later one wins; a pair without a
    // translation gives an empty text.
    std::array<std::vector<std::string>, StringTables::Count> copies;
    std::array<std::vector<std::string>*, StringTables::Count> live{};
    for (std::size_t table = 0; table < StringTables::Count; ++table) {
        if (StringTables::IsPresent(StringTables::GroupOf(table))) {
            live[table] = StringTables::Live(table);
            copies[table] = *live[table];
        }
    }
    for (const SaveTranslations& pair : pairs) {
        if (!pair.ENGLISH) {
            continue;
        }
        for (std::size_t table = 0; table < StringTables::Count; ++table) {
            if (live[table] == nullptr) {
                continue;
            }
            for (std::size_t i = 0; i < live[table]->size(); ++i) {
                if ((*live[table])[i] == *pair.ENGLISH) {
                    copies[table][i] = pair.TRANSLATION.value_or("");
                }
            }
        }
    }
    CommonGlobals::language = save::Load(LanguageKey, CommonGlobals::language);
    for (std::size_t table = 0; table < StringTables::Count; ++table) {
        if (live[table] != nullptr) {
            *live[table] = copies[table];
        }
        // Absent groups are saved too, with empty lists. When such a group is present later,
        // CheckLocalFiles finds a size other than that of its filled table and flags it for
        // translation.
        save::Save(StringTables::Keys[table], copies[table]);
    }
    if (withSignal) {
        ui::Signals::Send(appsignals::SetTranslatedStrings);
    }
    CheckTextsLeftToRight();
}

void Languages::RevertTranslations(std::vector<SaveTranslations>& pairs) {
    for (const SaveTranslations& pair : pairs) {
        // Entries are replaced in place, so where two English texts share a translation, the text
        // of the first pair comes back.
        if (!pair.TRANSLATION) {
            continue;
        }
        for (std::size_t table = 0; table < StringTables::Count; ++table) {
            if (!StringTables::IsPresent(StringTables::GroupOf(table))) {
                continue;
            }
            for (std::string& entry : *StringTables::Live(table)) {
                if (entry == *pair.TRANSLATION) {
                    entry = pair.ENGLISH.value_or("");
                }
            }
        }
    }
    pairs.clear();
}

void Languages::ClearAll() {
    // LanguageKey is not among these: the choice of language outlives the clearing. The live
    // tables and savedTranslations in memory are left alone as well.
    static constexpr std::array<const char*, 7> kOtherKeys = {
        StringCountKey,
        SavedTranslationsKey,
        "ImageStrings",
        imagecaptions::SavedImageTranslationsKey,
        imagecaptions::AllSavedImageTranslationsKey,
        imagecaptions::ImageTranslationsByLanguageKey,
        LanguageListKey};
    for (const char* key : StringTables::Keys) {
        if (save::KeyExists(key)) {
            save::DeleteKey(key);
        }
    }
    for (const char* key : kOtherKeys) {
        if (save::KeyExists(key)) {
            save::DeleteKey(key);
        }
    }
}

void Languages::GetGoogleLanguages(std::string lang) {
    StartCoroutine(CommonGlobals::GETGoogleLanguages(
        std::move(lang), [](bool) { engine::Log::Line("Getting Google Languages"); }));
}

void Languages::CheckTextsLeftToRight() {
    const bool rightToLeft = CommonGlobals::IsRightToLeftLanguage(CommonGlobals::language);
    engine::GameObject* parent = LoadingParent.get();
    SetActiveIfAny(LoadingTipReversed.get(), rightToLeft);
    SetActiveIfAny(NthChild(parent, 2), rightToLeft);
    SetActiveIfAny(LoadingTipNormal.get(), !rightToLeft);
    SetActiveIfAny(NthChild(parent, 3), !rightToLeft);
}

// --- Flags

bool& Languages::StaleFlag(std::size_t table) {
    // The order has to match the table numbers of StringTables, because callers pass the same
    // index to Keys, Live and this. The array holds pointers to the members, so the returned
    // reference outlives it; an index past the seventh throws std::out_of_range.
    std::array<bool*, StringTables::Count> flags = {
        &commonStrings,  &galaxyStrings,     &galaxyTipStrings,      &galaxyTutorialStrings,
        &halcyraStrings, &halcyraTipStrings, &halcyraTutorialStrings};
    return *flags.at(table);
}

bool Languages::AnyStale() const {
    return commonStrings || galaxyStrings || galaxyTipStrings || galaxyTutorialStrings ||
           halcyraStrings || halcyraTipStrings || halcyraTutorialStrings;
}

void Languages::SetAllFlags() {
    for (std::size_t table = 0; table < StringTables::Count; ++table) {
        StaleFlag(table) = true;
    }
}

void Languages::ResetStatics() {
    Singleton::ResetStatics();
    earthMonthsIn_ = nullptr;
}
