/*
 * Switches the view's object first and then tells Views, which keeps the back stack in step.
 * Visibility is read from the object, not from that stack.
 */
#include "platform/ui/View.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Views.h"

namespace ui {

void View::Show() {
    gameObject()->SetActive(true);
    Views::NoteShown(this);
}

void View::Hide() {
    gameObject()->SetActive(false);
    Views::NoteHidden(this);
}

bool View::isVisible() const {
    return gameObject() && gameObject()->activeInHierarchy();
}

void View::Start() {
    if (!showAtStart) {
        Hide();
    }
}

}  // namespace ui
