/*
 * Keeps the fill amount within 0..1 and stores NaN as 0.
 */
#include "platform/ui/Image.h"

#include <cmath>

#include "platform/maths/Mathf.h"

namespace ui {

void Image::SetFillAmount(float value) {
    fillAmount_ = std::isnan(value) ? 0.0f : engine::Mathf::Clamp01(value);
}

}  // namespace ui
