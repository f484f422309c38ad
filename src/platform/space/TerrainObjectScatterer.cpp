#include "platform/space/TerrainObjectScatterer.h"

#include <cmath>

namespace space {

bool TerrainObjectScatterer::CanPlaceAt(engine::Vector3 unitLocalPosition) const {
    if (!isTidalLockEarthlike) {
        return true;
    }
    float across = std::fabs(unitLocalPosition.normalized().x);
    return across >= 0.1f && across <= 0.5f;
}

}  // namespace space
