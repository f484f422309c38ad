/*
 * Finds children by index and switches objects on or off. A null object passes through each helper
 * as null or as no action, so a lookup can be handed straight to SetShown without a check in
 * between.
 */
#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"

// Children by position, where scene data fixes the order and a missing child is skipped.
namespace Orvenna::children {

inline engine::GameObject* ChildOf(const engine::GameObject* object, int index) {
    if (object == nullptr || index < 0 || index >= object->transform()->childCount()) {
        return nullptr;
    }
    return object->transform()->GetChild(index)->gameObject();
}

// An object without children asks for index -1, which ChildOf answers with null.
inline engine::GameObject* LastChildOf(const engine::GameObject* object) {
    return object != nullptr ? ChildOf(object, object->transform()->childCount() - 1) : nullptr;
}

inline void SetShown(engine::GameObject* object, bool shown) {
    if (object != nullptr) {
        object->SetActive(shown);
    }
}

inline void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    SetShown(object.get(), shown);
}

}  // namespace Orvenna::children
