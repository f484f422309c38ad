/*
 * Registers code that builds ship objects on request, two per ship label: the plain ship and its
 * night skin. RegisterShipTemplates only stores the builders; BuildShip runs when one is called
 * and assembles hull, child parts, force field and trigger. Both variants share that path and
 * differ in name and hull colour.
 */
#include "scenes/ShipTemplates.h"

#include <memory>
#include <string>

#include "core/ShipKeys.h"
#include "flight/ForceField.h"
#include "platform/assets/Addressables.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Texture.h"
#include "platform/space/Collider.h"
#include "platform/space/Effects.h"
#include "platform/space/Light.h"
#include "platform/space/Renderer.h"

namespace scenes {

namespace {

// Every ship has one skin of its own: the ship label, the skin mark and this suffix.
constexpr const char* kNightSkinSuffix = "Night";
constexpr float kTriggerRadius = 0.6f;
const engine::Color kNightHull{0.15f, 0.15f, 0.2f, 1.0f};

engine::MaterialPtr Material(const std::string& name, const char* shader) {
    auto material = std::make_shared<engine::Material>(shader);
    material->name = name;
    return material;
}

// Parts are attached in call order, and that order gives the child index, so moving a Part call in
// BuildShip changes what a reader by position finds.
engine::GameObject* Part(engine::GameObject* ship, const char* name, bool active) {
    engine::GameObject* part = engine::GameObject::Create(name, ship->transform());
    part->SetActive(active);
    return part;
}

// Children by position, as the ship loader reads them: 0 the ship menu's shield, 1 the shield
// mesh of the sector scene, then the plume, and last the ship's light.
engine::GameObject* BuildShip(const std::string& label, bool skin) {
    engine::GameObject* ship = engine::GameObject::CreateTemplate(label);
    engine::MaterialPtr hull = Material(label, "Standard");
    auto texture = std::make_shared<engine::Texture>();
    texture->name = label;
    hull->SetTexture(Orvenna::ForceField::MainTex, texture);
    // The tint is the only difference in build; the texture object is named after the skin's label
    // as well.
    if (skin) {
        hull->SetColor("_Color", kNightHull);
    }
    ship->AddComponent<space::MeshRenderer>()->SetMaterial(hull);

    Part(ship, "MenuShield", false)
        ->AddComponent<space::MeshRenderer>()
        ->SetMaterial(Material("MenuShield", "ForceField"));
    // One material object goes to both the Shield renderer and the ForceField component, so a
    // change the component makes to it shows on the mesh. The menu shield has a material of its
    // own and stays unaffected.
    engine::MaterialPtr shieldMaterial = Material("ForceField", "ForceField");
    Part(ship, "Shield", false)->AddComponent<space::MeshRenderer>()->SetMaterial(shieldMaterial);
    engine::GameObject* plume = Part(ship, "Thruster", true);
    plume->AddComponent<space::SpriteRenderer>();
    plume->AddComponent<space::Thruster>();
    // The object is active but its light component is off, so lighting it means enabling the
    // component, not the object.
    Part(ship, "Light", true)->AddComponent<space::Light>()->SetEnabled(false);

    auto* shield = ship->AddComponent<Orvenna::ForceField>();
    shield->ForceFieldMaterial = shieldMaterial;
    auto* trigger = ship->AddComponent<space::Collider>();
    trigger->isTrigger = true;
    trigger->radius = kTriggerRadius;
    return ship;
}

}  // namespace

void RegisterShipTemplates() {
    for (std::string_view ship : shipkeys::Ships) {
        const std::string label(ship);
        // The parts join to a key such as "AlienFighter_Night".
        const std::string skin = label + shipkeys::SkinMark + kNightSkinSuffix;
        // The lambdas capture their strings by value because label and skin end with each pass of
        // the loop, while the builders are called later.
        assets::Addressables::RegisterTemplateBuilder(label,
                                                      [label] { return BuildShip(label, false); });
        assets::Addressables::RegisterTemplateBuilder(skin,
                                                      [skin] { return BuildShip(skin, true); });
    }
}

}  // namespace scenes
