#pragma once

#include <cmath>

#include "platform/maths/Vector3.h"

namespace engine {

// A half-line from origin along direction. The direction is kept normalised; a zero
// (or non-finite) direction stays zero and such a ray hits nothing.
struct Ray {
    Vector3 origin;
    Vector3 direction;

    Ray() = default;
    Ray(Vector3 rayOrigin, Vector3 rayDirection) : origin(rayOrigin) {
        bool finite = std::isfinite(rayDirection.x) && std::isfinite(rayDirection.y) &&
                      std::isfinite(rayDirection.z);
        direction = finite ? rayDirection.normalized() : Vector3::zero();
    }

    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
