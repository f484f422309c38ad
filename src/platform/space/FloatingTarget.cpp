/*
 * Works out where a warp target is and keeps the answer in a cache. Enabling fills the cache at
 * once, so a reader need not wait for the first LateUpdate.
 */
#include "platform/space/FloatingTarget.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/space/FloatingCamera.h"
#include "platform/space/FloatingPoint.h"

namespace space {

void FloatingTarget::SetObjectName(const std::string& value) {
    if (gameObject() != nullptr) {
        gameObject()->name = value;
    }
}

FloatingPoint* FloatingTarget::CachedPoint() const {
    return GetComponent<FloatingPoint>();
}

const FloatingPosition& FloatingTarget::CachedPosition() {
    // With neither a floating point nor a transform, the last cached position is returned
    // unchanged.
    if (FloatingPoint* point = CachedPoint()) {
        cachedPosition_ = point->position;
    } else if (transform() != nullptr) {
        cachedPosition_ = FloatingCamera::PositionOf(transform()->position());
    }
    return cachedPosition_;
}

void FloatingTarget::OnEnable() {
    registry_.Add(this);
    CachedPosition();
}

}  // namespace space
