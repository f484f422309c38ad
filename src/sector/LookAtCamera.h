#pragma once

#include "platform/engine/Component.h"

// Keeps its object facing away from the main camera (its forward axis along the line of sight),
// upright to the world.
class LookAtCamera : public engine::Component {
public:
    void Update() override;
};
