#pragma once

#include <initializer_list>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"

// How the panel reaches the parts of its scene data: objects shown and hidden whole, rows by
// child index, and blocks some levels above a label.
namespace Orvenna::panels {

// Shows or hides an object; nothing when it is missing.
void SetShown(engine::GameObject* object, bool shown);
void SetShown(const engine::Component* component, bool shown);
template <class T>
void SetShown(const engine::Ref<T>& ref, bool shown) {
    SetShown(ref.get(), shown);
}

// The object reached by following child indices from root; null when one is missing.
engine::Transform* Descendant(engine::Transform* root, std::initializer_list<int> path);
// Row k of a section: child k of the section's first child.
engine::GameObject* Row(const engine::GameObject* section, int k);
// The object levels above a component's object; null when there are fewer.
engine::GameObject* Ancestor(const engine::Component* component, int levels);
// The catalogue block: the grandparent of the catalogue content.
engine::GameObject* CatalogBlock(const engine::GameObject* content);

}  // namespace Orvenna::panels
