/*
 * Builds what rocky bodies are drawn with and stores it in the globals. SetRockyBodies is the
 * entry: it puts the visual template, a copy material and a generic texture into the edition
 * globals, and the list of named planet materials into the scene's globals. The template is a
 * planet sphere with atmosphere, clouds and an extra layer as children.
 */
#include "scenes/RockyBodyTemplate.h"

#include <string>
#include <utility>

#include "builder/VisitTemplateParts.h"
#include "platform/engine/TemplateParts.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Transform.h"
#include "platform/space/Atmosphere.h"
#include "platform/space/CloudSphere.h"
#include "platform/space/Collider.h"
#include "platform/space/Planet.h"
#include "platform/space/Renderer.h"
#include "scenes/SceneShared.h"

namespace scenes {

namespace {

// Shared by the planet's surface, the extra layer, the named bodies and CopyMatOld, so a change
// here reaches all of them.
constexpr const char* kPlanetShader = "Orvenna/Planet";

}  // namespace

engine::GameObject* BuildRockyVisualTemplate() {
    engine::GameObject* root = engine::GameObject::CreateTemplate("Visual");
    auto* planet = root->AddComponent<space::Planet>();
    planet->material = Named("RockyVisual", kPlanetShader);
    root->AddComponent<space::PlanetWaterGradient>();
    auto* collider = root->AddComponent<space::Collider>();
    collider->shape = space::ColliderShape::Sphere;
    collider->radius = 1.0f;

    engine::GameObject* air = Child(root, "Atmosphere");
    // The depth, lighting and scattering components go on the same object as the Atmosphere, as
    // the cloud sphere's depth component does on its own.
    air->AddComponent<space::Atmosphere>()->sourceMaterial =
        Named("PlanetAtmosphere", "SpaceGraphics/Atmosphere");
    air->AddComponent<space::AtmosphereDepthTex>();
    air->AddComponent<space::AtmosphereLightingTex>();
    air->AddComponent<space::AtmosphereScatteringTex>();

    engine::GameObject* clouds = Child(root, "CloudSphere");
    auto* sphere = clouds->AddComponent<space::CloudSphere>();
    sphere->sourceMaterial = Named("CloudSphere", "SpaceGraphics/CloudSphere");
    sphere->mainTex = engine::MakeTexture("CloudSphereTemplate", 512, 512);
    clouds->AddComponent<space::CloudSphereDepthTex>();

    // Hidden at first, though it already has its material.
    engine::GameObject* extra = Child(root, "ExtraLayer");
    extra->AddComponent<space::MeshRenderer>()->SetMaterial(Named("ExtraLayer", kPlanetShader));
    extra->SetActive(false);
    // Records the three children on the root. The values are matched by position, so they must
    // follow the field order of RockyVisualParts.
    root->AddComponent<engine::TemplateParts<RockyVisualParts>>(
        RockyVisualParts{air, clouds, extra});
    return root;
}

// The list keeps the order of the names: Mercury is index 0, Earth 2 and Triton 12. Each material
// shares its name with its texture.
std::vector<engine::MaterialPtr> BuildPlanetMaterials() {
    std::vector<engine::MaterialPtr> materials;
    for (const char* body : {"Mercury", "Venus", "Earth", "Mars", "Ceres", "Pluto", "Haumea",
                             "Makemake", "Eris", "Moon", "Io", "Titan", "Triton"}) {
        engine::MaterialPtr material = Named(body, kPlanetShader);
        material->SetMainTexture(engine::MakeTexture(body, 2048, 1024));
        materials.push_back(std::move(material));
    }
    return materials;
}

// The template and the planet materials are rebuilt on each call, while CopyMatOld and
// genericTexture are made only when empty, so values set earlier are kept.
void SetRockyBodies(HalcyraGlobals& edition, Scene3Globals& globals) {
    edition.VisualPrefab = BuildRockyVisualTemplate();
    if (!edition.CopyMatOld) {
        edition.CopyMatOld = Named("CopyMatOld", kPlanetShader);
    }
    if (!edition.genericTexture) {
        edition.genericTexture = engine::MakeTexture("generic");
    }
    globals.PlanetMaterials = BuildPlanetMaterials();
}

}  // namespace scenes
