#pragma once

#include "platform/engine/Scene.h"

namespace Orvenna::SearchSystem {
class SearchSystem;
}

namespace scenes {

// "Halcyra - Search", loaded over a menu: the search controller with its name input, search
// button, loading circle, five suggestion labels and the two popups it shows, bound to the
// signals "Scene"/"Search" and "Scene"/"StopSearch".
void BuildSearchScene(engine::Scene& scene);

// The scene's controller with the parts it was given; for callers that hold the scene.
Orvenna::SearchSystem::SearchSystem* BuildSearchController(engine::Scene& scene);

}  // namespace scenes
