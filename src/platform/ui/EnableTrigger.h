#pragma once

#include "platform/engine/Component.h"
#include "platform/ui/Event.h"

namespace ui {

// Raises an event each time it turns on: when its object becomes active with it enabled, or
// when it is enabled on an active object. Scene data binds what a copy of a template does once
// it is shown; the event passes the trigger, so that a listener bound on the template acts on
// the copy that was shown.
class EnableTrigger : public engine::Component {
public:
    Event<EnableTrigger&> onEnable;

    void OnEnable() override;
};

}  // namespace ui
