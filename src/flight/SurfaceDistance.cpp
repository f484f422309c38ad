/*
 * Turns a transform into a floating position by climbing its parents, then asks the terrain for
 * the distance from there.
 */
#include "flight/SurfaceDistance.h"

#include "platform/engine/GameObject.h"
#include "platform/space/FloatingCamera.h"
#include "platform/space/FloatingPoint.h"
#include "platform/space/Terrain.h"

namespace Orvenna::surface {

space::FloatingPosition FloatingPositionOf(const engine::Transform& transform) {
    // The climb starts at the object itself, so its own floating point wins over an ancestor's.
    for (const engine::Transform* at = &transform; at != nullptr; at = at->parent()) {
        if (const auto* point = at->gameObject()->GetComponent<space::FloatingPoint>()) {
            return point->position;
        }
    }
    return space::FloatingCamera::PositionOf(transform.position());
}

double DistanceToNearestSurface(const space::FloatingPosition& point) {
    return space::Terrain::DistanceToNearestSurface(point);
}

double DistanceToNearestSurface(const engine::Component& at) {
    return DistanceToNearestSurface(FloatingPositionOf(*at.transform()));
}

}  // namespace Orvenna::surface
