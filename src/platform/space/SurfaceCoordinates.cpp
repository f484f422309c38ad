#include "platform/space/SurfaceCoordinates.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/engine/Transform.h"

namespace space {

using engine::Vector2;
using engine::Vector3;

Vector2 SphereTextureCoord(Vector3 outward) {
    Vector3 direction = outward.normalized();
    double longitude = std::atan2(direction.z, direction.x);
    double latitude = std::asin(std::clamp(static_cast<double>(direction.y), -1.0, 1.0));
    return {static_cast<float>(0.5 + longitude / (2 * std::numbers::pi)),
            static_cast<float>(0.5 + latitude / std::numbers::pi)};
}

namespace {

Vector3 ToWorld(const Quad& quad, Vector3 local) {
    return quad.transform != nullptr ? quad.transform->TransformPoint(local) : local;
}

Vector3 ToLocal(const Quad& quad, Vector3 world) {
    return quad.transform != nullptr ? quad.transform->InverseTransformPoint(world) : world;
}

}  // namespace

bool RaycastQuad(const Quad& quad, const engine::Ray& ray, float maxDistance, QuadHit& hit) {
    if (ray.direction.sqrMagnitude() == 0 || std::isnan(maxDistance)) {
        return false;
    }
    // In the quad's own space, scale included, the plane is z = center.z.
    Vector3 origin = ToLocal(quad, ray.origin);
    Vector3 along = ToLocal(quad, ray.origin + ray.direction) - origin;
    if (std::fabs(along.z) < 1e-12f) {
        return false;
    }
    float t = (quad.center.z - origin.z) / along.z;
    if (t < 0) {
        return false;
    }
    Vector3 local = origin + along * t;
    float u = (local.x - quad.center.x) / quad.size.x + 0.5f;
    float v = (local.y - quad.center.y) / quad.size.y + 0.5f;
    if (!(u >= 0 && u <= 1 && v >= 0 && v <= 1)) {
        return false;
    }
    Vector3 point = ToWorld(quad, local);
    float distance = (point - ray.origin).magnitude();
    if (distance > maxDistance) {
        return false;
    }
    Vector3 facing = ToWorld(quad, quad.center + Vector3{0, 0, -1}) - ToWorld(quad, quad.center);
    facing = facing.normalized();
    if (Vector3::Dot(facing, ray.direction) > 0) {
        facing = facing * -1.0f;
    }
    hit = {distance, point, facing, {u, v}};
    return true;
}

}  // namespace space
