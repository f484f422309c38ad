/*
 * Turns the saved result page into toggle rows and paging clicks into new searches. ShowResults
 * loads the page and total from the save file, appends one row per system and writes the heading;
 * while the total is pending it asks the server and finishes in OnCount. Row clicks answer through
 * the save file too, storing the name to travel to. An index must mean the same system in
 * searchRes and in Results, because a system row's listener knows its system only by that index.
 */
#include "search/SearchResult.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "core/CommonGlobals.h"
#include "model/AppSignals.h"
#include "model/HalcyraGlobals.h"
#include "model/SaveTypes.h"
#include "platform/engine/Destroy.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"
#include "platform/save/SaveFile.h"
#include "platform/text/Case.h"
#include "platform/text/CompositeFormat.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Signals.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "platform/ui/View.h"
#include "search/SearchHelpers.h"
#include "search/SearchNames.h"
#include "sector/SectorKeys.h"
#include "server/BuildSettings.h"
#include "server/SearchRequest.h"

namespace Orvenna::SearchSystem {
namespace {

// The row template's children.
enum ResultRowChild {
    kDecoration0 = 0,
    kDecoration1 = 1,
    kPlainLabel = 2,
    kRichLabel = 3,
    kBadges = 4
};

// A body row's kind icon: the first rule whose test holds on the kind text.
struct IconRule {
    // Compared with the text as written, else with the lower-case text.
    std::array<std::string_view, 5> asWritten;
    std::array<std::string_view, 2> lowerCase;
    bool exact;
    const char* icon;
};

// Order decides when several rules hold: "Protoplanetary disk" contains both "disk" and "planet"
// and gets "Debris", because that rule stands first. Only the first rule compares the whole text;
// the others look for a part of it.
constexpr std::array<IconRule, 8> kIconRules = {{
    {{"Magnetar", "Soft Gamma Repeater"}, {}, true, "magnetar"},
    {{}, {"disk", "asteroid"}, false, "Debris"},
    {{}, {"planet"}, false, "planet, saturn, astronomy, galaxy"},
    {{}, {"brown dwarf"}, false, "browndwarf"},
    {{}, {"pulsar", "neutron"}, false, "PSR"},
    {{"T Tau", "Pre-main", "Young", "Herbig", "Post-AGB"}, {}, false, "envelopedStar"},
    {{"Quasar", "Blazar", "LINER", "BL Lac", "gala"}, {"black hole"}, false, "blackhole"},
    {{}, {"xray"}, false, "NSorBH"},
}};
constexpr const char* kDefaultIcon = "singleStar";

// The arrays have a fixed size, so unused slots are empty parts. They must be refused here, as
// find reports an empty part at position 0 and the rule would then hold for every text.
bool Holds(std::string_view text, std::string_view part, bool exact) {
    return !part.empty() && (exact ? text == part : text.find(part) != std::string_view::npos);
}

bool Applies(const IconRule& rule, const std::string& text, const std::string& lower) {
    const auto inText = [&](std::string_view part) { return Holds(text, part, rule.exact); };
    const auto inLower = [&](std::string_view part) { return Holds(lower, part, rule.exact); };
    return std::any_of(rule.asWritten.begin(), rule.asWritten.end(), inText) ||
           std::any_of(rule.lowerCase.begin(), rule.lowerCase.end(), inLower);
}

void Indent(engine::GameObject* row, int index, engine::Vector2 size, engine::Vector2 position,
            bool resize) {
    if (auto* rect = ChildComponent<ui::RectTransform>(row, index)) {
        if (resize) {
            rect->sizeDelta = size;
        }
        rect->anchoredPosition = position;
    }
}

// A body row sits further in than the system row above it.
void IndentObjectRow(engine::GameObject* row) {
    Indent(row, kDecoration0, {-100, 0}, {50, 0}, true);
    Indent(row, kDecoration1, {}, {175, 0}, false);
    Indent(row, kPlainLabel, {-450, 0}, {25, 0}, true);
    Indent(row, kRichLabel, {-450, 0}, {25, 0}, true);
}

// With 45 results, skip 40 and pages of 20 the range is "41-45": skip counts from zero, the text
// from one, and min trims the last page. A total of 0 or -1 falls through to the rows in hand, so
// skip 20 with 20 rows gives "21-40".
std::string RangeText(int total, int skip, int pageSize, int shown) {
    if (total > 0) {
        return std::to_string(skip + 1) + "-" + std::to_string(std::min(total, skip + pageSize));
    }
    // While the total is open the page itself says how far it reaches.
    if (shown > 0) {
        return std::to_string(skip + 1) + "-" + std::to_string(skip + shown);
    }
    return "?";
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* live = object.get()) {
        live->SetActive(active);
    }
}

}  // namespace

