#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace ui {

class Toggle;

// Keeps at most one of its toggles on; without allowSwitchOff one stays on once the group
// has started (the first registered one when none is).
class ToggleGroup : public engine::Component {
public:
    bool allowSwitchOff = false;

    void RegisterToggle(Toggle* toggle);
    void UnregisterToggle(Toggle* toggle);
    // Empties the group; its toggles keep their state.
    void Clear();
    // Turns every other toggle of the group off.
    void NotifyToggleOn(Toggle* toggle, bool sendCallback = true);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    std::vector<Toggle*> toggles() const;
    Toggle* GetFirstActiveToggle() const;
    void SetAllTogglesOff(bool sendCallback = true);
    // No more than one toggle on, and one on unless switching off is allowed.
    void EnsureValidState();

    void Start() override { EnsureValidState(); }

private:
    std::vector<engine::Ref<Toggle>> toggles_;
};

}  // namespace ui
