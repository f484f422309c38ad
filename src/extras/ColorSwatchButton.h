#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/maths/Color.h"
#include "platform/ui/Button.h"
#include "platform/ui/Event.h"

namespace ColorPickerUtil {

class ColorSwatch;

// One button of a swatch list: shows the colour at its index and picks it when clicked.
class ColorSwatchButton : public engine::Component {
public:
    engine::Ref<ColorSwatch> colorSwatch;
    engine::Ref<ui::Button> btn;
    int index = 0;

    int Index() const { return index; }
    // Binds the button's click to this list (once, however often it is called).
    void Initialize(ColorSwatch* list, int position);
    void SetColor(engine::Color color);
    void OnClick();

private:
    ui::ListenerId clickListener_ = 0;
};

}  // namespace ColorPickerUtil
