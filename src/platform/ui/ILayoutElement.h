#pragma once

namespace ui {

// What a UI component tells layout groups and size fitters about the size it wants.
// A negative value means "no opinion" (only layout elements of their own say that).
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual float minWidth() const { return 0; }
    virtual float preferredWidth() const { return 0; }
    virtual float flexibleWidth() const { return -1; }
    virtual float minHeight() const { return 0; }
    virtual float preferredHeight() const { return 0; }
    virtual float flexibleHeight() const { return -1; }
    // Among several elements on one object, the highest priority with a value wins.
    virtual int layoutPriority() const { return 0; }
};

// A component that sizes or places rectangles: layout groups and size fitters.
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

}  // namespace ui
