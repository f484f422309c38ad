#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "model/DefaultInfo.h"
#include "model/PlanetClass.h"
#include "model/RecordTypes.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Sprite.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
namespace ui {
class Toggle;
class ToggleGroup;
}  // namespace ui

namespace Orvenna::SearchSystem {

// One choice of a filter section: the row's name, the label it shows, the value its toggle
// writes into the filter, and its icon.
struct Choice {
    std::string name;
    std::string label;
    std::string value;
    engine::SpritePtr icon;
};

// A section of choice rows with its clear button, shown while the section holds a choice.
struct ChoiceSection {
    engine::Ref<engine::GameObject> clearButton;
    std::vector<engine::Ref<ui::Toggle>> rows;
};

using ChoiceAction = std::function<void(const std::string& value)>;

// How a row is laid out and wired: list rows show an icon and a plain label with its rich
// copy at child 3; square catalogue rows hide the icon, centre the label and keep the rich
// copy at child 2.
struct RowStyle {
    bool square = false;
    ui::ToggleGroup* group = nullptr;
};

// Rows from rowTemplate under content, one per choice, in order; turning a row on runs on,
// turning it off runs off (none: not wired).
void BuildChoiceRows(const engine::GameObject* rowTemplate, engine::Transform* content,
                     const std::vector<Choice>& choices, ChoiceSection& section, ChoiceAction on,
                     ChoiceAction off, RowStyle style = {});

// The usual row: on shows the clear button and adds the value to list; off takes its first
// occurrence out and hides the button when the list is empty.
ChoiceAction AddTo(std::vector<std::string>& list, ChoiceSection& section);
ChoiceAction RemoveFrom(std::vector<std::string>& list, ChoiceSection& section);

// Turns every row off with its events, as the user would; before runs first for each row.
void ClearSection(ChoiceSection& section, const ChoiceAction& before = {});
// Destroys the rows, for a section built again.
void DestroyRows(ChoiceSection& section);

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown);

// The first sprite whose name equals code, ignoring case; none when no sprite matches.
engine::SpritePtr SpriteByCode(const std::vector<engine::SpritePtr>& sprites,
                               const std::string& code);

// A reference list's entries as choices: the entry's name, its translation in the UI language
// as the label, its name as the value, and the icon icon gives for (entry, position).
using IconOf = std::function<engine::SpritePtr(const NullableString& code, std::size_t position)>;
std::vector<Choice> ChoicesOf(const std::vector<DefaultInfo>& list, const IconOf& icon);
std::vector<Choice> ChoicesOf(const std::vector<PlanetClass>& list, const IconOf& icon);

}  // namespace Orvenna::SearchSystem
