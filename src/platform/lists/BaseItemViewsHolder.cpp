/*
 * Clones a row template for a list and looks up objects and components inside the clone; every
 * lookup gives null while there is no root.
 */
#include "platform/lists/BaseItemViewsHolder.h"

namespace lists {

void BaseItemViewsHolder::Init(const engine::GameObject* rowTemplate, engine::Transform* parent,
                               int itemIndex, bool activate, bool callCollectViews) {
    ItemIndex = itemIndex;
    root = rowTemplate ? engine::GameObject::Instantiate(rowTemplate, parent) : nullptr;
    if (!root) {
        return;
    }
    if (activate) {
        root->SetActive(true);
    }
    // Runs last, when root is set and already active if asked for, so an override can find its
    // views by path.
    if (callCollectViews) {
        CollectViews();
    }
}

ui::RectTransform* BaseItemViewsHolder::rootRect() const {
    return root ? root->GetComponent<ui::RectTransform>() : nullptr;
}

engine::GameObject* BaseItemViewsHolder::FindObject(std::string_view path) const {
    if (!root) {
        return nullptr;
    }
    if (path.empty()) {
        return root.get();
    }
    engine::Transform* found = root->transform()->Find(path);
    return found ? found->gameObject() : nullptr;
}

}  // namespace lists
