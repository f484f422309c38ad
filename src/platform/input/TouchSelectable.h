#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/input/Event.h"
#include "platform/input/Finger.h"

namespace input {

// Something the user can select with a tap (a galaxy region, a list object).
// Selecting by a finger remembers it; SelectWithoutFinger selects from code.
class TouchSelectable : public engine::Component {
public:
    // Deselect the others when this one is selected.
    bool deselectOthers = true;
    Event<TouchSelectable*> onSelected;
    Event<TouchSelectable*> onDeselected;

    bool isSelected() const { return selected_; }
    // The finger that selected it; -1 when none did.
    int selectingFinger() const { return finger_; }
    void Select(const Finger& finger);
    void SelectWithoutFinger();
    void Deselect();

    static std::vector<TouchSelectable*> Selected();
    static void DeselectAll();

    void OnDisable() override { Deselect(); }

private:
    void DoSelect(int finger);
    bool selected_ = false;
    int finger_ = -1;
};

}  // namespace input
