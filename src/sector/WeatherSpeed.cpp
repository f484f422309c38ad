/*
 * Sets the particles' simulation speed from the shared time slider, and leaves it unchanged while
 * either is null; a slider at 2 gives speed 3.
 */
#include "sector/WeatherSpeed.h"

#include "sector/Scene3Globals.h"

namespace Orvenna::SectorScene {

void WeatherSpeed::SetParticleSpeed() {
    space::ParticleSystem* particles = particleSystem.get();
    ui::Slider* slider = Scene3Globals::PlayerTimeSlider.get();
    if (particles == nullptr || slider == nullptr) {
        return;
    }
    particles->simulationSpeed = slider->value() + 1.0f;
}

}  // namespace Orvenna::SectorScene
