#pragma once

#include "platform/engine/Component.h"

// Turns its object about its own up axis only, so that its forward axis points away from the
// main camera as far as that turn allows (upright billboards).
class LookAtCameraY : public engine::Component {
public:
    void Update() override;
};
