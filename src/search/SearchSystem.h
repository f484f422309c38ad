#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "model/AutocompleteItem.h"
#include "model/ObjectInfo.h"
#include "model/RecordTypes.h"
#include "model/SearchResults.h"
#include "model/Singleton.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "server/SearchFilter.h"

namespace engine {
class GameObject;
}
namespace ui {
class Button;
class InputField;
class Popup;
class Text;
}  // namespace ui

namespace Orvenna::SearchSystem {

// The search controller of the search scene. Its statics hold the whole filter for the rest of
// the run, so a filter chosen once stays in force across scene changes; the panels edit the
// lists, and each request builds the arrays it sends from them.
class SearchSystem : public Singleton<SearchSystem> {
public:
    using TextList = std::vector<std::string>;
    using TextArray = NullableList<std::string>;

    struct Statics {
        bool isMainStar = true;
        int planetCount = 0;
        int diskCount = 0;
        TextList sptypes, systemsummary, systemtype, neutronstartype, blackholetype, disktype,
            zoneclass, status, massclass, planettype, terrestrialtype, gianttype;
        engine::RoutineHandle SearchRoutine;
        std::string tidalLockFlag = "N";
        NullableString tidalLock = std::string("false");
        NullableString catalog, constellation, catDesignation, pairtype, eccMin, eccMax;
        TextArray systemSummary, massClass, zoneClass, planetType, terrestrialType, giantType,
            Status, spTypes, componentType, pairType;
        // The request whose reply may still be handled; an older one's reply is dropped.
        std::uint64_t currentRequest = 0;
    };
    static Statics statics;
    static inline bool& isMainStar = statics.isMainStar;
    static inline int& planetCount = statics.planetCount;
    static inline int& diskCount = statics.diskCount;
    static inline TextList& sptypes = statics.sptypes;
    static inline TextList& systemsummary = statics.systemsummary;
    static inline TextList& systemtype = statics.systemtype;
    static inline TextList& neutronstartype = statics.neutronstartype;
    static inline TextList& blackholetype = statics.blackholetype;
    static inline TextList& disktype = statics.disktype;
    static inline TextList& zoneclass = statics.zoneclass;
    static inline TextList& status = statics.status;
    static inline TextList& massclass = statics.massclass;
    static inline TextList& planettype = statics.planettype;
    static inline TextList& terrestrialtype = statics.terrestrialtype;
    static inline TextList& gianttype = statics.gianttype;
    static inline engine::RoutineHandle& SearchRoutine = statics.SearchRoutine;
    static inline std::string& tidalLockFlag = statics.tidalLockFlag;
    static inline NullableString& tidalLock = statics.tidalLock;
    static inline NullableString& catalog = statics.catalog;
    static inline NullableString& constellation = statics.constellation;
    static inline NullableString& catDesignation = statics.catDesignation;
    static inline NullableString& pairtype = statics.pairtype;
    static inline NullableString& eccMin = statics.eccMin;
    static inline NullableString& eccMax = statics.eccMax;
    static inline TextArray& systemSummary = statics.systemSummary;
    static inline TextArray& massClass = statics.massClass;
    static inline TextArray& zoneClass = statics.zoneClass;
    static inline TextArray& planetType = statics.planetType;
    static inline TextArray& terrestrialType = statics.terrestrialType;
    static inline TextArray& giantType = statics.giantType;
    static inline TextArray& Status = statics.Status;
    static inline TextArray& spTypes = statics.spTypes;
    static inline TextArray& componentType = statics.componentType;
    static inline TextArray& pairType = statics.pairType;
    static void ResetStatics();

    // Scene data. Each suggestion label's parent is its slot on the screen.
    engine::Ref<ui::InputField> NameInputField;
    engine::Ref<engine::GameObject> LoadingCircle;
    engine::Ref<ui::Button> PreSearch;
    std::vector<engine::Ref<ui::Text>> AutocompleteText;
    engine::Ref<engine::GameObject> GoThere;
    engine::Ref<engine::GameObject> FilterTooltip;
    engine::Ref<engine::GameObject> StarTooltip;
    engine::Ref<ui::Button> FilterButton, BackAreaButton, BackButton, NSButton, MagnetarButton,
        BlackHoleButton, PlanetButton, DiskButtton;

