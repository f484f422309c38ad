#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/maths/Vector3.h"
#include "platform/space/FloatingLength.h"

namespace engine {
class Transform;
}

namespace space {

// Scales a body up as the camera moves away, so that stars and planets stay
// visible across a system: inside range the scaled transform has `scale`; beyond
// it the scale grows by `multiplier` for every further range of distance.
class FloatingScaler : public engine::Component {
public:
    double multiplier = 1.0;
    engine::Vector3 scale = engine::Vector3::one();
    FloatingLength range{1.0, LengthUnit::AU};
    // What is scaled; when unset, this object's own transform.
    engine::Ref<engine::Transform> scaledTransform;

    // The factor for a camera at distanceMeters; 1 inside range.
    double ScaleFactor(double distanceMeters) const;
    void UpdateScale();
    void LateUpdate() override { UpdateScale(); }
};

}  // namespace space
