#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace space {

// The nearest T on the component's object or above it, active or not, found by
// walking the parents in place: the physics step asks this for every body and
// collider, and must not build lists to do it.
template <class T>
T* NearestInParents(const engine::Component& component) {
    for (engine::Transform* at = component.transform(); at != nullptr; at = at->parent()) {
        if (T* found = at->gameObject()->GetComponent<T>()) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace space
