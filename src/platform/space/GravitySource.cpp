/*
 * Lists the enabled gravity sources and finds the floating position each one pulls from.
 */
#include "platform/space/GravitySource.h"

#include "platform/engine/Transform.h"
#include "platform/space/FloatingCamera.h"
#include "platform/space/FloatingPoint.h"
#include "platform/space/ParentWalk.h"

namespace space {

std::vector<GravitySource*> GravitySource::EnabledInstances() {
    std::vector<GravitySource*> result;
    for (GravitySource* source : all_.Live()) {
        // Sources join the registry in Awake and leave it in OnDestroy, so disabled ones are still
        // in it and have to be filtered out on each read.
        if (source->isActiveAndEnabled()) {
            result.push_back(source);
        }
    }
    return result;
}

FloatingPosition GravitySource::Position() const {
    if (const FloatingPoint* point = NearestInParents<FloatingPoint>(*this)) {
        return point->position;
    }
    return FloatingCamera::PositionOf(transform()->position());
}

}  // namespace space