    // One (system, body) pair per suggestion shown, in slot order; no body for a system.
    std::vector<std::pair<std::string, NullableString>> AutocompleteStrings;
    // The entries whose system was suggested.
    std::vector<AutocompleteItem> AutocompleteData;
    // "NoObjectsFoundPopup" and "Generic1ButtonPopup", prepared before they are needed.
    engine::Ref<ui::Popup> popup;
    engine::Ref<ui::Popup> popup2;

    std::vector<SearchResults> searchRes;
    int count = 0;
    NullableString extConst;
    bool keepResultsScene = false;

    // --- The filter as a whole
    // Chooses the object kind: "Star", "ALLBH", "NSMAG" or one kind code; clears the rest.
    void setSystemSummary(const std::string& type);
    // Empties the filter; a black-hole kind keeps the chosen black-hole types.
    void Cleanup(const NullableString& type);
    // Adds a spectral code, or takes out its first occurrence when remove is true.
    static void CheckBases(const std::string& code, bool remove);
    static void RemoveSystemType(const std::string& name);

    // --- The request
    // Starts one page request from the filter; a request still in flight is aborted.
    void Search(int skip);
    // The results screen's own request: the reply refreshes the results in place.
    void TriggerSearch();
    // Stops the request in flight; its reply is never handled.
    void StopSearch();

    // The typed name as the server expects it: quoted unless a catalogue prefix or a known
    // system, "gliese" and "gl" spelt "GJ", no "{", at most 40 characters. None when empty.
    static NullableString NormalisedName(const std::string& typed);
    // A decimal filter value as the form carries it: two decimals, "." as the point.
    static std::string DecimalText(double value);
    // The request the filter gives for the page starting at skip, as Search builds it. Writes
    // the arrays it builds back into the statics, as the offline search reads them; the kind
    // array and the pair type stay as chosen, so every page of one search asks the same.
    SearchFilter BuildRequest(int skip, const NullableString& name);

    // --- The search screen
    // Shorter names get no suggestions; more than this many are never shown.
    static constexpr std::size_t FewestAutocompleteCharacters = 3;
    static constexpr std::size_t MostSuggestions = 5;
    // The name input changed: up to five suggestions from the local autocomplete list.
    void AutocompleteCheck();
    // A suggestion slot was chosen: its system (and body) become the jump target.
    void SetNameFromAutocomplete(int index);
    void ClearNameInputField();
    // Opens the jump target in the sector scene without a server search.
    void GoThereAction();
    // Names the list the lists screen builds next.
    static void GenerateList(const std::string& type);
    void GeneratePopup();
    void Generate1ButtonPopup();
    // Prepares a fresh popup 3 s from now: 1 the one-button popup, 0 the nothing-found one.
    engine::Routine DelayedPopup(int type);
    // The autocomplete's search text for what was typed.
    static std::string SuggestionSearchText(const std::string& typed);
    // Letters typed, not bytes: a letter outside ASCII counts once.
    static std::size_t TypedCharacters(const std::string& typed);

    // --- The offline search
    // Pages through the local database with the request's filters and shows the page.
    void OfflineSearch(const SearchFilter& request);
    // The systems of the local database that the filter admits, in database order.
    static std::vector<const ObjectInfo*> OfflineMatches(const std::vector<ObjectInfo>& systems,
                                                         const SearchFilter& request);
    // The results of one page of those systems.
    static std::vector<SearchResults> OfflinePage(const std::vector<const ObjectInfo*>& matches,
                                                  int skip, int pageSize);

    void Start() override;
    void OnDestroy() override;

private:
    void StartSearch(int skip, bool keepResults);
    void OnReply(const SearchFilter& request, bool isChanged);
    void OnCount(bool received);
    // Writes up to five local name suggestions into the labels; how many were found.
    int SuggestNames(const std::string& name);
    void ShowResults();
    void ShowNoObjects();
    void ShowPopup(ui::Popup* shown, int type);
    void SetBusy(bool busy);
    void LockForTutorial();
    // Hides every suggestion slot and forgets what they offered.
    void ClearSuggestions();
    void OfferSuggestion(const std::string& label, const std::string& system,
                         const NullableString& object);
    engine::Routine EnableFilterButton();

    engine::RoutineHandle filterButtonRoutine_;
};

}  // namespace Orvenna::SearchSystem
