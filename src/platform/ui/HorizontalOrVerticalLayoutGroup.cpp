/*
 * Measures and places children in a line, with the same code for rows and columns. CalcAlongAxis
 * combines the children's sizes into totals, and SetChildrenAlongAxis reads those totals back to
 * share out the rectangle's actual size, so an axis has to be calculated before it is set. Both
 * take each child's sizes from GetChildSizes, so the space asked for and the space handed out
 * follow the same rules.
 */
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "platform/maths/Mathf.h"
#include "platform/ui/LayoutUtility.h"
#include "platform/ui/RectTransform.h"

namespace ui {

void HorizontalOrVerticalLayoutGroup::GetChildSizes(RectTransform* child, int axis,
                                                    bool controlSize, bool forceExpand, float& min,
                                                    float& preferred, float& flexible) const {
    // Without size control the child's current sizeDelta serves as both minimum and preferred
    // size, so it is not squeezed. Force expand can still give it a larger slot, in which it is
    // aligned rather than stretched.
    if (!controlSize) {
        min = child->sizeDelta[axis];
        preferred = min;
        flexible = 0;
    } else {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    if (forceExpand) {
        flexible = std::max(flexible, 1.0f);
    }
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    CollectChildren();
    float combinedPadding = PaddingOn(axis);
    bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
    bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    float totalMin = combinedPadding;
    float totalPreferred = combinedPadding;
    float totalFlexible = 0;
    // True when the axis runs across the line: axis 1 for a row, axis 0 for a column. The largest
    // child decides there, whereas along the line the sizes add up.
    bool alongOtherAxis = isVertical != (axis == 1);
    for (RectTransform* child : rectChildren()) {
        float min = 0, preferred = 0, flexible = 0;
        GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
        if (alongOtherAxis) {
            totalMin = std::max(min + combinedPadding, totalMin);
            totalPreferred = std::max(preferred + combinedPadding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + spacing;
            totalPreferred += preferred + spacing;
            totalFlexible += flexible;
        }
    }
    // Each child added a spacing, but none follows the last: three children of 50 with spacing 10
    // reach 180, corrected to 170. An empty group added none, so nothing is taken off.
    if (!alongOtherAxis && !rectChildren().empty()) {
        totalMin -= spacing;
        totalPreferred -= spacing;
    }
    // Keeps the preferred total from falling below the minimum, since the set step interpolates
    // between the two.
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    CollectChildren();
    RectTransform* own = rectTransform();
    if (own == nullptr) {
        return;
    }
    float size = own->rect().size()[axis];
    bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
    bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    float alignment = GetAlignmentOnAxis(axis);
    bool alongOtherAxis = isVertical != (axis == 1);
    float innerSize = size - PaddingOn(axis);

    if (alongOtherAxis) {
        for (RectTransform* child : rectChildren()) {
            float min = 0, preferred = 0, flexible = 0;
            GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
            // Across the line, a flexible child may grow to the inner size, while an inflexible
            // one stops at its preferred size.
            float required = engine::Mathf::Clamp(innerSize, min, flexible > 0 ? size : preferred);
            float start = GetStartOffset(axis, required);
            if (controlSize) {
                SetChildAlongAxis(child, axis, start, required);
            } else {
                float offsetInCell = (required - child->sizeDelta[axis]) * alignment;
                SetChildAlongAxis(child, axis, start + offsetInCell);
            }
        }
        return;
    }

    float position = static_cast<float>(axis == 0 ? padding.left : padding.top);
    float flexibleMultiplier = 0;
    // Only space beyond the preferred total is spare. If no child is flexible, the whole line
    // shifts by the alignment; otherwise the spare space is split by weight: 60 left over for
    // weights 1 and 2 is 20 per unit, so 20 and 40.
    float surplus = size - GetTotalPreferredSize(axis);
    if (surplus > 0) {
        if (GetTotalFlexibleSize(axis) == 0) {
            // GetStartOffset adds the padding itself, so it is taken out of the total here to
            // avoid counting it twice.
            position = GetStartOffset(axis, GetTotalPreferredSize(axis) - PaddingOn(axis));
        } else if (GetTotalFlexibleSize(axis) > 0) {
            flexibleMultiplier = surplus / GetTotalFlexibleSize(axis);
        }
    }
    // Between the two totals, every child gets the same fraction of its own range: totals of 100
    // and 200 in a size of 150 give 0.5, so a child ranging from 20 to 60 gets 40. Equal totals
    // skip the division by zero and leave children at their minimum.
    float minMaxLerp = 0;
    if (GetTotalMinSize(axis) != GetTotalPreferredSize(axis)) {
        minMaxLerp = engine::Mathf::Clamp01((size - GetTotalMinSize(axis)) /
                                            (GetTotalPreferredSize(axis) - GetTotalMinSize(axis)));
    }
    for (RectTransform* child : rectChildren()) {
        float min = 0, preferred = 0, flexible = 0;
        GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
        float childSize = engine::Mathf::Lerp(min, preferred, minMaxLerp);
        childSize += flexible * flexibleMultiplier;
        if (controlSize) {
            SetChildAlongAxis(child, axis, position, childSize);
        } else {
            float offsetInCell = (childSize - child->sizeDelta[axis]) * alignment;
            SetChildAlongAxis(child, axis, position + offsetInCell);
        }
        // Advances by the slot, not by the child's own size, so an uncontrolled child smaller than
        // its slot does not pull the next one closer.
        position += childSize + spacing;
    }
}

}  // namespace ui
