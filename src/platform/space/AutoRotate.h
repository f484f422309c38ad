#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Transform.h"
#include "platform/maths/Vector3.h"

namespace space {

// Spins its object steadily (a planet's day, a disk's turn).
class AutoRotate : public engine::Component {
public:
    // Degrees per second about each axis.
    engine::Vector3 angularVelocity{0.0f, 10.0f, 0.0f};
    engine::Space relativeTo = engine::Space::Self;

    void Step(float deltaTime);
    void Update() override;
};

}  // namespace space
