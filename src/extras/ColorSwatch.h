#pragma once

#include <vector>

#include "extras/ColorPickerEvents.h"
#include "extras/ColorSwatchButton.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace ColorPickerUtil {

// A list of stored colours on a grid of buttons: button i shows colors[i], buttons past the
// list's end are hidden. A pick selects a button and reports its colour; add stores the
// source image's colour, remove drops the selected (or the last) colour.
class ColorSwatch : public engine::Component {
public:
    engine::Ref<engine::Transform> buttonHolder;
    engine::Ref<ui::RectTransform> indicator;
    engine::Ref<ui::Image> targetGraphic;
    engine::Ref<ui::Image> sourceGraphic;
    std::vector<engine::Color> colors;
    ColorPickerColorEvent onPickColor;
    std::vector<engine::Ref<ColorSwatchButton>> buttons;
    engine::Ref<ColorSwatchButton> selectedButton;

    void Initialize();
    // Shows colors[i] on every button from start on and hides those past the list's end.
    void Refresh(int start);
    void Deselect();
    void OnPickColor(ColorSwatchButton* button);
    void AddColor();
    void RemoveColor();

    void Awake() override { Initialize(); }
    void OnEnable() override { Deselect(); }

private:
    ColorSwatchButton* ButtonAt(std::size_t i) const;
    void Show(std::size_t i, bool active);
};

}  // namespace ColorPickerUtil
