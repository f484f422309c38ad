/*
 * Resizes a rectangle on one axis to its own minimum or preferred size, as LayoutUtility reports
 * it; an unconstrained axis or an object without a rectangle is left as it is.
 */
#include "platform/ui/ContentSizeFitter.h"

#include "platform/ui/LayoutUtility.h"
#include "platform/ui/RectTransform.h"

namespace ui {

void ContentSizeFitter::Fit(int axis) {
    FitMode mode = axis == 0 ? horizontalFit : verticalFit;
    auto* rect = GetComponent<RectTransform>();
    if (mode == FitMode::Unconstrained || rect == nullptr) {
        return;
    }
    float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(rect, axis)
                                          : LayoutUtility::GetPreferredSize(rect, axis);
    rect->SetSizeWithCurrentAnchors(axis, size);
}

}  // namespace ui
