// The body's own terrain recipe, between the common start and the finish: a named body's
// hand-tuned one when the scene has a terrain material of that name, else the one generated from
// its record. The setters every recipe shares live here too.
#include <algorithm>
#include <set>
#include <string>
#include <utility>

#include "builder/BodyKinds.h"
#include "builder/BuilderShared.h"
#include "builder/Create3DSystemComponent.h"
#include "builder/PlanetGraphics.h"
#include "builder/TerrainBuild.h"
#include "builder/TerrainRecipes.h"
#include "core/CommonGlobals.h"
#include "model/HalcyraGlobals.h"
#include "platform/engine/Device.h"
#include "platform/engine/Log.h"
#include "sector/Scene3Globals.h"

namespace Orvenna::SectorScene {

namespace terrainrecipes {

namespace {

constexpr const char* kCloudMap = "_MainTex";

}  // namespace

// Joins prefix, set number and suffix: set 3 with "_Height" gives the prefix followed by
// "3_Height". An empty suffix gives the bare base label.
std::string TropicalLabel(int set, const char* suffix) {
    return kTropical + std::to_string(set) + suffix;
}

// Gathers the labels into a std::set, so one that occurs in several lists is returned once, and
// the result comes out sorted. The lists are named by hand: a new one has to be added here to be
// included.
std::vector<std::string> EveryTerrainLabel() {
    std::set<std::string> labels;
    for (const Labels* list :
         {&kShortBumpGroup,      &kShortHeightGroup, &kFrozenAlbedo,    &kLavaAlbedo,
          &kPulsarAlbedo,        &kLavaHeight,       &kLockedSeaHeight, &kLockedEarthBump,
          &kLockedEarthHeight,   &kChthonianAlbedo,  &kChthonianBump,   &kChthonianHeight,
          &kDenseClouds,         &kTidalClouds,      &kDetailGroup,     &kRockyAlbedoGroup,
          &kRockyBumpGroup,      &kRockyHeightGroup, &kFrozenDetail,    &kFrozenWorldAlbedo,
          &kEarthlikeDetail,     &kEarthlike3Detail, &kVenusianAlbedo,  &kVenusianBumpGroup,
          &kVenusianHeightGroup, &kLavaDetail,       &kChthonianDetail, &kNamedHeight,
          &kMoonSurface,         &kMarsClouds}) {
        labels.insert(list->begin(), list->end());
    }
    // A base of a set is asked for alone (as a bump map) and with "_Height".
    for (const Labels* set : {&kRockyBaseSet, &kPulsarBaseSet, &kFrozenWorldBaseSet,
                              &kVenusianBaseSet, &kWaterWorldBaseSet, &kLavaBaseSet}) {
        for (const std::string& base : *set) {
            labels.insert(base);
            labels.insert(base + kHeightSuffix);
        }
    }
    // Both ends of the range count, and each set adds three labels: albedo, bare base and height.
    for (int set = kEarthlikeSetFrom; set <= kEarthlikeSetTo; ++set) {
        labels.insert(TropicalLabel(set, kAlbedoSuffix));
        labels.insert(TropicalLabel(set, ""));
        labels.insert(TropicalLabel(set, kHeightSuffix));
    }
    labels.insert(TropicalLabel(kSunlitLockedSet, kTidalLockAlbedoSuffix));
    for (int set = kLockedSetFrom; set <= kLockedSetTo; ++set) {
        labels.insert(TropicalLabel(set, kTidalLockAlbedoSuffix));
    }
    return {labels.begin(), labels.end()};
}

bool InSet(const Labels& set, const std::string& base) {
    return std::find(set.begin(), set.end(), base) != set.end();
}

// Keeps the order of the labels, and any repeats among them. The result is empty when every label
// is left out.
Labels Except(const Labels& labels, const Labels& leftOut) {
    Labels kept;
    for (const std::string& label : labels) {
        if (!InSet(leftOut, label)) {
            kept.push_back(label);
        }
    }
    return kept;
}

std::string BaseOf(std::string label) {
    // The longer suffix must be tried first: "Rock_Albedo2" becomes "Rock", whereas removing
    // "_Albedo" first would leave "Rock2". The text is cut wherever it first occurs, not just at
    // the end, and a label without it comes back unchanged.
    for (const char* suffix : {"_Albedo2", "_Albedo"}) {
        const std::size_t at = label.find(suffix);
        if (at != std::string::npos) {
            label.erase(at, std::char_traits<char>::length(suffix));
        }
    }
    return label;
}

// Decides whether Earth and Titan get their no-shore terrain material.
bool IsXiaomiDevice() {
    return bodykinds::ContainsLower(engine::Device::deviceModel, "xiaomi");
}

// Reads the record through build.sc, which must therefore be set before a recipe is made.
TerrainRecipe::TerrainRecipe(Create3DSystemComponent& builder,
                             Create3DSystemComponent::TerrainBuild& build)
    : builder(builder),
      build(build),
      parts(build.parts),
      sc(*build.sc),
      planetSize(build.planetSize) {}

void TerrainRecipe::UseMaterial(engine::MaterialPtr terrainMaterial) {
    // The parameter is empty after the move, so the lines below read the member instead.
    material = std::move(terrainMaterial);
    parts.terrain->material = material;
    if (parts.materialHolder != nullptr) {
        parts.materialHolder->material = material;
    }
}

// Aims at the material held at the moment of the call, so the recipe's material has to be set
// before the first request.
void TerrainRecipe::Request(Labels labels, const char* slot, NullableString detailKey) const {
    RequestOn(material, std::move(labels), slot, std::move(detailKey));
}

void TerrainRecipe::RequestOn(const engine::MaterialPtr& target, Labels labels, const char* slot,
                              NullableString detailKey) const {
    HalcyraGlobals* edition = HalcyraGlobals::Instance();
    // The height map layer goes along only for the height slot; for other slots it is null.
    // Wrapping the slot in a std::string compares the text rather than the pointers.
    space::TerrainHeightMapLayer* heightMap =
        std::string(slot) == kHeightMap ? parts.heightMap : nullptr;
    // The load runs as a coroutine, so callers must not count on the texture being there when this
    // returns. Without an edition instance an empty texture is passed in place of the generic one.
    builder.StartCoroutine(
        HalcyraGlobals::LoadReference(std::move(labels), std::move(detailKey),
                                      edition ? edition->genericTexture : engine::TexturePtr{},
                                      target, heightMap, std::optional<std::string>(slot)));
}

void TerrainRecipe::RequestClouds(space::CloudSphere* clouds, Labels labels) const {
    // A missing cloud layer is skipped, so no load is started for it. The sphere itself is the
    // load's target here, with no detail key and no height layer.
    if (clouds == nullptr) {
        return;
    }
    HalcyraGlobals* edition = HalcyraGlobals::Instance();
    builder.StartCoroutine(HalcyraGlobals::LoadReference(
        std::move(labels), std::nullopt, edition ? edition->genericTexture : engine::TexturePtr{},
        clouds, nullptr, std::optional<std::string>(kCloudMap)));
}

std::string TerrainRecipe::Pick(const Labels& labels) {
    return Create3DSystemComponent::GetRandomTextureName(labels);
}

void TerrainRecipe::SetRelief(float frequency, float amplitude) const {
    parts.simplex->frequency = frequency;
    parts.simplex->amplitude = amplitude;
}

// Only ever switches ridges on; graphics profile 1 keeps whatever the template has.
void TerrainRecipe::Ridged() const {
    if (HalcyraGlobals::GraphicsProfile != 1) {
        parts.simplex->ridged = true;
    }
}

// Replaces the random value from SetTerrainQuality; when a recipe calls this more than once, the
// last call counts.
void TerrainRecipe::SetDisplacement(float displacement) const {
    parts.heightMap->displacement = displacement;
}

void TerrainRecipe::SetObjects(const std::string& set) {
    builder.EnablePrefabSpawner({parts.scatterers[0], parts.scatterers[1]}, set);
}

// Writes to the build, not to the atmosphere: the colours take effect when the finish passes them
// on. Null leaves a colour as it is.
void TerrainRecipe::SetColours(const char* horizon, const char* inner, const char* outer) {
    if (horizon != nullptr) {
        build.horizonColor = rockylooks::Html(horizon);
    }
    if (inner != nullptr) {
        build.innerColor = rockylooks::Html(inner);
    }
    if (outer != nullptr) {
        build.outerColor = rockylooks::Html(outer);
    }
}

// Overwrites all of the build's air values at once, so a recipe that wants to change a single one
// must do so after this call.
void TerrainRecipe::SetAir(const Air& air) {
    build.height = air.height;
    build.innerAlphaSharpness = air.innerAlphaSharpness;
    build.scatteringA = air.scattering[0];
    build.scatteringB = air.scattering[1];
    build.scatteringC = air.scattering[2];
    build.lightingA = air.lighting[0];
    build.lightingB = air.lighting[1];
    build.lightingC = air.lighting[2];
    build.randomHorizon = air.randomHorizon;
    build.subtypeWord = air.subtypeWord;
}

// The level is measured from the planet's radius: 200 on a planet size of 100000 puts both seas at
// 100200, and a negative level sinks them below it.
void TerrainRecipe::SetWaterLevel(float level) const {
    parts.ocean->radius = level + planetSize;
    parts.secondOcean->radius = level + planetSize;
}

// With the underwater haze setting off, the second sea, the under-atmosphere and the haze are left
// as they are. With it on, all three appear together.
void TerrainRecipe::ShowUnderwater() const {
    if (!HalcyraGlobals::underwaterHaze) {
        return;
    }
    parts.secondOceanObject->SetActive(true);
    parts.underAtmosphereObject->SetActive(true);
    parts.haze->SetActive(true);
}

void TerrainRecipe::SetCloudsActive(bool on) const {
    parts.cloudObject->SetActive(on);
    parts.innerCloudObject->SetActive(on);
}

void TerrainRecipe::SetCloudColour(engine::Color colour) const {
    parts.clouds->color = colour;
    parts.innerClouds->color = colour;
}

void TerrainRecipe::SetWaterColours(engine::Color shallow, engine::Color deep) const {
    // Does nothing when there is no ocean material, so it can also be called for a body without
    // one.
    if (engine::Material* ocean = Ocean()) {
        ocean->SetColor("_Color", shallow);
        ocean->SetColor("_DeepColor", deep);
    }
}

}  // namespace terrainrecipes

void Create3DSystemComponent::ApplyTerrainRecipe(TerrainBuild& build) {
    terrainrecipes::TerrainRecipe recipe(*this, build);
    // The material decides, not the name: SetHighResTerrestrial leaves it empty when there is no
    // scene instance, and even a well-known body then gets the generated recipe.
    if (build.namedMaterial) {
        terrainrecipes::ApplyNamedRecipe(recipe);
    } else {
        terrainrecipes::ApplyGeneratedRecipe(recipe);
    }
    // Has to follow the recipe, which is what fills in this description.
    build.parts.graphics->terrainRecipe = build.recipe;
    engine::Log::Line("Create3DSystemComponent: terrain recipe of " + build.sc->NAME.value_or("") +
                      ": " + build.recipe);
}

}  // namespace Orvenna::SectorScene
