/*
 * Adds scaled frame time to a fraction, shows it on the image and stops once the fraction has
 * passed 1.
 */
#include "extras/TemperatureProgress.h"

#include "platform/engine/Time.h"

void TemperatureProgress::Start() {
    image = GetComponent<ui::Image>();
}

void TemperatureProgress::Update() {
    if (!b) {
        return;
    }
    time += engine::Time::deltaTime() * speed;
    if (ui::Image* gauge = image.get()) {
        gauge->SetFillAmount(time);
    }
    if (time > 1.0f) {
        b = false;
    }
}

void TemperatureProgress::ResetAnimation() {
    b = true;
    time = 0.0f;
}
