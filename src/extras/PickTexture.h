#pragma once

#include <functional>

#include "platform/engine/Texture.h"
#include "platform/maths/Vector2.h"
#include "platform/ui/PointerEventData.h"

namespace ui {
class RectTransform;
}

namespace ColorPickerUtil {

// The gradient texture of a pick control and the pointer geometry the area and the bar
// share.
namespace PickTexture {

// Colours built by writing a model's fields straight in (no clamping), alpha 1.
engine::Color Hsv(float h, float s, float v);
engine::Color Lab(float L, float a, float b);
// A fraction 0..1 of the a or b range -128..127.
inline float LabAxis(float fraction) {
    return fraction * 255.0f - 128.0f;
}

// Texels a side for a control this many units long: a quarter, at most 512, and at least
// one (a texture cannot be empty).
int QuarterSize(float length);

// A texture of the engine's default format, held at its edges.
engine::TexturePtr Make(int width, int height);

// Paints every texel from its coordinates u (column / width) and t (row / height, row 0 at
// the bottom), then uploads the texture.
void Paint(engine::Texture& texture, const std::function<engine::Color(float u, float t)>& colour);

// The pointer's place in the rectangle measured from its lower-left corner; false when the
// screen point cannot be placed on the rectangle's canvas.
bool PointFromCorner(const ui::RectTransform& rect, engine::Vector2 screenPoint,
                     engine::Vector2& point);

// Whether the pointer lies on the marker, and if so where in the marker's own space: the
// grab point kept under the pointer while it drags.
bool GrabOffset(const ui::RectTransform* marker, engine::Vector2 screenPoint,
                engine::Vector2& offset);

}  // namespace PickTexture
}  // namespace ColorPickerUtil
