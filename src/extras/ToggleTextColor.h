#pragma once

#include "platform/engine/Component.h"
#include "platform/maths/Color.h"

// A label (plain, else rich) that turns green while its entry is chosen and white otherwise.
class ToggleTextColor : public engine::Component {
public:
    bool isOn = false;
    engine::Color newCol = engine::Color::white();

    void Toggle();
    void ToggleOFF();

private:
    void Show();
};
