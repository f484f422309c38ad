#include "platform/ui/CanvasGroup.h"

#include "platform/engine/GameObject.h"

namespace ui {
namespace {

// Calls fn on each enabled group from the component's own object up through its parents, nearest
// first, until fn says to stop. Asked while drawing, so it walks in place and builds no list.
template <class Fn>
void ForEachGroupUp(const engine::Component* component, Fn&& fn) {
    for (const engine::GameObject* object = component->gameObject(); object != nullptr;
         object = object->Parent()) {
        for (const auto& each : object->components()) {
            auto* group = dynamic_cast<CanvasGroup*>(each.get());
            if (group != nullptr && engine::IsAlive(group) && group->enabled() && !fn(*group)) {
                return;
            }
        }
    }
}

}  // namespace

bool CanvasGroup::AllowsInteraction(const engine::Component* component) {
    if (component == nullptr || component->gameObject() == nullptr) {
        return false;
    }
    bool allowed = true;
    ForEachGroupUp(component, [&](const CanvasGroup& group) {
        allowed = group.interactable;
        return allowed && !group.ignoreParentGroups;
    });
    return allowed;
}

float CanvasGroup::EffectiveAlpha(const engine::Component* component) {
    if (component == nullptr || component->gameObject() == nullptr) {
        return 1.0f;
    }
    float alpha = 1.0f;
    ForEachGroupUp(component, [&](const CanvasGroup& group) {
        alpha *= group.alpha;
        return !group.ignoreParentGroups;
    });
    return alpha;
}

}  // namespace ui
