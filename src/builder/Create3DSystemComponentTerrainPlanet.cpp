// The walkable terrain planet: a copy of the terrain template dressed for one body (relief,
// ocean, atmosphere, clouds, surface objects, gravity), with the common start every body goes
// through, the body's recipe, and the finish that hands the atmosphere values on.
#include <string>

#include "builder/BodyKinds.h"
#include "builder/BuilderShared.h"
#include "builder/Create3DSystemComponent.h"
#include "builder/PlanetGraphics.h"
#include "builder/TerrainBuild.h"
#include "core/CommonGlobals.h"
#include "model/HalcyraGlobals.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"
#include "platform/maths/ColorUtility.h"
#include "platform/maths/Random.h"
#include "platform/space/GravitySource.h"
#include "sector/Scene3Globals.h"

namespace Orvenna::SectorScene {

namespace {

using engine::GameObject;
using engine::Random;
using engine::Vector3;

constexpr int kDisplacementFrom = 1500;
constexpr int kDisplacementTo = 1999;
// The clouds float a 25th of the radius above the ground.
constexpr float kCloudHeightShare = 1.0f / 25.0f;
constexpr int kCloudDetailStrengthFrom = 2;
constexpr int kCloudDetailStrengthTo = 5;
constexpr int kCloudDetailTilingFrom = 10;
constexpr int kCloudDetailTilingTo = 20;
// Devices with more memory than this (in MB, before the platform's factor) collide finely.
constexpr float kFineColliderMemory = 6000.0f;
constexpr int kFineColliderDetail = 64;
constexpr float kAtmosphereHeightShare = 0.0625f;
constexpr const char* kShallowWater = "#39ABFF";
constexpr const char* kDeepWater = "#0052BC";

// The ocean material's properties that every build sets.
constexpr const char* kMetallic = "_Metallic";
constexpr const char* kSmoothness = "_Smoothness";
constexpr const char* kWavesInterval = "_WavesInterval";

// Each cloud layer gets its own copy of its material, so that its detail draws stay its own.
void DrawCloudDetail(space::CloudSphere& clouds) {
    engine::MaterialPtr own = engine::CopyMaterial(clouds.sourceMaterial);
    own->SetFloat(
        space::CloudSphere::kDetailStrength,
        static_cast<float>(RandomWhole(kCloudDetailStrengthFrom, kCloudDetailStrengthTo)));
    own->SetFloat(space::CloudSphere::kDetailTiling,
                  static_cast<float>(RandomWhole(kCloudDetailTilingFrom, kCloudDetailTilingTo)));
    clouds.sourceMaterial = own;
}

void PlaceClouds(TerrainPlanetParts& parts, float planetSize) {
    const float x = Random::Range(0.0f, 180.0f);
    const float y = Random::Range(0.0f, 180.0f);
    const float z = Random::Range(0.0f, 180.0f);
    const float radius = planetSize + planetSize * kCloudHeightShare;
    if (parts.clouds != nullptr) {
        parts.cloudObject->transform()->SetLocalEulerAngles(Vector3(x, y, z));
        DrawCloudDetail(*parts.clouds);
        parts.clouds->radius = radius;
    }
    if (parts.innerClouds != nullptr) {
        parts.innerCloudObject->transform()->SetLocalEulerAngles(Vector3(x, y, z));
        DrawCloudDetail(*parts.innerClouds);
        parts.innerClouds->radius = radius;
    }
}

void SetTerrainQuality(TerrainPlanetParts& parts, float planetSize) {
    parts.terrain->radius = planetSize;
    parts.heightMap->displacement =
        static_cast<float>(RandomWhole(kDisplacementFrom, kDisplacementTo));
    parts.terrain->smallestTriangleSize = HalcyraGlobals::triangleSize;
    parts.terrain->detail = HalcyraGlobals::terrainDetail;
    parts.terrain->resolution = HalcyraGlobals::terrainResolution;
    if (static_cast<float>(CommonGlobals::deviceMemory) >
        kFineColliderMemory * CommonGlobals::iOSMemoryParameter) {
        parts.collider->detail = kFineColliderDetail;
    }
}

// Only moons on the better graphics profiles keep their shadows.
void SetShadows(TerrainPlanetParts& parts, const SystemComponent& sc) {
    if (bodykinds::Is(sc.TYPE, bodykinds::kNatural) && HalcyraGlobals::GraphicsProfile != 1) {
        return;
    }
    if (parts.terrainShadow != nullptr) {
        parts.terrainShadow->SetEnabled(false);
    }
    if (parts.shadow != nullptr) {
        parts.shadow->SetEnabled(false);
    }
}

// The body's own pull: a record without a surface gravity pulls as a plain source. The scale
// stays on the source, so the gravity setting's later changes keep it.
void AddGravity(TerrainPlanetParts& parts, const SystemComponent& sc) {
    auto* source = parts.root->AddComponent<space::GravitySource>();
    source->mass = static_cast<float>(CommonGlobals::mass);
    CommonGlobals::CurrentPlanetTypes.emplace_back(sc.NAME.value_or(""),
                                                   sc.PLANETSUBTYPE.value_or(""));
    if (sc.GRAVITY != 0.0f) {
        source->mass *= sc.GRAVITY;
        source->massScale = sc.GRAVITY;
    }
    CommonGlobals::GravitySources.emplace_back(source);
}

}  // namespace

GameObject* Create3DSystemComponent::CreateTerrainPlanetForShip(SystemComponent& syscomp,
                                                                GameObject* closestGO) {
    HalcyraGlobals* edition = Edition();
    if (closestGO == nullptr || !syscomp.MOONCHILDREN || edition == nullptr) {
        return nullptr;
    }
    SystemComponent* moon = nullptr;
    for (const ComponentPtr& entry : *syscomp.MOONCHILDREN) {
        if (entry && entry->NAME == closestGO->name) {
            moon = entry.get();
            break;
        }
    }
    if (moon == nullptr) {
        return nullptr;
    }
    GameObject* copy = Instantiate(edition->LargeTerrestrialPrefab, closestGO->transform());
    if (copy == nullptr) {
        return nullptr;
    }
    copy->name = moon->NAME.value_or("");
    SetHighResTerrestrial(copy, *moon, std::nullopt, HalcyraGlobals::TerrestrialScale);
    Scene3Globals::RocketVisuals.emplace_back(copy);
    return copy;
}

void Create3DSystemComponent::SetHighResTerrestrial(GameObject* LargeVisual, SystemComponent& sc,
                                                    const NullableString& parentType,
                                                    float planetSize) {
    TerrainBuild build;
    build.parts = TerrainPlanetParts::Of(LargeVisual);
    TerrainPlanetParts& parts = build.parts;
    if (!parts.complete()) {
        engine::Log::Line("Create3DSystemComponent: the terrain planet " + sc.NAME.value_or("") +
                          " lacks parts of the terrain template; nothing is built");
        return;
    }
    build.sc = &sc;
    build.parentType = parentType.value_or("");
    build.planetSize = planetSize;

    // 1-2: the template's colours, the body's own material, the toggles' targets.
    build.horizonColor = parts.depth->horizonColor;
    build.innerColor = parts.depth->innerColor;
    build.outerColor = parts.depth->outerColor;
    if (Scene3Globals::HasInstance()) {
        build.namedMaterial = Scene3Globals::GetMaterial(
            sc.NAME.value_or(""), Scene3Globals::Instance()->LargePlanetMaterials);
    }
    parts.graphics->TerrainSpawnerScript = parts.scatterers[0];
    parts.graphics->InnerAtmosphere = parts.haze;
    parts.graphics->InnerCloudSphere = parts.innerCloudObject;

    // 3: every body starts untied, and only a locked earth-like one grows its locked plants.
    Scene3Globals::isTidalLock = false;
    currentTidalLock = sc.TIDALLOCK && bodykinds::Is(sc.PLANETSUBTYPE, "Earthlike");
    build.variantFlag = RandomWhole(0, 1);
    build.distanceFactor = GetCalculatedMultiplier(sc);
    build.height = planetSize * kAtmosphereHeightShare;
    build.shallowWater = Html(kShallowWater);
    build.deepWater = Html(kDeepWater);

    // 4-7: relief quality, atmosphere shells, clouds, collider.
    SetTerrainQuality(parts, planetSize);
    parts.atmosphere->innerMeshRadius = planetSize;
    parts.underAtmosphere->innerMeshRadius = planetSize;
    PlaceClouds(parts, planetSize);

    // 8-9: the shared ocean material and both seas.
    if (defaultOceanMaterialVertical) {
        defaultOceanMaterialVertical->SetFloat(kMetallic, 0.0f);
        defaultOceanMaterialVertical->SetFloat(kSmoothness, 0.0f);
        defaultOceanMaterialVertical->SetFloat(kWavesInterval, 1.0f);
    }
    for (space::TerrainOcean* ocean : {parts.ocean, parts.secondOcean}) {
        ocean->smallestTriangleSize = HalcyraGlobals::triangleSize;
        ocean->material = defaultOceanMaterialVertical;
    }
    parts.secondOcean->ground = parts.terrain;

    // 10-14: flags for flight and walking, gravity, shadows.
    Scene3Globals::isPlanetWithAtmosphere = false;
    AddGravity(parts, sc);
    SetShadows(parts, sc);
    if (sc.TIDALLOCK) {
        Scene3Globals::isTidalLock = true;
    }

    // 15: the body's own recipe.
    ApplyTerrainRecipe(build);

    // Finish.
    if (!build.endedEarly) {
        SetCommonPlanetParameters(
            parts.atmosphere, parts.underAtmosphere, parts.depth, parts.lighting, parts.scattering,
            build.horizonColor, build.innerColor, build.outerColor, build.height,
            build.innerAlphaSharpness, build.distanceFactor, build.scatteringA, build.scatteringB,
            build.scatteringC, build.lightingA, build.lightingB, build.lightingC,
            build.randomHorizon, build.subtypeWord);
    }
    if (parts.cloudDepth != nullptr) {
        parts.cloudDepth->Regenerate();
    }
    if (parts.innerCloudDepth != nullptr) {
        parts.innerCloudDepth->Regenerate();
    }
    parts.depth->Regenerate();
}

}  // namespace Orvenna::SectorScene
