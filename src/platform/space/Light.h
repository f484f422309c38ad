#pragma once

#include "platform/engine/Component.h"
#include "platform/maths/Color.h"

namespace space {

enum class LightType { Directional, Point, Spot };

// The engine light a renderer would use.
class Light : public engine::Component {
public:
    LightType type = LightType::Point;
    engine::Color color = engine::Color::white();
    float intensity = 1.0f;
    float range = 10.0f;
    float spotAngle = 30.0f;
    bool shadows = false;
};

// Marks a light the space shaders use; a star far away can still light as a point.
class SpaceLight : public engine::Component {
public:
    bool treatAsPoint = false;
};

// Turns a light to shine from its star towards the camera, so directional star
// light falls on whatever the camera looks at.
class LightPointer : public engine::Component {
public:
    void LateUpdate() override;
};

// Scales a light's intensity (dimming a star while a body near it is visited).
class LightIntensity : public engine::Component {
public:
    float multiplier = 1.0f;
    float intensity = 1.0f;

    // The intensity the sibling light gets.
    float Resolved() const { return intensity * multiplier; }
    void LateUpdate() override;
};

}  // namespace space
