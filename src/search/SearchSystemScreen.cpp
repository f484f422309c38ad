/*
 * Suggests systems and objects while a name is typed, stores the chosen one for the scene that
 * opens it, and keeps two popups ready for the search. AutocompleteCheck turns the typed text into
 * a NameMatch, runs it over HalcyraGlobals::AutocompleteList and fills the slots through
 * OfferSuggestion; SetNameFromAutocomplete later finds the chosen label in AutocompleteStrings.
 * Start builds both popups before they are needed, and ShowPopup shows one and has it replaced by
 * a fresh copy after a delay.
 */
#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "core/CommonGlobals.h"
#include "model/AppSignals.h"
#include "model/HalcyraGlobals.h"
#include "platform/engine/Destroy.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"
#include "platform/save/SaveFile.h"
#include "platform/text/Case.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Popup.h"
#include "platform/ui/Popups.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Signals.h"
#include "platform/ui/Text.h"
#include "search/ChoiceRows.h"
#include "search/SearchHelpers.h"
#include "search/SearchNames.h"
#include "search/SearchSystem.h"
#include "sector/SectorKeys.h"

namespace Orvenna::SearchSystem {
namespace {

// Seconds from showing a popup until DelayedPopup destroys it and builds its successor.
constexpr float kPopupLifetime = 3.0f;
// Seconds the filter button waits after the newest check that found fewer than two suggestions.
constexpr float kFilterButtonDelay = 0.8f;

enum class Table { Common, Halcyra };

// One label of a popup: where its plain text and rich copy sit (child indices from the popup's
// root) and the string-table entry it shows.
struct PopupLabel {
    // Each number picks a child of the node reached so far: {1, 2, 0, 1} is child 1 of the root,
    // then its child 2, then child 0, then child 1. The paths must follow the popup's layout.
    std::vector<int> plain;
    std::vector<int> rich;
    Table table;
    std::size_t entry;
};

// Plain and rich copies have no fixed order: the first label here has its plain text at child 1
// and the rich one at child 0, the second the other way round.
const std::vector<PopupLabel>& NothingFoundLabels() {
    static const std::vector<PopupLabel> labels = {
        {{1, 1}, {1, 0}, Table::Common, 21},
        {{1, 2, 0, 1}, {1, 2, 0, 2}, Table::Common, 49},
    };
    return labels;
}

const std::vector<PopupLabel>& DesignationLabels() {
    static const std::vector<PopupLabel> labels = {
        {{1, 0}, {1, 1}, Table::Common, 47},
        {{1, 2}, {1, 3}, Table::Halcyra, 94},
        {{1, 4, 0, 2}, {1, 4, 0, 1}, Table::Common, 49},
    };
    return labels;
}

std::string TableEntry(Table table, std::size_t entry) {
    if (table == Table::Common) {
        return CommonGlobals::CommonStringAt(entry);
    }
    // The global instance must exist by now. An entry past the end of this table gives an empty
    // label rather than a read out of range.
    const std::vector<std::string>& strings = HalcyraGlobals::Instance()->HalcyraStrings;
    return entry < strings.size() ? strings[entry] : std::string();
}

// Follows the path from the popup's root and returns the component found there. A missing child at
// one step makes the result null, so callers must test it.
template <class T>
T* At(const ui::Popup& popup, const std::vector<int>& path) {
    engine::Transform* at = popup.transform();
    for (int index : path) {
        at = at != nullptr ? at->GetChild(index) : nullptr;
    }
    return at != nullptr ? at->gameObject()->GetComponent<T>() : nullptr;
}

// A fresh popup of that name with its labels filled; the one it replaces is destroyed at once.
ui::Popup* FreshPopup(engine::Ref<ui::Popup>& held, const char* name,
                      const std::vector<PopupLabel>& labels) {
    // The old popup goes before the new one is fetched, so the two do not exist side by side.
    if (ui::Popup* old = held.get()) {
        engine::DestroyImmediate(old->gameObject());
    }
    ui::Popup* popup = ui::Popups::Get(name);
    // Stored before the null test, so that held does not go on referring to the destroyed popup
    // when none is returned.
    held = popup;
    if (popup == nullptr) {
        return nullptr;
    }
    for (const PopupLabel& label : labels) {
        auto* plain = At<ui::Text>(*popup, label.plain);
        if (plain != nullptr) {
            plain->text = TableEntry(label.table, label.entry);
        }
        CommonGlobals::SyncTexts(plain, At<ui::RichText>(*popup, label.rich));
    }
    return popup;
}

// The search resumes behind the inserted text, so a replacement that contains the sought text is
// not replaced again. The sought text must not be empty.
void ReplaceAll(std::string& text, const std::string& what, const std::string& with) {
    for (std::size_t at = text.find(what); at != std::string::npos;
         at = text.find(what, at + with.size())) {
        text.replace(at, what.size(), with);
    }
}

// What a suggested name must hold: the search text, or what was typed, in lower case. The
// list names many systems "Gliese ...", which the "gj" spelling alone would never suggest.
class NameMatch {
public:
    // Both texts must already be in lower case, since only the candidate names are lowered. Typing
    // "Gliese 58" gives "gj 58" and "gliese 58", so "GJ 581" and "Gliese 581" both match. An empty
    // text would match every name.
    NameMatch(std::string searchText, std::string typed)
        : texts_{std::move(searchText), std::move(typed)} {}

