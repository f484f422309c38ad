/*
 * Holds toggles through references that can turn empty and switches them so that at most one stays
 * on. Registration order decides: where several are on, EnsureValidState keeps the one registered
 * first. The loops that switch toggles walk the copy made by toggles(), so toggles_ may change
 * meanwhile without breaking the iteration.
 */
#include "platform/ui/ToggleGroup.h"

#include <algorithm>

#include "platform/ui/Toggle.h"

namespace ui {

void ToggleGroup::RegisterToggle(Toggle* toggle) {
    if (toggle == nullptr) {
        return;
    }
    for (const auto& known : toggles_) {
        if (known.get() == toggle) {
            return;
        }
    }
    toggles_.emplace_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
    // Emptied references go out along with the toggle, so dead entries don't pile up.
    std::erase_if(toggles_, [toggle](const engine::Ref<Toggle>& known) {
        return !known || known.get() == toggle;
    });
}

void ToggleGroup::Clear() {
    for (Toggle* toggle : toggles()) {
        // A toggle that already points at another group keeps that link.
        if (toggle->group_.get() == this) {
            toggle->group_ = nullptr;
        }
    }
    toggles_.clear();
}

std::vector<Toggle*> ToggleGroup::toggles() const {
    std::vector<Toggle*> living;
    for (const auto& toggle : toggles_) {
        if (toggle) {
            living.push_back(toggle.get());
        }
    }
    return living;
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool sendCallback) {
    for (Toggle* other : toggles()) {
        if (other == toggle) {
            continue;
        }
        if (sendCallback) {
            other->SetIsOn(false);
        } else {
            other->SetIsOnWithoutNotify(false);
        }
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    return GetFirstActiveToggle() != nullptr;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    for (Toggle* toggle : toggles()) {
        if (toggle->isOn()) {
            on.push_back(toggle);
        }
    }
    return on;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
    auto on = ActiveToggles();
    return on.empty() ? nullptr : on.front();
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    bool allowed = allowSwitchOff;
    // Lifted for the loop and put back after it, so that the group's own rule doesn't stand
    // against having no toggle on.
    allowSwitchOff = true;
    for (Toggle* toggle : toggles()) {
        if (sendCallback) {
            toggle->SetIsOn(false);
        } else {
            toggle->SetIsOnWithoutNotify(false);
        }
    }
    allowSwitchOff = allowed;
}

void ToggleGroup::EnsureValidState() {
    auto all = toggles();
    if (!allowSwitchOff && !AnyTogglesOn() && !all.empty()) {
        all.front()->SetIsOn(true);
        NotifyToggleOn(all.front());
    }
    auto on = ActiveToggles();
    if (on.size() <= 1) {
        return;
    }
    // Starts at 1 to spare the first: with toggles 2, 4 and 5 on, 4 and 5 go off, through the call
    // without notification.
    for (size_t i = 1; i < on.size(); ++i) {
        on[i]->SetIsOnWithoutNotify(false);
    }
}

}  // namespace ui
