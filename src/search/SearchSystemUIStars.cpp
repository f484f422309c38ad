/*
 * Fills the star panel with its rows and turns what the user picks into the static filter fields
 * of SearchSystem. Start builds the system-type, catalogue and spectral-type rows, and the
 * callbacks it hands to the first two lead back into this component, which writes the field. The
 * clear methods empty one section each. While CommonGlobals::duringTutorial is set, Start also
 * locks five sections and the search button, and choosing the ternary type is what frees that
 * button.
 */
#include "search/SearchSystemUIStars.h"

#include <algorithm>

#include "core/CommonGlobals.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Signals.h"
#include "platform/ui/Toggle.h"
#include "search/SearchNames.h"
#include "search/SearchSystem.h"
#include "search/SearchSystemUIFilters.h"
#include "search/SelectStarType.h"

namespace Orvenna::SearchSystem {
namespace {

// The catalogue the panel never offers, and the one the server knows under another code.
constexpr const char* kHiddenCatalog = "Abell";
constexpr const char* kGliese = "Gliese";
constexpr const char* kGlieseCode = "GJ";
// The system type the tutorial has the user choose.
constexpr const char* kTutorialSystemType = "Ternary system";

// An entry without a CODE gets the empty code and is still offered; one without a NAME uses its
// code instead.
std::vector<Choice> CatalogChoices() {
    std::vector<Choice> choices;
    for (const DefaultInfo& entry : CommonGlobals::catalogs) {
        const std::string code = entry.CODE.value_or("");
        if (code != kHiddenCatalog) {
            choices.push_back({entry.NAME.value_or(code), code, code, nullptr});
        }
    }
    return choices;
}

template <class T>
void SetInteractable(const engine::Ref<T>& selectable, bool value) {
    if (T* live = selectable.get()) {
        live->interactable = value;
    }
}

}  // namespace

// "Gliese" becomes "GJ"; any other code, the empty one included, comes back unchanged.
std::string SearchSystemUIStars::CatalogCode(const std::string& code) {
    return code == kGliese ? kGlieseCode : code;
}

void SearchSystemUIStars::Start() {
    CommonGlobals::LogAnalyticsEvent("SearchSystemUIStars", "StartFunction", "ok");
    SearchSystem::tidalLockFlag = "N";
    SearchSystem::Instance()->setSystemSummary("Star");
    // The row callbacks hold a handle and test it on each call, so a row that outlives the panel
    // does nothing instead of reaching a destroyed object.
    engine::Ref<SearchSystemUIStars> self(this);
    BuildSystemTypeRows(
        HorizontalItemTemplate.get(), SystemTypeContent.get(), systemTypes,
        [self](const std::string& name) {
            if (self) {
                self->SystemTypeOn(name);
            }
        },
        [self](const std::string& name) {
            if (self) {
                self->SystemTypeOff(name);
            }
        });
    // No handler for switching a row off is passed: the filter holds one catalogue, a new choice
    // overwrites the last, and ClearCatalogs empties it.
    BuildChoiceRows(
        SquareItemTemplate.get(), CatalogContent.get(), CatalogChoices(), catalogs,
        [self](const std::string& code) {
            if (self) {
                self->ChooseCatalog(code);
            }
        },
        {}, RowStyle{true, CatalogToggleGroup.get()});
    CreateSpectralTypeContent(StarTypeItemTemplate.get(), SpectralTypeContent.get(),
                              instantiatedSpectralTypes);
    // Takes over what the designation input holds at the start, so filter and field agree before
    // the first edit.
    CatDesignationChanged();
    if (CommonGlobals::duringTutorial) {
        LockForTutorial();
    }
}

// The system-type rows are left out of the lock, since the user has to choose one of them;
// SystemTypeOn then frees the search button.
void SearchSystemUIStars::LockForTutorial() {
    for (const engine::Ref<ui::Toggle>* section :
         {&StarTypeSection, &StellarPairTypeSection, &SpectralTypeSection, &CatalogSection,
          &ConstellationSection}) {
        SetInteractable(*section, false);
    }
    SetInteractable(SearchButton, false);
    SetShown(ChooseSystemTooltip, true);
}

void SearchSystemUIStars::SystemTypeOn(const std::string& name) {
    if (CommonGlobals::duringTutorial && name == kTutorialSystemType) {
        SetShown(ClickSearchTooltip, true);
        SetInteractable(SearchButton, true);
    } else {
        SetShown(systemTypes.clearButton, true);
    }
    SearchSystem::systemtype.push_back(name);
}

// RemoveFrom returns a function, called at once with the name. In the tutorial, switching off a
// type other than the ternary one also locks its row, which is found by the name of its object.
void SearchSystemUIStars::SystemTypeOff(const std::string& name) {
    RemoveFrom(SearchSystem::systemtype, systemTypes)(name);
    if (!CommonGlobals::duringTutorial || name == kTutorialSystemType) {
        return;
    }
    for (const engine::Ref<ui::Toggle>& row : systemTypes.rows) {
        if (row && row->gameObject()->name == name) {
            row->interactable = false;
        }
    }
}

// The parent of the designation input is switched on here, so the user can type a designation once
// a catalogue is chosen.
void SearchSystemUIStars::ChooseCatalog(const std::string& code) {
    SetShown(CatalogClearFilters, true);
    if (ui::InputField* input = CatalogDesignation.get()) {
        if (engine::Transform* parent = input->transform()->parent()) {
            parent->gameObject()->SetActive(true);
        }
    }
    SearchSystem::catalog = CatalogCode(code);
}

void SearchSystemUIStars::ClearCatalogs() {
    for (const engine::Ref<ui::Toggle>& row : catalogs.rows) {
        if (ui::Toggle* live = row.get()) {
            live->SetIsOn(false);
        }
    }
    if (ui::InputField* input = CatalogDesignation.get()) {
        input->SetText("");
    }
    // Reset after the rows and the input, so that anything a change handler writes while they are
    // cleared is dropped as well.
    SearchSystem::catDesignation.reset();
    SearchSystem::catalog.reset();
}

// An empty input is no designation: the request would count an empty one as a filter.
void SearchSystemUIStars::CatDesignationChanged() {
    if (ui::InputField* input = CatalogDesignation.get()) {
        SearchSystem::catDesignation =
            input->text().empty() ? NullableString() : NullableString(input->text());
    }
}

void SearchSystemUIStars::AddStarType(const std::string& name) {
    SearchSystem::systemsummary.push_back(name);
}

// Taking out the last star type puts back the "Star" summary that Start sets.
void SearchSystemUIStars::RemoveStarType(const std::string& name) {
    RemoveAndHide(SearchSystem::systemsummary, name, StarTypeClearFilters);
    if (SearchSystem::systemsummary.empty()) {
        SearchSystem::Instance()->setSystemSummary("Star");
    }
}

void SearchSystemUIStars::AddPairType(const std::string& name) {
    SearchSystem::pairtype = name;
}

void SearchSystemUIStars::RemovePairType() {
    SearchSystem::pairtype.reset();
    SetShown(PairTypeClearFilters, false);
}

void SearchSystemUIStars::ResetConstellationListTextColor() {
    ui::Signals::Send(Names::UI, Names::ResetTextColor);
    SearchSystem::constellation.reset();
}

void SearchSystemUIStars::ToggleMainStar(bool value) {
    SearchSystem::isMainStar = value;
}

void SearchSystemUIStars::ClearStarSystemTypes() {
    ClearSystemTypeSection(systemTypes);
}

void SearchSystemUIStars::ClearSpectralTypes() {
    ClearSpectralRows(instantiatedSpectralTypes);
}

}  // namespace Orvenna::SearchSystem
