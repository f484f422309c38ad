// The body's own terrain recipe, between the common start and the finish. The hand-tuned
// recipes of named bodies and the generated ones by subtype are not written yet: every body
// gets a plain surface whose atmosphere, sea and surface objects follow its record.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "builder/BodyKinds.h"
#include "builder/Create3DSystemComponent.h"
#include "builder/PlanetGraphics.h"
#include "builder/TerrainBuild.h"
#include "model/HalcyraGlobals.h"
#include "platform/engine/Log.h"
#include "sector/Scene3Globals.h"

namespace Orvenna::SectorScene {

namespace {

// What the plain surface shows by planet subtype.
struct PlainLook {
    const char* subtype;
    bool atmosphere;
    bool sea;
    const char* objects;
};
constexpr PlainLook kLooks[] = {
    {"Earthlike", true, true, "Moss Rocks"},    {"Water world", true, true, "None"},
    {"Frozen world", true, false, "Ice Rocks"}, {"Venusian", true, false, "Sand Rocks"},
    {"Lava world", true, false, "Lava Rocks"},  {"Chthonian planet", false, false, "None"},
};
constexpr PlainLook kOtherLook = {"", false, false, "Sand Rocks"};

constexpr float kNoiseFrequency = 100.0f;
constexpr float kNoiseAmplitude = 50.0f;
// Sea level above the radius per unit of the record's water share, and without one.
constexpr float kSeaPerWater = 500.0f;
constexpr float kPlainSeaLevel = 150.0f;
constexpr const char* kColor = "_Color";
constexpr const char* kDeepColor = "_DeepColor";

const PlainLook& LookOf(const SystemComponent& sc) {
    for (const PlainLook& look : kLooks) {
        if (bodykinds::Is(sc.PLANETSUBTYPE, look.subtype)) {
            return look;
        }
    }
    return kOtherLook;
}

bool PulsarHost(const std::string& parentType) {
    std::string lower = parentType;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower.find("pulsar") != std::string::npos || lower.find("neutron") != std::string::npos;
}

void SetSea(Create3DSystemComponent::TerrainBuild& build, bool sea,
            const engine::MaterialPtr& oceanMaterial) {
    TerrainPlanetParts& parts = build.parts;
    const float water = build.sc->WATER_EMISSION;
    const float level = water != 0.0f ? std::fabs(water) * kSeaPerWater : kPlainSeaLevel;
    parts.oceanObject->SetActive(sea);
    const bool haze = sea && HalcyraGlobals::underwaterHaze;
    parts.secondOceanObject->SetActive(haze);
    parts.underAtmosphereObject->SetActive(haze);
    parts.haze->SetActive(haze);
    parts.graphics->canHaveHaze = sea;
    if (!sea) {
        return;
    }
    parts.ocean->radius = build.planetSize + level;
    parts.secondOcean->radius = build.planetSize + level;
    if (oceanMaterial) {
        oceanMaterial->SetColor(kColor, build.shallowWater);
        oceanMaterial->SetColor(kDeepColor, build.deepWater);
    }
}

void SetAir(Create3DSystemComponent::TerrainBuild& build, bool air) {
    TerrainPlanetParts& parts = build.parts;
    parts.atmosphereObject->SetActive(air);
    parts.cloudObject->SetActive(air);
    parts.innerCloudObject->SetActive(air && HalcyraGlobals::surfaceClouds);
    parts.graphics->canHaveClouds = air;
    Scene3Globals::isPlanetWithAtmosphere = air;
}

}  // namespace

void Create3DSystemComponent::ApplyTerrainRecipe(TerrainBuild& build) {
    SystemComponent& sc = *build.sc;
    TerrainPlanetParts& parts = build.parts;
    const PlainLook& look = LookOf(sc);
    const bool sea = look.sea || sc.WATER_EMISSION != 0.0f;
    const std::string objects = PulsarHost(build.parentType) ? "PulsarPlanetRocks" : look.objects;
    engine::Log::Line("Create3DSystemComponent: " + sc.NAME.value_or("") +
                      " gets the plain terrain (atmosphere " + (look.atmosphere ? "on" : "off") +
                      ", sea " + (sea ? "on" : "off") + ", surface objects " + objects + ")");

    engine::MaterialPtr material = build.namedMaterial;
    if (!material) {
        HalcyraGlobals* edition = Edition();
        material = engine::CopyMaterial(edition != nullptr ? edition->CopyMat : nullptr);
    }
    parts.terrain->material = material;
    if (parts.materialHolder != nullptr) {
        parts.materialHolder->material = material;
    }
    parts.simplex->frequency = kNoiseFrequency;
    parts.simplex->amplitude = kNoiseAmplitude;
    SetSea(build, sea, defaultOceanMaterialVertical);
    SetAir(build, look.atmosphere);
    EnablePrefabSpawner({parts.scatterers[0], parts.scatterers[1]}, objects);
}

}  // namespace Orvenna::SectorScene
