/*
 * Turns reference lists into filter rows and keeps a section's chosen values in step with its
 * toggles. ChoicesOf makes the choices, BuildChoiceRows copies the template once for each, and the
 * actions from AddTo and RemoveFrom then edit the value list as toggles change. Clearing goes
 * through the toggles too, so the list empties by the same events a tap raises. A section
 * remembers its rows as Refs, and rows already destroyed are passed over.
 */
#include "search/ChoiceRows.h"

#include <algorithm>
#include <utility>

#include "core/CommonGlobals.h"
#include "platform/engine/Destroy.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/text/Case.h"
#include "platform/ui/Image.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "search/SearchHelpers.h"

namespace Orvenna::SearchSystem {
namespace {

// Positions among the template's children. Rows are read by position, not by name, so reordering
// the template's children means changing these numbers.
enum ChoiceRowChild {
    kIcon = 0,
    kChoicePlainLabel = 1,
    kSquareRichLabel = 2,
    kChoiceRichLabel = 3
};

void Label(engine::GameObject* row, const Choice& choice, const RowStyle& style) {
    auto* plain = ChildComponent<ui::Text>(row, kChoicePlainLabel);
    auto* rich =
        ChildComponent<ui::RichText>(row, style.square ? kSquareRichLabel : kChoiceRichLabel);
    if (plain != nullptr) {
        plain->text = choice.label;
        if (style.square) {
            plain->alignment = ui::TextAnchor::MiddleCenter;
        }
    }
    if (rich != nullptr) {
        rich->SetText(choice.label);
        CommonGlobals::Instance()->RTLFix(rich);
    }
    // Both labels have been filled by now, and a missing one is passed as null.
    CommonGlobals::IsRegularTextLanguage(plain != nullptr ? plain->gameObject() : nullptr,
                                         rich != nullptr ? rich->gameObject() : nullptr);
}

void Icon(engine::GameObject* row, const Choice& choice, const RowStyle& style) {
    engine::Transform* icon = row->transform()->GetChild(kIcon);
    if (icon == nullptr) {
        return;
    }
    if (style.square) {
        icon->gameObject()->SetActive(false);
    } else if (auto* image = icon->gameObject()->GetComponent<ui::Image>()) {
        image->sprite = choice.icon;
    }
}

// Works for any entry type with NAME and CODE. A missing NAME becomes an empty string, and a
// missing translation falls back to the name. The value stays the untranslated name, so the filter
// holds the same text in every UI language.
template <class Entry>
std::vector<Choice> Choices(const std::vector<Entry>& list, const IconOf& icon) {
    std::vector<Choice> choices;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string name = list[i].NAME.value_or("");
        const std::string label =
            CommonGlobals::GetNomenclatorTranslation(list, list[i].NAME).value_or(name);
        choices.push_back({name, label, name, icon ? icon(list[i].CODE, i) : nullptr});
    }
    return choices;
}

}  // namespace

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* live = object.get()) {
        live->SetActive(shown);
    }
}

void BuildChoiceRows(const engine::GameObject* rowTemplate, engine::Transform* content,
                     const std::vector<Choice>& choices, ChoiceSection& section, ChoiceAction on,
                     ChoiceAction off, RowStyle style) {
    if (rowTemplate == nullptr) {
        return;
    }
    for (const Choice& choice : choices) {
        engine::GameObject* row = engine::GameObject::Instantiate(rowTemplate, content);
        row->name = choice.name;
        row->SetActive(true);
        Label(row, choice, style);
        Icon(row, choice, style);
        auto* toggle = row->GetComponent<ui::Toggle>();
        if (toggle == nullptr) {
            // A row without a toggle stays visible but is neither wired nor recorded in the
            // section.
            continue;
        }
        // Clears the state copied from the template without raising events, so building rows does
        // not change the filter.
        toggle->SetIsOnWithoutNotify(false);
        if (on) {
            // The value is copied into the listener because the choices belong to the caller and
            // may be gone when the toggle is used.
            toggle->onToggleOn.AddListener([on, value = choice.value] { on(value); });
        }
        if (off) {
            toggle->onToggleOff.AddListener([off, value = choice.value] { off(value); });
        }
        if (style.group != nullptr) {
            toggle->SetGroup(style.group);
        }
        section.rows.emplace_back(toggle);
    }
}

ChoiceAction AddTo(std::vector<std::string>& list, ChoiceSection& section) {
    // List and section are captured by reference, so both must outlive the rows that use this
    // action.
    return [&list, &section](const std::string& value) {
        SetShown(section.clearButton, true);
        list.push_back(value);
    };
}

ChoiceAction RemoveFrom(std::vector<std::string>& list, ChoiceSection& section) {
    return [&list, &section](const std::string& value) {
        // Only one occurrence goes: taking "A" from {"A", "B", "A"} leaves {"B", "A"}, and the
        // clear button stays until the list is empty. A value not found changes nothing.
        const auto found = std::find(list.begin(), list.end(), value);
        if (found != list.end()) {
            list.erase(found);
        }
        if (list.empty()) {
            SetShown(section.clearButton, false);
        }
    };
}

void ClearSection(ChoiceSection& section, const ChoiceAction& before) {
    // A copy: a row's event may change the section.
    const std::vector<engine::Ref<ui::Toggle>> rows = section.rows;
    for (const engine::Ref<ui::Toggle>& row : rows) {
        if (ui::Toggle* live = row.get()) {
            if (before) {
                // The row object's name is the choice's name given in BuildChoiceRows. This runs
                // for rows that are already off as well.
                before(live->gameObject()->name);
            }
            live->SetIsOn(false);
        }
    }
}

void DestroyRows(ChoiceSection& section) {
    for (const engine::Ref<ui::Toggle>& row : section.rows) {
        if (ui::Toggle* live = row.get()) {
            // The row leaves its group before it is destroyed, so the group does not keep a toggle
            // that is about to go. Immediate destruction lets new rows be built right away without
            // the old ones beside them.
            live->SetGroup(nullptr);
            engine::DestroyImmediate(live->gameObject());
        }
    }
    section.rows.clear();
}

engine::SpritePtr SpriteByCode(const std::vector<engine::SpritePtr>& sprites,
                               const std::string& code) {
    // The code is lowered once, before the loop, and each sprite name is lowered to match it, so
    // "And" finds a sprite named "AND". Empty sprite slots are skipped.
    const std::string wanted = text::ToLowerAscii(code);
    for (const engine::SpritePtr& sprite : sprites) {
        if (sprite && text::ToLowerAscii(sprite->name) == wanted) {
            return sprite;
        }
    }
    return nullptr;
}

std::vector<Choice> ChoicesOf(const std::vector<DefaultInfo>& list, const IconOf& icon) {
    return Choices(list, icon);
}

std::vector<Choice> ChoicesOf(const std::vector<PlanetClass>& list, const IconOf& icon) {
    return Choices(list, icon);
}

}  // namespace Orvenna::SearchSystem
