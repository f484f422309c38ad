/*
 * Turns presses and drags into a pair of fractions, and paints the colours those fractions span
 * while the bar's value stays fixed. Both SetValue and UpdateDrag clamp m_value to 0..1 and end in
 * Refresh, which places the marker, repaints the texture and picks the marker's colour. Only
 * UpdateDrag invokes onValueChanged, so a value set from code raises no event here.
 */
#include "extras/PickArea.h"

#include "extras/PickTexture.h"

namespace ColorPickerUtil {
namespace {

using engine::Color;
using PickTexture::Hsv;
using PickTexture::Lab;
using PickTexture::LabAxis;

// Above this Lab lightness the area behind the marker is light, so the marker is black.
constexpr float kDarkMarkerAbove = 62.0f;

// The texel at (u, t) of the slice with the bar at w, by mode.
using AreaTexel = Color (*)(float u, float t, float w);
// Indexed by the mode's number, so the order must follow the enum and PickBar's table. In the
// first entry w = 0.5 fixes hue 180, while u is the saturation and t the value.
constexpr AreaTexel kAreaTexels[] = {
    [](float u, float t, float w) { return Hsv(w * 360, u, t); },
    [](float u, float t, float w) { return Hsv(u * 360, w, t); },
    [](float u, float t, float w) { return Hsv(u * 360, t, w); },
    [](float u, float t, float w) { return Color(w, t, u, 1); },
    [](float u, float t, float w) { return Color(t, w, u, 1); },
    [](float u, float t, float w) { return Color(u, t, w, 1); },
    [](float u, float t, float w) { return Lab(w * 100, LabAxis(u), LabAxis(t)); },
    [](float u, float t, float w) { return Lab(t * 100, LabAxis(w), LabAxis(u)); },
    [](float u, float t, float w) { return Lab(t * 100, LabAxis(u), LabAxis(w)); },
};

}  // namespace

void PickArea::SetValue(engine::Vector2 value) {
    m_value = {ClampRange(value.x, 0, 1), ClampRange(value.y, 0, 1)};
    Refresh();
}

engine::Vector2 PickArea::TextureSize(const ui::Rect& rect) const {
    return {static_cast<float>(PickTexture::QuarterSize(rect.width)),
            static_cast<float>(PickTexture::QuarterSize(rect.height))};
}

void PickArea::UpdateDrag(const ui::PointerEventData& data, const space::Camera* /*camera*/) {
    engine::Vector2 point;
    if (!PointerInRect(data, point)) {
        return;
    }
    const ui::Rect rect = rectArea->rect();
    // The grab offset comes off first, so the marker does not jump to the pointer: in a rectangle
    // 200 wide, x = 130 with an offset of 10 gives 120 / 200 = 0.6.
    m_value = {ClampRange((point.x - m_Offset.x) / rect.width, 0, 1),
               ClampRange((point.y - m_Offset.y) / rect.height, 0, 1)};
    // Listeners run before the repaint, so a change they make to lValue during the call already
    // shows in the Refresh below.
    onValueChanged.Invoke(m_value);
    Refresh();
}

void PickArea::Refresh() {
    Initialize();
    if (!rectArea || !texture) {
        return;
    }
    const ui::Rect rect = rectArea->rect();
    if (indicator) {
        indicator->anchoredPosition = {m_value.x * rect.width, m_value.y * rect.height};
    }
    Paint();
    if (indicatorImage) {
        indicatorImage->color = lValue > kDarkMarkerAbove ? Color::black() : Color::white();
    }
}

void PickArea::Paint() {
    const AreaTexel texel = kAreaTexels[static_cast<int>(mode)];
    const float w = pickBarValue;
    PickTexture::Paint(*texture, [texel, w](float u, float t) { return texel(u, t, w); });
}

}  // namespace ColorPickerUtil
