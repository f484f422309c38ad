/*
 * Looks components up by type with a dynamic_cast over every live registered component, so a base
 * class matches as well and the cost grows with the total number of components.
 */
#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Lifecycle.h"
#include "platform/engine/Scene.h"

namespace engine {

// The first component of type T on an active object of a loaded scene, in
// creation order; templates are never found.
template <class T>
T* FindFirstObjectByType() {
    for (Component* component : Lifecycle::AllComponents()) {
        auto* found = dynamic_cast<T*>(component);
        // A match already marked for destruction is passed over, and the search goes on to the
        // next one.
        if (found == nullptr || found->IsMarkedForDestroy()) {
            continue;
        }
        GameObject* owner = found->gameObject();
        if (owner->activeInHierarchy() && owner->scene() && owner->scene()->isLoaded()) {
            return found;
        }
    }
    return nullptr;
}

// Collects matches in creation order; includeInactive lifts only the active check, so the owner's
// scene must still be loaded.
template <class T>
std::vector<T*> FindObjectsByType(bool includeInactive = false) {
    std::vector<T*> result;
    for (Component* component : Lifecycle::AllComponents()) {
        auto* found = dynamic_cast<T*>(component);
        if (found == nullptr) {
            continue;
        }
        GameObject* owner = found->gameObject();
        if ((includeInactive || owner->activeInHierarchy()) && owner->scene() &&
            owner->scene()->isLoaded()) {
            result.push_back(found);
        }
    }
    return result;
}

}  // namespace engine
