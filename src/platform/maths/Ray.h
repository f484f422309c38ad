#pragma once

#include "platform/maths/Vector3.h"

namespace engine {

// A half-line from an origin along a direction, which is kept normalised (zero for a
// zero direction, so such a ray meets nothing).
struct Ray {
    Vector3 origin;
    Vector3 direction;

    Ray() = default;
    Ray(Vector3 origin, Vector3 direction) : origin(origin), direction(direction.normalized()) {}

    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
