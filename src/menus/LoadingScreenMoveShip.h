#pragma once

#include "platform/engine/Component.h"

// The loading screen's ship, swaying left and right between x = -0.2 and 0.2 in a triangle
// wave of period 0.8 / speed seconds.
class LoadingScreenMoveShip : public engine::Component {
public:
    float speed = 0.1f;

    void Update() override;
};
