#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/space/FloatingLength.h"
#include "platform/space/FloatingPosition.h"
#include "platform/space/Registry.h"

namespace space {

class FloatingPoint;

// A pickable place to warp to: a display name, how close a warp stops, and the
// floating position of its object. Enabled targets form the registry that pins pick
// from; a disabled or destroyed target leaves it.
class FloatingTarget : public engine::Component {
public:
    std::string warpName;
    FloatingLength warpDistance{1000.0};

    // The name of the target's object (the catalogue name of the body).
    const std::string& ObjectName() const { return name(); }
    void SetObjectName(const std::string& value);

    // The floating position of the target: its object's floating point when it has
    // one, else its transform seen from the floating camera. Cached each frame and
    // on every read.
    const FloatingPosition& CachedPosition();
    const FloatingPosition& cachedPosition() const { return cachedPosition_; }
    FloatingPoint* CachedPoint() const;

    // Enabled targets on active objects, in the order they were enabled.
    static std::vector<FloatingTarget*> Instances() { return registry_.Live(); }
    static void ResetStatics() { registry_.Clear(); }

    void OnEnable() override;
    void OnDisable() override { registry_.Remove(this); }
    void LateUpdate() override { CachedPosition(); }

private:
    FloatingPosition cachedPosition_;
    static inline Registry<FloatingTarget> registry_;
};

}  // namespace space
