#pragma once

#include "platform/maths/Vector2.h"

namespace space {
class Camera;
}

namespace ui {

// One touch or pointer event, in screen pixels (origin bottom-left).
struct PointerEventData {
    enum class InputButton { Left, Right, Middle };

    engine::Vector2 position;
    engine::Vector2 pressPosition;
    engine::Vector2 delta;
    InputButton button = InputButton::Left;
    int clickCount = 1;
    // The camera of the canvas the press landed on; none for a canvas drawn over the screen.
    const space::Camera* pressEventCamera = nullptr;
    // Whether a drag waits for the pointer to move past the event system's threshold; a
    // control that turns it off drags from the first movement.
    bool useDragThreshold = true;
};

}  // namespace ui
