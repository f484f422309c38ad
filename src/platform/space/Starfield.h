#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Material.h"
#include "platform/engine/Texture.h"
#include "platform/maths/Color.h"
#include "platform/maths/Gradient.h"
#include "platform/maths/Vector3.h"

namespace space {

// A field of point-sprite stars generated from a seed. The settings are what the
// generator reads; RebuildMesh stands for generating the mesh again after they
// change, and counts how often that happened.
class Starfield : public engine::Component {
public:
    int seed = 0;
    int starCount = 1000;
    float starRadiusMin = 0.0f;
    float starRadiusMax = 0.05f;
    float brightness = 1.0f;
    // Smallest on-screen size of a star, in pixels.
    float clampSizeMin = 1.0f;
    engine::Gradient starColors;
    engine::Color tint = engine::Color::white();
    engine::MaterialPtr sourceMaterial;
    engine::TexturePtr mainTexture;
    int atlasColumns = 1;
    int atlasRows = 1;
    bool pulse = false;
    float pulseSpeed = 1.0f;

    void RebuildMesh() { ++meshRebuiltCount_; }
    int meshRebuiltCount() const { return meshRebuiltCount_; }

private:
    int meshRebuiltCount_ = 0;
};

// Stars in an ellipsoid; symmetry pulls them towards matching pairs, offset hollows
// the centre.
class StarfieldElliptical : public Starfield {
public:
    float radius = 1.0f;
    float symmetry = 1.0f;
    float offset = 0.0f;
};

// A spiral galaxy: arms twisted round the centre, thicker inside than outside.
class StarfieldSpiral : public Starfield {
public:
    float radius = 1.0f;
    int armCount = 2;
    float twist = 1.0f;
    float thicknessInner = 0.1f;
    float thicknessOuter = 0.05f;
    float thicknessPower = 1.0f;
};

// Stars in a box; offset hollows its centre.
class StarfieldBox : public Starfield {
public:
    engine::Vector3 extents = engine::Vector3::one();
    float offset = 0.0f;
};

// A dome of stars over the horizon; bias pulls them towards the zenith.
class StarfieldDome : public Starfield {
public:
    float radius = 1.0f;
    float bias = 0.0f;
};

// Stars repeated without end round the camera (dust and far stars).
class StarfieldInfinite : public Starfield {
public:
    engine::Vector3 size = engine::Vector3(10.0f, 10.0f, 10.0f);
};

// A cloud of stars that samples a texture for its shape and colour.
class StarfieldNebula : public Starfield {
public:
    // Properties of the nebula shader the component does not carry itself: how bright and how
    // sharply the cloud fades towards its horizontal plane, and how its stars' sizes lean.
    static constexpr const char* kHorizontalBrightness = "_HorizontalBrightness";
    static constexpr const char* kHorizontalPower = "_HorizontalPower";
    static constexpr const char* kRadiusBias = "_RadiusBias";

    engine::TexturePtr sourceTexture;
    engine::Vector3 size = engine::Vector3(100.0f, 1.0f, 100.0f);
    int samples = 1000;
    float heightScale = 1.0f;
    float jitter = 0.0f;
    engine::Color color = engine::Color::white();
};

// A procedural backdrop: a sphere of stars round the scene coloured along the star
// index by starColors.
class Backdrop : public Starfield {
public:
    float radius = 1.0f;
    float squash = 0.0f;
};

}  // namespace space
