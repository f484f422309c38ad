#pragma once

#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace Orvenna::panels {

// The part of a copy that stands where part stands in the original: an instantiated copy's
// references still point into its template, so a component that names its labels is pointed
// at the copy's own. Null when part is not under original or the copy lacks that place.
template <class T>
T* CounterpartInCopy(const engine::GameObject* original, const engine::GameObject* copy, T* part) {
    if (original == nullptr || copy == nullptr || part == nullptr) {
        return nullptr;
    }
    std::vector<int> path;
    const engine::Transform* at = part->transform();
    while (at != nullptr && at != original->transform()) {
        path.push_back(at->GetSiblingIndex());
        at = at->parent();
    }
    if (at == nullptr) {
        return nullptr;
    }
    engine::Transform* there = copy->transform();
    for (auto index = path.rbegin(); index != path.rend() && there != nullptr; ++index) {
        there = *index < there->childCount() ? there->GetChild(*index) : nullptr;
    }
    return there != nullptr ? there->gameObject()->GetComponent<T>() : nullptr;
}

}  // namespace Orvenna::panels
