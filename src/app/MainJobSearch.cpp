/*
 * Runs a name completion or a whole search through the search scene and prints what its screens
 * would show. RunSearch puts the command line's filter into SearchSystem's shared fields, types
 * the name, presses the search button and steps frames until an answer is seen. The answer is read
 * from the history of sent signals and from saved keys, so old signals and an old jump target must
 * be cleared before the press. The result is 0 for a printed answer, 1 for no objects or no answer
 * in time, and 2 when the scene is missing or a catalogue lacks its designation.
 */
#include <exception>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "app/MainJob.h"
#include "core/CommonGlobals.h"
#include "model/HalcyraGlobals.h"
#include "model/SaveTypes.h"
#include "platform/engine/Application.h"
#include "platform/engine/Find.h"
#include "platform/engine/Log.h"
#include "platform/engine/Loop.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/save/SaveFile.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Signals.h"
#include "platform/ui/Text.h"
#include "platform/ui/Views.h"
#include "scenes/SearchFilterPanels.h"
#include "scenes/SearchResultsSummary.h"
#include "search/SearchNames.h"
#include "search/SearchResult.h"
#include "search/SearchSystem.h"
#include "server/BuildSettings.h"
#include "server/GenerateLocalFiles.h"
#include "server/SearchRequest.h"

