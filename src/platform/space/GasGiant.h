#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Material.h"
#include "platform/engine/Texture.h"
#include "platform/maths/Color.h"

namespace space {

// A gas giant: banded clouds that flow over a sphere.
class GasGiant : public engine::Component {
public:
    engine::TexturePtr mainTex;
    engine::Color color = engine::Color::white();
    float brightness = 1.0f;
    engine::MaterialPtr sourceMaterial;
    float flowStrength = 1.0f;
    float flowSpeed = 1.0f;
    bool lighting = false;
};

}  // namespace space
