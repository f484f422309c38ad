#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/input/Event.h"
#include "platform/input/Finger.h"
#include "platform/maths/Vector2.h"
#include "platform/space/Physics.h"

namespace input {

// A 3D object a finger can tap. The object a finger touches is the one whose collider the ray
// from the main camera through the finger meets first; its trigger, or the nearest trigger above
// it, is the touched one. A finger that goes down on a trigger and lifts while still on it taps
// it. Fingers that start over the UI touch no object. The events pass the trigger, so that scene
// data bound on a template reaches the copy that was touched.
class TouchTrigger : public engine::Component {
public:
    // Layers the ray meets.
    int layerMask = space::Physics::DefaultRaycastLayers;
    Event<TouchTrigger&> onFingerDown;
    Event<TouchTrigger&> onTap;

    // The enabled trigger a finger at that screen point touches; null when the ray meets nothing
    // or the main camera is missing.
    static TouchTrigger* TouchedAt(engine::Vector2 screenPoint,
                                   int layerMask = space::Physics::DefaultRaycastLayers);

    void OnEnable() override;
    void OnDisable() override;

private:
    void FingerDown(const Finger& finger);
    void FingerUp(const Finger& finger);
    bool Touches(engine::Vector2 screenPoint) const;

    // Fingers that went down on this trigger and are still down.
    std::vector<int> pressed_;
    int downListener_ = 0;
    int upListener_ = 0;
};

}  // namespace input
