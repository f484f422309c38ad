#include "extras/EyedropperPreview.h"

#include "platform/ui/RectTransform.h"

namespace ColorPickerUtil {
namespace {

// The grid shader's properties.
constexpr const char* kNumCell = "_NumCell";
constexpr const char* kLineWidth = "_LineWidth";
// The line width is given in tenths of what the shader takes.
constexpr float kLineWidthScale = 10.0f;

}  // namespace

void EyedropperPreview::RefreshGrid() {
    const float n = static_cast<float>(CellCount());
    auto* imageRect = image ? image->GetComponent<ui::RectTransform>() : nullptr;
    auto* centreRect = gridCenter ? gridCenter->GetComponent<ui::RectTransform>() : nullptr;
    if (imageRect != nullptr && centreRect != nullptr) {
        const ui::Rect rect = imageRect->rect();
        centreRect->sizeDelta = {rect.width / n, rect.height / n};
    }
    if (grid && grid->material) {
        grid->material->SetFloat(kNumCell, n);
        grid->material->SetFloat(kLineWidth, gridLineWidth / kLineWidthScale);
    }
}

}  // namespace ColorPickerUtil
