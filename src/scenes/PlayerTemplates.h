#pragma once

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"

namespace scenes {

// A walking character: the player movement (off until the landing sets it up), a terrain
// object (off: the character walks by itself), its floating object and suit. Child 0 is the
// model with the animator, whose first child is the arrival beam and whose last child the gear
// holder (default, cold-weather and rain looks); then the lamp and the footsteps. Aliens carry
// a second gear holder as their own last child, and aliens and cyborgs an animator of their own.
engine::GameObject* BuildCharacterTemplate(const std::string& label);
// The character labels of every family, as template builders of the asset catalogue.
void RegisterCharacterTemplates();

// The weather objects: embers; snow and rain in one object of eight children (child 0 with its
// sound); methane rain; a sand storm. Each runs its particles at the time slider's speed.
struct WeatherTemplates {
    engine::GameObject* embers = nullptr;
    engine::GameObject* snow = nullptr;
    engine::GameObject* methaneRain = nullptr;
    engine::GameObject* sandStorm = nullptr;
};
WeatherTemplates BuildWeatherTemplates();

// A planted flag: its terrain object, floating object and animator, and as its first child the
// cloth showing the chosen country's material.
engine::GameObject* BuildFlagTemplate(const engine::MaterialPtr& countryMaterial);

// A one-off effect (flames, a scream) made under the character.
engine::GameObject* BuildEffectTemplate(const std::string& name, bool sound);

}  // namespace scenes
