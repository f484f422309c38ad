#pragma once

#include "platform/maths/Vector2.h"

namespace input {

// One finger on the screen, in pixels from the bottom-left corner.
struct Finger {
    int index = 0;
    engine::Vector2 startScreenPosition;
    engine::Vector2 lastScreenPosition;  // where it was at the previous frame
    engine::Vector2 screenPosition;
    // Seconds since it went down.
    float age = 0.0f;
    bool down = false;  // went down this frame
    bool up = false;    // lifted this frame
    bool startedOverGui = false;

    bool set() const { return !up; }
    engine::Vector2 ScreenDelta() const { return screenPosition - lastScreenPosition; }
    float SwipeLength() const {
        return engine::Vector2::Distance(startScreenPosition, screenPosition);
    }
};

}  // namespace input
