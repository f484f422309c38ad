#pragma once

#include <string>
#include <vector>

#include "model/PlanetClass.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "search/ChoiceRows.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// What the filter panels share: the system-type and planet-class sections, the body facets
// they empty and the counters they show.
namespace Orvenna::SearchSystem {

// The system types, each with the system-type image at its position; the section is cleared
// before it is built again. on and off replace the usual list behaviour when given.
void BuildSystemTypeRows(const engine::GameObject* rowTemplate, engine::Transform* content,
                         ChoiceSection& section, ChoiceAction on = {}, ChoiceAction off = {});
// Clears a system-type section: each name leaves the filter before its row turns off.
void ClearSystemTypeSection(ChoiceSection& section);

// Planet or moon classes into the class filter, each with the class icon of its code.
void BuildPlanetClassRows(const engine::GameObject* rowTemplate, engine::Transform* content,
                          ChoiceSection& section, const std::vector<PlanetClass>& classes);

// Turns every spectral-type row off, which puts every code in the filter.
void ClearSpectralRows(const std::vector<engine::Ref<engine::GameObject>>& rows);

// Empties the class, zone and status facets: their arrays and their lists.
void EmptyBodyFacets();
// Takes the first name out of list; the clear button hides once the list is empty.
void RemoveAndHide(std::vector<std::string>& list, const std::string& name,
                   const engine::Ref<engine::GameObject>& clearButton);
// A counter slider's label: "1" stands for no count chosen.
std::string CounterText(int count);

// The temperature-zone and status choices of the planet and moon panels.
class BodyFacetChoices : public engine::Component {
public:
    // Scene data.
    engine::Ref<engine::GameObject> TemperatureClearFilters, StatusClearFilters;

    void AddZoneClass(const std::string& name);
    void RemoveZoneClass(const std::string& name);
    void AddStatus(const std::string& name);
    void RemoveStatus(const std::string& name);
};

}  // namespace Orvenna::SearchSystem
