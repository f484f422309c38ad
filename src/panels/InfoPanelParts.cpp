/*
 * Walks the transform tree and switches objects on or off without asking callers to check for
 * missing parts first. The component overload of SetShown passes its object on to the other one,
 * and Row goes through Descendant, so both share the same null checks.
 */
#include "panels/InfoPanelParts.h"

namespace Orvenna::panels {

void SetShown(engine::GameObject* object, bool shown) {
    if (object != nullptr) {
        object->SetActive(shown);
    }
}

void SetShown(const engine::Component* component, bool shown) {
    if (component != nullptr) {
        SetShown(component->gameObject(), shown);
    }
}

engine::Transform* Descendant(engine::Transform* root, std::initializer_list<int> path) {
    for (int index : path) {
        // The check comes before each step, so a gap in the middle of the path ends the walk. An
        // empty path returns root itself.
        if (root == nullptr) {
            return nullptr;
        }
        root = root->GetChild(index);
    }
    return root;
}

engine::GameObject* Row(const engine::GameObject* section, int k) {
    if (section == nullptr) {
        return nullptr;
    }
    engine::Transform* row = Descendant(section->transform(), {0, k});
    return row ? row->gameObject() : nullptr;
}

engine::GameObject* Ancestor(const engine::Component* component, int levels) {
    engine::Transform* at = component ? component->transform() : nullptr;
    // Zero levels gives the component's own object.
    for (int level = 0; level < levels && at != nullptr; ++level) {
        at = at->parent();
    }
    return at ? at->gameObject() : nullptr;
}

engine::GameObject* CatalogBlock(const engine::GameObject* content) {
    engine::Transform* at = content ? content->transform()->parent() : nullptr;
    at = at ? at->parent() : nullptr;
    return at ? at->gameObject() : nullptr;
}

}  // namespace Orvenna::panels
