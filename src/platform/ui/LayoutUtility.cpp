/*
 * Answers how much room a rectangle wants along an axis by polling the live, enabled
 * ILayoutElement components on its object. The size methods pick a getter by axis (0 is width,
 * other values height) and hand it to GetLayoutProperty as a captureless lambda, which converts to
 * the plain function pointer it takes. Nothing is stored, so each call scans the components again.
 */
#include "platform/ui/LayoutUtility.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/ui/ILayoutElement.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"

namespace ui {

float LayoutUtility::GetLayoutProperty(const RectTransform* rect, Property property,
                                       float defaultValue) {
    // A missing rectangle or object gives 0, not defaultValue.
    if (rect == nullptr || rect->gameObject() == nullptr) {
        return 0;
    }
    float best = defaultValue;
    int bestPriority = -1000000;
    for (const auto& owned : rect->gameObject()->components()) {
        auto* element = dynamic_cast<ILayoutElement*>(owned.get());
        if (element == nullptr || !engine::IsAlive(owned.get()) || !owned->enabled()) {
            continue;
        }
        float value = property(*element);
        // A negative value means the element has no say. It is skipped before its priority is
        // looked at, so it cannot hide a lower-priority element; zero does count as a value.
        if (value < 0) {
            continue;
        }
        int priority = element->layoutPriority();
        // Values 50, 80 and 30 at priorities 1, 1 and 2 give 30; if the last were -1, the result
        // would be 80.
        if (priority > bestPriority) {
            bestPriority = priority;
            best = value;
        } else if (priority == bestPriority && value > best) {
            best = value;
        }
    }
    return best;
}

float LayoutUtility::GetMinSize(const RectTransform* rect, int axis) {
    if (axis == 0) {
        return GetLayoutProperty(
            rect, [](const ILayoutElement& e) { return e.minWidth(); }, 0);
    }
    return GetLayoutProperty(
        rect, [](const ILayoutElement& e) { return e.minHeight(); }, 0);
}

float LayoutUtility::GetPreferredSize(const RectTransform* rect, int axis) {
    float preferred =
        axis == 0 ? GetLayoutProperty(
                        rect, [](const ILayoutElement& e) { return e.preferredWidth(); }, 0)
                  : GetLayoutProperty(
                        rect, [](const ILayoutElement& e) { return e.preferredHeight(); }, 0);
    // The preferred size never falls below the minimum: minimum 120 with preferred 80 gives 120.
    return std::max(GetMinSize(rect, axis), preferred);
}

float LayoutUtility::GetFlexibleSize(const RectTransform* rect, int axis) {
    if (axis == 0) {
        return GetLayoutProperty(
            rect, [](const ILayoutElement& e) { return e.flexibleWidth(); }, 0);
    }
    return GetLayoutProperty(
        rect, [](const ILayoutElement& e) { return e.flexibleHeight(); }, 0);
}

bool LayoutUtility::IgnoresLayout(const RectTransform* rect) {
    if (rect == nullptr) {
        return true;
    }
    // One enabled element with the flag is enough; priorities play no part here.
    for (LayoutElement* element : rect->gameObject()->GetComponents<LayoutElement>()) {
        if (element->enabled() && element->ignoreLayout) {
            return true;
        }
    }
    return false;
}

}  // namespace ui
