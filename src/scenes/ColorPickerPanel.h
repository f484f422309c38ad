#pragma once

#include "extras/ColorPicker.h"
#include "extras/ColorPickingButton.h"
#include "extras/ColorSwatch.h"
#include "extras/Eyedropper.h"
#include "extras/FloatingWindow.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"

namespace scenes {

// The parts of the colour picker panel that callers drive.
struct ColorPickerPanel {
    // The dimmed backdrop and the panel itself, both hidden until the picker opens.
    engine::GameObject* background = nullptr;
    engine::GameObject* area = nullptr;
    ColorPickerUtil::ColorPicker* picker = nullptr;
    ColorPickerUtil::ColorSwatch* swatch = nullptr;
    ColorPickerUtil::Eyedropper* eyedropper = nullptr;
    ColorPickerUtil::Demo::FloatingWindow* titleBar = nullptr;
    ui::Button* eyedropperButton = nullptr;
    ui::Button* addSwatchButton = nullptr;
    ui::Button* removeSwatchButton = nullptr;
};

// The picker panel under the canvas: "ColorPickerBG" and "ColorPickerArea", the latter holding
// the picker with its pick area and bar, its fifteen fields and nine mode toggles, the alpha
// slider, the previews, the screen eyedropper with its preview, a swatch list of eight and a
// title bar that drags the panel. Confirming or cancelling hides the panel.
ColorPickerPanel BuildColorPickerPanel(engine::Transform* canvas);

}  // namespace scenes
