#pragma once

#include "platform/space/FloatingPosition.h"

namespace engine {
class Component;
}

namespace space {

// Where an object is in the floating world and how to move it there: through its
// enabled floating object when it has one (which then places the transform), else
// through its transform seen from the floating camera.
FloatingPosition PlacedPosition(const engine::Component& on);
void Place(engine::Component& on, const FloatingPosition& position);

}  // namespace space
