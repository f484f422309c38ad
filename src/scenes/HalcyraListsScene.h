#pragma once

#include "platform/engine/Scene.h"

namespace scenes {

// "Halcyra - Lists", loaded over the search screen: the black-hole or magnetar list, whose
// kind the search screen saves before loading it; its search button fills it. A chosen row
// opens its system in the sector scene.
void BuildHalcyraListsScene(engine::Scene& scene);

}  // namespace scenes
