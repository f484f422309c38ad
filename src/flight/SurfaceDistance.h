#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Transform.h"
#include "platform/space/FloatingPosition.h"

namespace Orvenna::surface {

// Where a transform is in the floating world: the floating point on its object or the nearest
// one above it (precise however far from the origin), else its render position seen from the
// floating camera.
space::FloatingPosition FloatingPositionOf(const engine::Transform& transform);

// Scene units from a point, or from a component's object, to the nearest registered surface;
// +infinity when no surface is registered. The flight speed law and the proximity checks read
// the same distance.
double DistanceToNearestSurface(const space::FloatingPosition& point);
double DistanceToNearestSurface(const engine::Component& at);

}  // namespace Orvenna::surface
