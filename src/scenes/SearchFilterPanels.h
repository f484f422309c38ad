#pragma once

namespace engine {
class Transform;
}
namespace ui {
class Button;
}

namespace scenes {

// The views of the search scene's filter panels, each shown by its kind button.
inline constexpr const char* StarFilters = "StarFilters";
inline constexpr const char* PlanetFilters = "PlanetFilters";
inline constexpr const char* MoonFilters = "MoonFilters";
inline constexpr const char* DiskFilters = "DiskFilters";
inline constexpr const char* NeutronStarFilters = "NeutronStarFilters";
inline constexpr const char* BlackHoleFilters = "BlackHoleFilters";

// The six filter panels under canvas, each built inactive so that it starts, and chooses its
// kind, when it is first shown. searchButton is the one the star panel's tutorial unlocks.
void BuildFilterPanels(engine::Transform* canvas, ui::Button* searchButton);

}  // namespace scenes
