/*
 * Builds the menu's planet by extending the terrestrial template in place with water colours,
 * atmosphere generators, a cloud sphere and a hidden layer, then records the three layers in a
 * TemplateParts component on the root.
 */
#include "scenes/MenuPlanetTemplate.h"

#include <string>

#include "builder/VisitTemplateParts.h"
#include "platform/engine/Material.h"
#include "platform/engine/TemplateParts.h"
#include "platform/space/Atmosphere.h"
#include "platform/space/CloudSphere.h"
#include "platform/space/Planet.h"
#include "scenes/SystemViewTemplates.h"

namespace scenes {

engine::GameObject* BuildMenuPlanetTemplate() {
    engine::GameObject* root = BuildTerrestrialTemplate();
    root->name = "MenuPlanet";
    root->AddComponent<space::PlanetWaterGradient>();
    // The atmosphere comes with the base template and is found by its component; the result is
    // used untested, so the base must contain one.
    auto* shell = root->GetComponentInChildren<space::Atmosphere>(true);
    engine::GameObject* atmosphere = shell->gameObject();
    atmosphere->AddComponent<space::AtmosphereDepthTex>();
    atmosphere->AddComponent<space::AtmosphereLightingTex>();
    atmosphere->AddComponent<space::AtmosphereScatteringTex>();
    // Creation order sets the child order: the clouds come before the extra layer, and both follow
    // what the base already holds.
    engine::GameObject* clouds = engine::GameObject::Create("CloudSphere", root->transform());
    auto* sphere = clouds->AddComponent<space::CloudSphere>();
    sphere->sourceMaterial = engine::MakeMaterial("SpaceGraphics/CloudSphere");
    clouds->AddComponent<space::CloudSphereDepthTex>();
    // A layer that only some looks switch on.
    engine::GameObject* extra = engine::GameObject::Create("ExtraLayer", root->transform());
    extra->SetActive(false);
    root->AddComponent<engine::TemplateParts<RockyVisualParts>>(
        RockyVisualParts{atmosphere, clouds, extra});
    return root;
}

}  // namespace scenes
