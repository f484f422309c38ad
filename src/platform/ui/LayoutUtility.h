#pragma once

namespace ui {

class ILayoutElement;
class RectTransform;

// The sizes a rectangle asks for, combined from the layout elements on its object: the
// highest priority that has a value wins, and among equals the largest value.
class LayoutUtility {
public:
    static float GetMinSize(const RectTransform* rect, int axis);
    static float GetPreferredSize(const RectTransform* rect, int axis);
    static float GetFlexibleSize(const RectTransform* rect, int axis);
    static float GetMinWidth(const RectTransform* rect) { return GetMinSize(rect, 0); }
    static float GetMinHeight(const RectTransform* rect) { return GetMinSize(rect, 1); }
    static float GetPreferredWidth(const RectTransform* rect) { return GetPreferredSize(rect, 0); }
    static float GetPreferredHeight(const RectTransform* rect) { return GetPreferredSize(rect, 1); }
    static float GetFlexibleWidth(const RectTransform* rect) { return GetFlexibleSize(rect, 0); }
    static float GetFlexibleHeight(const RectTransform* rect) { return GetFlexibleSize(rect, 1); }

    // Whether the object's layout element asks to be left out of layouts.
    static bool IgnoresLayout(const RectTransform* rect);

    using Property = float (*)(const ILayoutElement&);
    static float GetLayoutProperty(const RectTransform* rect, Property property,
                                   float defaultValue);
};

}  // namespace ui
