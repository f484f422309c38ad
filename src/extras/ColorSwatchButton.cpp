/*
 * Makes one button of the swatch grid show a colour and report its clicks to the swatch that owns
 * it.
 */
#include "extras/ColorSwatchButton.h"

#include "extras/ColorSwatch.h"
#include "platform/ui/Image.h"

namespace ColorPickerUtil {

void ColorSwatchButton::Initialize(ColorSwatch* list, int position) {
    colorSwatch = list;
    index = position;
    btn = GetComponent<ui::Button>();
    // The swatch may initialise its buttons again; owner and position are then updated, but the
    // click listener is added just once.
    if (btn && clickListener_ == 0) {
        engine::Ref<ColorSwatchButton> self(this);
        clickListener_ = btn->onClick.AddListener([self] {
            if (self) {
                self->OnClick();
            }
        });
    }
}

void ColorSwatchButton::SetColor(engine::Color color) {
    if (auto* image = GetComponent<ui::Image>()) {
        image->color = color;
    }
}

void ColorSwatchButton::OnClick() {
    if (colorSwatch) {
        colorSwatch->OnPickColor(this);
    }
}

}  // namespace ColorPickerUtil
