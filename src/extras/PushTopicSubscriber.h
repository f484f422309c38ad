#pragma once

#include "platform/engine/Component.h"

// Subscribes the weekly new-planet topic as the app starts, once the user has granted
// notifications (and has not switched the weekly message off).
class PushTopicSubscriber : public engine::Component {
public:
    void Start() override;
};
