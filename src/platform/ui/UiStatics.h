#pragma once

namespace ui {

// Puts every static of the UI stand-in back to its start: signal bindings and history,
// the back stack, popup templates and the selected widget.
class UiStatics {
public:
    static void ResetAll();
};

}  // namespace ui
