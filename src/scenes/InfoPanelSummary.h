#pragma once

#include <string>

#include "panels/InfoPanel.h"
#include "platform/engine/Transform.h"

namespace scenes {

// The panel as a user reads it: the title, then each shown section under its heading, one line
// per shown row with its labels as displayed (right-to-left text in visual order) and its
// icons by name.
std::string InfoPanelSummary(const Orvenna::InfoPanel& panel);
// The same reading of any page built with the panel's section and row tags.
std::string PanelSummary(const engine::Transform* root);
// One row's pieces as displayed, two blanks apart.
std::string PanelLine(const engine::Transform* row);

}  // namespace scenes
