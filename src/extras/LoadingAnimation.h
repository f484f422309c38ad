#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/RectTransform.h"

// A spinner: turns its own rectangle about the screen's axis while it is shown.
class LoadingAnimation : public engine::Component {
public:
    engine::Ref<ui::RectTransform> rectComponent;
    // Degrees per second.
    float rotateSpeed = 200.0f;

    void Start() override;
    void Update() override;
};
