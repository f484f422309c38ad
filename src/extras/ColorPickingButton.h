#pragma once

#include "extras/ColorPickerEvents.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Image.h"

namespace ColorPickerUtil {

class ColorPicker;

// Opens the picker on one image's colour and writes the confirmed colour back to it. It
// listens to the picker only from opening to the first confirm or cancel.
class ColorPickingButton : public engine::Component {
public:
    engine::Ref<ui::Image> targetGraphic;
    engine::Ref<ColorPicker> colorPicker;
    ColorPickerColorEvent onEndPick;
    ui::Event<> onCancel;

    void OnColorPickerOpen();
    void OnEndPick(engine::Color color);
    void OnCancel();

private:
    void StopListening();

    ui::ListenerId endPickListener_ = 0;
    ui::ListenerId cancelListener_ = 0;
};

}  // namespace ColorPickerUtil
