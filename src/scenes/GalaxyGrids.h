#pragma once

#include "platform/engine/Transform.h"

namespace Orvenna::GalaxyScene {
class ImagesGridAdapter;
namespace S1::Grids {
class GalacticStructuresGridAdapter;
}
}  // namespace Orvenna::GalaxyScene

class GenerateCategory;

namespace scenes {

// The galaxy scene's view names of its two grids, shown by their buttons.
inline constexpr const char* GalacticStructuresView = "GalacticStructures";
inline constexpr const char* ImagesView = "Images";

struct GalaxyGrids {
    Orvenna::GalaxyScene::S1::Grids::GalacticStructuresGridAdapter* structures = nullptr;
    GenerateCategory* categories = nullptr;
    Orvenna::GalaxyScene::ImagesGridAdapter* images = nullptr;
};

// Under the galaxy scene's canvas: the structures view with a button per category, which
// collects the category's objects, names it and fills the grid, and the button that opens the
// view; the images view with its grid and the button that opens it.
GalaxyGrids BuildGalaxyGrids(engine::Transform* canvas);

}  // namespace scenes
