#pragma once

#include "platform/engine/Component.h"
#include "platform/maths/Vector2.h"
#include "platform/ui/Rect.h"

namespace ui {

// The rectangle of a UI object inside its parent's rectangle: anchors (fractions of the
// parent's rectangle), a pivot (fraction of its own), the pivot's offset from the anchors
// and the size beyond the anchors' spread. Positions are in canvas units, y up.
class RectTransform : public engine::Component {
public:
    engine::Vector2 anchorMin{0.5f, 0.5f};
    engine::Vector2 anchorMax{0.5f, 0.5f};
    engine::Vector2 pivot{0.5f, 0.5f};
    engine::Vector2 anchoredPosition{0, 0};
    engine::Vector2 sizeDelta{100, 100};

    // Lower-left and upper-right corners relative to their anchors.
    engine::Vector2 offsetMin() const;
    engine::Vector2 offsetMax() const;
    void SetOffsetMin(engine::Vector2 value);
    void SetOffsetMax(engine::Vector2 value);
    void SetAnchors(engine::Vector2 min, engine::Vector2 max);

    // The rectangle in the object's own space (origin at the pivot). A root canvas covers
    // the screen; a rectangle without a parent rectangle is as large as its size delta.
    Rect rect() const;
    // The pivot's position in the parent rectangle's space (origin at the parent's pivot).
    engine::Vector2 localPivotPosition() const;
    // The pivot's position and the accumulated scale in the root canvas's space.
    engine::Vector2 canvasPosition() const;
    engine::Vector2 canvasScale() const;

    RectTransform* parentRect() const;
    // Sets the size along one axis (0 x, 1 y) so that the rectangle is exactly that large.
    void SetSizeWithCurrentAnchors(int axis, float size);
    // Places the rectangle at a distance from one edge of its parent with that size.
    void SetInsetAndSizeFromParentEdge(int edge, float inset, float size);

    enum Edge { Left = 0, Right = 1, Top = 2, Bottom = 3 };

private:
    engine::Vector2 parentSize() const;
};

// Conversions between screen points (pixels, origin bottom-left) and rectangles.
class RectTransformUtility {
public:
    // The screen point in the rectangle's own space; false when the rectangle is not on a
    // canvas or is scaled to nothing.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect,
                                                   engine::Vector2 screenPoint,
                                                   engine::Vector2& localPoint);
    // The other way: the screen point of a point in the rectangle's own space, with the same
    // conditions.
    static bool LocalPointToScreenPoint(const RectTransform* rect, engine::Vector2 localPoint,
                                        engine::Vector2& screenPoint);
    static bool RectangleContainsScreenPoint(const RectTransform* rect,
                                             engine::Vector2 screenPoint);

private:
    // The root canvas's scale factor and lower-left corner, and the rectangle's scale on it.
    static bool CanvasFrame(const RectTransform* rect, float& factor, engine::Vector2& origin,
                            engine::Vector2& scale);
};

}  // namespace ui
