#pragma once

#include "platform/engine/Component.h"
#include "platform/ui/ILayoutElement.h"

namespace ui {

// Sizes set by hand for layout groups; a negative size leaves the other components of the
// object to decide. With ignoreLayout the object is left out of its parent's layout.
class LayoutElement : public engine::Component, public ILayoutElement {
public:
    bool ignoreLayout = false;

    float minWidth() const override { return minWidth_; }
    float minHeight() const override { return minHeight_; }
    float preferredWidth() const override { return preferredWidth_; }
    float preferredHeight() const override { return preferredHeight_; }
    float flexibleWidth() const override { return flexibleWidth_; }
    float flexibleHeight() const override { return flexibleHeight_; }
    int layoutPriority() const override { return layoutPriority_; }

    void SetMinWidth(float value) { minWidth_ = value; }
    void SetMinHeight(float value) { minHeight_ = value; }
    void SetPreferredWidth(float value) { preferredWidth_ = value; }
    void SetPreferredHeight(float value) { preferredHeight_ = value; }
    void SetFlexibleWidth(float value) { flexibleWidth_ = value; }
    void SetFlexibleHeight(float value) { flexibleHeight_ = value; }
    void SetLayoutPriority(int value) { layoutPriority_ = value; }

private:
    float minWidth_ = -1;
    float minHeight_ = -1;
    float preferredWidth_ = -1;
    float preferredHeight_ = -1;
    float flexibleWidth_ = -1;
    float flexibleHeight_ = -1;
    int layoutPriority_ = 1;
};

}  // namespace ui