namespace app {
namespace {

using Orvenna::SearchSystem::SearchSystem;
namespace Names = Orvenna::SearchSystem::Names;

// A page request has no time-out of its own; a server that says nothing for this long counts
// as down, and the count request that may follow times out after 15 s.
constexpr double kSearchSeconds = 60;
// The name-completion list among the app's resources.
constexpr const char* kAutocomplete = "Autocomplete";

void Append(std::vector<std::string>& list, const std::vector<std::string>& values) {
    list.insert(list.end(), values.begin(), values.end());
}

// The filter panel of each kind the command line offers; a panel chooses its kind when it
// starts, and the single kinds "BH" and "NS" are then chosen as their type rows would.
struct KindPanel {
    const char* kind;
    const char* view;
    bool single;
};
constexpr KindPanel kKindPanels[] = {
    {"Star", scenes::StarFilters, false},         {"Planet", scenes::PlanetFilters, false},
    {"Moon", scenes::MoonFilters, false},         {"Disk", scenes::DiskFilters, false},
    {"NSMAG", scenes::NeutronStarFilters, false}, {"NS", scenes::NeutronStarFilters, true},
    {"ALLBH", scenes::BlackHoleFilters, false},   {"BH", scenes::BlackHoleFilters, true},
};

// The frame between showing the panel and setting the kind matters, because the panel makes its
// own choice when it starts. "NSMAG" keeps that choice, while "NS" opens the same panel and then
// replaces it. A kind outside the table is set directly, without a panel.
void OpenKindPanel(SearchSystem& search, const std::string& kind) {
    for (const KindPanel& panel : kKindPanels) {
        if (kind != panel.kind) {
            continue;
        }
        ui::Views::Show(panel.view);
        engine::Loop::Step();
        if (panel.single) {
            search.setSystemSummary(kind);
        }
        return;
    }
    search.setSystemSummary(kind);
}

// The filter as the search panels would leave it.
void ChooseFilter(SearchSystem& search, const SearchOptions& chosen) {
    // Done first, so that the values below are written after the panel's starting frame and it
    // cannot overwrite them.
    if (chosen.kind) {
        OpenKindPanel(search, *chosen.kind);
    }
    for (const std::string& code : chosen.spectral) {
        SearchSystem::CheckBases(code, false);
    }
    // The type lists are added to, not replaced, so whatever they already hold stays part of the
    // filter.
    Append(SearchSystem::systemtype, chosen.systemTypes);
    Append(SearchSystem::planettype, chosen.planetTypes);
    Append(SearchSystem::zoneclass, chosen.zoneClasses);
    Append(SearchSystem::status, chosen.statuses);
    std::vector<std::string>& components = chosen.kind == "Disk" ? SearchSystem::disktype
                                           : chosen.kind && chosen.kind->find('S') == 0
                                               ? SearchSystem::neutronstartype
                                               : SearchSystem::blackholetype;
    Append(components, chosen.componentTypes);
    SearchSystem::constellation = chosen.constellation;
    SearchSystem::isMainStar = !chosen.anyMember;
    SearchSystem::catalog = chosen.catalog;
    // Unlike the catalogue, a designation that was not given leaves the field as it was.
    if (chosen.designation) {
        SearchSystem::catDesignation = chosen.designation;
    }
    SearchSystem::pairtype = chosen.pairType;
    SearchSystem::planetCount = chosen.planetCount;
    // One bound is enough to set both: a minimum of 0.3 alone searches from 0.3 to 1, and a
    // maximum of 0.2 alone from 0 to 0.2. With neither given, the fields are left untouched.
    if (chosen.eccMin || chosen.eccMax) {
        SearchSystem::eccMin = SearchSystem::DecimalText(chosen.eccMin.value_or(0));
        SearchSystem::eccMax = SearchSystem::DecimalText(chosen.eccMax.value_or(1));
    }
}

// Looks at all signals since the history was last cleared, so ClearHistory must come before each
// new request, or the previous answer would count again. Finding nothing and a refused filter are
// answers too.
bool Answered() {
    for (const char* shown :
         {Names::Results, Names::RefreshResults, Names::NoObj, Names::ResetSearch}) {
        if (ui::Signals::WasSent(Names::UI, shown)) {
            return true;
        }
    }
    return false;
}

// Steps until the search shows its answer; false when none came in time.
bool AwaitAnswer(SearchSystem& search) {
    const double deadline = engine::Time::realtimeSinceStartupAsDouble() + kSearchSeconds;
    const engine::Ref<SearchSystem> alive(&search);
    while (!Answered() && engine::Time::realtimeSinceStartupAsDouble() < deadline &&
           !engine::Application::quitRequested() && alive) {
        engine::Loop::Step();
        // One suggestion for a name is a jump target without a screen of its own.
        if (save::KeyExists(Names::SystemNameToGO) && !search.LoadingCircle->activeSelf() &&
            !ui::Signals::WasSent(Names::UI, Names::Results)) {
            engine::Loop::Step();
            return true;
        }
    }
    // Asked once more, so that an answer sent in the last frame before the deadline or a quit
    // request still counts.
    return Answered();
}

// The heading of the results view once it has shown the page and completed a pending total.
std::optional<std::string> ResultsHeading() {
    // Hidden views are included in the search. Without a view, its loading circle or its count
    // text there is no heading, and the summary is printed without one.
    const auto views = engine::FindObjectsByType<Orvenna::SearchSystem::SearchResult>(true);
    if (views.empty() || !views.front()->LoadingCircle || !views.front()->CountText) {
        return std::nullopt;
    }
    const engine::Ref<Orvenna::SearchSystem::SearchResult> view(views.front());
    const double deadline = engine::Time::realtimeSinceStartupAsDouble() + kSearchSeconds;
    // One frame comes first, so that the view can start loading before its circle is tested.
    engine::Loop::Step();
    while (view && view->LoadingCircle->activeSelf() &&
           engine::Time::realtimeSinceStartupAsDouble() < deadline) {
        engine::Loop::Step();
    }
    // Running out of time is no failure in itself: any text already there is used.
    if (!view || view->CountText->text.empty()) {
        return std::nullopt;
    }
    return view->CountText->text;
}

// The search scene over the menu, with the name-completion list the menus load; null (and a
// log line) when the scene cannot be loaded.
SearchSystem* LoadSearchScene() {
    // The list is read only while it is empty, so a list that is already loaded is kept. A read
    // error is logged and the scene is still opened, just without those names.
    if (HalcyraGlobals::AutocompleteList.empty()) {
        if (GenerateLocalFiles* files = CommonGlobals::Instance()->loadLocalDB.get()) {
            try {
                HalcyraGlobals::AutocompleteList = files->GenerateAutocompleteList(kAutocomplete);
            } catch (const std::exception& failure) {
                engine::Log::Line(std::string("Cannot read the name list: ") + failure.what());
            }
        }
    }
    engine::Scene* scene =
        engine::SceneManager::LoadSceneNow(Names::SearchScene, engine::LoadSceneMode::Additive);
    SearchSystem* search = scene ? SearchSystem::Instance() : nullptr;
    if (search == nullptr) {
        engine::Log::Line(std::string("Cannot load the scene '") + Names::SearchScene + "'");
    }
    return search;
}

}  // namespace

int MainJob::RunAutocomplete() {
    SearchSystem* search = LoadSearchScene();
    if (search == nullptr) {
        return 2;
    }
    // The scene gets a frame to start before text is set. The suggestions are then read without
    // another frame, so they must come from the text change itself.
    engine::Loop::Step();
    search->NameInputField->SetText(*options_.autocomplete);
    std::cout << scenes::SuggestionsSummary(*search);
    return 0;
}

int MainJob::RunSearch() {
    // Not fatal, since the server may still answer.
    if (!LoadLocalDatabase()) {
        engine::Log::Line("The local database could not be loaded; only the server can answer");
    }
    SearchSystem* search = LoadSearchScene();
    if (search == nullptr) {
        return 2;
    }
    // A jump target left by an earlier search would make AwaitAnswer take it for this search's
    // answer.
    if (save::KeyExists(Names::SystemNameToGO)) {
        save::DeleteKey(Names::SystemNameToGO);
    }
    ChooseFilter(*search, options_.searchFilter);
    search->NameInputField->SetText(*options_.search);
    // Cleared after the filter and the name are set, so that signals sent by opening a panel or by
    // typing are not taken for the answer.
    ui::Signals::ClearHistory();
    engine::Log::Line(Online() ? "Searching the data server"
                               : "Offline: searching the local database");
    search->PreSearch->Press();
    if (!AwaitAnswer(*search)) {
        engine::Log::Line("The search did not answer in time");
        return 1;
    }
    // A later page is asked for only after the first has shown results. With 20 results shown per
    // page, page 3 skips (3 - 1) * 20 = 40.
    const int page = options_.searchFilter.page;
    if (page > 1 && ui::Signals::WasSent(Names::UI, Names::Results)) {
        // As the results screen asks for a later page.
        CommonGlobals::currentSkip = (page - 1) * CommonGlobals::searchResultsShown;
        // Without this the first page's signal would end the second wait at once.
        ui::Signals::ClearHistory();
        ui::Signals::Send(Names::SceneCategory, Names::Search);
        if (!AwaitAnswer(*search)) {
            engine::Log::Line("The search did not answer in time");
            return 1;
        }
    }
    if (ui::Signals::WasSent(Names::UI, Names::ResetSearch)) {
        std::cout << "A catalogue needs a designation to search for\n";
        return 2;
    }
    if (ui::Signals::WasSent(Names::UI, Names::NoObj)) {
        std::cout << "No objects found\n";
        return 1;
    }
    scenes::SearchScreen screen;
    screen.page = page;
    screen.pageSize = CommonGlobals::searchResultsShown;
    // The count of the search itself, replaced below by the saved one when a results page was
    // shown.
    screen.count = search->count;
    if (save::KeyExists(Names::SystemNameToGO)) {
        screen.jumpTarget = save::Load<std::string>(Names::SystemNameToGO);
    }
    // The rows come from the save file, where a missing key gives an empty list. When the answer
    // was only a jump target, this part is skipped and the summary has no rows or heading.
    if (ui::Signals::WasSent(Names::UI, Names::Results) ||
        ui::Signals::WasSent(Names::UI, Names::RefreshResults)) {
        screen.results = save::Load<std::vector<SearchResults>>(SearchRequest::ResultsKey,
                                                                std::vector<SearchResults>{});
        screen.count = save::Load<int>(SearchRequest::CountKey, search->count);
        screen.heading = ResultsHeading();
    }
    std::cout << scenes::SearchResultsSummary(screen);
    return 0;
}

}  // namespace app
