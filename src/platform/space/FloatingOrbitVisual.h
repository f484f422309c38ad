#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Material.h"
#include "platform/engine/Ref.h"
#include "platform/maths/Gradient.h"
#include "platform/space/FloatingLength.h"
#include "platform/space/FloatingPosition.h"

namespace space {

class FloatingOrbit;

// The drawn line of an orbit: its look and the ring of points a renderer joins.
class FloatingOrbitVisual : public engine::Component {
public:
    engine::MaterialPtr material;
    engine::Gradient colors;
    FloatingLength thickness{100000.0};
    int points = 36;
    // The orbit drawn; when unset, the orbit on this object.
    engine::Ref<FloatingOrbit> orbit;

    FloatingOrbit* DrawnOrbit() const;
    // points places round the orbit, starting at angle 0; empty without an orbit or
    // with fewer than 3 points.
    std::vector<FloatingPosition> BuildPoints() const;
};

}  // namespace space
