/*
 * Scrolls a content rectangle against a view by changing its anchoredPosition. The calculations
 * use the view's own space, where contentBounds places the content, and the hidden length is how
 * much longer the content is than the view. SetNormalizedPosition and OnDrag each find a new lower
 * or left edge for the content and finish in MoveContent, which applies the shift and raises
 * onValueChanged.
 */
#include "platform/ui/ScrollRect.h"

#include "platform/maths/Mathf.h"
#include "platform/ui/Canvas.h"

namespace ui {

using engine::Vector2;

RectTransform* ScrollRect::viewRect() const {
    // Without a viewport the scroll area's own rectangle serves as the view.
    if (RectTransform* view = viewport.get()) {
        return view;
    }
    return GetComponent<RectTransform>();
}

Rect ScrollRect::contentBounds() const {
    RectTransform* view = viewRect();
    RectTransform* moved = content.get();
    if (view == nullptr || moved == nullptr) {
        return {};
    }
    Rect own = moved->rect();
    // Both pivots are taken in canvas space, so the content need not be a direct child of the
    // view.
    Vector2 offset = moved->canvasPosition() - view->canvasPosition();
    return {own.x + offset.x, own.y + offset.y, own.width, own.height};
}

float ScrollRect::NormalizedOn(int axis) const {
    RectTransform* view = viewRect();
    if (view == nullptr || content.get() == nullptr) {
        return 0;
    }
    Rect viewBounds = view->rect();
    Rect bounds = contentBounds();
    float hidden = bounds.size()[axis] - viewBounds.size()[axis];
    if (hidden <= 0) {
        // Nothing to scroll: at the start of its axis (the top for vertical lists).
        return axis == 1 ? 1.0f : 0.0f;
    }
    // With the view starting at 0 and 200 units hidden, a content edge at -200 gives 1 (the top is
    // in view) and an edge at 0 gives 0.
    return (viewBounds.min()[axis] - bounds.min()[axis]) / hidden;
}

Vector2 ScrollRect::normalizedPosition() const {
    return {NormalizedOn(0), NormalizedOn(1)};
}

void ScrollRect::SetNormalizedPosition(Vector2 value) {
    // Each axis that moves raises its own event, so a listener can be called twice, the first time
    // before y is applied.
    SetNormalizedOn(0, value.x);
    SetNormalizedOn(1, value.y);
}

void ScrollRect::SetNormalizedOn(int axis, float value) {
    RectTransform* view = viewRect();
    RectTransform* moved = content.get();
    if (view == nullptr || moved == nullptr) {
        return;
    }
    Rect viewBounds = view->rect();
    Rect bounds = contentBounds();
    float hidden = bounds.size()[axis] - viewBounds.size()[axis];
    if (hidden <= 0) {
        return;
    }
    // The inverse of NormalizedOn: 0.5 with 200 hidden puts the content's edge 100 before the
    // view's. Values outside 0 to 1 are clamped to the ends.
    float target = viewBounds.min()[axis] - engine::Mathf::Clamp01(value) * hidden;
    MoveContent(axis, target - bounds.min()[axis]);
}

void ScrollRect::MoveContent(int axis, float delta) {
    // No movement means no event, for example when dragging on against an end already reached.
    if (delta == 0) {
        return;
    }
    content->anchoredPosition[axis] += delta;
    onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::OnDrag(const PointerEventData& data) {
    if (!isActiveAndEnabled() || content.get() == nullptr) {
        return;
    }
    auto* canvas = GetComponentInParent<Canvas>();
    float factor = canvas ? canvas->rootCanvas()->ScaleFactor() : 1.0f;
    if (factor <= 0) {
        return;
    }
    // The drag arrives in pixels while positions are in canvas units: 30 pixels at factor 2 move
    // the content by 15.
    Vector2 delta = data.delta / factor;
    for (int axis = 0; axis < 2; ++axis) {
        bool enabledAxis = axis == 0 ? horizontal : vertical;
        if (!enabledAxis) {
            continue;
        }
        // Keep the content within its ends: move, then clamp through the normalised value.
        Rect viewBounds = viewRect()->rect();
        // Bounds are read again for each axis, because the event raised by the horizontal move may
        // have run code that changed the layout.
        Rect bounds = contentBounds();
        float hidden = bounds.size()[axis] - viewBounds.size()[axis];
        if (hidden <= 0) {
            continue;
        }
        float newMin = bounds.min()[axis] + delta[axis];
        // The content's edge may range from fully scrolled to flush with the view. With 200 hidden
        // and the view at 0, an edge at -50 dragged by 80 would reach 30, is held at 0, and so
        // moves by 50.
        float lowest = viewBounds.min()[axis] - hidden;
        float highest = viewBounds.min()[axis];
        newMin = engine::Mathf::Clamp(newMin, lowest, highest);
        MoveContent(axis, newMin - bounds.min()[axis]);
    }
}

}  // namespace ui