std::string SearchResult::IconNameFor(const std::string& typeText) {
    const std::string lower = text::ToLowerAscii(typeText);
    for (const IconRule& rule : kIconRules) {
        if (Applies(rule, typeText, lower)) {
            return rule.icon;
        }
    }
    return kDefaultIcon;
}

std::string SearchResult::CountHeading(const std::string& format, const std::string& english,
                                       int total, int skip, int pageSize, int shown) {
    const std::string totalText = total > 0 ? std::to_string(total) : "?";
    const std::string range = RangeText(total, skip, pageSize, shown);
    try {
        return text::FormatComposite(format, totalText, range);
    } catch (const text::FormatError& error) {
        // A machine translation may break the placeholders; the English heading still reads.
        engine::Log::Line("The results heading \"" + format +
                          "\" cannot be formatted, English is shown: " + error.what());
    }
    // The English format is data too and may fail the same way, so the last resort uses no format
    // at all, as in "45 (41-45)".
    try {
        return text::FormatComposite(english, totalText, range);
    } catch (const text::FormatError&) {
        return totalText + " (" + range + ")";
    }
}

// Only the presence of the key counts, not its value. It swaps the back button for the close
// button once, since the key is deleted at the end.
void SearchResult::Awake() {
    if (!save::KeyExists(Names::ShowResultsCloseButton)) {
        return;
    }
    if (ui::View* view = uiView.get()) {
        view->showAtStart = true;
    }
    SetActive(CloseButton, true);
    SetActive(ResultsBackButton, false);
    save::DeleteKey(Names::ShowResultsCloseButton);
}

void SearchResult::Start() {
    CommonGlobals::LogAnalyticsEvent("SearchResult", "StartFunction", "ok");
    if (CommonGlobals::duringTutorial) {
        for (ui::Button* button : {PreviousButton.get(), NextButton.get()}) {
            if (button != nullptr) {
                button->interactable = false;
            }
        }
        SetActive(ChooseFirstTooltip, true);
        SetActive(ClickSearchTooltip, true);
    }
    // Until this is set OnShown does nothing, so the first build of the rows is left to Start.
    hasStarted_ = true;
    ShowResults();
}

void SearchResult::OnShown() {
    if (hasStarted_) {
        ResetResults();
    }
}

// Without a saved page nothing changes, neither heading nor buttons. Otherwise paging stays locked
// and the loading circle visible until the total is settled, at the end here or in OnCount.
void SearchResult::ShowResults() {
    if (!save::KeyExists(SearchRequest::ResultsKey)) {
        return;
    }
    SetPaging(false);
    SetLoading(true);
    searchRes = save::Load<std::vector<SearchResults>>(SearchRequest::ResultsKey,
                                                       std::vector<SearchResults>{});
    // The first row is the one chosen until the user picks another.
    if (!searchRes.empty() && searchRes.front().SYSTEMNAME) {
        save::Save(Names::SystemNameToGO, *searchRes.front().SYSTEMNAME);
    }
    for (std::size_t i = 0; i < searchRes.size(); ++i) {
        AddSystemRow(searchRes[i], static_cast<int>(i));
    }
    if (save::KeyExists(SearchRequest::CountKey)) {
        count = save::Load<int>(SearchRequest::CountKey, count);
    }
    WriteCount();
    if (count == SearchRequest::PendingCountValue) {
        const std::string query = save::Load<std::string>(SearchRequest::QueryKey, "");
        // The answer may arrive after this component is gone, so the callback asks a Ref for a
        // live object instead of capturing this.
        engine::Ref<SearchResult> self(this);
        StartCoroutine(CommonGlobals::POSTSearchString(
            BuildSettings::ServerAddress() + SearchRequest::CountPath, query,
            [self](bool received) {
                if (SearchResult* live = self.get()) {
                    live->OnCount(received);
                }
            }));
        return;
    }
    SetLoading(false);
    SetPaging(true);
}

// The flag tells only whether the request worked; the total itself is read from the save file. On
// failure count keeps its pending value, so the heading shows "?" and Next relies on its full-page
// rule.
void SearchResult::OnCount(bool received) {
    SetLoading(false);
    if (!received) {
        ui::Signals::Send(appsignals::SearchOffline);
    } else if (save::KeyExists(SearchRequest::CountKey)) {
        count = save::Load<int>(SearchRequest::CountKey, count);
    }
    WriteCount();
    // Without a total the user can still page through what the server sends.
    SetPaging(true);
}

