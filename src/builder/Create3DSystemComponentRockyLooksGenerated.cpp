// The looks generated for rocky bodies without a material of their own: by planet type, host
// kind, subtype and temperature, on a fresh copy of the edition's planet material.
#include <cstddef>
#include <optional>
#include <string>
#include <utility>

#include "builder/BodyKinds.h"
#include "builder/RockyLooks.h"
#include "core/CommonGlobals.h"
#include "model/HalcyraGlobals.h"
#include "platform/engine/Transform.h"
#include "platform/maths/Random.h"

namespace Orvenna::SectorScene::rockylooks {

namespace {

using engine::Color;
using engine::Random;
using engine::Vector3;

constexpr const char* kExtraTextures = "ExtraTextures";
// Serves twice: as the planet type that IsSmallBody tests, and as the subtype that makes
// SetCommonPlanetParameters redraw the horizon outside 140 to 260 degrees.
constexpr const char* kUnknown = "Unknown";
// Written to the record by a tidally locked water world and tested again further down in the same
// look.
constexpr const char* kFrozen = "Frozen";
// In Jupiter masses, roughly 16 Earths. The radius limit below is about 4 Earth radii.
constexpr float kSmallBodyMass = 0.05f;
constexpr float kSmallBodyRadius = 0.36f;
// Inclusive limit for terrestrial bodies whose subtype has no look of its own.
constexpr float kHotFrom = 850.0f;
// Read only for lava worlds that have no recorded water value.
constexpr float kMoltenFrom = 1500.0f;

// Dereferences without a test, so it is valid only after ApplyGeneratedLook has stored this body's
// material.
engine::Material& Mat(const RockyLook& look) {
    return *look.builder.matOld;
}

float R(float low, float high) {
    return Random::Range(low, high);
}

// The sunset values of the bare, airless looks.
Vector3 AirlessScattering() {
    const float r = R(1.0f, 4.0f);
    const float g = R(-5.0f, -1.0f);
    const float b = R(-5.0f, -1.0f);
    return {r, g, b};
}
// FrozenLook shares these values although it keeps its atmosphere.
const Vector3 kAirlessLighting{1.0f, 2.11f, 0.81f};

// Only fills the look's values; nothing reaches a component until Finish hands them over. The
// height given here is therefore halved later.
void SetAir(RockyLook& look, float height, float innerAlphaSharpness, Vector3 scattering,
            Vector3 lighting, bool randomHorizon, NullableString subtype) {
    LookValues& v = look.values;
    v.height = height;
    v.innerAlphaSharpness = innerAlphaSharpness;
    v.scattering = scattering;
    v.lighting = lighting;
    v.randomHorizon = randomHorizon;
    v.subtype = std::move(subtype);
}

// An empty horizon leaves the default. The looks that pass none also ask for a random horizon,
// which replaces it anyway.
void SetColours(RockyLook& look, std::optional<const char*> horizon, const char* inner,
                const char* outer) {
    if (horizon) {
        look.values.horizon = Html(*horizon);
    }
    look.values.inner = Html(inner);
    look.values.outer = Html(outer);
}

void SetWaterLevel(const RockyLook& look, float level) {
    if (look.parts.planet != nullptr) {
        look.parts.planet->waterLevel = level;
    }
}

void SetAtmosphereTint(const RockyLook& look, Color tint) {
    if (look.parts.atmosphere != nullptr) {
        look.parts.atmosphere->tintColor = tint;
    }
}

// Molten seas: the walkable planet's shared ocean takes the colours crossed, deep as its main
// colour and shallow as its deep colour.
void SetMoltenOcean(const RockyLook& look, Color shallow, Color deep) {
    // Mind the order: this helper takes shallow first, SetWater takes deep first.
    look.SetWater(deep, shallow);
    if (const engine::MaterialPtr& ocean = look.builder.defaultOceanMaterialVertical) {
        ocean->SetColor("_Color", deep);
        ocean->SetColor("_DeepColor", shallow);
    }
}

void SmallBodyLook(RockyLook& look) {
    look.Request(kDetailGroup, kNormalMapR);
    Mat(look).SetFloat("_Metallic", R(0.0f, 0.4f));
    // Replaces the queue of 2001 that ApplyGeneratedLook gave the material.
    Mat(look).renderQueue = 3000;
    look.Request(kBumpGroup, kBumpMap);
    look.Request(kBarrenAlbedoGroup, kMainTex);
    look.DestroyClouds();
    look.SetAtmosphereActive(false);
    SetColours(look, std::nullopt, "#856241", "#856241");
    const Vector3 scattering = AirlessScattering();
    // The subtype passed on is a fixed word, not the record's, and steers the random horizon into
    // the two allowed bands.
    SetAir(look, 0.03f, 1.0f, scattering, kAirlessLighting, true, kUnknown);
}

void PulsarPlanetLook(RockyLook& look) {
    look.Request(kDetailGroup, kNormalMapR);
    look.Request(kBumpGroup, kBumpMap);
    // A lone planet round a dead star wears the one alien surface.
    const bool rogue = bodykinds::ContainsLower(look.parentType, "rogue");
    // A list of one label leaves the loader no choice of surface.
    look.Request(rogue ? Labels{kPulsarAlbedo.front()} : kPulsarAlbedo, kMainTex);
    look.DestroyClouds();
    look.Request(kHeightGroup, kHeightMap);
    Mat(look).SetFloat("_GlossMapScale", R(0.0f, 0.5f));
    // Only the shallow colour is drawn; the deep one stays the template's.
    look.SetWater(std::nullopt, Hsv(R(140.0f, 280.0f), 0.78f, 1.0f));
    SetColours(look, "#49E7E1", "#51A5FA", "#2D84D6");
    SetAir(look, R(0.01f, 0.015f), 1.2f, {2.0f, 1.3f, 1.0f}, {-5.0f, 2.0f, 2.0f}, false,
           std::nullopt);
}

void FrozenLook(RockyLook& look) {
    look.Request(kFrozenAlbedo, kMainTex);
    look.Request(kFrozenDetail, kNormalMapR);
    look.Request(kBumpGroup, kBumpMap);
    look.Request(kIceHeight, kHeightMap);
    Mat(look).SetFloat("_GlossMapScale", R(0.0f, 0.35f));
    // One recorded number drives both the glow and the water level: 0.3 sets each to 0.3, and 0
    // leaves neither.
    Mat(look).SetFloat("_WaterEmission", look.sc.WATER_EMISSION);
    SetWaterLevel(look, look.sc.WATER_EMISSION);
    SetColours(look, std::nullopt, "#A4B4BE", "#8DABB7");
    // Drawn one by one before the call, because the order in which function arguments are
    // evaluated is not fixed and the random sequence would depend on the compiler.
    const float height = R(0.02f, 0.03f);
    const float sharpness = R(1.0f, 1.8f);
    const float g = R(0.4f, 4.0f);
    const float b = R(1.0f, 4.0f);
    SetAir(look, height, sharpness, {5.0f, g, b}, kAirlessLighting, true, std::nullopt);
}

// Lighting of the living worlds: the green and blue sunsets vary.
Vector3 LivingLighting() {
    const float g = R(0.4f, 4.0f);
    const float b = R(1.0f, 4.0f);
    return {1.0f, g, b};
}

void EarthlikeLook(RockyLook& look) {
    // Picks one of three texture sets when the pack is present. Without it the third set is used,
    // not the first.
    const int n = CommonGlobals::CheckAssetPack(kExtraTextures) ? WholeBetween(1, 3) : 3;
    Mat(look).SetFloat("_BumpScale", R(0.7f, 1.7f));
    look.Request(kLivingDetail, kNormalMapR);
    // Flag and hue are drawn before the branch, so a locked body uses up the same random numbers
    // even though it ignores the flag.
    const int cloudFlag = WholeBetween(0, 1);
    const float hue = R(150.0f, 240.0f);
    SetWaterLevel(look, R(0.1f, 0.4f));
    if (look.sc.TIDALLOCK) {
        // Left on the builder for whoever builds on this body next; SetLowResTerrestrial resets it
        // at the start of each body.
        look.builder.currentTidalLock = true;
        look.Request(kLockedEarthAlbedo, kMainTex);
        look.Request(kLockedEarthBump, kBumpMap);
        look.Request(kLockedEarthHeight, kHeightMap);
        look.values.inner = Html("#B4B4B4");
        look.RequestClouds(kTidalClouds);
        if (space::CloudSphere* clouds = look.parts.clouds) {
            clouds->color = Color::white();
            clouds->brightness = 0.75f;
        }
        if (look.parts.cloudObject != nullptr) {
            // The cloud band stays over the day side's rim.
            look.parts.cloudObject->transform()->SetLocalEulerAngles(Vector3(6.0f, 80.0f, 0.0f));
        }
    } else {
        // One index for albedo, bump and height keeps the three maps from the same set: n of 3
        // reads entry 2.
        const auto set = static_cast<std::size_t>(n - 1);
        look.Request({kTropicalAlbedo[set]}, kMainTex);
        look.Request({kTropicalBump[set]}, kBumpMap);
        look.Request({kTropicalHeight[set]}, kHeightMap);
        look.values.inner = Hsv(hue, 1.0f, 0.74f);
        // About half of the unlocked worlds request the dense clouds; the others keep what the
        // visual already shows.
        if (cloudFlag == 1) {
            look.RequestClouds(kDenseClouds);
        }
    }
    // Deep and shallow water share one hue and differ in saturation and brightness. On unlocked
    // worlds the deep colour also equals the inner atmosphere colour.
    look.SetWater(Hsv(hue, 1.0f, 0.74f), Hsv(hue, 0.78f, 1.0f));
    look.ExtraLayerIfDrawn();
    look.values.outer = Html("#21E0A6");
    const float height = R(0.02f, 0.03f);
    const float sharpness = R(1.6f, 2.0f);
    const Vector3 lighting = LivingLighting();
    SetAir(look, height, sharpness, {2.0f, 1.3f, 1.0f}, lighting, true, std::nullopt);
}

void VenusianLook(RockyLook& look) {
    // Removes any detail normal map that came with the copied material, as no other is requested
    // here.
    Mat(look).SetTexture(kNormalMapR, nullptr);
    look.Request(kBumpGroup, kBumpMap);
    look.Request(kBarrenAlbedoGroup, kMainTex);
    look.Request(kHeightGroup, kHeightMap);
    Mat(look).SetFloat("_Metallic", R(0.0f, 0.4f));
    look.RequestClouds(kDenseClouds);
    if (space::CloudSphere* clouds = look.parts.clouds) {
        clouds->radius = 1.04f;
        clouds->color = Html("#B29A7A");
    }
    // The lighting switch goes into a private copy, so atmospheres sharing the former material are
    // unaffected.
    if (engine::Material* air = look.OwnAtmosphereMaterial()) {
        air->SetFloat(space::Atmosphere::kLighting, 1.0f);
    }
    if (look.parts.depth != nullptr) {
        look.parts.depth->innerEase = space::AtmosphereEase::Exponential;
    }
    SetColours(look, std::nullopt, "#FFB153", "#EEE4A3");
    // Finish stores half of it, so the drawn 0.1 to 0.15 ends as 0.05 to 0.075.
    const float height = R(0.1f, 0.15f);
    const float r = R(-0.5f, 0.5f);
    const float g = R(-1.0f, 1.0f);
    const float b = R(-2.0f, 2.0f);
    // The subtype matters later: it allows the yellow-green inner colour and restricts the
    // horizon's hue.
    SetAir(look, height, 1.0f, {r, g, b}, {1.59f, 1.41f, 0.81f}, true, "Venusian");
}

void WaterWorldLook(RockyLook& look) {
    SystemComponent& sc = look.sc;
    look.Request(kFrozenAlbedo, kMainTex);
    look.Request(kBumpGroup, kBumpMap);
    Mat(look).SetFloat("_BumpScale", R(0.7f, 1.7f));
    Mat(look).SetFloat("_WaterEmission", R(0.2f, 0.3f));
    look.Request(kWaterDetail, kNormalMapR);
    const float hue = R(170.0f, 220.0f);
    look.SetWater(Hsv(hue, 1.0f, 0.74f), Hsv(hue, 0.78f, 1.0f));
    if (sc.TIDALLOCK) {
        look.Request(kLockedSeaHeight, kHeightMap);
        SetWaterLevel(look, R(0.15f, 0.25f));
        Mat(look).SetFloat("_Metallic", 0.0f);
        // The record keeps it: the walkable version and later builds of it freeze too.
        sc.ALBEDO = kFrozen;
    } else {
        look.RequestClouds(kDenseClouds);
        look.Request(kIceHeight, kHeightMap);
        // Without a recorded value the level is 1.1; otherwise it lies 0.1 above the record, so
        // 0.3 gives 0.4.
        SetWaterLevel(look, sc.WATER_EMISSION == 0.0f ? 1.1f : sc.WATER_EMISSION + 0.1f);
    }
    look.ExtraLayerIfDrawn();
    // Must stay below the tidal lock branch, which may just have written this value: a locked
    // world always takes the ice colours.
    if (bodykinds::Is(sc.ALBEDO, kFrozen)) {
        look.Request(kIceAlbedo, kMainTex);
        Mat(look).SetFloat("_GlossMapScale", R(0.0f, 0.35f));
        SetColours(look, std::nullopt, "#51B1FA", "#7AA7D6");
    } else {
        SetColours(look, std::nullopt, "#5175FA", "#21E0A6");
    }
    const float height = R(0.02f, 0.03f);
    const float r = R(1.6f, 2.0f);
    const Vector3 lighting = LivingLighting();
    SetAir(look, height, 3.0f, {r, 1.3f, 1.0f}, lighting, true, std::nullopt);
}

void LavaWorldLook(RockyLook& look) {
    const SystemComponent& sc = look.sc;
    // A recorded value wins. Without one, a body at 1500 or hotter gets a random level and a
    // cooler one stays at 0.
    float level = sc.WATER_EMISSION;
    if (level == 0.0f && sc.EST_TEMPERATURE >= kMoltenFrom) {
        level = R(0.28f, 0.4f);
    }
    look.Request(kLavaAlbedo, kMainTex);
    look.Request(kBumpGroup, kBumpMap);
    look.Request(kLavaDetail, kNormalMapR);
    Mat(look).SetFloat("_WaterEmission", R(0.2f, 0.3f));
    Mat(look).SetFloat("_Smoothness", R(0.0f, 0.2f));
    Mat(look).SetFloat("_Metallic", R(0.0f, 0.4f));
    SetAtmosphereTint(look, Html("#985F51"));
    SetMoltenOcean(look, Html("#F8AD00"), Html("#CF1020"));
    // Always shown here, whereas the Earthlike and water looks go through ExtraLayerIfDrawn.
    look.SetExtraLayer(true);
    look.DestroyClouds();
    if (sc.TIDALLOCK) {
        look.Request(kLockedSeaHeight, kHeightMap);
        // Replaces the level worked out above, recorded or not. The metallic value drawn earlier
        // is overridden in the same way.
        level = R(0.15f, 0.25f);
        Mat(look).SetFloat("_Metallic", 0.0f);
    } else {
        look.Request(kHeightGroup, kHeightMap);
    }
    // Written once, after the tidal lock branch has had its say.
    SetWaterLevel(look, level);
    SetColours(look, std::nullopt, "#A83539", "#FF0000");
    SetAir(look, R(0.02f, 0.03f), 1.79f, {2.0f, 1.3f, 1.0f}, {5.0f, 3.0f, 3.0f}, true,
           "Lava world");
}

void ChthonianLook(RockyLook& look) {
    engine::Material& mat = Mat(look);
    look.Request(kChthonianDetail, kNormalMapR);
    mat.SetFloat("_WaterEmission", R(0.5f, 1.0f));
    // Reverses the sign of the 5 that ApplyGeneratedLook set as the common start.
    mat.SetFloat("_WaterSharpness", -5.0f);
    // Whole degrees from 0 to 49, red to amber. Saturation may fall to 0, which makes the tint
    // white whatever the hue.
    const auto hue = static_cast<float>(WholeBetween(0, 49));
    const float saturation = R(0.0f, 1.0f);
    mat.SetColor("_Color", Hsv(hue, saturation, 1.0f));
    mat.SetFloat("_Metallic", R(0.0f, 0.5f));
    mat.SetFloat("_Smoothness", R(0.0f, 0.12f));
    mat.SetFloat("_BumpScale", R(0.0f, 1.5f));
    look.Request(kChthonianAlbedo, kMainTex);
    look.Request(kChthonianBump, kBumpMap);
    look.Request(kChthonianHeight, kHeightMap);
    SetAtmosphereTint(look, Html("#985F51"));
    SetMoltenOcean(look, Html("#CF3C10"), Html("#CF1B11"));
    mat.renderQueue = 3000;
    // Hidden, not destroyed, so the cloud pointers stay valid and Finish still rebuilds the cloud
    // texture.
    look.SetCloudsActive(false);
    if (look.parts.planet != nullptr) {
        // Negative, yet not zero, so Finish still turns displacement on.
        look.parts.planet->displacement = -0.04f;
    }
    SetWaterLevel(look, 0.45f);
    SetColours(look, "#FFD2AA", "#CA9E77", "#F6B686");
    const Vector3 scattering = AirlessScattering();
    // No random horizon, so the fixed colour set just above is the one that shows.
    SetAir(look, 0.01f, 1.0f, scattering, kAirlessLighting, false, std::nullopt);
}

// For hot terrestrial bodies without a listed subtype. It borrows the lava albedo but sets neither
// the water level nor the ocean colours.
void HotLook(RockyLook& look) {
    look.Request(kDetailGroup, kNormalMapR);
    look.Request(kBumpGroup, kBumpMap);
    look.Request(kHeightGroup, kHeightMap);
    look.Request(kLavaAlbedo, kMainTex);
    Mat(look).SetFloat("_Smoothness", R(0.0f, 0.4f));
    Mat(look).SetFloat("_Metallic", R(0.0f, 0.4f));
    Mat(look).SetFloat("_WaterEmission", R(0.2f, 0.3f));
    look.SetExtraLayer(true);
    look.DestroyClouds();
    SetColours(look, "#E59692", "#A83539", "#FF0000");
    // A fifteenth of the body's radius: the sphere is drawn at radius 1 and scaled to its size,
    // so the shell is measured in radii, not in scene units.
    SetAir(look, 1.0f / 15.0f, 1.79f, {2.0f, 1.3f, 1.0f}, {5.0f, 3.0f, 3.0f}, false, std::nullopt);
}

void BarrenLook(RockyLook& look) {
    look.Request(kDetailGroup, kNormalMapR);
    look.Request(kBumpGroup, kBumpMap);
    look.Request(kHeightGroup, kHeightMap);
    look.Request(kBarrenAlbedoGroup, kMainTex);
    Mat(look).renderQueue = 3000;
    // Widens the 0 to 0.2 range that TerrestrialLook drew first.
    Mat(look).SetFloat("_Metallic", R(0.0f, 0.4f));
    look.DestroyClouds();
    look.SetAtmosphereActive(false);
    SetColours(look, std::nullopt, "#CA9E77", "#F6B686");
    const Vector3 scattering = AirlessScattering();
    SetAir(look, 0.02f, 1.0f, scattering, kAirlessLighting, true, kUnknown);
}

// Pairs the catalogue's subtype text with the function that builds its look.
struct SubtypeLook {
    const char* subtype;
    void (*apply)(RockyLook&);
};
// Searched from the top for the record's subtype. A new look needs only a row here; a subtype that
// is not listed is judged by temperature.
const SubtypeLook kSubtypeLooks[] = {
    {"Frozen world", FrozenLook},  {"Earthlike", EarthlikeLook},
    {"Venusian", VenusianLook},    {"Water world", WaterWorldLook},
    {"Lava world", LavaWorldLook}, {"Chthonian planet", ChthonianLook},
};

bool IsSmallBody(const SystemComponent& sc) {
    // Both limits are strict and must hold together: mass 0.01 with radius 0.1 is small, with
    // radius 0.4 it is not. Values of zero pass as small.
    const bool smallUnknown = bodykinds::Is(sc.PLANETTYPE, kUnknown) &&
                              sc.MASS_JUPITER < kSmallBodyMass &&
                              sc.RADIUS_JUPITER < kSmallBodyRadius;
    // A main body with no type at all also counts as small, whatever its mass or radius.
    return smallUnknown || (!sc.PLANETTYPE && sc.MAIN);
}

bool OrbitsDeadStar(const NullableString& parentType) {
    return bodykinds::ContainsLower(parentType, "pulsar") ||
           bodykinds::ContainsLower(parentType, "neutron");
}

void TerrestrialLook(RockyLook& look) {
    // A starting value that several looks overwrite; the pulsar, frozen and Earthlike ones keep
    // it.
    Mat(look).SetFloat("_Metallic", R(0.0f, 0.2f));
    // The host is tested before the subtype, so an Earthlike planet of a pulsar still gets the
    // pulsar look.
    if (OrbitsDeadStar(look.parentType)) {
        PulsarPlanetLook(look);
        return;
    }
    for (const SubtypeLook& row : kSubtypeLooks) {
        if (bodykinds::Is(look.sc.PLANETSUBTYPE, row.subtype)) {
            row.apply(look);
            return;
        }
    }
    if (look.sc.EST_TEMPERATURE >= kHotFrom) {
        HotLook(look);
    } else {
        BarrenLook(look);
    }
}

}  // namespace

// Prepares the material and its common values, then picks the look. The order matters: the looks
// write through Mat and Request, which both need matOld in place.
void ApplyGeneratedLook(RockyLook& look) {
    HalcyraGlobals* edition = HalcyraGlobals::Instance();
    // A new copy for each body keeps its textures and numbers from showing on bodies built before
    // it.
    look.builder.matOld = engine::CopyMaterial(edition ? edition->CopyMatOld : nullptr);
    if (look.parts.planet != nullptr) {
        // Planet and builder hold the same material, so what the looks set or load afterwards
        // appears on the sphere.
        look.parts.planet->material = look.builder.matOld;
    }
    engine::Material& mat = Mat(look);
    // Common start for every branch. The looks run later and may overwrite any of these, as the
    // frozen look does with the gloss scale.
    mat.SetFloat("_GlossMapScale", R(0.0f, 0.2f));
    mat.SetFloat("_BumpScale", R(0.6f, 1.5f));
    mat.SetColor("_Color", Color::white());
    mat.SetFloat("_WaterSmoothness", R(0.0f, 0.3f));
    mat.SetFloat("_WaterEmission", 0.0f);
    mat.SetFloat("_WaterSharpness", 5.0f);
    mat.renderQueue = 2001;
    // Type comes first, so a terrestrial body never reaches the small-body test, however light it
    // is.
    if (bodykinds::Is(look.sc.PLANETTYPE, bodykinds::kTerrestrial)) {
        TerrestrialLook(look);
    } else if (IsSmallBody(look.sc)) {
        SmallBodyLook(look);
    } else {
        // Neither terrestrial nor small: the copied material as it stands, no textures.
        look.finish = false;
    }
}

}  // namespace Orvenna::SectorScene::rockylooks
