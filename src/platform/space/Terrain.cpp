#include "platform/space/Terrain.h"

#include <limits>

#include "platform/engine/Transform.h"
#include "platform/space/FloatingCamera.h"
#include "platform/space/FloatingPoint.h"

namespace space {

FloatingPosition Terrain::CentrePosition() const {
    if (FloatingPoint* point = GetComponentInParent<FloatingPoint>()) {
        return point->position;
    }
    return FloatingCamera::PositionOf(transform()->position());
}

double Terrain::DistanceTo(const FloatingPosition& point) const {
    return FloatingPosition::Distance(CentrePosition(), point) - radius;
}

Terrain* Terrain::FindNearest(const FloatingPosition& point) {
    Terrain* nearest = nullptr;
    double best = std::numeric_limits<double>::infinity();
    for (Terrain* terrain : registry_.Live()) {
        // Oceans are reached through their ground.
        if (dynamic_cast<TerrainOcean*>(terrain) != nullptr) {
            continue;
        }
        double distance = terrain->DistanceTo(point);
        if (distance < best) {
            best = distance;
            nearest = terrain;
        }
    }
    return nearest;
}

double Terrain::DistanceToNearestSurface(const FloatingPosition& point) {
    double best = std::numeric_limits<double>::infinity();
    for (Terrain* terrain : registry_.Live()) {
        double distance = terrain->DistanceTo(point);
        if (distance < best) {
            best = distance;
        }
    }
    return best;
}

}  // namespace space
