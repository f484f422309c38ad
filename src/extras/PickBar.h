#pragma once

#include "extras/ColorPickerEvents.h"
#include "extras/PickControl.h"

namespace ColorPickerUtil {

// The picker's vertical strip: it carries the component the mode names, over the other two
// that the area's position fixes; a texture one texel wide paints the strip.
class PickBar : public PickControl {
public:
    ColorPickerFloatEvent onValueChanged;
    // The area's position, the other two components of the painted strip.
    engine::Vector2 pickAreaValue;
    float m_value = 0;

    float value() const { return m_value; }
    // Held to 0..1, then the control is refreshed.
    void SetValue(float value);

    void Refresh() override;
    void UpdateDrag(const ui::PointerEventData& data, const space::Camera* camera) override;

protected:
    engine::Vector2 TextureSize(const ui::Rect& rect) const override;

private:
    void Paint();
};

}  // namespace ColorPickerUtil
