#pragma once

#include <array>

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/space/Atmosphere.h"
#include "platform/space/CloudSphere.h"
#include "platform/space/Terrain.h"
#include "platform/space/TerrainObjectScatterer.h"

namespace Orvenna {

class PlanetGraphics;

// The walkable terrain planet's parts. The template's child order is fixed (flight and walking
// address the same children), so its builder makes them in the order named here and registers
// them as the template's Children; a copy holds its own, which everything that dresses or reads
// a copy finds there.
struct TerrainPlanetParts {
    enum Child {
        kTerrain = 0,
        kAtmosphere = 1,
        kOcean = 2,
        kCloudSphere = 3,
        kDetail = 4,
        kExtraLayer = 5,
        kSecondOcean = 6,
        kUnderAtmosphere = 7,
        kHaze = 8,
        kInnerCloudSphere = 9,
        kChildCount = 10,
    };
    // The children's names in the template, by index.
    static const char* ChildName(int index);
    // The template's children as its builder made them, by index.
    struct Children {
        std::array<engine::Ref<engine::GameObject>, kChildCount> objects;
        auto& Refs() { return objects; }
    };

    engine::GameObject* root = nullptr;
    PlanetGraphics* graphics = nullptr;

    engine::GameObject* terrainObject = nullptr;
    space::Terrain* terrain = nullptr;
    space::TerrainPlanetMaterial* materialHolder = nullptr;
    space::TerrainSimplexLayer* simplex = nullptr;
    space::TerrainHeightMapLayer* heightMap = nullptr;
    space::TerrainCollider* collider = nullptr;
    space::TerrainShadowLayer* terrainShadow = nullptr;
    space::ShadowLayer* shadow = nullptr;
    // Scatterer 0 places rocks, scatterer 1 vegetation, volcanoes and barren objects.
    space::TerrainObjectScatterer* scatterers[2] = {nullptr, nullptr};

    engine::GameObject* atmosphereObject = nullptr;
    space::Atmosphere* atmosphere = nullptr;
    space::AtmosphereDepthTex* depth = nullptr;
    space::AtmosphereLightingTex* lighting = nullptr;
    space::AtmosphereScatteringTex* scattering = nullptr;

    engine::GameObject* oceanObject = nullptr;
    space::TerrainOcean* ocean = nullptr;
    engine::GameObject* cloudObject = nullptr;
    space::CloudSphere* clouds = nullptr;
    space::CloudSphereDepthTex* cloudDepth = nullptr;
    engine::GameObject* extraLayer = nullptr;
    engine::GameObject* secondOceanObject = nullptr;
    space::TerrainOcean* secondOcean = nullptr;
    engine::GameObject* underAtmosphereObject = nullptr;
    space::Atmosphere* underAtmosphere = nullptr;
    engine::GameObject* haze = nullptr;
    engine::GameObject* innerCloudObject = nullptr;
    space::CloudSphere* innerClouds = nullptr;
    space::CloudSphereDepthTex* innerCloudDepth = nullptr;

    // The parts of a copy of the template (or of the template itself); a child that is missing
    // (or an object made without the template) leaves its entries null.
    static TerrainPlanetParts Of(engine::GameObject* root);
    // Every child the template has.
    bool complete() const;
};

}  // namespace Orvenna
