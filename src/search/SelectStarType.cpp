/*
 * Builds the spectral-type rows and turns a switched row into filter codes.
 * CreateSpectralTypeContent walks CommonGlobals::spectralClasses and has AddRow clone the
 * template, name the clone and wire its toggle to the SelectStarType on the same row. When a row
 * is switched, Toggle reads the name of the row's object, CodeFor translates it and
 * SearchSystem::CheckBases gets the result. The object's name is thus the link between a row and
 * its codes, and renaming a row changes what it filters.
 */
#include "search/SelectStarType.h"

#include <array>
#include <string_view>

#include "core/CommonGlobals.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/maths/ColorUtility.h"
#include "platform/ui/Image.h"
#include "platform/ui/Signals.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "search/SearchHelpers.h"
#include "search/SearchNames.h"
#include "search/SearchSystem.h"

namespace Orvenna::SearchSystem {
namespace {

// These are child positions in the row template, so reordering its children means changing these
// values.
enum StarTypeRowChild { kSwatch = 0, kLabel = 1, kMark = 2 };

// Rows whose name is not their code: the families get one row each, and two rows of scene
// data stand for several codes.
struct NamedRow {
    std::string_view name;
    std::string_view code;
};
constexpr std::array<NamedRow, 5> kNamedRows = {{
    {"Brown Dwarf", "L/T/Y"},
    {"Wolf-Rayet star", "W"},
    {"Carbon star", "C"},
    {"Intermediate carbon class star", "MS/SC"},
    {"White dwarf star", "D"},
}};

// The families shown as one row: codes starting with the letter, the row's name and label.
struct Family {
    char letter;
    const char* name;
    const char* label;
};
// Each name must be spelled as in kNamedRows, or CodeFor would pass the row's name on as if it
// were a code.
constexpr std::array<Family, 3> kFamilies = {{
    {'W', "Wolf-Rayet star", "WR"},
    {'C', "Carbon star", "C"},
    {'D', "White dwarf star", "D"},
}};

constexpr const char* kUnclassified = "UKN";
constexpr std::size_t kUnclassifiedLabel = 5;

engine::Color MiddleCategoryColour(const SpectralClass& spectral) {
    engine::Color colour = engine::Color::white();
    if (spectral.CATEGORIES && !spectral.CATEGORIES->empty()) {
        // Half the size picks the upper middle for an even count: index 2 of 4 categories, and
        // also index 2 of 5. A class without categories stays white.
        const auto& middle = (*spectral.CATEGORIES)[spectral.CATEGORIES->size() / 2];
        engine::ColorUtility::TryParseHtmlString("#" + middle.COLOR.value_or(""), colour);
    }
    return colour;
}

void AddRow(const engine::GameObject* rowTemplate, engine::Transform* content,
            std::vector<engine::Ref<engine::GameObject>>& rowList, const std::string& name,
            const std::string& label, engine::Color colour) {
    engine::GameObject* row = engine::GameObject::Instantiate(rowTemplate, content);
    row->name = name;
    row->SetActive(true);
    if (engine::GameObject* swatch = Child(row, kSwatch)) {
        if (auto* image = swatch->GetComponent<ui::Image>()) {
            image->color = colour;
        }
    }
    if (engine::GameObject* text = Child(row, kLabel)) {
        if (auto* plain = text->GetComponent<ui::Text>()) {
            plain->text = label;
            plain->color = colour;
        }
    }
    // Each row's toggle drives its own row.
    auto* toggle = row->GetComponent<ui::Toggle>();
    if (toggle != nullptr) {
        // Drops the listeners the toggle already has, so that one switch reaches
        // SelectStarType::Toggle once.
        toggle->onValueChanged.RemoveAllListeners();
        engine::Ref<SelectStarType> select(row->GetComponent<SelectStarType>());
        toggle->onValueChanged.AddListener([select](bool value) {
            if (SelectStarType* live = select.get()) {
                live->Toggle(value);
            }
        });
    }
    rowList.emplace_back(row);
}

}  // namespace

// "Brown Dwarf" gives "L/T/Y"; a name that is not listed, such as "UKN", is its own code.
std::string SelectStarType::CodeFor(const std::string& rowName) {
    for (const NamedRow& row : kNamedRows) {
        if (row.name == rowName) {
            return std::string(row.code);
        }
    }
    return rowName;
}

void SelectStarType::Toggle(bool value) {
    ui::Signals::Send(Names::UI, Names::ShowSpectralTypeClear);
    if (engine::Transform* mark = transform()->GetChild(kMark)) {
        mark->gameObject()->SetActive(!value);
    }
    SearchSystem::CheckBases(CodeFor(gameObject()->name), value);
}

void CreateSpectralTypeContent(const engine::GameObject* rowTemplate, engine::Transform* content,
                               std::vector<engine::Ref<engine::GameObject>>& rowList) {
    if (rowTemplate == nullptr) {
        return;
    }
    std::array<bool, kFamilies.size()> familyShown{};
    for (const SpectralClass& spectral : CommonGlobals::spectralClasses) {
        const std::string code = spectral.CODE.value_or("");
        // These two codes add no row. The Wolf-Rayet row comes from the first other code starting
        // with W and takes its colour from that class; later codes of the family add nothing.
        if (code == "WR" || code == "W") {
            continue;
        }
        const engine::Color colour = MiddleCategoryColour(spectral);
        bool inFamily = false;
        for (std::size_t i = 0; i < kFamilies.size(); ++i) {
            if (!code.empty() && code.front() == kFamilies[i].letter) {
                inFamily = true;
                if (!familyShown[i]) {
                    familyShown[i] = true;
                    AddRow(rowTemplate, content, rowList, kFamilies[i].name, kFamilies[i].label,
                           colour);
                }
            }
        }
        if (!inFamily) {
            AddRow(rowTemplate, content, rowList, code, code, colour);
        }
    }
    // The name "UKN" is also the filter code, and the green is fixed because no spectral class
    // stands behind this row.
    AddRow(rowTemplate, content, rowList, kUnclassified,
           CommonGlobals::CommonStringAt(kUnclassifiedLabel), engine::Color(0, 1, 0, 1));
}

}  // namespace Orvenna::SearchSystem
