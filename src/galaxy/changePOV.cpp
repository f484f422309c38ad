/*
 * Brings the object this component sits on to the origin by subtracting its world position from
 * the local position of chosen transforms. Each move method picks the transforms and passes them
 * one by one to Shift, which skips null. Shifting an ancestor also changes what the next call
 * subtracts.
 */
#include "galaxy/changePOV.h"

#include <vector>

#include "galaxy/GalaxyKeys.h"
#include "galaxy/Scene1Globals.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"

namespace {

constexpr const char* kClusterParent = "ClusterParent";

engine::Transform* LastChild(engine::Transform* parent) {
    return parent != nullptr && parent->childCount() > 0
               ? parent->GetChild(parent->childCount() - 1)
               : nullptr;
}

void Show(engine::Transform* object, bool shown) {
    if (object != nullptr) {
        object->gameObject()->SetActive(shown);
    }
}

}  // namespace

void changePOV::Shift(engine::Transform* target) const {
    if (target != nullptr) {
        // With the object at world x 5 and its parent at local x 2, the parent goes to -3 and the
        // object to 0, provided nothing above the parent rotates or scales.
        target->localPosition = target->localPosition - transform()->position();
    }
}

void changePOV::moveScene1() {
    engine::Transform* parent = transform()->parent();
    if (gameObject()->name == galaxykeys::MilkyWayGalaxy) {
        Show(LastChild(transform()), false);
    } else if (parent != nullptr && parent->childCount() > 0) {
        Show(LastChild(parent->GetChild(0)), true);
    }
    Shift(parent);
}

void changePOV::move2DMap() {
    Shift(transform()->parent());
}

void changePOV::moveScene2() {
    using Orvenna::GalaxyScene::Scene1Globals;
    if (transform()->root()->gameObject()->name == kClusterParent) {
        Scene1Globals* globals = Scene1Globals::Instance();
        engine::GameObject* root = globals->Scene1Parent.get();
        if (root != nullptr && root->transform()->childCount() > 2) {
            Shift(root->transform()->GetChild(2));
        }
        engine::Scene* active = engine::SceneManager::GetActiveScene();
        const std::vector<engine::GameObject*> roots =
            active != nullptr ? active->GetRootGameObjects() : std::vector<engine::GameObject*>{};
        if (!roots.empty()) {
            // If this root holds the object, the object has moved with it, so the Shift after the
            // block subtracts the new position and not the same distance twice.
            Shift(roots.front()->transform());
        }
    }
    Shift(transform()->parent());
}
