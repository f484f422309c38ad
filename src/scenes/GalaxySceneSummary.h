#pragma once

#include <string>

namespace scenes {

// What the galaxy scene shows once it has built the selection, as a user reads the screen:
// for the galaxy view the model, the satellites with their distances and the regions; for a
// galactic centre its black hole; for a structure its starfield layers and its member stars
// with their labels. Distances are in the user's unit.
std::string GalaxySceneSummary();

}  // namespace scenes
