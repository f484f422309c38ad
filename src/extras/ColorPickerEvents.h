#pragma once

#include "platform/maths/Color.h"
#include "platform/maths/Vector2.h"
#include "platform/ui/Event.h"

namespace ColorPickerUtil {

// The one-argument events of the picker kit: a colour, a bar value, an area position.
using ColorPickerColorEvent = ui::Event<engine::Color>;
using ColorPickerFloatEvent = ui::Event<float>;
using ColorPickerVector2Event = ui::Event<engine::Vector2>;

// Below lo gives lo, otherwise the smaller of the value and hi: the one clamp every model,
// control and field of the picker uses.
constexpr float ClampRange(float value, float lo, float hi) {
    return value < lo ? lo : (value < hi ? value : hi);
}

}  // namespace ColorPickerUtil
