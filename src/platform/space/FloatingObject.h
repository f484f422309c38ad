#pragma once

#include "platform/space/FloatingPoint.h"
#include "platform/space/Registry.h"

namespace space {

class FloatingCamera;

// A floating point whose transform follows it: its world position is its floating
// position seen from the floating camera, so it stays precise near the camera
// however far it is from the origin.
class FloatingObject : public FloatingPoint {
public:
    // Places the transform relative to the first floating camera (or at the position
    // itself in metres when there is none).
    void ApplyPosition() override;
    void SetPositionAndApply(const FloatingPosition& value) {
        SetPosition(value);
        ApplyPosition();
    }
    // Takes the floating position from where the transform is now.
    void DerivePosition();

    // Every enabled floating object, in the order they were enabled.
    static std::vector<FloatingObject*> Instances() { return registry_.Live(); }
    // Re-places every floating object, as when the camera's snapped point moves.
    static void ApplyAll();
    static void ResetStatics() { registry_.Clear(); }

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override { ApplyPosition(); }

private:
    static inline Registry<FloatingObject> registry_;
};

// The root of a floating hierarchy (the ship root that carries a system's bodies):
// a floating object whose children keep their local layout.
class FloatingRoot : public FloatingObject {};

}  // namespace space
