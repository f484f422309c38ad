#pragma once

#include "platform/engine/Scene.h"

namespace scenes {

// "Menu - Explore", loaded over the star-system main menu: the favourites list and the
// new-planets list, each filled by its button; a chosen row hides the menu and opens the
// sector scene on the row's system.
void BuildExploreMenuScene(engine::Scene& scene);

}  // namespace scenes