// Body rows are kept in SubToggles, not in Results, so they need their own clearing. Everything
// old goes before ShowResults appends again, since leftovers would shift the click indexes.
void SearchResult::ResetResults() {
    CommonGlobals::DestroyObjectsInList(Results);
    ClearObjectRows();
    if (ui::ToggleGroup* group = ResultsToggleGroup.get()) {
        group->Clear();
    }
    savedResultInfo.clear();
    ShowResults();
}

// The template must be set: AddSystemRow checks it, and AddObjectRow runs only for a system row
// that was made from it.
engine::GameObject* SearchResult::MakeRow(const std::string& label) {
    engine::GameObject* row =
        engine::GameObject::Instantiate(ResultsToggleTemplate.get(), ResultsContent.get());
    row->SetActive(true);
    auto* plain = ChildComponent<ui::Text>(row, kPlainLabel);
    auto* rich = ChildComponent<ui::RichText>(row, kRichLabel);
    if (plain != nullptr) {
        plain->text = label;
    }
    if (rich != nullptr) {
        // A body row's listener reads its name back from this label, so the text here is also what
        // gets saved.
        rich->SetText(label);
    }
    CommonGlobals::IsRegularTextLanguage(Child(row, kPlainLabel), Child(row, kRichLabel));
    return row;
}

void SearchResult::AddSystemRow(const SearchResults& result, int index) {
    if (!ResultsToggleTemplate) {
        return;
    }
    engine::GameObject* row = MakeRow(result.SYSTEMNAME.value_or(""));
    row->transform()->SetSiblingIndex(index);
    if (auto* toggle = row->GetComponent<ui::Toggle>()) {
        engine::Ref<SearchResult> self(this);
        toggle->onClick.AddListener([self, index] {
            if (SearchResult* live = self.get()) {
                live->OnRowClick(index);
            }
        });
        // The row switched on is the one whose name ShowResults saved as the first target, so
        // highlight and save file agree.
        toggle->SetIsOn(index == 0);
        if (CommonGlobals::duringTutorial && index != 0) {
            toggle->interactable = false;
        }
        toggle->SetGroup(ResultsToggleGroup.get());
    }
    engine::GameObject* badges = Child(row, kBadges);
    CommonGlobals::Instance()->CreatePinInfo(badges != nullptr ? badges->transform() : nullptr,
                                             savedResultInfo, result.SYSTEMSUMMARY, index);
    Results.emplace_back(row);
}

// Each toggle leaves its group before its object is destroyed, so the group keeps no dead member.
// Destroying at once also frees the sibling positions before the next system's bodies are
// inserted.
void SearchResult::ClearObjectRows() {
    for (const engine::Ref<ui::Toggle>& toggle : SubToggles) {
        if (ui::Toggle* live = toggle.get()) {
            live->SetGroup(nullptr);
            engine::DestroyImmediate(live->gameObject());
        }
    }
    SubToggles.clear();
    objectBadges_.clear();
}

// Choosing a system replaces the body rows of the previous choice. An index outside either list,
// or a row already destroyed, ends the click before anything is cleared or saved.
void SearchResult::OnRowClick(int index) {
    if (index < 0 || index >= static_cast<int>(searchRes.size()) ||
        index >= static_cast<int>(Results.size()) || !Results[index]) {
        return;
    }
    const SearchResults& result = searchRes[index];
    ClearObjectRows();
    // A body saved earlier belongs to the former choice; left in place, it would be paired with
    // the new system's name.
    if (save::KeyExists(sectorkeys::ObjectNameToGO)) {
        save::DeleteKey(sectorkeys::ObjectNameToGO);
    }
    if (result.COMPONENTS && !result.COMPONENTS->Empty() && !CommonGlobals::duringTutorial) {
        const std::vector<std::pair<std::string, std::string>> bodies(result.COMPONENTS->begin(),
                                                                      result.COMPONENTS->end());
        // Each goes straight below the system row, so the last one is placed first.
        for (auto body = bodies.rbegin(); body != bodies.rend(); ++body) {
            AddObjectRow(Results[index].get(), body->first, body->second);
        }
    }
    if (result.SYSTEMNAME) {
        save::Save(Names::SystemNameToGO, *result.SYSTEMNAME);
    }
}

