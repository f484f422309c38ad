/*
 * Holds the row building, clearing and list handling that several filter panels use. The builders
 * pair a list of choices with an icon lookup and with actions that edit a static SearchSystem
 * list, so a tap on a row changes the filter directly. The clearing functions work through the
 * rows or empty the lists themselves. BodyFacetChoices applies the same add and remove pattern to
 * zone classes and statuses.
 */
#include "search/SearchSystemUIFilters.h"

#include <algorithm>

#include "core/CommonGlobals.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Toggle.h"
#include "search/SearchSystem.h"

namespace Orvenna::SearchSystem {

void BuildSystemTypeRows(const engine::GameObject* rowTemplate, engine::Transform* content,
                         ChoiceSection& section, ChoiceAction on, ChoiceAction off) {
    // Clearing must come before the rows are destroyed, because it goes through the section's
    // chosen names to take them out of the filter.
    ClearSystemTypeSection(section);
    DestroyRows(section);
    const auto icon = [](const NullableString&, std::size_t position) -> engine::SpritePtr {
        const auto& images = CommonGlobals::Instance()->SystemTypeImages;
        // Images are matched by position, so with three images the fourth system type gets no
        // icon.
        return position < images.size() ? images[position] : nullptr;
    };
    BuildChoiceRows(rowTemplate, content, ChoicesOf(CommonGlobals::systemTypes, icon), section,
                    on ? on : AddTo(SearchSystem::systemtype, section),
                    off ? off : RemoveFrom(SearchSystem::systemtype, section));
}

void ClearSystemTypeSection(ChoiceSection& section) {
    ClearSection(section, [](const std::string& name) { SearchSystem::RemoveSystemType(name); });
}

void BuildPlanetClassRows(const engine::GameObject* rowTemplate, engine::Transform* content,
                          ChoiceSection& section, const std::vector<PlanetClass>& classes) {
    const auto icon = [](const NullableString& code, std::size_t) {
        return SpriteByCode(CommonGlobals::Instance()->MassClasses, code.value_or(""));
    };
    BuildChoiceRows(rowTemplate, content, ChoicesOf(classes, icon), section,
                    AddTo(SearchSystem::massclass, section),
                    RemoveFrom(SearchSystem::massclass, section));
}

void ClearSpectralRows(const std::vector<engine::Ref<engine::GameObject>>& rows) {
    for (const engine::Ref<engine::GameObject>& row : rows) {
        if (engine::GameObject* live = row.get()) {
            if (auto* toggle = live->GetComponent<ui::Toggle>()) {
                toggle->SetIsOn(false);
            }
        }
    }
}

// Array and list names differ only in case or a capital, as massClass and massclass do, and both
// forms have to be emptied.
void EmptyBodyFacets() {
    for (SearchSystem::TextArray* array :
         {&SearchSystem::massClass, &SearchSystem::zoneClass, &SearchSystem::Status}) {
        *array = std::vector<std::string>{};
    }
    for (SearchSystem::TextList* list :
         {&SearchSystem::massclass, &SearchSystem::zoneclass, &SearchSystem::status}) {
        list->clear();
    }
}

void RemoveAndHide(std::vector<std::string>& list, const std::string& name,
                   const engine::Ref<engine::GameObject>& clearButton) {
    const auto found = std::find(list.begin(), list.end(), name);
    // A name that is absent is no error, and the button still hides if the list is empty. Of two
    // equal entries one stays, and so does the button.
    if (found != list.end()) {
        list.erase(found);
    }
    if (list.empty()) {
        SetShown(clearButton, false);
    }
}

std::string CounterText(int count) {
    return count == 0 ? "1" : std::to_string(count);
}

void BodyFacetChoices::AddZoneClass(const std::string& name) {
    SearchSystem::zoneclass.push_back(name);
}

void BodyFacetChoices::RemoveZoneClass(const std::string& name) {
    RemoveAndHide(SearchSystem::zoneclass, name, TemperatureClearFilters);
}

void BodyFacetChoices::AddStatus(const std::string& name) {
    SearchSystem::status.push_back(name);
}

void BodyFacetChoices::RemoveStatus(const std::string& name) {
    RemoveAndHide(SearchSystem::status, name, StatusClearFilters);
}

}  // namespace Orvenna::SearchSystem
