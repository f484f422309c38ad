#pragma once

#include "platform/engine/Component.h"

// The only component of the quit scene: starting the scene ends the run.
class SceneExit : public engine::Component {
public:
    void Start() override;
};
