/*
 * Samples an orbit into a ring of floating positions with the same formula that moves the body, so
 * the line and the path agree.
 */
#include "platform/space/FloatingOrbitVisual.h"

#include "platform/space/FloatingOrbit.h"
#include "platform/space/FloatingPoint.h"

namespace space {

FloatingOrbit* FloatingOrbitVisual::DrawnOrbit() const {
    return orbit ? orbit.get() : GetComponent<FloatingOrbit>();
}

std::vector<FloatingPosition> FloatingOrbitVisual::BuildPoints() const {
    std::vector<FloatingPosition> result;
    FloatingOrbit* drawn = DrawnOrbit();
    if (drawn == nullptr || points < 3) {
        return result;
    }
    FloatingPoint* parent = drawn->parentPoint.get();
    FloatingPosition centre = parent ? parent->position : FloatingPosition();
    result.reserve(static_cast<size_t>(points));
    for (int index = 0; index < points; ++index) {
        // Dividing by points leaves out the closing duplicate: 36 points step by 10 degrees and
        // end at 350, so whoever joins them must link last to first.
        double angle = 360.0 * index / points;
        result.push_back(FloatingOrbit::CalculatePosition(
            centre, drawn->radius.meters(), angle, drawn->tilt, drawn->offset, drawn->oblateness));
    }
    return result;
}

}  // namespace space
