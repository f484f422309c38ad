/*
 * Small inline helpers for the search code that reach a row's children, edit strings and value
 * lists, and set toggles, with a missing child, value or toggle treated as nothing to do.
 */
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Toggle.h"

namespace Orvenna::SearchSystem {

// The index-th child of a row, or null past its last child.
inline engine::GameObject* Child(engine::GameObject* row, int index) {
    engine::Transform* child = row->transform()->GetChild(index);
    return child != nullptr ? child->gameObject() : nullptr;
}

// Null means either that the child is missing or that it has no T, so callers need only one test.
template <class T>
T* ChildComponent(engine::GameObject* row, int index) {
    engine::GameObject* child = Child(row, index);
    return child != nullptr ? child->GetComponent<T>() : nullptr;
}

// Works on its own copy: removing '-' from "a-b-c" returns "abc" and leaves the caller's string as
// it was.
inline std::string Without(std::string text, char c) {
    text.erase(std::remove(text.begin(), text.end(), c), text.end());
    return text;
}

// Later duplicates stay, and the order of the rest is kept.
inline void RemoveFirst(std::vector<std::string>& list, const std::string& value) {
    const auto found = std::find(list.begin(), list.end(), value);
    if (found != list.end()) {
        list.erase(found);
    }
}

// Sets a toggle that may already be gone.
inline void SetToggle(const engine::Ref<ui::Toggle>& toggle, bool on) {
    if (ui::Toggle* live = toggle.get()) {
        live->SetIsOn(on);
    }
}

}  // namespace Orvenna::SearchSystem
