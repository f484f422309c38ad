/*
 * Shows or hides the current spaceship by switching its own renderer and the active state of its
 * shield mesh, thrusters and lights, and keeps two ship menu choices in CommonGlobals. The two
 * menu setters just store their flag and do not touch the ship themselves.
 */
#include <exception>

#include "builder/Create3DSystemComponent.h"
#include "core/CommonGlobals.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"
#include "platform/space/Effects.h"
#include "platform/space/Light.h"
#include "platform/space/Renderer.h"

namespace Orvenna::SectorScene {

namespace {

constexpr int kShieldMeshChild = 1;

template <class T>
void ShowEach(engine::GameObject& ship, bool value) {
    for (T* part : ship.GetComponentsInChildren<T>(true)) {
        part->gameObject()->SetActive(value);
    }
}

}  // namespace

// True shows the ship and false hides it, despite the name. Without a current ship nothing
// happens.
void Create3DSystemComponent::HideShip(bool value) {
    engine::GameObject* ship = CommonGlobals::CurrentSpaceShip.get();
    if (ship == nullptr) {
        return;
    }
    if (auto* renderer = ship->GetComponent<space::MeshRenderer>()) {
        renderer->rendererEnabled = value;
    }
    // The shield mesh is child 1, so at least two children must be there.
    if (ship->transform()->childCount() > kShieldMeshChild) {
        ship->transform()->GetChild(kShieldMeshChild)->gameObject()->SetActive(value);
    }
    try {
        ShowEach<space::Thruster>(*ship, value);
        ShowEach<space::Light>(*ship, value);
    } catch (const std::exception& error) {
        // A ship without its plumes or lights still hides.
        engine::Log::Line(std::string("Hiding the ship's plumes and lights: ") + error.what());
    }
}

void Create3DSystemComponent::HideShipFlagFromMenu(bool value) {
    CommonGlobals::isShipHiddenFromShipMenu = value;
}

void Create3DSystemComponent::TurnOnLightsFromMenu(bool value) {
    CommonGlobals::areLightsOnFromMenu = value;
}

}  // namespace Orvenna::SectorScene
