#pragma once

#include <span>
#include <string>

#include "platform/engine/GameObject.h"

namespace scenes {

// The row template of the menu lists: a button on its root, the title bar with both title
// labels and the three icons, and the badge row. With a type line, the badge row's child 0
// holds the type labels and the badges follow; without one, the badges start at child 0.
// Each badge is named after its object kind and shows its count on its first child.
engine::GameObject* BuildListRowTemplate(const std::string& name,
                                         std::span<const char* const> badges, bool withTypeLine);

}  // namespace scenes
