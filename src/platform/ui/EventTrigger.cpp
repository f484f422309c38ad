/*
 * Lets Selectable decide whether a press or release counts, and raises the hold events from the
 * pressed state around that call.
 */
#include "platform/ui/EventTrigger.h"

namespace ui {

void EventTrigger::OnPointerDown(const PointerEventData& data) {
    Selectable::OnPointerDown(data);
    if (isPointerDown()) {
        onPointerDown.Invoke();
    }
}

void EventTrigger::OnPointerUp(const PointerEventData& data) {
    const bool held = isPointerDown();
    Selectable::OnPointerUp(data);
    if (held && !isPointerDown()) {
        onPointerUp.Invoke();
    }
}

void EventTrigger::OnDisable() {
    // Read before the base call, so the hold is still known whatever that call does to the pressed
    // state.
    const bool held = isPointerDown();
    Selectable::OnDisable();
    if (held) {
        onPointerUp.Invoke();
    }
}

}  // namespace ui
