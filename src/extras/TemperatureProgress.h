#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Image.h"

// A gauge that fills from empty to full at a steady pace and then stops.
class TemperatureProgress : public engine::Component {
public:
    // Filling.
    bool b = true;
    engine::Ref<ui::Image> image;
    // Fills per second (scene data).
    float speed = 0.0f;
    // The filled fraction so far.
    float time = 0.0f;

    void Start() override;
    void Update() override;
    // Empties the gauge and fills it again.
    void ResetAnimation();
};
