// The terrain recipes generated for rocky bodies without a terrain material of their own, by
// planet type, host kind, subtype and temperature. Random draws follow the order the recipes
// are written in, so a build seeded alike is alike.
#include <cmath>
#include <optional>
#include <string>

#include "builder/BodyKinds.h"
#include "builder/BuilderShared.h"
#include "builder/Create3DSystemComponent.h"
#include "builder/PlanetGraphics.h"
#include "builder/TerrainBuild.h"
#include "builder/TerrainRecipes.h"
#include "core/CommonGlobals.h"
#include "model/HalcyraGlobals.h"
#include "platform/engine/Transform.h"
#include "platform/maths/Random.h"
#include "platform/maths/Vector3.h"
#include "sector/Scene3Globals.h"

namespace Orvenna::SectorScene::terrainrecipes {

namespace {

using engine::Color;
using engine::Vector3;
using Step = void (*)(TerrainRecipe&);

constexpr const char* kExtraTextures = "ExtraTextures";
constexpr const char* kMainTex = "_MainTex";
constexpr const char* kBumpMap = "_BumpMap";
constexpr const char* kNormalMapR = "_NormalMapR";
constexpr const char* kFrozen = "Frozen";
constexpr const char* kUnknown = "Unknown";
// Both temperature limits are inclusive, in kelvin: a terrestrial body at exactly 850 K goes to
// Hot, and one at exactly 1500 K gets a molten sea from LavaLevel.
constexpr float kHotFrom = 850.0f;
constexpr float kMoltenFrom = 1500.0f;
constexpr float kGiantMass = 0.05f;
constexpr float kGiantRadius = 0.36f;

// Calls share one random sequence, so adding, removing or moving a draw changes what later calls
// return for the same seed.
float R(float low, float high) {
    return engine::Random::Range(low, high);
}
// Callers count on both ends being possible: W(0, 1) serves as a coin toss that is compared with 0
// or with 1.
int W(int low, int high) {
    return rockylooks::WholeBetween(low, high);
}
// For settings that take a float but should land on whole steps; WF(50, 99) can give 50 or 51 but
// not 50.5.
float WF(int low, int high) {
    return static_cast<float>(W(low, high));
}

// The pointer is not checked, so a material must be in place first; ApplyGeneratedRecipe installs
// one before it calls a recipe. Fetch the reference afresh after UseMaterial, since the recipe may
// then hold another material.
engine::Material& Mat(const TerrainRecipe& r) {
    return *r.material;
}

// The answer also steers the random sequence: with the pack present FrozenWorld makes an extra
// draw, so the same seed can give different worlds with and without it.
bool ExtraTexturesThere() {
    return CommonGlobals::CheckAssetPack(kExtraTextures);
}

// A chosen albedo into "_MainTex"; its base names the bump and height maps that go with it.
std::string Albedo(TerrainRecipe& r, const Labels& labels) {
    // The choice is made here instead of passing the whole list to Request, because the caller has
    // to know which albedo was taken to match the other maps to it.
    const std::string pick = TerrainRecipe::Pick(labels);
    r.Request({pick}, kMainTex);
    return BaseOf(pick);
}

// A base listed in the set has a bump map of its own, requested by name as the sole candidate; any
// other base falls back to the whole group.
void BumpFromBase(TerrainRecipe& r, const std::string& base, const Labels& set,
                  const Labels& group) {
    r.Request(InSet(set, base) ? Labels{base} : group, kBumpMap);
}

// Works as BumpFromBase does, but the map's name is the base plus the height suffix, while the
// group's labels are passed on as they stand.
void HeightFromBase(TerrainRecipe& r, const std::string& base, const Labels& set,
                    const Labels& group) {
    r.Request(InSet(set, base) ? Labels{base + kHeightSuffix} : group, kHeightMap);
}

void SetCloudsTexture(TerrainRecipe& r, const Labels& labels) {
    r.RequestClouds(r.parts.clouds, labels);
    r.RequestClouds(r.parts.innerClouds, labels);
}

// Frequency comes first, amplitude second. C++ leaves the evaluation order of function arguments
// open, so callers with two random values draw them into locals beforehand; two draws inside one
// call could swap between compilers and break seeded builds.
void Relief(TerrainRecipe& r, float frequency, float amplitude) {
    r.SetRelief(frequency, amplitude);
}

// The sunset values of the bare, airless surfaces.
TerrainRecipe::Air AirlessAir(float innerAlphaSharpness, bool randomHorizon,
                              NullableString subtypeWord, float height) {
    // Braced lists draw in the order written.
    return TerrainRecipe::Air{height,
                              innerAlphaSharpness,
                              {R(1.0f, 4.0f), R(-5.0f, -1.0f), R(-5.0f, -1.0f)},
                              {1.0f, 2.11f, 0.81f},
                              randomHorizon,
                              std::move(subtypeWord)};
}

// --- Recipes of terrestrial bodies

void PulsarPlanet(TerrainRecipe& r) {
    r.build.recipe = "generated: pulsar planet";
    r.Request(kDetailGroup, kNormalMapR, std::string("Pulsar planet"));
    // One toss settles two things further down: 0 enlarges the air and asks for the albedo's own
    // height map, 1 leaves the size alone and uses the general height group.
    const int second = W(0, 1);
    const bool rogue = bodykinds::ContainsLower(r.build.parentType, "rogue");
    // A rogue host narrows the choice to the first pulsar albedo.
    const std::string base = Albedo(r, rogue ? Labels{kPulsarAlbedo.front()} : kPulsarAlbedo);
    BumpFromBase(r, base, kPulsarBaseSet, kShortBumpGroup);
    const float frequency = WF(75, 199);
    const float amplitude = WF(50, 99);
    Relief(r, frequency, amplitude);
    r.Ridged();
    r.parts.atmosphere->innerFog = -1.0f;
    r.parts.atmosphere->outerFog = -2.5f;
    r.parts.depth->outerAlphaSharpness = 3.3f;
    // Only the air height uses this local; the body keeps its planetSize. With a planetSize of
    // 4000 the height is 4000 / 200 = 20, and a factor of 3.5 would raise it to 70.
    float size = r.planetSize;
    if (second == 0 && base != "Alien5") {
        size *= R(3.0f, 4.0f);
    }
    r.parts.oceanObject->SetActive(false);
    r.SetCloudsActive(false);
    // The hue is drawn only if there is an ocean material, so its absence shifts the draws that
    // follow.
    if (engine::Material* ocean = r.Ocean()) {
        ocean->SetColor("_DeepColor", rockylooks::Hsv(R(140.0f, 280.0f), 0.78f, 1.0f));
    }
    r.Request(second == 0 ? Labels{base + kHeightSuffix} : kShortHeightGroup, kHeightMap);
    Mat(r).SetFloat("_GlossMapScale", R(0.0f, 0.5f));
    r.SetObjects("PulsarPlanetRocks");
    r.SetColours("#49E7E1", "#51A5FA", "#2D84D6");
    r.SetAir({size / 200.0f, 1.0f, {2.0f, 1.3f, 1.0f}, {-5.0f, 2.0f, 2.0f}, false, std::nullopt});
}

// The water level starts from the body's record, may be replaced by a drawn one, and then also
// decides whether the ground is ridged.
void FrozenWorld(TerrainRecipe& r) {
    const NullableString subtype = r.sc.PLANETSUBTYPE;
    r.Request(kFrozenDetail, kNormalMapR, subtype);
    const std::string base = Albedo(r, kFrozenWorldAlbedo);
    BumpFromBase(r, base, kFrozenWorldBaseSet, kShortBumpGroup);
    // Tossed on its own line so that the draw is used up whether or not the base turns out to be
    // in the set.
    const bool ownHeight = W(0, 1) == 0;
    r.Request(
        ownHeight && InSet(kFrozenWorldBaseSet, base) ? Labels{base + kHeightSuffix} : kLavaHeight,
        kHeightMap);
    Mat(r).SetFloat("_GlossMapScale", R(0.0f, 0.35f));
    Mat(r).SetFloat("_Smoothness", 0.02f);
    Mat(r).SetFloat("_Metallic", 0.0f);
    // Other bases keep the shift of 0 that ApplyGeneratedRecipe wrote.
    if (base == "Barren1") {
        Mat(r).SetFloat("_AlbedoShift", R(2.35f, 3.0f));
    }
    const float amplitude = WF(20, 99);
    const float frequency = WF(75, 124);
    Relief(r, frequency, amplitude);

    float level = 0.0f;
    // The sign of the emission is dropped: both 0.3 and -0.3 give a level of 150. Zero means no
    // water, so the sea object is switched off.
    if (r.sc.WATER_EMISSION != 0.0f) {
        level = std::fabs(r.sc.WATER_EMISSION) * 500.0f;
        r.ShowUnderwater();
    } else {
        r.parts.oceanObject->SetActive(false);
    }
    // The drawn level replaces the one worked out above and is at least 50, so with the pack
    // present the ridging test below succeeds whatever the variant.
    if (ExtraTexturesThere()) {
        level = WF(50, 199);
    }
    r.SetWaterLevel(level);

    r.parts.graphics->canHaveClouds = true;
    r.parts.graphics->canHaveHaze = true;
    if (level != 0.0f || r.build.variantFlag == 1) {
        r.Ridged();
    }
    if (r.build.variantFlag == 1) {
        r.SetColours("#92D8D9", "#A4B4BE", "#8DABB7");
    }
    r.SetWaterColours(r.build.shallowWater, r.build.deepWater);
    // A flag shared by the whole scene. Recipes that do not set it leave the value it already had.
    Scene3Globals::isPlanetWithAtmosphere = true;
    r.SetObjects("Ice Rocks");
    // The braced list fixes the draw order from left to right: sharpness first, then the two
    // colour values. Turning it into an ordinary argument list would lose that guarantee.
    r.SetAir({r.build.height,
              R(1.0f, 1.5f),
              {5.0f, R(0.4f, 4.0f), R(1.0f, 4.0f)},
              {1.0f, 2.11f, 0.81f},
              true,
              std::nullopt});
}

// The albedo of a locked earth-like planet: a G star's own planet may wear the sunlit set.
std::string LockedEarthAlbedo(const TerrainRecipe& r, int m) {
    const ObjectInfo* system = Scene3Globals::objInfo.get();
    bool topLevel = false;
    if (system != nullptr && system->COMPONENT) {
        // The record itself, not a copy: an owner-less handle compares by address.
        const ComponentPtr self(ComponentPtr{}, &r.sc);
        // Only the existence of a parent matters here. The handle owns nothing, so letting it go
        // does not free the record. Without a system or a root component the planet counts as not
        // top level.
        topLevel = Create3DSystemComponent::FindParent(*system->COMPONENT, self) != nullptr;
    }
    // The caller has drawn m already, so choosing the sunlit set leaves that number unused but
    // does not remove its draw from the sequence.
    if (topLevel && bodykinds::Is(r.sc.BASE1, "G") && ExtraTexturesThere()) {
        return TropicalLabel(kSunlitLockedSet, kTidalLockAlbedoSuffix);
    }
    return TropicalLabel(m, kTidalLockAlbedoSuffix);
}

// Uses fixed values and no draws, so the outer and inner layers are set up identically.
void LockedCloudLayer(space::CloudSphere& clouds) {
    clouds.color = Color::white();
    clouds.brightness = 0.75f;
    clouds.sourceMaterial->SetFloat(space::CloudSphere::kDetailStrength, 7.0f);
    clouds.sourceMaterial->SetFloat(space::CloudSphere::kDetailTiling, 1.3f);
    clouds.transform()->SetLocalEulerAngles(Vector3(6.0f, 80.0f, 0.0f));
}

// Locked and unlocked planets share the first draws and then part ways over maps, relief and
// clouds. Several values are written twice, the later one winning, so the order of the blocks
// matters.
void Earthlike(TerrainRecipe& r) {
    const std::string subtype = r.sc.PLANETSUBTYPE.value_or("");
    // The swap has to come before the setters below, which write to whichever material the recipe
    // holds. They repeat the common set-up because values written to the earlier copy do not carry
    // over to a different material.
    if (!IsXiaomiDevice() && r.builder.TerrainWithShoreMaterial) {
        r.UseMaterial(r.builder.TerrainWithShoreMaterial);
    }
    Mat(r).SetFloat("_GlossMapScale", R(0.0f, 0.2f));
    Mat(r).SetFloat("_BumpScale", R(0.6f, 1.5f));
    Mat(r).SetColor("_Color", Color::white());
    Mat(r).SetFloat("_AlbedoShift", R(0.0f, 6.28f));
    Mat(r).renderQueue = 2001;

    // Drawn before the pack is checked, so this draw takes place either way. Only 1 or 2 with the
    // pack present survives; otherwise n becomes the last set, and the detail maps and the
    // unlocked albedo, bump and height follow it together.
    int n = W(kEarthlikeSetFrom, kEarthlikeSetTo);
    if (ExtraTexturesThere() && (n == 1 || n == 2)) {
        r.Request(kEarthlikeDetail, kNormalMapR, subtype);
    } else {
        n = kEarthlikeSetTo;
        r.Request(kEarthlike3Detail, kNormalMapR, subtype + "3");
    }
    // Replaces the bump scale written earlier. The earlier draw still counts in the sequence, so
    // dropping it would change the rest of the planet.
    Mat(r).SetFloat("_BumpScale", R(0.7f, 1.7f));
    Mat(r).SetFloat("_ShoreRange", WF(10, 19));
    // Tossed for locked planets too, although their branch resets it to 0 so that the tidal clouds
    // are chosen below.
    int cloudFlag = W(0, 1);
    // One hue serves both water colours and, on unlocked planets, the inner colour, which
    // therefore equals the second water colour exactly.
    const float hue = R(150.0f, 240.0f);
    const float amplitude = WF(100, 199);
    const float frequency = WF(50, 99);
    Relief(r, frequency, amplitude);
    r.SetObjects("Moss Rocks");
    r.parts.graphics->canHaveClouds = true;
    r.parts.graphics->canHaveHaze = true;

    const bool locked = r.sc.TIDALLOCK;
    if (locked) {
        const int m = W(kLockedSetFrom, kLockedSetTo);
        r.Request({LockedEarthAlbedo(r, m)}, kMainTex);
        r.Request(kLockedEarthBump, kBumpMap);
        r.Request(kLockedEarthHeight, kHeightMap);
        // Narrows the wide shift drawn earlier, as the next line replaces the render queue of
        // 2001.
        Mat(r).SetFloat("_AlbedoShift", R(5.0f, 6.28f));
        Mat(r).renderQueue = 2550;
        r.SetColours(nullptr, "#B4B4B4", nullptr);
        // This variant draws its relief afresh and overrides the pair set above, lowering the
        // amplitude from 100 to 199 down to 20 to 59.
        if (r.build.variantFlag == 1) {
            const float lockedAmplitude = WF(20, 59);
            const float lockedFrequency = WF(75, 124);
            Relief(r, lockedFrequency, lockedAmplitude);
            r.Ridged();
        }
        cloudFlag = 0;
    } else {
        // The same n goes into all three labels, so albedo, bump and height belong to one set.
        r.Request({TropicalLabel(n, kAlbedoSuffix)}, kMainTex);
        r.Request({TropicalLabel(n, "")}, kBumpMap);
        r.Request({TropicalLabel(n, kHeightSuffix)}, kHeightMap);
        r.build.innerColor = rockylooks::Hsv(hue, 1.0f, 0.74f);
        r.SetDisplacement(WF(1500, 1999));
    }

    r.SetWaterLevel(WF(100, 199));
    r.ShowUnderwater();
    r.SetWaterColours(rockylooks::Hsv(hue, 0.78f, 1.0f), rockylooks::Hsv(hue, 1.0f, 0.74f));
    // Both cloud layers sit a twentieth above the planet's size: 4000 gives 4200.
    const float cloudRadius = r.planetSize + r.planetSize / 20.0f;
    r.parts.clouds->radius = cloudRadius;
    r.parts.innerClouds->radius = cloudRadius;
    // An unlocked planet whose toss gave 0 matches neither branch and keeps the cloud textures it
    // already had.
    if (cloudFlag == 1) {
        SetCloudsTexture(r, kDenseClouds);
    } else if (locked) {
        SetCloudsTexture(r, kTidalClouds);
        LockedCloudLayer(*r.parts.clouds);
        LockedCloudLayer(*r.parts.innerClouds);
    }
    if (r.build.variantFlag == 1) {
        r.parts.extraLayer->SetActive(true);
    }
    Scene3Globals::isPlanetWithAtmosphere = true;
    r.SetAir({r.build.height,
              R(1.3f, 1.7f),
              {2.0f, 1.3f, 1.0f},
              {1.0f, R(0.4f, 4.0f), R(1.0f, 4.0f)},
              true,
              std::nullopt});
}

// The bump and height maps follow the chosen albedo where it has its own, and the variant decides
// how rough the ground may get.
void Venusian(TerrainRecipe& r) {
    r.Request(kDetailGroup, kNormalMapR, r.sc.PLANETSUBTYPE);
    const std::string base = Albedo(r, kVenusianAlbedo);
    BumpFromBase(r, base, kVenusianBaseSet, kVenusianBumpGroup);
    HeightFromBase(r, base, kVenusianBaseSet, kVenusianHeightGroup);
    Mat(r).SetFloat("_Metallic", R(0.0f, 0.4f));
    const Color tint = rockylooks::Html("#B29A7A");
    r.parts.depth->innerEase = space::AtmosphereEase::Exponential;
    r.parts.oceanObject->SetActive(false);
    r.SetObjects("Sand Rocks");
    Mat(r).SetFloat("_AlbedoShift", R(0.0f, 6.28f));
    const float frequency = WF(50, 124);
    // Both branches make exactly one draw, so the variant does not shift the sequence. Variant 1
    // allows amplitudes up to 199 instead of 124 and adds ridges.
    if (r.build.variantFlag == 1) {
        Relief(r, frequency, WF(75, 199));
        r.Ridged();
    } else {
        Relief(r, frequency, WF(75, 124));
    }
    r.SetCloudColour(tint);
    SetCloudsTexture(r, kDenseClouds);
    r.parts.atmosphere->innerFog = 0.0f;
    r.parts.atmosphere->outerFog = 0.0f;
    r.SetCloudsActive(false);
    Scene3Globals::isPlanetWithAtmosphere = true;
    r.SetColours("#ECD19B", "#FFB153", "#EEE4A3");
    r.SetAir({r.build.height,
              1.0f,
              {R(-0.5f, 0.5f), R(-1.0f, 1.0f), R(-2.0f, 2.0f)},
              {1.59f, 1.41f, 0.81f},
              true,
              std::string("Venusian")});
}

void WaterWorld(TerrainRecipe& r) {
    // A copy, because the extra label is for this recipe alone; appending to the shared group
    // would offer it to the other recipes too.
    Labels detail = kDetailGroup;
    detail.emplace_back("PlanetDetail16");
    r.Request(std::move(detail), kNormalMapR, r.sc.PLANETSUBTYPE);
    const std::string base = Albedo(r, kFrozenAlbedo);
    BumpFromBase(r, base, kWaterWorldBaseSet, kShortBumpGroup);
    Mat(r).SetFloat("_BumpScale", R(0.7f, 1.7f));
    if (engine::Material* ocean = r.Ocean()) {
        ocean->SetFloat("_Metallic", 0.7f);
    }
    const float hue = R(170.0f, 220.0f);
    r.SetWaterColours(rockylooks::Hsv(hue, 0.78f, 1.0f), rockylooks::Hsv(hue, 1.0f, 0.74f));
    r.parts.graphics->canHaveClouds = true;
    r.parts.graphics->canHaveHaze = true;

    const float water = r.sc.WATER_EMISSION;
    // An emission of 0.5 gives a level of 150. The random level is drawn only when the emission is
    // zero, so the two cases leave the sequence at different points.
    float level = water != 0.0f ? water * 300.0f : WF(200, 499);
    r.ShowUnderwater();
    if (r.sc.TIDALLOCK) {
        const float amplitude = WF(100, 249);
        const float frequency = WF(100, 199);
        Relief(r, frequency, amplitude);
        r.Request(kLockedSeaHeight, kHeightMap);
        if (engine::Material* ocean = r.Ocean()) {
            ocean->SetFloat("_Smoothness", 0.7f);
            ocean->SetFloat("_Metallic", 0.0f);
        }
        Mat(r).SetFloat("_Metallic", 0.3f);
        // Written to the body's own record, so it outlasts this recipe. It must precede the albedo
        // test below, which then gives locked worlds the frozen colours.
        r.sc.ALBEDO = kFrozen;
        // Zero emission is also below 1, so the level drawn above is discarded for 30. An emission
        // of 1.5 keeps its 450.
        if (water < 1.0f) {
            level = 30.0f;
        }
    } else {
        SetCloudsTexture(r, kDenseClouds);
        r.Ridged();
        const float amplitude = WF(11, 25);
        const float frequency = WF(10, 19);
        Relief(r, frequency, amplitude);
        r.SetDisplacement(WF(500, 999));
        // Sinks the base of the land well under the sea: with a planetSize of 4000 the terrain
        // starts at 3000 while the sea lies above 4000.
        r.parts.terrain->radius = r.planetSize * 0.75f;
        r.Request(kLavaHeight, kHeightMap);
    }
    r.parts.ocean->radius = level + r.planetSize;
    // The second surface lies a twenty-fifth of the level below the first. For a planetSize of
    // 4000 and a level of 150 the radii are 4150 and 4144.
    r.parts.secondOcean->radius = level + r.planetSize - level / 25.0f;
    if (r.build.variantFlag == 1) {
        r.parts.extraLayer->SetActive(true);
    }
    if (bodykinds::Is(r.sc.ALBEDO, kFrozen)) {
        Mat(r).SetFloat("_GlossMapScale", R(0.0f, 0.35f));
        r.SetColours("#85DBF1", "#51B1FA", "#7AA7D6");
    }
    Scene3Globals::isPlanetWithAtmosphere = true;
    r.SetObjects("None");
    r.SetAir({r.build.height,
              2.0f,
              {R(1.6f, 2.0f), 1.3f, 1.0f},
              {1.0f, R(0.4f, 4.0f), R(1.0f, 4.0f)},
              true,
              std::nullopt});
}

// The record's emission comes first, scaled by a draw: 0.5 with a draw of 300 gives 150. Without
// emission a hot enough body gets a plain drawn level. The final 0 uses no draw and tells
// LavaWorld there is no molten sea.
float LavaLevel(const SystemComponent& sc) {
    if (sc.WATER_EMISSION != 0.0f) {
        return sc.WATER_EMISSION * WF(200, 499);
    }
    if (sc.EST_TEMPERATURE >= kMoltenFrom) {
        return WF(100, 499);
    }
    return 0.0f;
}

void LavaWorld(TerrainRecipe& r) {
    TerrainPlanetParts& parts = r.parts;
    if (engine::Material* ocean = r.Ocean()) {
        ocean->SetFloat("_Emission", 0.5f);
    }
    // Taken once and kept, since a second call would draw again and could disagree with the first.
    // It also has to stay ahead of the texture choices to hold its place in the sequence.
    const float level = LavaLevel(r.sc);
    r.Request(kLavaDetail, kNormalMapR, r.sc.PLANETSUBTYPE);
    const std::string base = Albedo(r, kLavaAlbedo);
    BumpFromBase(r, base, kLavaBaseSet, kRockyBumpGroup);
    Mat(r).SetFloat("_Smoothness", R(0.0f, 0.2f));
    Mat(r).SetFloat("_Metallic", R(0.0f, 0.4f));
    Mat(r).SetFloat("_AlbedoShift", R(3.5f, 6.28f));
    parts.graphics->canHaveClouds = true;
    parts.graphics->canHaveHaze = true;
    if (level != 0.0f) {
        // The haze setting governs only the layers beneath the surface; the molten sea itself does
        // not depend on it.
        if (HalcyraGlobals::underwaterHaze) {
            parts.secondOceanObject->SetActive(true);
            parts.underAtmosphereObject->SetActive(true);
            parts.underAtmosphere->tintColor = Color(1.0f, 0.0f, 0.0f, 1.0f);
            parts.haze->SetActive(true);
        }
    } else {
        // No molten sea: a sea at the bare radius would flood the lowlands.
        parts.oceanObject->SetActive(false);
        r.SetCloudsActive(false);
        parts.graphics->canHaveClouds = false;
        parts.graphics->canHaveHaze = false;
    }
    r.SetWaterLevel(level);
    r.SetCloudColour(rockylooks::Html("#FF7C7C"));
    parts.atmosphere->tintColor = rockylooks::Html("#985F51");
    r.SetWaterColours(rockylooks::Html("#CF1020"), rockylooks::Html("#F8AD00"));
    r.SetObjects("Lava Rocks");
    // A locked world takes its height map from a fixed group and loses its clouds, even where the
    // sea above allowed them. An unlocked one matches the height map to the albedo.
    if (r.sc.TIDALLOCK) {
        r.Request(kLockedSeaHeight, kHeightMap);
        const float frequency = WF(100, 209);
        const float amplitude = WF(50, 69);
        Relief(r, frequency, amplitude);
        if (engine::Material* ocean = r.Ocean()) {
            ocean->SetFloat("_Smoothness", 0.7f);
            ocean->SetFloat("_Metallic", 0.0f);
        }
        Mat(r).SetFloat("_Metallic", 0.3f);
        r.SetDisplacement(WF(1500, 2499));
        r.SetCloudsActive(false);
        parts.graphics->canHaveClouds = false;
    } else {
        const float frequency = WF(90, 109);
        const float amplitude = WF(20, 69);
        Relief(r, frequency, amplitude);
        HeightFromBase(r, base, kRockyBaseSet, kRockyHeightGroup);
    }
    parts.extraLayer->SetActive(true);
    Scene3Globals::isPlanetWithAtmosphere = true;
    r.SetColours("#E59692", "#A83539", "#FF0000");
    r.SetAir({r.build.height,
              1.5f,
              {2.0f, 1.3f, 1.0f},
              {5.0f, 3.0f, 3.0f},
              true,
              std::string("Lava world")});
}

// A bare core: air and clouds are switched off, and colour, relief and a sea just below the
// planet's size make up the look.
void Chthonian(TerrainRecipe& r) {
    TerrainPlanetParts& parts = r.parts;
    r.Request(kChthonianDetail, kNormalMapR, r.sc.PLANETSUBTYPE);
    const float hue = WF(0, 49);
    const float saturation = R(0.0f, 1.0f);
    Mat(r).SetColor("_Color", rockylooks::Hsv(hue, saturation, 1.0f));
    Mat(r).SetFloat("_Metallic", R(0.0f, 0.5f));
    Mat(r).SetFloat("_Smoothness", R(0.0f, 0.12f));
    Mat(r).SetFloat("_BumpScale", R(0.0f, 1.5f));
    r.Request(kChthonianAlbedo, kMainTex);
    r.Request(kChthonianBump, kBumpMap);
    r.Request(kChthonianHeight, kHeightMap);
    Mat(r).renderQueue = 3000;
    Relief(r, 100.0f, 10.0f);
    r.Ridged();
    r.SetDisplacement(-5000.0f);
    parts.atmosphere->tintColor = rockylooks::Html("#985F51");
    r.SetWaterColours(rockylooks::Html("#CF1B11"), rockylooks::Html("#CF3C10"));
    if (engine::Material* ocean = r.Ocean()) {
        // Keeps the ocean one step after the surface's 3000; the 2999 set by Terrestrial would put
        // it before.
        ocean->renderQueue = 3001;
    }
    // A single draw for both oceans, so the two spheres coincide. A planetSize of 4000 gives a
    // radius between 3880 and 3892.
    const float radius = R(0.97f * r.planetSize, 0.973f * r.planetSize);
    parts.ocean->radius = radius;
    parts.secondOcean->radius = radius;
    parts.secondOceanObject->SetActive(true);
    r.SetObjects("None");
    parts.cloudObject->SetActive(false);
    parts.atmosphereObject->SetActive(false);
    parts.underAtmosphereObject->SetActive(false);
    parts.innerCloudObject->SetActive(false);
    r.SetColours("#FFD2AA", "#CA9E77", "#F6B686");
    r.SetAir(AirlessAir(1.0f, false, std::nullopt, r.build.height));
}

// The bump and height maps of a rocky surface, from its albedo's base.
void RockyMaps(TerrainRecipe& r, const std::string& base) {
    BumpFromBase(r, base, kRockyBaseSet, kRockyBumpGroup);
    HeightFromBase(r, base, kRockyBaseSet, kRockyHeightGroup);
}

// Reached by terrestrial bodies whose subtype has no recipe, which is why the detail request
// carries the planet type instead.
void Hot(TerrainRecipe& r) {
    r.build.recipe = "generated: hot (850 K or more)";
    r.Request(kDetailGroup, kNormalMapR, r.sc.PLANETTYPE);
    r.parts.oceanObject->SetActive(false);
    r.SetObjects("Sand Rocks");
    const std::string base = Albedo(r, kLavaAlbedo);
    Mat(r).SetFloat("_AlbedoShift", R(3.5f, 6.28f));
    Mat(r).SetFloat("_Smoothness", R(0.0f, 0.4f));
    const float frequency = WF(100, 209);
    const float amplitude = WF(50, 109);
    Relief(r, frequency, amplitude);
    r.parts.graphics->canHaveClouds = true;
    if (r.build.variantFlag == 1) {
        r.Ridged();
    }
    r.SetColours("#E59692", "#A83539", "#FF0000");
    r.SetAir({r.build.height, 1.5f, {2.0f, 1.3f, 1.0f}, {5.0f, 3.0f, 3.0f}, false, std::nullopt});
    // The base is known much earlier, but the maps are requested last; moving the call up would
    // put any draws it makes ahead of the shift, smoothness and relief.
    RockyMaps(r, base);
}

// The last resort for terrestrial bodies: no listed subtype, no pulsar or neutron host and below
// 850 K. Sea, clouds and atmosphere are all switched off.
void Barren(TerrainRecipe& r) {
    r.build.recipe = "generated: barren";
    r.Request(kDetailGroup, kNormalMapR, r.sc.PLANETTYPE);
    r.parts.oceanObject->SetActive(false);
    r.SetObjects("Sand Rocks");
    const std::string base = Albedo(r, kRockyAlbedoGroup);
    Mat(r).SetFloat("_AlbedoShift", R(0.0f, 6.28f));
    Mat(r).renderQueue = 3000;
    const float frequency = WF(100, 209);
    const float amplitude = WF(50, 109);
    Relief(r, frequency, amplitude);
    if (r.build.variantFlag == 1) {
        r.Ridged();
    }
    r.parts.atmosphereObject->SetActive(false);
    r.SetCloudsActive(false);
    r.SetColours("#FFD2AA", "#CA9E77", "#F6B686");
    r.SetAir(AirlessAir(1.0f, true, std::string(kUnknown), r.build.height));
    RockyMaps(r, base);
}

// Called straight from ApplyGeneratedRecipe, so nothing Terrestrial sets on the ocean or the
// metallic value applies here.
void SmallBody(TerrainRecipe& r) {
    r.build.recipe = "generated: small body";
    Mat(r).renderQueue = 3000;
    r.Request(kDetailGroup, kNormalMapR, r.sc.PLANETTYPE);
    const std::string base = Albedo(r, kRockyAlbedoGroup);
    // Lava bases are taken out so that they do not bring their own maps; such a base would fall
    // back to the groups, and the height group is likewise stripped of two lava maps.
    const Labels set = Except(kRockyBaseSet, kLavaBaseSet);
    BumpFromBase(r, base, set, kRockyBumpGroup);
    HeightFromBase(r, base, set, Except(kRockyHeightGroup, {"Lava2_Height", "Lava3_Height"}));
    Mat(r).SetFloat("_AlbedoShift", R(0.0f, 6.28f));
    const float frequency = WF(100, 209);
    const float amplitude = WF(50, 109);
    Relief(r, frequency, amplitude);
    r.SetObjects("Sand Rocks");
    if (r.build.variantFlag == 1) {
        r.Ridged();
    }
    r.parts.atmosphereObject->SetActive(false);
    r.parts.oceanObject->SetActive(false);
    r.SetCloudsActive(false);
    r.SetColours("#856241", "#856241", "#856241");
    r.SetAir(AirlessAir(1.0f, true, std::string(kUnknown), r.build.height));
}

// The recipes chosen by planet subtype, in the order they are looked up.
struct SubtypeTerrainRecipe {
    const char* subtype;
    Step apply;
};
// Searched from the top, and the first match wins. A new subtype needs only a row here:
// Terrestrial runs the function and builds the recipe's name from the subtype text.
const SubtypeTerrainRecipe kSubtypeTerrainRecipes[] = {
    {"Frozen world", &FrozenWorld}, {"Earthlike", &Earthlike},  {"Venusian", &Venusian},
    {"Water world", &WaterWorld},   {"Lava world", &LavaWorld}, {"Chthonian planet", &Chthonian},
};

// The result points into the static table, so it stays valid and must not be freed; null means the
// caller has to choose by temperature.
const SubtypeTerrainRecipe* SubtypeRecipeOf(const NullableString& subtype) {
    for (const SubtypeTerrainRecipe& row : kSubtypeTerrainRecipes) {
        if (bodykinds::Is(subtype, row.subtype)) {
            return &row;
        }
    }
    return nullptr;
}

// Either measure is enough, but a value of exactly 1 is passed over. Mass 1 with radius 0.2 is not
// giant; mass 1 with radius 0.5 is.
bool GiantSized(const SystemComponent& sc) {
    return (sc.MASS_JUPITER >= kGiantMass && sc.MASS_JUPITER != 1.0f) ||
           (sc.RADIUS_JUPITER >= kGiantRadius && sc.RADIUS_JUPITER != 1.0f);
}

// The order of the tests is the priority: host first, then subtype, then temperature. A Venusian
// body at 900 K gets the Venusian recipe, not Hot, and around a pulsar it gets PulsarPlanet.
void Terrestrial(TerrainRecipe& r) {
    if (engine::Material* ocean = r.Ocean()) {
        // Clears any glow before a recipe runs; LavaWorld raises it again to 0.5.
        ocean->SetFloat("_Emission", 0.0f);
        ocean->renderQueue = 2999;
    }
    // Several recipes overwrite this value, but the draw comes before all of them and is part of
    // their seeded sequence.
    Mat(r).SetFloat("_Metallic", R(0.3f, 0.7f));
    const std::string& host = r.build.parentType;
    if (bodykinds::ContainsLower(host, "pulsar") || bodykinds::ContainsLower(host, "neutron")) {
        PulsarPlanet(r);
    } else if (const SubtypeTerrainRecipe* row = SubtypeRecipeOf(r.sc.PLANETSUBTYPE)) {
        r.build.recipe = std::string("generated: ") + row->subtype;
        row->apply(r);
    } else if (r.sc.EST_TEMPERATURE >= kHotFrom) {
        Hot(r);
    } else {
        Barren(r);
    }
}

}  // namespace

void ApplyGeneratedRecipe(TerrainRecipe& r) {
    HalcyraGlobals* edition = HalcyraGlobals::Instance();
    // Recipes write freely to their material, so they get a copy and the shared one stays
    // unchanged. Without an instance, null is passed to the copy function.
    r.UseMaterial(engine::CopyMaterial(edition != nullptr ? edition->CopyMat : nullptr));
    // Starting values that a recipe may override. These two draws open the sequence for each body,
    // even one that matches no recipe.
    Mat(r).SetFloat("_GlossMapScale", R(0.0f, 0.2f));
    Mat(r).SetFloat("_BumpScale", R(0.6f, 1.5f));
    Mat(r).SetColor("_Color", Color::white());
    Mat(r).SetFloat("_AlbedoShift", 0.0f);
    Mat(r).renderQueue = 2000;

    const SystemComponent& sc = r.sc;
    if (bodykinds::Is(sc.PLANETTYPE, bodykinds::kTerrestrial)) {
        Terrestrial(r);
        return;
    }
    // Two ways in: a type of Unknown that is not giant sized, or no type at all on a main body. An
    // Unknown body with a mass of 0.05 counts as giant and falls through to the end.
    const bool smallBody =
        (bodykinds::Is(sc.PLANETTYPE, kUnknown) && !GiantSized(sc)) || (!sc.PLANETTYPE && sc.MAIN);
    if (smallBody) {
        SmallBody(r);
        return;
    }
    r.build.recipe = "generated: none beyond the common set-up";
    // Set only when no recipe was applied, so the build can tell this outcome from a finished
    // terrain.
    r.build.endedEarly = true;
}

}  // namespace Orvenna::SectorScene::terrainrecipes
