#pragma once

#include "platform/maths/Vector2.h"

namespace ui {

// One touch or pointer event, in screen pixels (origin bottom-left).
struct PointerEventData {
    enum class InputButton { Left, Right, Middle };

    engine::Vector2 position;
    engine::Vector2 pressPosition;
    engine::Vector2 delta;
    InputButton button = InputButton::Left;
    int clickCount = 1;
};

}  // namespace ui
