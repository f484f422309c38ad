/*
 * Supplies what the concrete layout groups share: the list of children to arrange, the totals for
 * each axis and the arithmetic of padding and alignment. A group collects its children, stores its
 * totals with SetLayoutInputForAxis, from where the size getters report them, and then places each
 * child with SetChildAlongAxis. Index 0 is horizontal and 1 vertical throughout.
 */
#include "platform/ui/LayoutGroup.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/LayoutUtility.h"
#include "platform/ui/RectTransform.h"

namespace ui {

RectTransform* LayoutGroup::rectTransform() const {
    return GetComponent<RectTransform>();
}

void LayoutGroup::CollectChildren() {
    rectChildren_.clear();
    if (transform() == nullptr) {
        return;
    }
    for (engine::Transform* child : transform()->children()) {
        // Inactive children take up no space, so hiding one closes the gap at the next layout.
        if (!child->gameObject()->activeInHierarchy()) {
            continue;
        }
        auto* rect = child->GetComponent<RectTransform>();
        if (rect && !LayoutUtility::IgnoresLayout(rect)) {
            rectChildren_.push_back(rect);
        }
    }
}

void LayoutGroup::CalculateLayoutInputHorizontal() {
    CollectChildren();
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible,
                                        int axis) {
    totalMin_[axis] = totalMin;
    totalPreferred_[axis] = totalPreferred;
    totalFlexible_[axis] = totalFlexible;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    return axis == 0 ? HorizontalFraction(childAlignment) : VerticalFraction(childAlignment);
}

float LayoutGroup::PaddingOn(int axis) const {
    return static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    float required = requiredSpaceWithoutPadding + PaddingOn(axis);
    RectTransform* own = rectTransform();
    float available = own ? own->rect().size()[axis] : 0.0f;
    // The alignment fraction decides how much of the surplus goes before the content: 300
    // available, 200 required with padding, a left padding of 10 and a fraction of 0.5 start at 10
    // + 50 = 60. Content larger than the rectangle makes the surplus negative, so any fraction
    // above 0 moves the start back.
    float surplus = available - required;
    float start = static_cast<float>(axis == 0 ? padding.left : padding.top);
    return start + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float position) {
    // Passes the child's current sizeDelta as the size, for groups that place children without
    // controlling their size.
    SetChildAlongAxis(child, axis, position, child->sizeDelta[axis]);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float position, float size) {
    if (child == nullptr) {
        return;
    }
    child->SetInsetAndSizeFromParentEdge(axis == 0 ? RectTransform::Left : RectTransform::Top,
                                         position, size);
}

}  // namespace ui
