/*
 * Keeps the neutron-star panel's choices and the static SearchSystem filter in step. Type rows
 * call back into AddNeutronStarType and RemoveNeutronStarType, which set the kind as well as the
 * type list. Pair types and substellar companions both write systemSummary, so choosing one first
 * presses the other's clear button if it is showing. System types are kept in a separate list,
 * which a new pair type empties.
 */
#include "search/SearchSystemUINeutronStars.h"

#include "core/CommonGlobals.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"
#include "search/SearchHelpers.h"
#include "search/SearchSystem.h"

namespace Orvenna::SearchSystem {
namespace {

// The companions that make a neutron star's pair a semi-detached disk system.
bool FeedsADisk(const std::string& companion) {
    return companion == "Planet" || companion == "BD";
}

bool IsMagnetarType(const std::string& name) {
    return name == "Magnetar" || name == "Soft Gamma Repeater";
}

// Presses a clear button that is showing, as a tap would.
void PressIfShown(const engine::Ref<engine::GameObject>& clearButton) {
    engine::GameObject* live = clearButton.get();
    if (live == nullptr || !live->activeSelf()) {
        return;
    }
    if (auto* button = live->GetComponent<ui::Button>()) {
        button->Press();
    }
}

}  // namespace

void SearchSystemUINeutronStars::Start() {
    CommonGlobals::LogAnalyticsEvent("SearchSystemUINeutronStars", "StartFunction", "ok");
    SearchSystem::tidalLockFlag = "N";
    SearchSystem::Instance()->setSystemSummary("NSMAG");
    // The section gets its clear button before the rows are built from it.
    neutronStarTypes.clearButton = NeutronStarTypeClearFilters;
    const std::vector<engine::SpritePtr>& icons = NSTypeIcons;
    const auto icon = [&icons](const NullableString& code, std::size_t) {
        engine::SpritePtr sprite = SpriteByCode(icons, code.value_or(""));
        // A code without a matching icon gets the second icon; with fewer than two icons the
        // sprite stays empty.
        return sprite || icons.size() < 2 ? sprite : icons[1];
    };
    // The row actions hold this reference instead of a bare pointer, and test it before each call,
    // so a row that outlives the panel does nothing.
    engine::Ref<SearchSystemUINeutronStars> self(this);
    BuildChoiceRows(
        HorizontalItemTemplate.get(), NeutronStarTypeContent.get(),
        ChoicesOf(CommonGlobals::pulsarTypes, icon), neutronStarTypes,
        [self](const std::string& name) {
            if (self) {
                self->AddNeutronStarType(name);
            }
        },
        [self](const std::string& name) {
            if (self) {
                self->RemoveNeutronStarType(name);
            }
        });
}

void SearchSystemUINeutronStars::AddNeutronStarType(const std::string& name) {
    SetShown(NeutronStarTypeClearFilters, true);
    // The kind change empties the filter: the new type replaces the ones chosen before.
    SearchSystem::Instance()->setSystemSummary(IsMagnetarType(name) ? "NSMAG" : "NS");
    SearchSystem::neutronstartype.push_back(name);
}

void SearchSystemUINeutronStars::RemoveNeutronStarType(const std::string& name) {
    // RemoveFrom returns an action, which is run here at once for this name.
    RemoveFrom(SearchSystem::neutronstartype, neutronStarTypes)(name);
    // While a type is still in the list the kind is left alone; an empty list brings back "NSMAG",
    // the kind set by Start.
    if (SearchSystem::neutronstartype.empty()) {
        SetShown(NeutronStarTypeClearFilters, false);
        SearchSystem::Instance()->setSystemSummary("NSMAG");
    }
}

void SearchSystemUINeutronStars::ClearNeutronStarTypes() {
    ClearSection(neutronStarTypes);
}

void SearchSystemUINeutronStars::AddPairType(const std::string& name) {
    // This press has to come first: a clear that runs RemoveSubstellarObject sets systemSummary to
    // {"NS"} and would wipe out the pair if it came after.
    PressIfShown(SubstellarObjectClearFilters);
    // Written directly, because setSystemSummary would empty the chosen neutron-star types.
    // "Planet" gives {"NS", "Planet"} with the pair type "Semi-detached disk"; a name other than
    // "Planet" or "BD" leaves the pair type null.
    SearchSystem::systemSummary = std::vector<std::string>{"NS", name};
    SearchSystem::pairtype = FeedsADisk(name) ? NullableString("Semi-detached disk") : std::nullopt;
    SearchSystem::systemtype.clear();
    SetToggle(SystemType, true);
    SetToggle(SingleStar, false);
    SetToggle(BinarySystem, true);
}

void SearchSystemUINeutronStars::RemovePairType() {
    SearchSystem::systemSummary = std::vector<std::string>{"NS"};
    SearchSystem::pairtype.reset();
    SetShown(PairTypeClearFilters, false);
}

void SearchSystemUINeutronStars::AddSubstellarObject(const std::string& name) {
    // Same order as in AddPairType: the old pair is cleared before the new summary is written,
    // since RemovePairType also falls back to {"NS"}.
    PressIfShown(PairTypeClearFilters);
    SearchSystem::systemSummary = std::vector<std::string>{"NS", name};
}

void SearchSystemUINeutronStars::RemoveSubstellarObject() {
    SearchSystem::systemSummary = std::vector<std::string>{"NS"};
    SetShown(SubstellarObjectClearFilters, false);
}

void SearchSystemUINeutronStars::AddSystemType(const std::string& name) {
    SearchSystem::systemtype.push_back(name);
}

void SearchSystemUINeutronStars::RemoveSystemType(const std::string& name) {
    SearchSystem::RemoveSystemType(name);
    if (SearchSystem::systemtype.empty()) {
        SetShown(NeutronStarSystemTypeClearFilters, false);
    }
}

}  // namespace Orvenna::SearchSystem
