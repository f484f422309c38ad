#pragma once

#include "platform/engine/Component.h"

namespace ui {

// The animations a selectable plays in each of its states. Each state's animation is made of
// parts (move, rotate, scale, fade) that scene data or code switches on and off; nothing is
// played here, a renderer reads which parts are on.
class SelectableAnimator : public engine::Component {
public:
    struct Part {
        bool enabled = false;
    };
    struct StateAnimation {
        Part move;
        Part rotate;
        Part scale;
        Part fade;
    };

    StateAnimation normalState;
    StateAnimation highlightedState;
    StateAnimation pressedState;
    StateAnimation selectedState;
    StateAnimation disabledState;
};

}  // namespace ui