void SearchResult::AddObjectRow(engine::GameObject* systemRow, const std::string& name,
                                const std::string& typeText) {
    engine::GameObject* row = MakeRow(name);
    // With the system row at 2 and bodies A and B, B is placed at 3 first, then A takes 3 and
    // pushes B to 4, which restores their order.
    row->transform()->SetSiblingIndex(systemRow->transform()->GetSiblingIndex() + 1);
    IndentObjectRow(row);
    engine::GameObject* badges = Child(row, kBadges);
    CommonGlobals::Instance()->InstantiateInfo(
        1, CommonGlobals::GetIconTypeForPin(IconNameFor(typeText)),
        badges != nullptr ? badges->transform() : nullptr, objectBadges_);
    auto* toggle = row->GetComponent<ui::Toggle>();
    if (toggle == nullptr) {
        return;
    }
    engine::Ref<ui::RichText> rich(ChildComponent<ui::RichText>(row, kRichLabel));
    toggle->onClick.AddListener([rich] {
        if (ui::RichText* label = rich.get()) {
            save::Save(sectorkeys::ObjectNameToGO, label->text());
        }
    });
    // Bodies have a group of their own, so that choosing one does not compete with the choice of
    // system row.
    toggle->SetGroup(SubResultsToggleGroup.get());
    SubToggles.emplace_back(toggle);
}

// The translated format needs a table of at least 17 strings, as the heading is entry 16; a
// shorter table gives the English one.
void SearchResult::WriteCount() {
    HalcyraGlobals* globals = HalcyraGlobals::Instance();
    const std::string format = CountHeadingEntry < globals->HalcyraStrings.size()
                                   ? globals->HalcyraStrings[CountHeadingEntry]
                                   : EnglishCountFormat;
    const std::string heading =
        CountHeading(format, EnglishCountFormat, count, CommonGlobals::currentSkip,
                     CommonGlobals::searchResultsShown, static_cast<int>(searchRes.size()));
    if (ui::Text* plain = CountText.get()) {
        plain->text = heading;
    }
    if (ui::RichText* rich = CountRichText.get()) {
        rich->SetText(heading);
    }
}

void SearchResult::SetPaging(bool interactable) {
    for (ui::Button* button : {PreviousButton.get(), NextButton.get()}) {
        if (button != nullptr) {
            button->interactable = interactable;
        }
    }
}

void SearchResult::SetLoading(bool shown) {
    SetActive(LoadingCircle, shown);
}

// The offset is stored before the signal goes out, so a handler that reads currentSkip sees the
// new page. The caller has locked the buttons, and they stay locked until the rows are rebuilt.
void SearchResult::PageTo(int skip) {
    CommonGlobals::currentSkip = skip;
    ui::Signals::Send(Names::SceneCategory, Names::Search);
    SetLoading(true);
}

// From offset 20 with pages of 20 the target is 0 and is searched; from 0 it would be -20, so the
// buttons are merely unlocked again.
void SearchResult::Previous() {
    SetPaging(false);
    const int skip = CommonGlobals::currentSkip - CommonGlobals::searchResultsShown;
    if (skip < 0) {
        SetPaging(true);
        return;
    }
    PageTo(skip);
}

// With 45 results in pages of 20, offset 20 moves on to 40, while offset 40 would give 60 and
// stays. With the total unknown, a short page marks the end and a full one allows another request,
// even if that page turns out empty.
void SearchResult::Next() {
    SetPaging(false);
    const int pageSize = CommonGlobals::searchResultsShown;
    const int skip = CommonGlobals::currentSkip + pageSize;
    // Without a total (its count failed), a full page may have more after it.
    const bool unknownTotal =
        count == SearchRequest::PendingCountValue && static_cast<int>(searchRes.size()) >= pageSize;
    if (skip < count || unknownTotal) {
        PageTo(skip);
        return;
    }
    SetPaging(true);
}

// The signals carry no target: ShowResults and the row clicks have left it in the save file. The
// button back to the results is asked for only with several results; a count of 1, 0 or the
// pending -1 does not send that signal.
void SearchResult::GoThereAction() {
    ui::Signals::Send(appsignals::HideScene3andBG);
    ui::Signals::Send(appsignals::TriggerGetSystemInfo);
    CommonGlobals::ShowInterstitialIfTime();
    if (count > 1) {
        ui::Signals::Send(Names::UI, Names::ShowResultsButton);
    }
}

void SearchResult::TutorialGoToAlphaCentauri() {
    if (CommonGlobals::duringTutorial) {
        ui::Signals::Send(appsignals::AlphaCentauri);
    }
}

}  // namespace Orvenna::SearchSystem
