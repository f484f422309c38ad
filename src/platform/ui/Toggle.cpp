/*
 * Switches a toggle on or off together with its group, then raises its events. A tap goes through
 * the same Set as code does, and Refs guard against handlers that destroy the toggle.
 */
#include "platform/ui/Toggle.h"

#include "platform/ui/ToggleGroup.h"

namespace ui {

void Toggle::SetGroup(ToggleGroup* value) {
    if (ToggleGroup* previous = group_.get(); previous && previous != value) {
        previous->UnregisterToggle(this);
    }
    group_ = value;
    if (value == nullptr) {
        return;
    }
    value->RegisterToggle(this);
    // A toggle that is already on must be announced to the group it joins.
    if (isOn_) {
        value->NotifyToggleOn(this);
    }
}

void Toggle::Set(bool value, bool sendCallback) {
    if (isOn_ == value) {
        return;
    }
    bool previous = isOn_;
    isOn_ = value;
    ToggleGroup* owner = group_.get();
    if (owner && owner->isActiveAndEnabled() && IsActive()) {
        // A group that must keep one toggle on refuses to turn its last one off.
        if (isOn_ || (!owner->AnyTogglesOn() && !owner->allowSwitchOff)) {
            isOn_ = true;
            owner->NotifyToggleOn(this, sendCallback);
        }
    }
    // When the group has put the toggle back on, previous equals isOn_ and no event is raised.
    if (previous == isOn_ || !sendCallback) {
        return;
    }
    engine::Ref<Toggle> self(this);
    onValueChanged.Invoke(isOn_);
    if (!self) {
        return;
    }
    // Reads the state again, since an onValueChanged handler may have switched it.
    if (isOn_) {
        onToggleOn.Invoke();
    } else {
        onToggleOff.Invoke();
    }
}

void Toggle::OnPointerClick(const PointerEventData& data) {
    if (data.button != PointerEventData::InputButton::Left || !IsActive() || !IsInteractable()) {
        return;
    }
    engine::Ref<Toggle> self(this);
    SetIsOn(!isOn_);
    if (self) {
        onClick.Invoke();
    }
}

}  // namespace ui
