#pragma once

#include "platform/ui/Event.h"
#include "platform/ui/Selectable.h"

namespace ui {

// A button: a click (tap or Press) raises onClick while it is active and interactable.
class Button : public Selectable {
public:
    Event<> onClick;

    // Clicks the button from code, with the same checks as a tap.
    void Press();
    void OnPointerClick(const PointerEventData& data) override;
};

}  // namespace ui
