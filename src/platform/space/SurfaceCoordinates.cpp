/*
 * Computes texture coordinates from angles on a sphere or ratios across a quad, keeping no state.
 */
#include "platform/space/SurfaceCoordinates.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace space {

using engine::Vector2;
using engine::Vector3;

Vector2 SphereTextureCoord(Vector3 outward) {
    Vector3 direction = outward.normalized();
    double longitude = std::atan2(direction.z, direction.x);
    // Rounding can leave y just past 1, where asin would give NaN.
    double latitude = std::asin(std::clamp(static_cast<double>(direction.y), -1.0, 1.0));
    return {static_cast<float>(0.5 + longitude / (2 * std::numbers::pi)),
            static_cast<float>(0.5 + latitude / std::numbers::pi)};
}

namespace {

float Across(double offset, double half) {
    // An offset of -half gives 0 and +half gives 1; points outside run past that range.
    return half > 0 ? static_cast<float>(offset / (2 * half) + 0.5) : 0.5f;
}

}  // namespace

Vector2 QuadTextureCoord(engine::Vector3d local, engine::Vector3d half) {
    return {Across(local.x, half.x), Across(local.y, half.y)};
}

}  // namespace space
