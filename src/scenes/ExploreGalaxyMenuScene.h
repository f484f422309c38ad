#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"

namespace scenes {

// "Menu - Explore the Galaxy", loaded over the galaxy main menu: the explore list of galactic
// objects and the galaxy favourites, each filled by its button. A chosen object hides the
// screen and opens the galaxy scene on it; the Solar System opens the sector scene.
void BuildExploreGalaxyMenuScene(engine::Scene& scene);

// The row template of the galaxy lists: a button on its root, the title bar with both title
// labels and the icon, the summary pair, the type line under ExtraInfo and the delete mark.
engine::GameObject* BuildGalaxyListRowTemplate(const std::string& name);

}  // namespace scenes
