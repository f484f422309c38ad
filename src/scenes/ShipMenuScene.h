#pragma once

#include "extras/ColorPickingButton.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Button.h"
#include "scenes/ColorPickerPanel.h"

namespace scenes {

// The ship menu, loaded over the sector scene.
inline constexpr const char* ShipMenuScene = "Menu - Ships";

// What the ship menu holds so far: the colour picker panel and the button that opens it on
// the custom colour's preview.
struct ShipMenu {
    ColorPickerPanel colorPicker;
    ui::Button* customColorButton = nullptr;
    ColorPickerUtil::ColorPickingButton* colorPickingButton = nullptr;
};

// The ship menu's canvas "ShipMenuCanvas" with the colour picker panel and its opener
// "CustomColorButton": a tap shows the panel on the preview's colour, and a confirm writes the
// chosen colour back to the preview.
ShipMenu BuildShipMenu(engine::Scene& scene);
void BuildShipMenuScene(engine::Scene& scene);

}  // namespace scenes
