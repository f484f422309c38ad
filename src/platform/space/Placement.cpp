/*
 * Reads and writes an object's place in the floating world. Both functions ask Placer which route
 * to take, so a position is read back the way it was written.
 */
#include "platform/space/Placement.h"

#include "platform/engine/Transform.h"
#include "platform/space/FloatingCamera.h"
#include "platform/space/FloatingObject.h"

namespace space {
namespace {

FloatingObject* Placer(const engine::Component& on) {
    auto* placer = on.GetComponent<FloatingObject>();
    // A disabled floating object counts as none.
    return placer != nullptr && placer->enabled() ? placer : nullptr;
}

}  // namespace

FloatingPosition PlacedPosition(const engine::Component& on) {
    if (const FloatingObject* placer = Placer(on)) {
        return placer->position;
    }
    return FloatingCamera::PositionOf(on.transform()->position());
}

void Place(engine::Component& on, const FloatingPosition& position) {
    if (FloatingObject* placer = Placer(on)) {
        placer->SetPositionAndApply(position);
        return;
    }
    const FloatingCamera* view = FloatingCamera::First();
    // With no camera to measure from, the position is converted straight to metres.
    engine::Vector3d world = view ? view->CalculatePosition(position) : position.ToMeters();
    on.transform()->SetPosition(static_cast<engine::Vector3>(world));
}

}  // namespace space
