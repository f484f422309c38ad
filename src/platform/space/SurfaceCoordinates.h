#pragma once

#include "platform/maths/Ray.h"
#include "platform/maths/Vector2.h"
#include "platform/maths/Vector3.h"

namespace engine {
class Transform;
}

namespace space {

// Where an outward direction from a sphere's centre (in the sphere's own space) meets
// its texture, as the built-in sphere maps it: u once round the equator, counter-clockwise
// seen from above, starting (u = 0.5) at +x; v from the south pole (0) to the north (1).
engine::Vector2 SphereTextureCoord(engine::Vector3 outward);

// A flat rectangle of size (x, y) round center in the XY plane of a transform's space, its
// texture across it (0, 0) at the lower-left corner, as the built-in quad maps it.
struct Quad {
    const engine::Transform* transform = nullptr;  // none: world space
    engine::Vector3 center;
    engine::Vector2 size{1, 1};
};

// What a ray meets of a quad, from either side.
struct QuadHit {
    float distance = 0;
    engine::Vector3 point;
    // Facing the ray's origin.
    engine::Vector3 normal;
    engine::Vector2 textureCoord;
};

// False when the ray runs along or away from the quad, misses it, or meets it further
// than maxDistance.
bool RaycastQuad(const Quad& quad, const engine::Ray& ray, float maxDistance, QuadHit& hit);

}  // namespace space
