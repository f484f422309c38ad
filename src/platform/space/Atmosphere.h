#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Material.h"
#include "platform/maths/Color.h"
#include "platform/maths/Vector3.h"

namespace space {

// A planet's atmosphere shell: an inner fog on the surface and an outer glow.
class Atmosphere : public engine::Component {
public:
    // Properties of the atmosphere shader: the scattering terms (strength, falloff, phase and
    // offset) and the scattering of the outer shell.
    static constexpr const char* kScatteringTerms = "_ScatteringTerms";
    static constexpr const char* kScatteringOuter = "_ScatteringOuter";
    // How strongly the shell scatters light, and its Rayleigh (blue sky) share.
    static constexpr const char* kScatteringStrength = "_ScatteringStrength";
    static constexpr const char* kRayleighScattering = "_RayleighScattering";
    // The shader's own lighting switch (1 on) and the ambient light of its night side.
    static constexpr const char* kLighting = "_Lighting";
    static constexpr const char* kAmbientColor = "_AmbientColor";

    engine::Color tintColor = engine::Color::white();
    float brightness = 1.0f;
    float innerMeshRadius = 1.0f;
    float height = 0.1f;
    float innerFog = 0.0f;
    float outerFog = 0.0f;
    float sky = 1.0f;
    float cameraOffset = 0.0f;
    engine::MaterialPtr sourceMaterial;
    bool lighting = false;
    bool scattering = false;
};

// How a depth gradient runs from the surface to the edge of the shell.
enum class AtmosphereEase { Linear, Smoothstep, Exponential };

// The depth gradient of an atmosphere, generated as a texture.
class AtmosphereDepthTex : public engine::Component {
public:
    engine::Color horizonColor = engine::Color::white();
    engine::Color innerColor{0.5f, 0.75f, 1.0f, 1.0f};
    float innerColorSharpness = 1.0f;
    float innerAlphaSharpness = 1.0f;
    AtmosphereEase innerEase = AtmosphereEase::Linear;
    engine::Color outerColor{0.5f, 0.75f, 1.0f, 1.0f};
    float outerColorSharpness = 1.0f;
    float outerAlphaSharpness = 1.0f;
    int width = 256;

    void Regenerate() { ++generatedCount_; }
    int generatedCount() const { return generatedCount_; }

private:
    int generatedCount_ = 0;
};

// How light falls through an atmosphere at sunset, per colour channel.
class AtmosphereLightingTex : public engine::Component {
public:
    engine::Vector3 sunsetSharpness{5.0f, 3.0f, 3.0f};
    float sunsetStart = 0.1f;
    float sunsetEnd = 0.3f;
    int width = 256;
};

// How light scatters in an atmosphere at sunset, per colour channel.
class AtmosphereScatteringTex : public engine::Component {
public:
    engine::Vector3 sunsetSharpness{2.0f, 1.3f, 1.0f};
    float sunsetStart = 0.1f;
    float sunsetEnd = 0.3f;
    int width = 256;
};

}  // namespace space
