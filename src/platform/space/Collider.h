#pragma once

#include "platform/engine/Component.h"
#include "platform/maths/Vector3.h"

namespace space {

enum class ColliderShape { Sphere, Box };

// A collision shape; nothing simulates it, flight code reads its size.
class Collider : public engine::Component {
public:
    ColliderShape shape = ColliderShape::Sphere;
    engine::Vector3 center;
    float radius = 0.5f;
    engine::Vector3 size = engine::Vector3::one();
    bool isTrigger = false;
};

}  // namespace space
