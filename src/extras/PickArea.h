#pragma once

#include "extras/ColorPickerEvents.h"
#include "extras/PickControl.h"
#include "platform/ui/Image.h"

namespace ColorPickerUtil {

// The picker's two-dimensional control: its axes carry two components of the colour (which
// ones, the mode says), the bar's value fixes the third. It paints that slice of the colour
// space, places its marker at its value, and reports where the user presses and drags.
class PickArea : public PickControl {
public:
    engine::Ref<ui::Image> indicatorImage;
    ColorPickerVector2Event onValueChanged;
    // The bar's value, the third component of the painted slice.
    float pickBarValue = 0;
    // The Lab L of the picker's colour: above 62 the marker turns black to stay visible.
    float lValue = 0;
    engine::Vector2 m_value;

    engine::Vector2 value() const { return m_value; }
    // Each component held to 0..1, then the control is refreshed.
    void SetValue(engine::Vector2 value);

    void Refresh() override;
    void UpdateDrag(const ui::PointerEventData& data, const space::Camera* camera) override;

protected:
    engine::Vector2 TextureSize(const ui::Rect& rect) const override;

private:
    void Paint();
};

}  // namespace ColorPickerUtil
