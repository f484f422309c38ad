/*
 * Lends the picker to one image: opening passes the image's colour in and subscribes to the
 * picker, and the first confirm or cancel passes the result on and unsubscribes.
 */
#include "extras/ColorPickingButton.h"

#include "extras/ColorPicker.h"

namespace ColorPickerUtil {

void ColorPickingButton::OnColorPickerOpen() {
    if (!colorPicker) {
        return;
    }
    if (targetGraphic) {
        colorPicker->SetCurrentColor(targetGraphic->color);
    }
    // Opened twice without an answer, it still answers once.
    StopListening();
    engine::Ref<ColorPickingButton> self(this);
    endPickListener_ = colorPicker->onEndPick.AddListener([self](engine::Color color) {
        if (self) {
            self->OnEndPick(color);
        }
    });
    cancelListener_ = colorPicker->onCancel.AddListener([self] {
        if (self) {
            self->OnCancel();
        }
    });
}

void ColorPickingButton::OnEndPick(engine::Color color) {
    // The image is updated before the event, so listeners already see the new colour on it.
    if (targetGraphic) {
        targetGraphic->color = color;
    }
    onEndPick.Invoke(color);
    StopListening();
}

void ColorPickingButton::OnCancel() {
    // The image needs no restoring, since it is written only on confirm.
    onCancel.Invoke();
    StopListening();
}

void ColorPickingButton::StopListening() {
    if (colorPicker) {
        colorPicker->onEndPick.RemoveListener(endPickListener_);
        colorPicker->onCancel.RemoveListener(cancelListener_);
    }
    endPickListener_ = 0;
    cancelListener_ = 0;
}

}  // namespace ColorPickerUtil
