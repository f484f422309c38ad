/*
 * Turns the choices made for a search into one SearchFilter, sends it and decides from the reply
 * what to show. StartSearch builds the request, stops the previous search and starts a web routine
 * whose callback reaches OnReply only while its id equals statics.currentRequest. OnReply hands
 * over to OfflineSearch, shows the loaded page, falls back to suggested names, or asks for a count
 * that ends in OnCount. Fields such as pairtype hold what was chosen, while pairType and its like
 * hold what was last sent.
 */
#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <string_view>
#include <utility>

#include "core/CommonGlobals.h"
#include "model/HalcyraGlobals.h"
#include "model/SaveTypes.h"
#include "platform/engine/GameObject.h"
#include "platform/save/SaveFile.h"
#include "platform/text/Case.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Popup.h"
#include "platform/ui/Signals.h"
#include "platform/ui/Text.h"
#include "platform/web/WebRequest.h"
#include "search/SearchHelpers.h"
#include "search/SearchNames.h"
#include "search/SearchSystem.h"
#include "server/BuildSettings.h"
#include "server/SearchRequest.h"

namespace Orvenna::SearchSystem {
namespace {

// Counted in characters, not bytes, and after quoting, so a quoted name spends two of the forty on
// its quotes.
constexpr std::size_t kNameLimit = 40;
constexpr int kDecimals = 2;

// Catalogue prefixes whose designations the server matches without quotes.
constexpr std::array<std::string_view, 10> kCataloguePrefixes = {
    "GJ", "1SWASP", "TYC", "BD", "CD", "SDSS", "HAT", "2MASS", "HD", "HIP"};

// ApplyKinds uses this list in two ways: as the kinds of a pair search, and by its length of three
// as the test for emptying the kinds when another filter is set.
const std::vector<std::string>& StarKinds() {
    static const std::vector<std::string> kinds = {"Star", "VariableStar", "EnvelopedStar"};
    return kinds;
}

// What a search asks for when no kind was chosen.
const std::vector<std::string>& DefaultKinds() {
    // Seven entries against the three of StarKinds, so the length test in ApplyKinds leaves this
    // list alone even when a filter is set.
    static const std::vector<std::string> kinds = {
        "Star", "VariableStar", "EnvelopedStar", "BH", "Magnetar", "Planet", "Disk"};
    return kinds;
}

// The pair type that stands for an X-ray binary: sent as its pair type with the "Xray" kind.
constexpr const char* kXrayPair = "Semi-detached disk Xray";
constexpr const char* kXrayPairSent = "Semi-detached disk";
constexpr const char* kXrayKind = "Xray";

std::string ToUpperAscii(std::string text) {
    for (char& c : text) {
        // std::toupper is undefined for negative values, which UTF-8 bytes are where char is
        // signed; hence the inner cast.
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return text;
}

bool StartsWithIgnoringCase(const std::string& text, std::string_view prefix) {
    // A text shorter than the prefix is no error: substr stops at its end and the comparison
    // fails.
    return text::ToLowerAscii(text.substr(0, prefix.size())) == text::ToLowerAscii(prefix);
}

// Every occurrence of what, in any case, replaced by with.
std::string ReplaceIgnoringCase(const std::string& text, std::string_view what,
                                std::string_view with) {
    // Matches are found in the lower-case copy but cut from the original, so the text between them
    // keeps its case. The two must have the same length for the positions to fit, and what must
    // not be empty, or find would return the same position without end.
    const std::string lower = text::ToLowerAscii(text);
    const std::string needle = text::ToLowerAscii(what);
    std::string out;
    std::size_t from = 0;
    for (std::size_t at = lower.find(needle); at != std::string::npos;
         at = lower.find(needle, from)) {
        out.append(text, from, at - from).append(with);
        from = at + needle.size();
    }
    return out.append(text, from);
}

// The first limit characters of a UTF-8 text; a character is never cut in two.
std::string FirstCharacters(const std::string& text, std::size_t limit) {
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool starts = (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
        // Compared before it is raised: with a limit of 2, "aéb" is cut at the b, the third byte
        // that starts a character, leaving the three bytes of "aé".
        if (starts && characters++ == limit) {
            return text.substr(0, i);
        }
    }
    return text;
}

std::string Trimmed(const std::string& text) {
    const auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
    const auto first = std::find_if_not(text.begin(), text.end(), blank);
    // base() gives the position just past the last non-blank. For a text of blanks, first is the
    // end and last the beginning, so the test below yields an empty string instead of a reversed
    // range.
    const auto last = std::find_if_not(text.rbegin(), text.rend(), blank).base();
    return first < last ? std::string(first, last) : std::string();
}

bool IsBlank(const NullableString& text) {
    return !text || Trimmed(*text).empty();
}

bool NonEmpty(const NullableList<std::string>& array) {
    return array && !array->empty();
}

// A facet with every value of the database chosen is no filter at all. An unknown reference
// list (no statistics yet) says nothing about what was chosen.
void DropWhenAllChosen(NullableList<std::string>& array, std::size_t known) {
    // Only lengths are compared: with 7 known values, 7 chosen ones empty the list and 6 leave it
    // as it is. The result is an empty list, not a null one.
    if (known > 0 && array && array->size() >= known) {
        array->clear();
    }
}

// The designation without the catalogue code typed in front of it; none when nothing is left.
NullableString Designation(const NullableString& catalog, const NullableString& designation) {
    // The match minds case, and a designation without the code in front passes through as typed.
    // An empty code is turned away here because the loop below would find it without end.
    if (!catalog || !designation || designation->rfind(*catalog, 0) != 0 || catalog->empty()) {
        return designation;
    }
    std::string rest = *designation;
    // Later occurrences go too: with the code HD, "HD HD 209458" ends as "209458" after trimming.
    for (std::size_t at = rest.find(*catalog); at != std::string::npos;
         at = rest.find(*catalog, at)) {
        rest.erase(at, catalog->size());
    }
    rest = Trimmed(rest);
    return rest.empty() ? NullableString() : NullableString(rest);
}

// Tells ApplyKinds whether one of these fields narrows the search; eccMin, eccMax, the counts and
// tidalLock are not looked at. An empty list counts as not set, so full selections must be dropped
// before this is asked.
bool FilterSet(const SearchFilter& request) {
    const bool lists = NonEmpty(request.spTypes) || NonEmpty(request.componentType) ||
                       NonEmpty(request.systemType) || NonEmpty(request.pairType) ||
                       NonEmpty(request.planetClass) || NonEmpty(request.zoneClass) ||
                       NonEmpty(request.Status) || NonEmpty(request.planetType) ||
                       NonEmpty(request.giantType) || NonEmpty(request.terrestrialType);
    return lists || request.extConst || request.constellation || request.name || request.catalog ||
           request.designation;
}

// The kinds the request asks for and the pair type it sends. Worked out anew for every page
// from what the user chose, so that the pages of one search ask the same.
void ApplyKinds(SearchFilter& request, const NullableString& pairtype,
                const std::vector<std::string>& starTypes) {
    // A reference into the request: the steps below overwrite each other's result, so their order
    // decides what is sent.
    NullableList<std::string>& kinds = request.systemSummary;
    request.pairType = std::vector<std::string>{};
    if (pairtype) {
        // An empty list, or one led by "NS", is kept; a missing list or one led by another kind
        // gives way to the star kinds.
        if (!kinds || (!kinds->empty() && kinds->front() != "NS")) {
            kinds = StarKinds();
        }
        std::string sent = *pairtype;
        if (sent == kXrayPair) {
            kinds = std::vector<std::string>{kXrayKind};
            sent = kXrayPairSent;
        }
        request.pairType = std::vector<std::string>{sent};
    }
    if (!kinds) {
        kinds = DefaultKinds();
        request.extConst.reset();
    }
    // Example: a pair type with no kinds chosen puts the three star kinds in above, and the pair
    // type itself makes FilterSet true, so the list is emptied again. The single "Xray" kind
    // stays.
    if (FilterSet(request) && kinds->size() == StarKinds().size()) {
        kinds->clear();
    }
    // Star types passed in replace the kinds when the two lists differ in length; after the
    // emptying above, that holds for a list of one or more.
    if (!starTypes.empty() && starTypes.size() != kinds->size()) {
        kinds = starTypes;
    }
    // Last, so that a search by name sends no kinds whatever the steps above put in.
    if (request.name) {
        kinds->clear();
    }
}

}  // namespace

NullableString SearchSystem::NormalisedName(const std::string& typed) {
    if (typed.empty()) {
        return std::nullopt;
    }
    std::string name = "\"" + typed + "\"";
    // Has to come before the shorter "gl" test, which would turn "gliese 581" into "GJiese 581".
    // The opening quote in both tests ties them to the start of the name.
    if (StartsWithIgnoringCase(name, "\"gliese")) {
        name = ReplaceIgnoringCase(name, "gliese", "GJ");
    }
    if (StartsWithIgnoringCase(name, "\"gl")) {
        name = ReplaceIgnoringCase(name, "gl", "GJ");
    }
    // Replaces the whole text, quotes included, so the prefix loop below no longer matches.
    if (StartsWithIgnoringCase(name, "\"trap")) {
        name = "TRAPPIST-1";
    }
    const std::string upper = ToUpperAscii(name);
    for (std::string_view prefix : kCataloguePrefixes) {
        // Upper case serves the comparison only: "hd 209458" goes out unquoted but as typed, while
        // "Kepler-22" keeps its quotes.
        if (upper.rfind("\"" + std::string(prefix), 0) == 0) {
            name = Without(name, '"');
            break;
        }
    }
    return FirstCharacters(Without(name, '{'), kNameLimit);
}

std::string SearchSystem::DecimalText(double value) {
    // Rounding first settles the half rule before the text is made: 0.125 becomes 0.12, since the
    // 2 is even.
    return text::Format(text::RoundHalfEven(value, kDecimals), "0.##");
}

SearchFilter SearchSystem::BuildRequest(int skip, const NullableString& name) {
    SearchFilter request;
    request.skip = std::max(0, skip);
    request.limit = CommonGlobals::searchResultsShown;
    // The clamped value is kept, so TriggerSearch repeats the page that was really asked for.
    CommonGlobals::currentSkip = request.skip;
    request.name = name;
    if (name) {
        // The "N" makes tidalLock be dropped further down. Cleanup runs before the choices are
        // copied, so the request takes them as it leaves them.
        tidalLockFlag = "N";
        Cleanup(std::nullopt);
    }
    request.systemType = systemtype;
    spTypes = sptypes;
    // Stored back without the code: "HD 209458" becomes "209458", which the next page passes
    // through unchanged.
    catDesignation = Designation(catalog, catDesignation);
    // Any member of the constellation, or only the main star: decided per request from the
    // switch, so that later pages ask as the first did.
    request.constellation = constellation;
    request.extConst = extConst;
    // Changes the request, not the members. With isMainStar off, a chosen constellation moves to
    // extConst and its own field is emptied; an extConst alone fills both fields.
    if (!constellation && extConst) {
        request.constellation = extConst;
    } else if (constellation && !isMainStar) {
        request.extConst = constellation;
        request.constellation.reset();
    }
    // The request has room for one list of component types: disktype wins over blackholetype, and
    // neutronstartype is used when both are empty.
    const TextList* components = &neutronstartype;
    for (const TextList* list : {&disktype, &blackholetype}) {
        if (!list->empty()) {
            components = list;
            break;
        }
    }
    componentType = *components;
    zoneClass = zoneclass;
    Status = status;
    massClass = massclass;
    planetType = planettype;
    giantType = gianttype;
    terrestrialType = terrestrialtype;
    // Both lists are dropped before ApplyKinds runs, or its filter test would take a full
    // selection for a filter.
    DropWhenAllChosen(request.systemType, CommonGlobals::SystemTypes.size());
    DropWhenAllChosen(spTypes, CommonGlobals::SpTypes.size());
    request.spTypes = spTypes;
    request.componentType = componentType;
    request.zoneClass = zoneClass;
    request.Status = Status;
    request.planetClass = massClass;
    request.planetType = planetType;
    request.giantType = giantType;
    request.terrestrialType = terrestrialType;
    request.catalog = catalog;
    request.designation = catDesignation;
    request.systemSummary = systemSummary;
    // pairtype keeps the user's choice and pairType takes the form sent, so the next page still
    // recognises the X-ray pair.
    ApplyKinds(request, pairtype, systemsummary);
    pairType = request.pairType;
    if (tidalLockFlag == "N") {
        tidalLock.reset();
    }
    request.tidalLockFlag = tidalLockFlag;
    request.tidalLock = tidalLock;
    request.eccMin = eccMin;
    request.eccMax = eccMax;
    request.planetCount = planetCount;
    request.diskCount = diskCount;
    return request;
}

void SearchSystem::Search(int skip) {
    StartSearch(skip, false);
}

void SearchSystem::TriggerSearch() {
    StartSearch(CommonGlobals::currentSkip, true);
}

void SearchSystem::StartSearch(int skip, bool keepResults) {
    // Returns before anything is changed: a search in flight goes on and currentSkip keeps its
    // value.
    if (catalog && IsBlank(catDesignation)) {
        ShowPopup(popup2.get(), 1);
        ui::Signals::Send(Names::UI, Names::ResetSearch);
        return;
    }
    const std::string typed = NameInputField ? NameInputField->text() : std::string();
    const SearchFilter request = BuildRequest(skip, NormalisedName(typed));
    // Only the newest search may show its reply: the one in flight ends quietly.
    StopSearch();
    // Set after StopSearch, which clears this flag and the busy state.
    keepResultsScene = keepResults;
    const std::uint64_t id = ++statics.currentRequest;
    SetBusy(true);
    if (save::KeyExists(Names::ShowResultsCloseButton)) {
        save::DeleteKey(Names::ShowResultsCloseButton);
    }
    // The reply can arrive after this object is destroyed, so the callback holds a reference it
    // can test. The request is captured by value because OnReply needs it after this call has
    // ended.
    engine::Ref<SearchSystem> self(this);
    auto reply = [self, request, id](bool isChanged) {
        if (self && id == statics.currentRequest) {
            self->OnReply(request, isChanged);
        }
    };
    SearchRoutine = StartCoroutine(CommonGlobals::POSTSearchObjects(
        BuildSettings::ServerAddress() + SearchRequest::PagePath, request, std::move(reply)));
}

void SearchSystem::StopSearch() {
    // A reply still under way now fails its id test. That also silences a count request, whose
    // routine SearchRoutine does not hold.
    ++statics.currentRequest;
    keepResultsScene = false;
    SetBusy(false);
    if (SearchRoutine.IsRunning()) {
        SearchRoutine.Stop();
    }
    SearchRoutine = engine::RoutineHandle();
    const std::shared_ptr<web::WebRequest> inFlight = CommonGlobals::SearchWebRequest;
    if (inFlight && !inFlight->IsDone()) {
        CommonGlobals::AbortSearchWebRequest();
    }
}

void SearchSystem::SetBusy(bool busy) {
    if (LoadingCircle) {
        LoadingCircle->SetActive(busy);
    }
    if (PreSearch) {
        PreSearch->interactable = !busy;
    }
}

void SearchSystem::ShowResults() {
    // The flag picks the signal, so OnReply clears it only after calling this.
    ui::Signals::Send(Names::UI, keepResultsScene ? Names::RefreshResults : Names::Results);
}

void SearchSystem::ShowNoObjects() {
    ShowPopup(popup.get(), 0);
    ui::Signals::Send(Names::UI, Names::NoObj);
}

void SearchSystem::OnReply(const SearchFilter& request, bool isChanged) {
    SetBusy(false);
    SearchRoutine = engine::RoutineHandle();
    if (!isChanged) {
        OfflineSearch(request);
        return;
    }
    // Later pages keep the count of the first one.
    if (request.skip == 0 && save::KeyExists(SearchRequest::CountKey)) {
        count = save::Load<int>(SearchRequest::CountKey);
    }
    const auto page = save::Load<std::vector<SearchResults>>(SearchRequest::ResultsKey,
                                                             std::vector<SearchResults>{});
    if (!page.empty() && count != 0) {
        if (count == 1) {
            searchRes = page;
            // The hit itself, not a suggestion that may be left from an earlier search.
            if (page.front().SYSTEMNAME) {
                save::Save(Names::SystemNameToGO, *page.front().SYSTEMNAME);
            }
        }
        ShowResults();
        keepResultsScene = false;
        return;
    }
    // The list is searched as plain text, so the quotes added by NormalisedName must go first.
    // Without a name, the count request follows directly.
    const int suggestions = request.name ? SuggestNames(Without(*request.name, '"')) : 0;
    // One suggestion is stored as the place to go and sends no signal; several are left in their
    // slots and announced as results.
    if (suggestions == 1 && !AutocompleteText.empty() && AutocompleteText.front()) {
        save::Save(Names::SystemNameToGO, AutocompleteText.front()->text);
    } else if (suggestions > 1) {
        ShowResults();
    } else {
        const std::string query = save::Load(SearchRequest::QueryKey, "");
        engine::Ref<SearchSystem> self(this);
        // The id of the search just answered, not a new one, so the count is ignored once another
        // search starts or this one is stopped.
        const std::uint64_t id = statics.currentRequest;
        auto counted = [self, id](bool received) {
            if (self && id == statics.currentRequest) {
                self->OnCount(received);
            }
        };
        StartCoroutine(CommonGlobals::POSTSearchString(
            BuildSettings::ServerAddress() + SearchRequest::CountPath, query, std::move(counted)));
    }
    keepResultsScene = false;
}

void SearchSystem::OnCount(bool received) {
    // Without an answer, count keeps its value and nothing is shown.
    if (!received) {
        return;
    }
    SetBusy(false);
    if (save::KeyExists(SearchRequest::CountKey)) {
        count = save::Load<int>(SearchRequest::CountKey);
    }
    if (count <= 0) {
        ShowNoObjects();
    } else {
        ShowResults();
    }
}

// Offers each system before its objects when the name occurs anywhere in theirs, up to
// MostSuggestions, and returns how many were offered. AutocompleteCheck is stricter: there a
// system must begin with the text.
int SearchSystem::SuggestNames(const std::string& name) {
    const std::string wanted = text::ToLowerAscii(name);
    // The slots show what they offer, and choosing one works as for a typed suggestion.
    ClearSuggestions();
    const auto offer = [this, &wanted](const NullableString& candidate, const std::string& system,
                                       const NullableString& object) {
        if (AutocompleteStrings.size() < MostSuggestions && candidate &&
            text::ToLowerAscii(*candidate).find(wanted) != std::string::npos) {
            OfferSuggestion(*candidate, system, object);
        }
    };
    for (const AutocompleteItem& item : HalcyraGlobals::AutocompleteList) {
        const std::string system = item.SYSTEMNAME.value_or("");
        offer(item.SYSTEMNAME, system, std::nullopt);
        for (const std::string& object : item.OBJECTNAME.value_or(std::vector<std::string>{})) {
            offer(object, system, object);
        }
    }
    return static_cast<int>(AutocompleteStrings.size());
}

void SearchSystem::OnDestroy() {
    // A count request is not stopped here; its callback relies on testing self.
    if (SearchRoutine.IsRunning()) {
        SearchRoutine.Stop();
    }
}

}  // namespace Orvenna::SearchSystem
