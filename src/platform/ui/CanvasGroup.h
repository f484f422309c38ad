#pragma once

#include "platform/engine/Component.h"

namespace ui {

// Fades and locks a whole UI subtree: its alpha multiplies the subtree's, and when not
// interactable or not blocking raycasts no widget below it takes touches.
class CanvasGroup : public engine::Component {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // Whether the groups above a component (its own object included) let it be used.
    static bool AllowsInteraction(const engine::Component* component);
    // The product of the alphas of the groups above a component.
    static float EffectiveAlpha(const engine::Component* component);
};

}  // namespace ui
