#include "platform/ui/CanvasGroup.h"

#include "platform/engine/GameObject.h"

namespace ui {

bool CanvasGroup::AllowsInteraction(const engine::Component* component) {
    if (component == nullptr || component->gameObject() == nullptr) {
        return false;
    }
    for (engine::GameObject* object : component->gameObject()->Ancestry(true)) {
        for (CanvasGroup* group : object->GetComponents<CanvasGroup>()) {
            if (!group->enabled()) {
                continue;
            }
            if (!group->interactable) {
                return false;
            }
            if (group->ignoreParentGroups) {
                return true;
            }
        }
    }
    return true;
}

float CanvasGroup::EffectiveAlpha(const engine::Component* component) {
    if (component == nullptr || component->gameObject() == nullptr) {
        return 1.0f;
    }
    float alpha = 1.0f;
    for (engine::GameObject* object : component->gameObject()->Ancestry(true)) {
        for (CanvasGroup* group : object->GetComponents<CanvasGroup>()) {
            if (!group->enabled()) {
                continue;
            }
            alpha *= group->alpha;
            if (group->ignoreParentGroups) {
                return alpha;
            }
        }
    }
    return alpha;
}

}  // namespace ui
