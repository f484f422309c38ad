#pragma once

#include <string>
#include <vector>

#include "core/CommonGlobals.h"
#include "core/StringTables.h"
#include "model/SaveTranslations.h"
#include "model/SharedKeys.h"
#include "model/Singleton.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

// Decides the UI language, keeps the UI string tables translated into it through the data
// server, stores the translated tables and pairs, and reuses them at later starts until they
// go stale. Lives in the main-menu scenes.
class Languages : public Singleton<Languages> {
public:
    std::vector<SaveTranslations> savedTranslations;

    // Stale flags, one per string table: a set flag means the table is translated again.
    bool commonStrings = false;
    bool galaxyStrings = false;
    bool galaxyTipStrings = false;
    bool galaxyTutorialStrings = false;
    bool halcyraStrings = false;
    bool halcyraTipStrings = false;
    bool halcyraTutorialStrings = false;

    // --- Set in scene data
    // The loading tip in left-to-right and in right-to-left layout.
    engine::Ref<engine::GameObject> LoadingTipNormal;
    engine::Ref<engine::GameObject> LoadingTipReversed;
    // The loading screen: its children 2 and 3 are the right-to-left and left-to-right
    // variants of one element.
    engine::Ref<engine::GameObject> LoadingParent;

    // Chooses the language and takes the saved tables that are still current.
    void Awake() override;
    // Starts the statistics download and any translation still due.
    void Start() override;

    // Translates every table again into the current language; nothing for "en".
    virtual void ChgLangNoParams();
    // The user's choice from the language list.
    virtual void ChgLang(std::string lang);
    // Translates the flagged tables into lang. A run started later supersedes this one.
    virtual engine::Routine ChangeLanguage(std::string lang);

    void GetGoogleLanguages(std::string lang);
    // Flags the table `name` when its saved copy is not current for `list`.
    void CheckLocalFiles(const std::string& name, const std::vector<std::string>& list);
    // Forgets every saved translation, table and the language list.
    void ClearAll();
    // Puts every translated entry of the live tables back into English and empties the list.
    void RevertTranslations(std::vector<SaveTranslations>& savedTranslations);
    // Translates the live tables with the pairs and saves them.
    void CheckTranslations(const std::vector<SaveTranslations>& savedTranslations, bool withSignal);
    // Shows the loading screen's variants for the UI language's direction.
    void CheckTextsLeftToRight();

    static constexpr const char* LanguageKey = sharedkeys::Language;
    static constexpr const char* LanguageListKey = "languageList";
    static constexpr const char* SavedTranslationsKey = "SavedTranslations";
    static constexpr const char* StringCountKey = "TranslatableSceneObjects";
    static constexpr const char* EarthDecember = "Earth\nDecember";
    static constexpr const char* EarthJune = "Earth\nJune";

    // Each string preceded by "&q=", nothing escaped.
    static std::string QueryText(const std::vector<std::string>& strings);
    // The number of "&q=" in a query text.
    static int CountStrings(const std::string& query);
    // The language kept when a translation fails: one of the six that the offline list
    // offers, else "en".
    static std::string LanguageAfterFailure(const std::string& lang);
    // A language code as the app and its data server pass it on: 1 to 16 ASCII letters and
    // hyphens ("en", "zh-TW"), so that it cannot change the address or path it goes into.
    static bool IsLanguageCode(const std::string& code);
    // The language code of a device locale written language-REGION: the language alone
    // ("fr-FR" is "fr", "fil-PH" is "fil"), except traditional Chinese, which the translation
    // service names "zh-TW".
    static std::string DeviceLanguageCode(const std::string& locale);

    static void ResetStatics();

private:
    bool& StaleFlag(std::size_t table);
    bool AnyStale() const;
    void SetAllFlags();

    void ChooseLanguage();
    void ReadLanguageList();
    void CheckSavedTables();
    void TakeSavedTables(StringTables::Group group);
    void StartChangeLanguage(const std::string& lang);
    // Runs started before this ignore their frame and their reply.
    void SupersedeRuns();

    // The strings of the flagged tables of the present groups, in table order.
    std::vector<std::string> QueryStrings();
    void AppendEarthMonths();
    void LoadSavedTranslations();
    void OnPartialTranslation(int run, std::string lang, bool received);
    void OnFullTranslation(int run, std::string lang, bool received);
    bool IsCurrentRun(int run) const { return run == changeRun_; }

    int changeRun_ = 0;
    // The translation request of the latest run; a superseded one is stopped so that its
    // late reply cannot overwrite the newer pairs.
    engine::RoutineHandle translation_;
    // The common table that already holds the two Earth texts: they go in once per table.
    static inline engine::Ref<CommonGlobals> earthMonthsIn_;
};
