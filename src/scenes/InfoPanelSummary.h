#pragma once

#include <string>

#include "panels/InfoPanel.h"

namespace scenes {

// The panel as a user reads it: the title, then each shown section under its heading, one line
// per shown row with its labels as displayed (right-to-left text in visual order) and its
// icons by name.
std::string InfoPanelSummary(const Orvenna::InfoPanel& panel);

}  // namespace scenes
