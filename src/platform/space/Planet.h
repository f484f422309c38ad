#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Material.h"
#include "platform/engine/Texture.h"
#include "platform/maths/Color.h"
#include "platform/maths/Gradient.h"

namespace space {

// A planet sphere whose surface is pushed out by a height map, with a sea level.
class Planet : public engine::Component {
public:
    engine::MaterialPtr material;
    engine::TexturePtr heightMap;
    bool displace = true;
    float displacement = 0.1f;
    float waterLevel = 0.0f;
    float radius = 1.0f;

    void RebuildMesh() { ++meshRebuiltCount_; }
    int meshRebuiltCount() const { return meshRebuiltCount_; }

private:
    int meshRebuiltCount_ = 0;
};

// The colours of a planet's water from the shore out to the deep.
class PlanetWaterGradient : public engine::Component {
public:
    engine::Color shallow{0.2235294f, 0.6705883f, 1.0f, 1.0f};
    engine::Color deep{0.0f, 0.3215686f, 0.7372549f, 1.0f};
    float sharpness = 1.0f;
    float scale = 1.0f;
    engine::Gradient gradient;
};

}  // namespace space
