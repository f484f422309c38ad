#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "extras/ColorPickingButton.h"
#include "extras/Eyedropper3DPlane.h"
#include "flight/SpaceshipGridAdapter.h"
#include "model/SceneNames.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"
#include "scenes/ColorPickerPanel.h"

namespace scenes {

// The ship menu, loaded over the sector scene.
inline constexpr const char* ShipMenuScene = scenenames::ShipMenuScene;

// The buttons that switch the grid's list, and the one that leaves the menu.
inline constexpr const char* ShipsButtonName = "ShipsButton";
inline constexpr const char* ShieldsButtonName = "ShieldsButton";
inline constexpr const char* ThrustersButtonName = "ThrustersButton";
inline constexpr const char* CloseShipMenuButtonName = "CloseShipMenuButton";
// The picker panel's button that samples the stand's backdrop.
inline constexpr const char* StandEyedropperName = "StandEyedropper";

// The codes of the cells of the grid's list of that mode; empty for another mode.
std::vector<std::string> ShipMenuCodes(std::string_view mode);

// What the ship menu holds, for its opener and tests.
struct ShipMenu {
    ColorPickerPanel colorPicker;
    ui::Button* customColorButton = nullptr;
    ColorPickerUtil::ColorPickingButton* colorPickingButton = nullptr;
    Orvenna::SpaceshipGridAdapter* grid = nullptr;
    // The buttons of the three lists: ships, shields, thrusters.
    ui::Button* shipsButton = nullptr;
    ui::Button* shieldsButton = nullptr;
    ui::Button* thrustersButton = nullptr;
    ui::Toggle* skinsToggle = nullptr;
    ui::Toggle* shieldToggle = nullptr;
    ui::Button* resetColourButton = nullptr;
    ui::Button* closeButton = nullptr;
    ui::Button* standEyedropperButton = nullptr;
    ColorPickerUtil::Eyedropper3DPlane* standEyedropper = nullptr;
};

// The ship menu's canvas "ShipMenuCanvas": the ship grid with its list buttons, the stand the
// chosen ship is previewed on, the skin paging buttons and the skins option, the shield
// preview option, the colour reset, the download progress panel and the close button, which
// flies the chosen ship in the sector scene and unloads the menu; the colour picker panel,
// which the custom shield and thruster cells open, with an eyedropper that samples the stand's
// backdrop, and the panel's own opener "CustomColorButton".
ShipMenu BuildShipMenu(engine::Scene& scene);
void BuildShipMenuScene(engine::Scene& scene);

}  // namespace scenes
