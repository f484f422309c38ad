#pragma once

#include "platform/engine/Component.h"
#include "platform/space/FloatingPosition.h"

namespace space {

// A named place in the floating world (a system centre, an orbit's parent). It
// holds a position and does not move its transform; FloatingObject does.
class FloatingPoint : public engine::Component {
public:
    FloatingPosition position;

    void SetPosition(const FloatingPosition& value) { position = value; }
    // Brings whatever depends on the position up to date; a plain point has nothing
    // to update.
    virtual void ApplyPosition() {}
};

}  // namespace space
