#pragma once

#include "platform/engine/Component.h"
#include "platform/ui/ILayoutElement.h"

namespace ui {

// Sizes its own rectangle to what its layout elements ask for (a label's text, a layout
// group's children) on the axes where it is set to.
class ContentSizeFitter : public engine::Component, public ILayoutController {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }

private:
    void Fit(int axis);
};

}  // namespace ui
