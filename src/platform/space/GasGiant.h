#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Material.h"
#include "platform/engine/Texture.h"
#include "platform/maths/Color.h"

namespace space {

// A gas giant: banded clouds that flow over a sphere.
class GasGiant : public engine::Component {
public:
    // Property of the gas-giant shader: the light of the night side.
    static constexpr const char* kAmbientColor = "_AmbientColor";

    engine::TexturePtr mainTex;
    engine::Color color = engine::Color::white();
    float brightness = 1.0f;
    engine::MaterialPtr sourceMaterial;
    float flowStrength = 1.0f;
    float flowSpeed = 1.0f;
    bool lighting = false;
};

}  // namespace space
