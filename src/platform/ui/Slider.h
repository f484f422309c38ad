#pragma once

#include "platform/ui/Event.h"
#include "platform/ui/Selectable.h"

namespace ui {

// A value between a minimum and a maximum, optionally whole numbers. Setting the value
// from code raises onValueChanged when it changes, as dragging does.
class Slider : public Selectable {
public:
    Event<float> onValueChanged;

    float minValue() const { return minValue_; }
    float maxValue() const { return maxValue_; }
    bool wholeNumbers() const { return wholeNumbers_; }
    // Changing a bound or the rounding brings the value back within it (with the event).
    void SetMinValue(float value);
    void SetMaxValue(float value);
    void SetWholeNumbers(bool value);

    float value() const { return value_; }
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    // The value as a fraction of the range, 0 when the range is empty.
    float normalizedValue() const;
    void SetNormalizedValue(float value);

    // A finger on the slider moves the value to its place along the slider's rectangle.
    void OnPointerDown(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;

private:
    void Set(float value, bool sendCallback);
    float ClampValue(float value) const;
    void UpdateDrag(const PointerEventData& data);

    float minValue_ = 0;
    float maxValue_ = 1;
    bool wholeNumbers_ = false;
    float value_ = 0;
};

}  // namespace ui
