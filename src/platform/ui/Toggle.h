#pragma once

#include "platform/engine/Ref.h"
#include "platform/ui/Event.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"

namespace ui {

class ToggleGroup;

// An on/off switch. Setting isOn from code raises onValueChanged (and onToggleOn or
// onToggleOff) as a tap does, but only when the value changes; SetIsOnWithoutNotify
// changes it silently. A tap also raises onClick after the switch.
class Toggle : public Selectable {
public:
    Event<bool> onValueChanged;
    Event<> onToggleOn;
    Event<> onToggleOff;
    Event<> onClick;
    // The check mark, which a renderer shows while the toggle is on.
    engine::Ref<Graphic> graphic;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }

    ToggleGroup* group() const { return group_.get(); }
    // Leaves the previous group and joins this one (none for null).
    void SetGroup(ToggleGroup* value);

    void OnPointerClick(const PointerEventData& data) override;

private:
    friend class ToggleGroup;
    void Set(bool value, bool sendCallback);

    bool isOn_ = false;
    engine::Ref<ToggleGroup> group_;
};

}  // namespace ui
