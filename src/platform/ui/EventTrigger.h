#pragma once

#include "platform/ui/Event.h"
#include "platform/ui/Selectable.h"

namespace ui {

// Raises an event when a pointer goes down on the widget and another when it comes up, for
// controls that act while they are held rather than on a click.
class EventTrigger : public Selectable {
public:
    Event<> onPointerDown;
    Event<> onPointerUp;

    // Only the primary pointer, on an active and interactable widget, starts a hold; the
    // release of a hold always ends it.
    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;
    // A widget that goes away while held lets go: nothing stays pressed without its control.
    void OnDisable() override;
};

}  // namespace ui
