#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Material.h"
#include "platform/engine/Texture.h"
#include "platform/maths/Color.h"

namespace space {

// A cloud layer over a planet: a cube-map texture on a sphere.
class CloudSphere : public engine::Component {
public:
    // Properties of the cloud shader: how strongly and how finely its detail map shows.
    static constexpr const char* kDetailStrength = "_DetailStrength";
    static constexpr const char* kDetailTiling = "_DetailTiling";

    engine::Color color = engine::Color::white();
    float brightness = 1.0f;
    engine::TexturePtr mainTex;
    float radius = 1.0f;
    engine::MaterialPtr sourceMaterial;
};

// How cloud opacity falls off towards the limb.
class CloudSphereDepthTex : public engine::Component {
public:
    float alphaDensity = 1.0f;
    float alphaFade = 1.0f;

    void Regenerate() { ++generatedCount_; }
    int generatedCount() const { return generatedCount_; }

private:
    int generatedCount_ = 0;
};

}  // namespace space
