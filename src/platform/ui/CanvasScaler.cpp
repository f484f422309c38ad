/*
 * Computes how many pixels one canvas unit takes, either as a fixed factor or from the screen's
 * size relative to the reference resolution.
 */
#include "platform/ui/CanvasScaler.h"

#include <cmath>

#include "platform/engine/Device.h"
#include "platform/maths/Mathf.h"

namespace ui {

float CanvasScaler::ComputeScaleFactor() const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) {
        return scaleFactor;
    }
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || engine::Screen::width <= 0 ||
        engine::Screen::height <= 0) {
        return 1.0f;
    }
    // Blending the logarithms keeps a half-way match fair between wide and tall screens.
    float logWidth = std::log2(static_cast<float>(engine::Screen::width) / referenceResolution.x);
    float logHeight = std::log2(static_cast<float>(engine::Screen::height) / referenceResolution.y);
    float match = engine::Mathf::Clamp01(matchWidthOrHeight);
    // For an 800x600 reference on a 1600x600 screen the logarithms are 1 and 0: match 0 gives 2,
    // match 1 gives 1, and match 0.5 gives about 1.41.
    return std::pow(2.0f, logWidth + (logHeight - logWidth) * match);
}

}  // namespace ui
