/*
 * Each object holds its own selected flag and the index of the finger that selected it, or -1 for
 * none. No shared list exists: Selected() searches the objects anew at each call.
 */
#include "platform/input/TouchSelectable.h"

#include "platform/engine/Find.h"

namespace input {

void TouchSelectable::Select(const Finger& finger) {
    DoSelect(finger.index);
}

void TouchSelectable::SelectWithoutFinger() {
    DoSelect(-1);
}

void TouchSelectable::DoSelect(int finger) {
    // Others go first, so their onDeselected events come before this object's onSelected.
    if (deselectOthers) {
        for (TouchSelectable* other : Selected()) {
            if (other != this) {
                other->Deselect();
            }
        }
    }
    // Selecting again updates the finger but does not repeat the event.
    finger_ = finger;
    if (selected_) {
        return;
    }
    selected_ = true;
    onSelected.Invoke(this);
}

void TouchSelectable::Deselect() {
    finger_ = -1;
    if (!selected_) {
        return;
    }
    // Cleared before the event, so a listener that calls Deselect again ends at the check above.
    selected_ = false;
    onDeselected.Invoke(this);
}

std::vector<TouchSelectable*> TouchSelectable::Selected() {
    std::vector<TouchSelectable*> result;
    for (TouchSelectable* selectable : engine::FindObjectsByType<TouchSelectable>(true)) {
        if (selectable->selected_) {
            result.push_back(selectable);
        }
    }
    return result;
}

void TouchSelectable::DeselectAll() {
    for (TouchSelectable* selectable : Selected()) {
        selectable->Deselect();
    }
}

}  // namespace input