    bool StartsSystem(const std::string& name) const {
        const std::string lower = text::ToLowerAscii(name);
        return std::any_of(texts_.begin(), texts_.end(),
                           [&](const std::string& text) { return lower.rfind(text, 0) == 0; });
    }
    // Objects match anywhere in their name, where systems must begin with the text: "22 b" finds
    // the object "Kepler-22 b".
    bool InObject(const std::string& name) const {
        const std::string lower = text::ToLowerAscii(name);
        return std::any_of(texts_.begin(), texts_.end(), [&](const std::string& text) {
            return lower.find(Without(text, '"')) != std::string::npos;
        });
    }

private:
    std::array<std::string, 2> texts_;
};

// Switches the label's parent, which takes the whole slot with it and not just its text.
void SetSlotShown(const engine::Ref<ui::Text>& label, bool shown) {
    ui::Text* live = label.get();
    engine::Transform* slot = live != nullptr ? live->transform()->parent() : nullptr;
    if (slot != nullptr) {
        slot->gameObject()->SetActive(shown);
    }
}

}  // namespace

// Skips UTF-8 continuation bytes, so "é" counts as one character although it takes two bytes.
std::size_t SearchSystem::TypedCharacters(const std::string& typed) {
    return static_cast<std::size_t>(std::count_if(typed.begin(), typed.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

std::string SearchSystem::SuggestionSearchText(const std::string& typed) {
    std::string text = text::ToLowerAscii(typed);
    // The space keeps other names that begin with "gl" as typed and leaves "gliese" to the next
    // test. "gl 581" and "gliese 581" both become "gj 581".
    if (text.rfind("gl ", 0) == 0) {
        ReplaceAll(text, "gl", "gj");
    } else if (text.rfind("gliese", 0) == 0) {
        ReplaceAll(text, "gliese", "gj");
    } else if (text.find("alfa") != std::string::npos) {
        ReplaceAll(text, "alfa", "alpha");
    }
    return text;
}

void SearchSystem::OfferSuggestion(const std::string& label, const std::string& system,
                                   const NullableString& object) {
    // The size before adding is the index of the next free slot, so pair and slot share one index.
    // The pair is added even when there is no label for it; keeping to MostSuggestions is left to
    // the callers.
    const std::size_t slot = AutocompleteStrings.size();
    if (slot < AutocompleteText.size() && AutocompleteText[slot]) {
        AutocompleteText[slot]->text = label;
        SetSlotShown(AutocompleteText[slot], true);
    }
    AutocompleteStrings.emplace_back(system, object);
}

void SearchSystem::ClearSuggestions() {
    AutocompleteData.clear();
    AutocompleteStrings.clear();
    for (const engine::Ref<ui::Text>& label : AutocompleteText) {
        SetSlotShown(label, false);
    }
}

void SearchSystem::AutocompleteCheck() {
    SetShown(GoThere, false);
    if (PreSearch) {
        PreSearch->gameObject()->SetActive(true);
    }
    // Done before the length test, so that shortening the text also removes the old suggestions.
    ClearSuggestions();
    const std::string typed = NameInputField ? NameInputField->text() : std::string();
    if (TypedCharacters(typed) >= FewestAutocompleteCharacters) {
        const NameMatch wanted(SuggestionSearchText(typed), text::ToLowerAscii(typed));
        for (const AutocompleteItem& item : HalcyraGlobals::AutocompleteList) {
            // A system without a name becomes an empty string, which does not begin with the typed
            // text, while its objects can still be offered.
            const std::string system = item.SYSTEMNAME.value_or("");
            if (AutocompleteStrings.size() < MostSuggestions && wanted.StartsSystem(system)) {
                OfferSuggestion(system, system, std::nullopt);
                // Holds only entries whose system was offered, so its indices do not follow those
                // of the slots once objects are offered too.
                AutocompleteData.push_back(item);
            }
            for (const std::string& object : item.OBJECTNAME.value_or(std::vector<std::string>{})) {
                // An object that bears its system's name is left out, as it would show the same
                // label twice.
                if (AutocompleteStrings.size() < MostSuggestions && object != system &&
                    wanted.InObject(object)) {
                    OfferSuggestion(object, system, object);
                }
            }
        }
    }
    // Only the newest check decides about the filter button.
    filterButtonRoutine_.Stop();
    // Two or more suggestions block the button until a later check finds fewer. The timer was
    // stopped just before, so an earlier check cannot switch it on again.
    if (AutocompleteStrings.size() >= 2) {
        if (FilterButton) {
            FilterButton->interactable = false;
        }
    } else {
        filterButtonRoutine_ = StartCoroutine(EnableFilterButton());
    }
}

engine::Routine SearchSystem::EnableFilterButton() {
    co_await engine::WaitForSeconds{kFilterButtonDelay};
    // Tested after the wait, because the button may have gone in the meantime.
    if (FilterButton) {
        FilterButton->interactable = true;
    }
}

void SearchSystem::SetNameFromAutocomplete(int index) {
    std::string system;
    const bool inRange =
        index >= 0 && index < static_cast<int>(AutocompleteText.size()) && AutocompleteText[index];
    // An index without a live label stores the fallback system, so that a destination is set in
    // this case too.
    if (!inRange) {
        CommonGlobals::LogAnalyticsEvent("SearchSystemException", "sysname", system);
        save::Save(Names::SystemNameToGO, std::string(Names::FallbackSystem));
        return;
    }
    const std::string label = AutocompleteText[index]->text;
    // The suggestions stay as they are while the choice is made.
    if (NameInputField) {
        NameInputField->SetTextWithoutNotify(label);
    }
    NullableString object;
    // Looks for the label instead of using the index and runs through all pairs, so the last match
    // counts. Choosing "Kepler-22 b" finds it as an object and stores "Kepler-22" as the system
    // beside it.
    for (const auto& [pairSystem, pairObject] : AutocompleteStrings) {
        if (pairSystem == label) {
            system = pairSystem;
        }
        if (pairObject == label) {
            system = pairSystem;
            object = pairObject;
        }
    }
    CommonGlobals::LogAnalyticsEvent("SearchSystem", "sysname", system);
    save::Save(Names::SystemNameToGO, system);
    if (object) {
        save::Save(sectorkeys::ObjectNameToGO, *object);
    }
}

void SearchSystem::ClearNameInputField() {
    if (NameInputField) {
        NameInputField->SetText("");
    }
}

void SearchSystem::GoThereAction() {
    ui::Signals::Send(appsignals::HideScene3andBG);
    ui::Signals::Send(appsignals::TriggerGetSystemInfo);
    CommonGlobals::ShowInterstitialIfTime();
}

void SearchSystem::GenerateList(const std::string& type) {
    save::Save(Names::GenerateList, type);
}

void SearchSystem::GeneratePopup() {
    FreshPopup(popup, Names::NoObjectsFoundPopup, NothingFoundLabels());
}

void SearchSystem::Generate1ButtonPopup() {
    FreshPopup(popup2, Names::Generic1ButtonPopup, DesignationLabels());
}

engine::Routine SearchSystem::DelayedPopup(int type) {
    // The wait leaves the shown popup on screen; building the new one then destroys it. A type
    // other than 1 rebuilds the popup for nothing found.
    co_await engine::WaitForSeconds{kPopupLifetime};
    if (type == 1) {
        Generate1ButtonPopup();
    } else {
        GeneratePopup();
    }
}

// The type must belong to the popup passed in, 1 for popup2 and 0 for popup, because it alone
// decides which is rebuilt. The timer starts even without a popup, so a missing one is tried
// again.
void SearchSystem::ShowPopup(ui::Popup* shown, int type) {
    if (shown != nullptr) {
        shown->Show();
    }
    StartCoroutine(DelayedPopup(type));
}

void SearchSystem::LockForTutorial() {
    if (PreSearch) {
        PreSearch->interactable = false;
    }
    if (NameInputField) {
        NameInputField->interactable = false;
    }
    SetShown(FilterTooltip, true);
    SetShown(StarTooltip, true);
    // Pointers to the members, so no references are copied; buttons that are not set are skipped.
    for (const engine::Ref<ui::Button>* button :
         {&BackAreaButton, &BackButton, &NSButton, &MagnetarButton, &BlackHoleButton, &PlanetButton,
          &DiskButtton}) {
        if (ui::Button* live = button->get()) {
            live->interactable = false;
        }
    }
}

void SearchSystem::Start() {
    CommonGlobals::LogAnalyticsEvent("SearchSystem", "StartFunction", "ok");
    if (CommonGlobals::duringTutorial) {
        LockForTutorial();
    }
    // Built here but not shown, so the first ShowPopup already has a labelled popup to show.
    GeneratePopup();
    Generate1ButtonPopup();
}

}  // namespace Orvenna::SearchSystem
