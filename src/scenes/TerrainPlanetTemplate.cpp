/*
 * Creates the template of a walkable planet in code, with the materials, height maps and surface
 * objects that go with it. The template's children are made first, in index order, and helpers
 * then fit components to the child picked by its index constant, so the order of creation ties a
 * part to its role. The values set here are starting points: one shared radius for ground and
 * seas, and some parts switched off. Surface objects take another path: a builder is registered by
 * name, and it makes a template from the content it is handed.
 */
#include "scenes/TerrainPlanetTemplate.h"

#include <string>
#include <utility>
#include <vector>

#include "builder/PlanetGraphics.h"
#include "builder/TerrainPlanetParts.h"
#include "model/HalcyraGlobals.h"
#include "platform/assets/Addressables.h"
#include "platform/engine/Material.h"
#include "platform/engine/TemplateParts.h"
#include "platform/engine/Transform.h"
#include "platform/space/Atmosphere.h"
#include "platform/space/CloudSphere.h"
#include "platform/space/LodGroup.h"
#include "platform/space/Renderer.h"
#include "platform/space/Terrain.h"
#include "platform/space/TerrainObjectScatterer.h"
#include "scenes/SceneShared.h"

namespace scenes {

namespace {

using Parts = Orvenna::TerrainPlanetParts;
using engine::GameObject;

// The ground of a planet at the terrestrial scale, under the template's seas: what a build
// that keeps the template's size (a gas giant's core) walks on.
void BuildTerrain(GameObject* terrain) {
    auto* ground = terrain->AddComponent<space::Terrain>();
    ground->material = Named("TerrainPlanet", "SpaceGraphics/Terrain");
    // Both oceans of the template get this same radius. Changing it here alone would leave the
    // seas above or below the ground.
    ground->radius = HalcyraGlobals::TerrestrialScale;
    terrain->AddComponent<space::TerrainPlanetMaterial>();
    terrain->AddComponent<space::TerrainSimplexLayer>();
    terrain->AddComponent<space::TerrainHeightMapLayer>();
    terrain->AddComponent<space::TerrainCollider>();
    terrain->AddComponent<space::TerrainShadowLayer>();
    terrain->AddComponent<space::ShadowLayer>();
    // Nothing stands on the surface until a set of objects has arrived.
    for (int i = 0; i < 2; ++i) {
        terrain->AddComponent<space::TerrainObjectScatterer>()->SetEnabled(false);
    }
}

// The textures flag separates the two callers: the main atmosphere passes true and gets the depth,
// lighting and scattering components, while the under-atmosphere passes false and has the shell
// alone.
void BuildAtmosphere(GameObject* shell, const char* name, bool textures) {
    shell->AddComponent<space::Atmosphere>()->sourceMaterial =
        Named(name, "SpaceGraphics/Atmosphere");
    if (textures) {
        shell->AddComponent<space::AtmosphereDepthTex>();
        shell->AddComponent<space::AtmosphereLightingTex>();
        shell->AddComponent<space::AtmosphereScatteringTex>();
    }
}

void BuildClouds(GameObject* layer, const char* name) {
    layer->AddComponent<space::CloudSphere>()->sourceMaterial =
        Named(name, "SpaceGraphics/CloudSphere");
    layer->AddComponent<space::CloudSphereDepthTex>();
}

// Has the signature that RegisterTemplateBuilder is given below. The content's name serves twice,
// for the root object and for the material.
GameObject* BuildSurfaceObject(const assets::Addressables::TemplateContent& content) {
    GameObject* root = GameObject::CreateTemplate(content.name);
    auto* lod = root->AddComponent<space::LodGroup>();
    GameObject* mesh = GameObject::Create("Mesh", root->transform());
    auto* renderer = mesh->AddComponent<space::MeshRenderer>();
    renderer->SetMaterial(Named(content.name, "Standard"));
    // The heights fall from level to level: 0.5, then 0.1, then 0.01. The mesh is listed in level
    // 0 alone; the other two levels are given no renderer here.
    std::vector<space::LodLevel> levels(3);
    levels[0].screenRelativeTransitionHeight = 0.5f;
    levels[1].screenRelativeTransitionHeight = 0.1f;
    levels[2].screenRelativeTransitionHeight = 0.01f;
    levels[0].renderers.emplace_back(renderer);
    lod->SetLODs(std::move(levels));
    return root;
}

}  // namespace

// Keeps the children in two places: a local vector, used to fit the components, and the registered
// set, which ends up on the root so that code holding the template can reach its parts.
GameObject* BuildLargeTerrestrialTemplate() {
    GameObject* root = GameObject::CreateTemplate("LargeTerrestrial");
    root->AddComponent<Orvenna::PlanetGraphics>();
    std::vector<GameObject*> children;
    Parts::Children registered;
    for (int i = 0; i < Parts::kChildCount; ++i) {
        // The new child must land at index i under the root, because ChildName(i) and the
        // constants such as kTerrain count in the same order. Adding another child to the root
        // before this loop would shift them all.
        children.push_back(GameObject::Create(Parts::ChildName(i), root->transform()));
        registered.objects[static_cast<std::size_t>(i)] = children.back();
    }
    // The move gives up registered, so the lines below work through children, which holds the same
    // pointers.
    root->AddComponent<engine::TemplateParts<Parts::Children>>(std::move(registered));
    BuildTerrain(children[Parts::kTerrain]);
    BuildAtmosphere(children[Parts::kAtmosphere], "TerrainAtmosphere", true);
    // The seas lie at the mean ground of a planet at the terrestrial scale until a recipe
    // raises them.
    children[Parts::kOcean]->AddComponent<space::TerrainOcean>()->radius =
        HalcyraGlobals::TerrestrialScale;
    BuildClouds(children[Parts::kCloudSphere], "TerrainClouds");
    children[Parts::kExtraLayer]->AddComponent<space::MeshRenderer>()->SetMaterial(
        Named("TerrainExtraLayer", "SpaceGraphics/Terrain"));
    // Starts at the radius of the first ocean, so the two surfaces coincide until one of them is
    // changed.
    children[Parts::kSecondOcean]->AddComponent<space::TerrainOcean>()->radius =
        HalcyraGlobals::TerrestrialScale;
    BuildAtmosphere(children[Parts::kUnderAtmosphere], "TerrainUnderAtmosphere", false);
    children[Parts::kHaze]->AddComponent<space::MeshRenderer>()->SetMaterial(
        Named("TerrainHaze", "SpaceGraphics/Atmosphere"));
    BuildClouds(children[Parts::kInnerCloudSphere], "TerrainInnerClouds");
    // The inner cloud sphere is not in this list, so it stays active although it comes after these
    // parts.
    for (int hidden :
         {Parts::kExtraLayer, Parts::kSecondOcean, Parts::kUnderAtmosphere, Parts::kHaze}) {
        children[static_cast<std::size_t>(hidden)]->SetActive(false);
    }
    return root;
}

std::vector<engine::MaterialPtr> BuildLargePlanetMaterials() {
    std::vector<engine::MaterialPtr> materials;
    for (const char* body :
         {"Mercury", "Venus", "Earth", "Moon", "Mars", "Io", "Ganymede", "Callisto", "Titan",
          "Titania", "Triton", "Pluto", "Haumea", "Makemake", "Eris", "Weywot"}) {
        engine::MaterialPtr material = Named(body, "SpaceGraphics/Terrain");
        // The body's name is also the stem of the texture's name: "Mars" gets "MarsSurface".
        material->SetMainTexture(engine::MakeTexture(std::string(body) + "Surface", 4096, 2048));
        materials.push_back(std::move(material));
    }
    return materials;
}

std::vector<engine::TexturePtr> BuildCustomHeightMaps() {
    std::vector<engine::TexturePtr> maps;
    // These four bodies also appear in the material list above, so a name such as "Mars" leads to
    // both a material and the map "Mars_Height".
    for (const char* body : {"Mercury", "Earth", "Moon", "Mars"}) {
        maps.push_back(engine::MakeTexture(std::string(body) + "_Height", 4096, 2048));
    }
    return maps;
}

void RegisterSurfaceObjectTemplates() {
    // Passes a function pointer under a name; nothing is built at this point. Entries that ask for
    // another builder name will not reach this function.
    assets::Addressables::RegisterTemplateBuilder("SurfaceObject", &BuildSurfaceObject);
}

}  // namespace scenes
