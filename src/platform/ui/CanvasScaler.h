#pragma once

#include "platform/engine/Component.h"
#include "platform/maths/Vector2.h"

namespace ui {

// Scales a canvas with the screen: with ScaleWithScreenSize the canvas keeps the reference
// resolution's width (match 0), its height (match 1) or a logarithmic blend of both.
class CanvasScaler : public engine::Component {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    engine::Vector2 referenceResolution{800, 600};
    float matchWidthOrHeight = 0;
    float scaleFactor = 1.0f;  // ConstantPixelSize

    float ComputeScaleFactor() const;
};

}  // namespace ui
