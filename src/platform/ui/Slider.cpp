/*
 * Keeps a number within a range and reports its changes. Writes to the value go through Set, which
 * clamps, optionally rounds, and raises the event only when the result differs. A press or drag
 * turns its screen point into a fraction of the rectangle's width and then takes the same path.
 */
#include "platform/ui/Slider.h"

#include <cmath>

#include "platform/maths/Mathf.h"
#include "platform/ui/RectTransform.h"

namespace ui {

void Slider::SetMinValue(float value) {
    minValue_ = value;
    Set(value_, true);
}

void Slider::SetMaxValue(float value) {
    maxValue_ = value;
    Set(value_, true);
}

void Slider::SetWholeNumbers(bool value) {
    wholeNumbers_ = value;
    Set(value_, true);
}

float Slider::ClampValue(float value) const {
    float clamped = engine::Mathf::Clamp(value, minValue_, maxValue_);
    return wholeNumbers_ ? std::round(clamped) : clamped;
}

void Slider::Set(float value, bool sendCallback) {
    // NaN leaves the value as it was; it compares unequal to everything, so the change test could
    // not filter it.
    if (std::isnan(value)) {
        return;
    }
    float next = ClampValue(value);
    if (next == value_) {
        return;
    }
    value_ = next;
    if (sendCallback) {
        onValueChanged.Invoke(value_);
    }
}

float Slider::normalizedValue() const {
    if (engine::Mathf::Approximately(minValue_, maxValue_)) {
        return 0;
    }
    return engine::Mathf::InverseLerp(minValue_, maxValue_, value_);
}

void Slider::SetNormalizedValue(float value) {
    SetValue(engine::Mathf::Lerp(minValue_, maxValue_, value));
}

void Slider::UpdateDrag(const PointerEventData& data) {
    auto* area = GetComponent<RectTransform>();
    engine::Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(area, data.position, local)) {
        return;
    }
    Rect bounds = area->rect();
    if (bounds.width <= 0) {
        return;
    }
    // In a rectangle 200 wide with xMin -100, local x 50 gives 150 / 200 = 0.75; on a range of 0
    // to 10 that is 7.5, or 8 with whole numbers.
    SetNormalizedValue(engine::Mathf::Clamp01((local.x - bounds.xMin()) / bounds.width));
}

void Slider::OnPointerDown(const PointerEventData& data) {
    Selectable::OnPointerDown(data);
    // The base class decides whether the press counts; an accepted one moves the value at once,
    // before any drag.
    if (isPointerDown()) {
        UpdateDrag(data);
    }
}

void Slider::OnDrag(const PointerEventData& data) {
    if (!IsActive() || !IsInteractable() || data.button != PointerEventData::InputButton::Left) {
        return;
    }
    UpdateDrag(data);
}

}  // namespace ui
