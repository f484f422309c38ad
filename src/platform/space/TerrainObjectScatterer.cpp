/*
 * Decides where scattered objects may stand and keeps placed ones on the ground, using their
 * assigned terrain or else the nearest.
 */
#include "platform/space/TerrainObjectScatterer.h"

#include <cmath>

#include "platform/engine/Transform.h"
#include "platform/maths/Quaternion.h"
#include "platform/space/Placement.h"
#include "platform/space/Terrain.h"

namespace space {

bool TerrainObjectScatterer::CanPlaceAt(engine::Vector3 unitLocalPosition) const {
    if (!isTidalLockEarthlike) {
        return true;
    }
    // Measures the sine of the angle from the plane x = 0, accepting bands from about 6 to 30
    // degrees on both sides.
    float across = std::fabs(unitLocalPosition.normalized().x);
    return across >= 0.1f && across <= 0.5f;
}

void TerrainObject::Update() {
    FloatingPosition here = PlacedPosition(*this);
    const Terrain* ground = terrain ? terrain.get() : Terrain::FindNearest(here);
    if (ground == nullptr || !std::isfinite(heightOffset)) {
        return;
    }
    engine::Vector3d up = FloatingPosition::Vector(ground->CentrePosition(), here).normalized();
    Place(*this, ground->GetSurfacePoint(here) + up * static_cast<double>(heightOffset));
    if (alignToNormal) {
        auto normal = static_cast<engine::Vector3>(ground->GetWorldNormal(here));
        engine::Transform* at = transform();
        // Applies the smallest turn from the current up to the normal, so an aligned object isn't
        // turned further.
        at->SetRotation(engine::Quaternion::FromToRotation(at->up(), normal) * at->rotation());
    }
}

}  // namespace space
