#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Orvenna::SearchSystem {

// One spectral-type row: child 0 the colour swatch, child 1 the code label, child 2 the mark
// shown while the row's type is part of the filter. The row's toggle is on while its type is
// not filtered, so turning it off adds the code and turning it on takes it out again.
class SelectStarType : public engine::Component {
public:
    void Toggle(bool value);

    // The filter code a row of that name stands for.
    static std::string CodeFor(const std::string& rowName);
};

// The spectral-type rows of the star and planet panels, in the order of the spectral classes,
// with one row each for the Wolf-Rayet, carbon and white-dwarf families and an unclassified
// row last.
void CreateSpectralTypeContent(const engine::GameObject* rowTemplate, engine::Transform* content,
                               std::vector<engine::Ref<engine::GameObject>>& rowList);

}  // namespace Orvenna::SearchSystem
