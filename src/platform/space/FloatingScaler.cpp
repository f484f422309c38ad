/*
 * Sets a transform's scale from its object's distance to the first floating camera. The distance
 * is taken between floating positions, and the factor is exactly 1 at the edge of the range, so
 * the size does not jump there.
 */
#include "platform/space/FloatingScaler.h"

#include "platform/engine/Transform.h"
#include "platform/space/FloatingCamera.h"
#include "platform/space/FloatingPoint.h"

namespace space {

double FloatingScaler::ScaleFactor(double distanceMeters) const {
    double reach = range.meters();
    // The negated test also catches a NaN range. With a range of 100, a multiplier of 0.5 and a
    // distance of 300, the factor is 1 + 0.5 × (3 - 1) = 2.
    if (!(reach > 0.0) || distanceMeters <= reach) {
        return 1.0;
    }
    return 1.0 + multiplier * (distanceMeters / reach - 1.0);
}

void FloatingScaler::UpdateScale() {
    engine::Transform* scaled = scaledTransform ? scaledTransform.get() : transform();
    FloatingCamera* camera = FloatingCamera::First();
    if (scaled == nullptr || camera == nullptr) {
        return;
    }
    FloatingPoint* point = GetComponentInParent<FloatingPoint>();
    FloatingPosition here =
        point ? point->position : FloatingCamera::PositionOf(transform()->position());
    double factor = ScaleFactor(FloatingPosition::Distance(camera->GetPosition(), here));
    scaled->localScale = scale * static_cast<float>(factor);
}

}  // namespace space
