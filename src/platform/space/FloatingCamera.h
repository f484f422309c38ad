#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/maths/Vector3.h"
#include "platform/space/FloatingPosition.h"
#include "platform/space/Registry.h"

namespace space {

// The camera of the floating world. Render space is centred on its snapped point:
// a floating position becomes a world position by subtracting that point, in
// double precision, so objects near the camera are placed to the metre however far
// out they are. When the camera's transform drifts beyond snapDistance from the
// world origin the snapped point jumps after it and every floating object is placed
// again.
class FloatingCamera : public engine::Component {
public:
    FloatingPosition snappedPoint;
    double snapDistance = 1000.0;

    // World (render-space) position of a floating position.
    engine::Vector3d CalculatePosition(const FloatingPosition& floating) const;
    // Floating position of a world (render-space) position.
    FloatingPosition CalculatePosition(engine::Vector3 world) const;
    // Where the camera itself is in the floating world.
    FloatingPosition GetPosition() const;
    // Moves render space so the camera sits at value with its transform at the
    // origin, and places every floating object again.
    void SetPosition(const FloatingPosition& value);
    // Sets the snapped point and places every floating object again.
    void SetSnappedPoint(const FloatingPosition& value);

    // Registered (enabled) floating cameras, in the order they were enabled.
    static std::vector<FloatingCamera*> Instances() { return registry_.Live(); }
    static FloatingCamera* First() { return registry_.First(); }
    // The floating position of a world position seen from the first camera (the
    // world position in metres when there is none).
    static FloatingPosition PositionOf(engine::Vector3 world);
    static void ResetStatics() { registry_.Clear(); }

    void OnEnable() override { registry_.Add(this); }
    void OnDisable() override { registry_.Remove(this); }
    void LateUpdate() override;

private:
    static inline Registry<FloatingCamera> registry_;
};

}  // namespace space
