/*
 * Works out where a UI rectangle lies from its anchors, pivot, position and size delta, and
 * converts points between it and the screen. Nothing is cached: sizes, positions and scales are
 * computed up through the parent rectangles on each call, so a change to a parent shows in its
 * children at once. RectTransformUtility adds the last step to pixels, using the root canvas's
 * scale factor and corner that CanvasFrame supplies.
 */
#include "platform/ui/RectTransform.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Canvas.h"

namespace ui {

using engine::Vector2;

Vector2 RectTransform::offsetMin() const {
    // With anchoredPosition 20, sizeDelta 100 and pivot 0.5 on an axis, offsetMin is -30 and
    // offsetMax is 70.
    return anchoredPosition - Vector2::Scale(sizeDelta, pivot);
}

Vector2 RectTransform::offsetMax() const {
    return anchoredPosition + Vector2::Scale(sizeDelta, Vector2::one() - pivot);
}

void RectTransform::SetOffsetMin(Vector2 value) {
    // The upper-right corner stays put. In that example, moving offsetMin from -30 to -10 cuts
    // sizeDelta to 80 and shifts the position to 30, and 30 + 40 is still 70.
    Vector2 offset = value - offsetMin();
    sizeDelta = sizeDelta - offset;
    anchoredPosition = anchoredPosition + Vector2::Scale(offset, Vector2::one() - pivot);
}

void RectTransform::SetOffsetMax(Vector2 value) {
    // The mirror case: the position moves by the pivot's share of the growth, which leaves
    // offsetMin unchanged.
    Vector2 offset = value - offsetMax();
    sizeDelta = sizeDelta + offset;
    anchoredPosition = anchoredPosition + Vector2::Scale(offset, pivot);
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    // Position and size delta are kept as they are, so the rectangle can move or change size
    // within its parent.
    anchorMin = min;
    anchorMax = max;
}

RectTransform* RectTransform::parentRect() const {
    engine::Transform* parent = transform() ? transform()->parent() : nullptr;
    return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

Vector2 RectTransform::parentSize() const {
    RectTransform* parent = parentRect();
    return parent ? parent->rect().size() : Vector2::zero();
}

Rect RectTransform::rect() const {
    Vector2 size;
    auto* canvas = GetComponent<Canvas>();
    // A root canvas takes its size from the canvas and ignores its own anchors and size delta,
    // which also ends the climb through the parents.
    if (canvas && canvas->isRootCanvas()) {
        size = {canvas->rootWidth(), canvas->rootHeight()};
    } else {
        // In a parent 400 wide, anchors at 0.25 and 0.75 with sizeDelta 20 give 200 + 20 = 220.
        // Without a parent the first term is zero.
        size = Vector2::Scale(parentSize(), anchorMax - anchorMin) + sizeDelta;
    }
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Vector2 RectTransform::localPivotPosition() const {
    RectTransform* parent = parentRect();
    if (parent == nullptr) {
        return anchoredPosition;
    }
    Rect area = parent->rect();
    // The reference point sits at the pivot's fraction of the anchor spread: anchors 0 and 1 with
    // pivot 0.5 give the middle of the parent.
    Vector2 anchor = anchorMin + Vector2::Scale(anchorMax - anchorMin, pivot);
    return area.min() + Vector2::Scale(area.size(), anchor) + anchoredPosition;
}

Vector2 RectTransform::canvasScale() const {
    engine::Vector3 own = transform() ? transform()->localScale : engine::Vector3::one();
    Vector2 scale{own.x, own.y};
    RectTransform* parent = parentRect();
    return parent ? Vector2::Scale(parent->canvasScale(), scale) : scale;
}

Vector2 RectTransform::canvasPosition() const {
    RectTransform* parent = parentRect();
    // The topmost rectangle's pivot is the origin of canvas space, whatever its anchoredPosition
    // says.
    if (parent == nullptr) {
        return Vector2::zero();
    }
    // Only the parent's scale applies to the offset; a rectangle's own scale works around its
    // pivot and does not move it.
    return parent->canvasPosition() + Vector2::Scale(parent->canvasScale(), localPivotPosition());
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    // The inverse of the size formula in rect(): for size 300 in a parent 400 wide with anchors 0
    // and 1, sizeDelta becomes -100.
    float spread = parentSize()[axis] * (anchorMax[axis] - anchorMin[axis]);
    sizeDelta[axis] = size - spread;
}

void RectTransform::SetInsetAndSizeFromParentEdge(int edge, float inset, float size) {
    int axis = (edge == Top || edge == Bottom) ? 1 : 0;
    bool fromEnd = edge == Top || edge == Right;
    float anchor = fromEnd ? 1.0f : 0.0f;
    // Both anchors collapse onto the chosen edge, so inset and size survive a later resize of the
    // parent. The other axis is left alone.
    anchorMin[axis] = anchor;
    anchorMax[axis] = anchor;
    sizeDelta[axis] = size;
    float position = inset + size * pivot[axis];
    if (fromEnd) {
        // For the right edge with inset 10, size 100 and pivot 0.5 this gives -60, which puts the
        // rectangle's right side at -10, ten units inside the parent.
        position = -inset - size * (1.0f - pivot[axis]);
    }
    anchoredPosition[axis] = position;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect,
                                                              Vector2 screenPoint,
                                                              Vector2& localPoint) {
    float factor = 0;
    Vector2 origin;
    Vector2 scale;
    if (!CanvasFrame(rect, factor, origin, scale)) {
        return false;
    }
    // Pixels become canvas units, then shift by the root's lower-left corner to be measured from
    // the root's pivot, as canvasPosition is: pixel 400 at factor 2 with corner -500 gives -300.
    Vector2 canvasPoint = screenPoint / factor + origin;
    Vector2 offset = canvasPoint - rect->canvasPosition();
    localPoint = {offset.x / scale.x, offset.y / scale.y};
    return true;
}

bool RectTransformUtility::LocalPointToScreenPoint(const RectTransform* rect, Vector2 localPoint,
                                                   Vector2& screenPoint) {
    float factor = 0;
    Vector2 origin;
    Vector2 scale;
    if (!CanvasFrame(rect, factor, origin, scale)) {
        return false;
    }
    Vector2 canvasPoint =
        rect->canvasPosition() + Vector2(localPoint.x * scale.x, localPoint.y * scale.y);
    // The same steps undone in reverse order: -300 + 500 = 200, times 2 is 400.
    screenPoint = (canvasPoint - origin) * factor;
    return true;
}

bool RectTransformUtility::CanvasFrame(const RectTransform* rect, float& factor, Vector2& origin,
                                       Vector2& scale) {
    if (rect == nullptr) {
        return false;
    }
    auto* canvas = rect->GetComponentInParent<Canvas>(true);
    if (canvas == nullptr) {
        return false;
    }
    Canvas* root = canvas->rootCanvas();
    auto* rootRect = root->GetComponent<RectTransform>();
    if (rootRect == nullptr) {
        return false;
    }
    factor = root->ScaleFactor();
    scale = rect->canvasScale();
    // ScreenPointToLocalPointInRectangle divides by these three numbers. By now factor and scale
    // have been written, so the outputs mean something only when the result is true.
    if (factor == 0 || scale.x == 0 || scale.y == 0) {
        return false;
    }
    origin = rootRect->rect().min();
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect,
                                                        Vector2 screenPoint) {
    Vector2 local;
    // A failed conversion leaves no usable point, so it counts as a miss and Contains is not
    // asked.
    return ScreenPointToLocalPointInRectangle(rect, screenPoint, local) &&
           rect->rect().Contains(local);
}

}  // namespace ui
