/*
 * Lays out an object and its active descendants again within the call, working from the leaves up
 * to the object that owns the component.
 */
#include "extras/ContentFitterRefresh.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"

void ContentFitterRefresh::RefreshContentFitters() {
    RefreshContentFitter(transform());
}

void ContentFitterRefresh::RefreshContentFitter(engine::Transform* transform) {
    if (transform == nullptr || !transform->gameObject()->activeInHierarchy()) {
        return;
    }
    // A copy: laying out never reparents, but a child destroyed meanwhile must not break
    // the walk.
    const std::vector<engine::Transform*> children = transform->children();
    for (engine::Transform* child : children) {
        RefreshContentFitter(child);
    }
    engine::GameObject* object = transform->gameObject();
    // The horizontal pass comes before the vertical one, because a height may depend on the width
    // just set, as with wrapped text.
    if (auto* group = object->GetComponent<ui::LayoutGroup>()) {
        group->CalculateLayoutInputHorizontal();
        group->SetLayoutHorizontal();
        group->CalculateLayoutInputVertical();
        group->SetLayoutVertical();
    }
    // The fitter comes after the group, so it is rebuilt once the group has placed the children.
    if (object->GetComponent<ui::ContentSizeFitter>() != nullptr) {
        ui::LayoutRebuilder::ForceRebuildLayoutImmediate(object->GetComponent<ui::RectTransform>());
    }
}
