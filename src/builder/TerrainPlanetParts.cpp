/*
 * Gathers the objects and components of one terrain planet into a flat struct of raw pointers. Of
 * finds the children through the Children record registered on the root, then asks them for their
 * components; whatever is absent becomes null instead of stopping the lookup. complete then tells
 * whether the main parts were found. The pointers own nothing and aren't refreshed, so they must
 * be gathered again if the planet's parts change.
 */
#include "builder/TerrainPlanetParts.h"

#include <array>

#include "builder/PlanetGraphics.h"
#include "platform/engine/TemplateParts.h"

namespace Orvenna {

namespace {

// Indexed by Child, so the order must follow that enum: kHaze is 8, and the ninth name is Haze.
constexpr std::array<const char*, TerrainPlanetParts::kChildCount> kChildNames = {
    "Terrain",    "Atmosphere",  "Ocean",           "CloudSphere", "Detail",
    "ExtraLayer", "SecondOcean", "UnderAtmosphere", "Haze",        "InnerCloudSphere"};

// The child the template's builder registered at that index; null when it is gone.
engine::GameObject* Registered(const TerrainPlanetParts::Children* children,
                               TerrainPlanetParts::Child index) {
    return children != nullptr ? children->objects[static_cast<std::size_t>(index)].get() : nullptr;
}

// Passing null through lets Of chain a child lookup and a component lookup without a test between
// them.
template <class T>
T* On(engine::GameObject* object) {
    return object != nullptr ? object->GetComponent<T>() : nullptr;
}

}  // namespace

const char* TerrainPlanetParts::ChildName(int index) {
    // Valid indices run from 0 to 9; kChildCount itself, 10, gives the empty text, as does a
    // negative index.
    return index >= 0 && index < kChildCount ? kChildNames[static_cast<std::size_t>(index)] : "";
}

TerrainPlanetParts TerrainPlanetParts::Of(engine::GameObject* root) {
    TerrainPlanetParts parts;
    parts.root = root;
    parts.graphics = On<PlanetGraphics>(root);
    const Children* children = engine::PartsOf<Children>(root);

    parts.terrainObject = Registered(children, kTerrain);
    parts.terrain = On<space::Terrain>(parts.terrainObject);
    parts.materialHolder = On<space::TerrainPlanetMaterial>(parts.terrainObject);
    parts.simplex = On<space::TerrainSimplexLayer>(parts.terrainObject);
    parts.heightMap = On<space::TerrainHeightMapLayer>(parts.terrainObject);
    parts.collider = On<space::TerrainCollider>(parts.terrainObject);
    parts.terrainShadow = On<space::TerrainShadowLayer>(parts.terrainObject);
    parts.shadow = On<space::ShadowLayer>(parts.terrainObject);
    if (parts.terrainObject != nullptr) {
        const auto scatterers = parts.terrainObject->GetComponents<space::TerrainObjectScatterer>();
        // Scatterers beyond the second are ignored, and with just one found, entry 1 keeps its
        // null. The order GetComponents returns decides which one counts as the rock scatterer.
        for (std::size_t i = 0; i < 2 && i < scatterers.size(); ++i) {
            parts.scatterers[i] = scatterers[i];
        }
    }

    parts.atmosphereObject = Registered(children, kAtmosphere);
    parts.atmosphere = On<space::Atmosphere>(parts.atmosphereObject);
    parts.depth = On<space::AtmosphereDepthTex>(parts.atmosphereObject);
    parts.lighting = On<space::AtmosphereLightingTex>(parts.atmosphereObject);
    parts.scattering = On<space::AtmosphereScatteringTex>(parts.atmosphereObject);

    parts.oceanObject = Registered(children, kOcean);
    parts.ocean = On<space::TerrainOcean>(parts.oceanObject);
    parts.cloudObject = Registered(children, kCloudSphere);
    parts.clouds = On<space::CloudSphere>(parts.cloudObject);
    parts.cloudDepth = On<space::CloudSphereDepthTex>(parts.cloudObject);
    parts.extraLayer = Registered(children, kExtraLayer);
    parts.secondOceanObject = Registered(children, kSecondOcean);
    parts.secondOcean = On<space::TerrainOcean>(parts.secondOceanObject);
    parts.underAtmosphereObject = Registered(children, kUnderAtmosphere);
    parts.underAtmosphere = On<space::Atmosphere>(parts.underAtmosphereObject);
    parts.haze = Registered(children, kHaze);
    parts.innerCloudObject = Registered(children, kInnerCloudSphere);
    parts.innerClouds = On<space::CloudSphere>(parts.innerCloudObject);
    parts.innerCloudDepth = On<space::CloudSphereDepthTex>(parts.innerCloudObject);
    return parts;
}

// Testing a component also covers its object, because On gives null for a null object; extraLayer
// and haze are tested as objects. The material holder, both shadow layers, lighting, scattering
// and the two cloud depth textures are not tested, so they may be null even when this returns
// true.
bool TerrainPlanetParts::complete() const {
    return graphics != nullptr && terrain != nullptr && simplex != nullptr &&
           heightMap != nullptr && collider != nullptr && scatterers[0] != nullptr &&
           scatterers[1] != nullptr && atmosphere != nullptr && depth != nullptr &&
           ocean != nullptr && clouds != nullptr && extraLayer != nullptr &&
           secondOcean != nullptr && underAtmosphere != nullptr && haze != nullptr &&
           innerClouds != nullptr;
}

}  // namespace Orvenna
