#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Material.h"
#include "platform/engine/Texture.h"
#include "platform/maths/Color.h"
#include "platform/maths/Gradient.h"
#include "platform/maths/Vector3.h"

namespace space {

// Curtains of light over a planet's poles.
class Aurora : public engine::Component {
public:
    engine::Color color = engine::Color(0.3f, 1.0f, 0.5f, 1.0f);
    float brightness = 1.0f;
    float radiusMin = 1.0f;
    float radiusMax = 1.1f;
    int pathCount = 8;
    int seed = 0;
    // 1: the curtains hang from the top of the planet, 0: they rise from the bottom.
    float startAtTop = 0.0f;
    // Colour along the curtains' height.
    engine::Gradient colors;
    engine::MaterialPtr sourceMaterial;
};

// Loops of hot gas over a star's surface.
class Prominence : public engine::Component {
public:
    engine::Color color = engine::Color::white();
    float brightness = 1.0f;
    float radiusMin = 1.0f;
    float radiusMax = 2.0f;
    int planeCount = 8;
    float distortion = 0.0f;
    int seed = 0;
    engine::MaterialPtr sourceMaterial;
    engine::TexturePtr mainTex;

    // Stands for generating the mesh again after the settings changed; counts how often.
    void RebuildMesh() { ++meshRebuiltCount_; }
    int meshRebuiltCount() const { return meshRebuiltCount_; }

private:
    int meshRebuiltCount_ = 0;
};

// A black hole that bends the light behind it.
class BlackHole : public engine::Component {
public:
    engine::Color tintColor = engine::Color::white();
    float pinchPower = 1.0f;
    float pinchScale = 1.0f;
    float holeSize = 0.1f;
    float holeEdge = 0.1f;
    engine::MaterialPtr sourceMaterial;
};

// A soft shadow a sphere casts on what lies behind it.
class ShadowSphere : public engine::Component {
public:
    float radiusMin = 0.5f;
    float radiusMax = 1.0f;
    // Per colour channel.
    engine::Vector3 sharpness = engine::Vector3::one();
};

// The plume of a thruster; throttle scale stretches it (x is its length factor).
class Thruster : public engine::Component {
public:
    float throttle = 0.0f;
    engine::Vector3 throttleScale = engine::Vector3::one();
    engine::Color color = engine::Color::white();
};

// A lens flare on a star's billboard: a disc of `radius` whose rim waves in
// `wavePoints` lobes, `waveStrength` deep, sharpened by `wavePower` and turned by
// `wavePhase` degrees.
class LensFlare : public engine::Component {
public:
    engine::Color color = engine::Color::white();
    float brightness = 1.0f;
    float size = 1.0f;
    float fadeSpeed = 3.0f;
    engine::MaterialPtr material;
    float radius = 1.0f;
    float wavePower = 1.0f;
    float waveStrength = 0.0f;
    float wavePhase = 0.0f;
    int wavePoints = 4;
};

// A star corona: a glow shell round a star's sphere.
class Corona : public engine::Component {
public:
    engine::Color color = engine::Color::white();
    float brightness = 1.0f;
    float height = 0.5f;
    engine::MaterialPtr sourceMaterial;
};

}  // namespace space
