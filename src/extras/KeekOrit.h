#pragma once

#include "platform/engine/Component.h"

// Keeps its object in one orientation in the world, whatever its parents do (a label that
// must stay upright on a turning body).
class KeekOrit : public engine::Component {
public:
    void Update() override;
};
