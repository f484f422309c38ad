/*
 * Paints a strip whose colour changes only with height, and turns the pointer's height on it into
 * a fraction. SetValue and UpdateDrag both clamp to 0..1 and refresh, but only UpdateDrag raises
 * onValueChanged. Refresh moves the marker and repaints from pickAreaValue, so that field must be
 * set before the call for the strip to match the area.
 */
#include "extras/PickBar.h"

#include "extras/PickTexture.h"

namespace ColorPickerUtil {
namespace {

using engine::Color;
using engine::Vector2;
using PickTexture::Hsv;
using PickTexture::Lab;
using PickTexture::LabAxis;

// The texel of row t with the area at p, by mode; the hue bar is the full rainbow whatever
// the area shows.
using BarTexel = Color (*)(float t, Vector2 p);
// Indexed by the mode's number like PickArea's table, with p.x and p.y standing where that table
// has u and t. In the fourth entry t is red, p.y green and p.x blue.
constexpr BarTexel kBarTexels[] = {
    [](float t, Vector2) { return Hsv(t * 360, 1, 1); },
    [](float t, Vector2 p) { return Hsv(p.x * 360, t, p.y); },
    [](float t, Vector2 p) { return Hsv(p.x * 360, p.y, t); },
    [](float t, Vector2 p) { return Color(t, p.y, p.x, 1); },
    [](float t, Vector2 p) { return Color(p.y, t, p.x, 1); },
    [](float t, Vector2 p) { return Color(p.x, p.y, t, 1); },
    [](float t, Vector2 p) { return Lab(t * 100, LabAxis(p.x), LabAxis(p.y)); },
    [](float t, Vector2 p) { return Lab(p.y * 100, LabAxis(t), LabAxis(p.x)); },
    [](float t, Vector2 p) { return Lab(p.y * 100, LabAxis(p.x), LabAxis(t)); },
};

}  // namespace

void PickBar::SetValue(float value) {
    m_value = ClampRange(value, 0, 1);
    Refresh();
}

engine::Vector2 PickBar::TextureSize(const ui::Rect& rect) const {
    return {1, static_cast<float>(PickTexture::QuarterSize(rect.height))};
}

void PickBar::UpdateDrag(const ui::PointerEventData& data, const space::Camera* /*camera*/) {
    Vector2 point;
    if (!PointerInRect(data, point)) {
        return;
    }
    // Only the height counts: y = 90 with an offset of -10 on a strip 200 high gives 100 / 200 =
    // 0.5.
    m_value = ClampRange((point.y - m_Offset.y) / rectArea->rect().height, 0, 1);
    onValueChanged.Invoke(m_value);
    Refresh();
}

void PickBar::Refresh() {
    Initialize();
    if (!rectArea || !texture) {
        return;
    }
    if (indicator) {
        indicator->anchoredPosition = {0, m_value * rectArea->rect().height};
    }
    Paint();
}

void PickBar::Paint() {
    const BarTexel texel = kBarTexels[static_cast<int>(mode)];
    const Vector2 area = pickAreaValue;
    PickTexture::Paint(*texture, [texel, area](float, float t) { return texel(t, area); });
}

}  // namespace ColorPickerUtil
