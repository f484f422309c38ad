#pragma once

#include "platform/engine/Component.h"
#include "platform/maths/Vector3.h"

// A small circular shake of the ship model while it is enabled; the ship's shake signals switch
// it on and off.
class ShakeShip : public engine::Component {
public:
    // Radians per second.
    float speed = 20.0f;
    // Radius of the circle in local units.
    float area = 0.003f;
    // The model's rest position.
    engine::Vector3 startingPosition = engine::Vector3::zero();

    void OnEnable() override { Rest(); }
    void OnDisable() override { Rest(); }
    void Update() override;

private:
    void Rest();
};
