#pragma once

#include <string>
#include <vector>

#include "model/RecordTypes.h"
#include "platform/engine/Component.h"
#include "platform/engine/Material.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Texture.h"
#include "platform/maths/Color.h"
#include "platform/space/Atmosphere.h"
#include "platform/space/Effects.h"
#include "sector/StellarLook.h"

// The look of a star's surface sphere: its own surface material (colour, rim, sunspots,
// noise), the corona colours and the prominence layers, with small random variations so no
// two stars look alike. Sits on child 0 of every star model.
//
// Copies of a template keep references to the template's parts, so a star template leaves
// Prominence1, Prominence2 and corona unset: at Awake (and again before styling, in case the
// copy has not woken yet) the component takes the prominences and the corona found on its
// own object and below it, in hierarchy order. The surface renderer is always the mesh
// renderer on its own object.
class CopyMaterial : public StellarLook {
public:
    // Surface properties of the star shader.
    static constexpr const char* kColor = "_Color";
    static constexpr const char* kRimColor = "_RimColor";
    static constexpr const char* kSunspotsColor = "_SunspotsColor";
    static constexpr const char* kSunspotsTex = "_SunspotsTex";
    static constexpr const char* kSunspotsStrength = "_SunspotsStrength";
    static constexpr const char* kNoiseStrength = "_NoiseStrength";
    static constexpr const char* kNoiseTile = "_NoiseTile";
    static constexpr const char* kNoiseBias = "_NoiseBias";
    static constexpr const char* kNoiseSpeed = "_NoiseSpeed";
    static constexpr const char* kBrightness = "_Brightness";
    // Distortion strength of the package's prominence shader.
    static constexpr const char* kDistortionStrength = "_DistortionStrength";

    // Template of the surface material.
    engine::MaterialPtr mat;
    engine::Ref<space::Prominence> Prominence1;
    // May be absent.
    engine::Ref<space::Prominence> Prominence2;
    engine::TexturePtr SunSpotTextureVariable;
    std::vector<engine::TexturePtr> SunspotTextures;
    // Entry 1 serves "Sun" and "SunSys".
    std::vector<engine::TexturePtr> InverseTextures;
    // An atmosphere sits on the corona's object; its material takes the corona's queue.
    engine::Ref<space::AtmosphereDepthTex> corona;
    // Shader of the prominence material made at each call.
    std::string ProminenceShader = "SpaceGraphics/Prominence";

    void Awake() override;

    // Styles the star from its colour and a style word ("Variable", "Inverse", "Sun",
    // "SunSys", "L", "Teardrop...", anything else for the ordinary look). Without a pair kind
    // the sphere also gets a random orientation; stars of a pair keep theirs.
    void StellarObject(engine::Color color, const std::string& type,
                       const NullableString& pairtype) override;

private:
    void FindParts();
    engine::MaterialPtr NewSurfaceMaterial() const;
    void Skipped(const std::string& what) const;
};
