#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Material.h"
#include "platform/engine/Texture.h"
#include "platform/maths/Color.h"

namespace space {

// A planetary ring between two radii, drawn with a texture across its width.
class Ring : public engine::Component {
public:
    // Properties of the ring shader: how often the detail texture repeats round the ring, and
    // how much it twists towards the centre (accretion disks).
    static constexpr const char* kDetailTiling = "_DetailTiling";
    static constexpr const char* kDetailTwist = "_DetailTwist";
    // How strongly the star's light falls across the ring (0 draws it unlit).
    static constexpr const char* kLightingStrength = "_LightingStrength";

    float radiusInner = 1.0f;
    float radiusOuter = 2.0f;
    int segmentCount = 8;
    engine::TexturePtr mainTex;
    engine::MaterialPtr sourceMaterial;
    engine::Color color = engine::Color::white();
    float brightness = 1.0f;
};

// The planet's shadow across its ring.
class RingShadow : public engine::Component {
public:
    float sharpness = 1.0f;
};

// How a ring lights up with the angle to its star.
class RingLightingTex : public engine::Component {
public:
    float frontPower = 2.0f;
    float backPower = 2.0f;
    float backStrength = 1.0f;

    // Bakes the lighting texture again from the ring's current settings.
    void Regenerate() { ++regeneratedCount_; }
    int regeneratedCount() const { return regeneratedCount_; }

private:
    int regeneratedCount_ = 0;
};

// A simple asteroid belt: a band of rocks that turn faster inside than outside.
class SimpleBelt : public engine::Component {
public:
    float innerRadius = 1.0f;
    float outerRadius = 2.0f;
    // Degrees per second at the inner and outer edge.
    float innerSpeed = 0.1f;
    float outerSpeed = 0.05f;
    float thickness = 0.0f;
    // Pulls asteroids towards the belt's plane.
    float thicknessBias = 1.0f;
    int asteroidCount = 1000;
    float radiusMin = 0.01f;
    float radiusMax = 0.05f;
    // Pulls asteroids towards the inner edge.
    float bias = 1.0f;
    // Pulls asteroid sizes towards radiusMin.
    float asteroidRadiusBias = 1.0f;
    int seed = 0;
    engine::MaterialPtr sourceMaterial;

    void RebuildMesh() { ++meshRebuiltCount_; }
    int meshRebuiltCount() const { return meshRebuiltCount_; }

private:
    int meshRebuiltCount_ = 0;
};

}  // namespace space
