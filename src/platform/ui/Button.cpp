/*
 * Funnels left-button pointer clicks and calls from code through one gate before onClick is
 * raised; other pointer buttons are dropped.
 */
#include "platform/ui/Button.h"

namespace ui {

void Button::Press() {
    if (!IsActive() || !IsInteractable()) {
        return;
    }
    onClick.Invoke();
}

void Button::OnPointerClick(const PointerEventData& data) {
    if (data.button != PointerEventData::InputButton::Left) {
        return;
    }
    Press();
}

}  // namespace ui
