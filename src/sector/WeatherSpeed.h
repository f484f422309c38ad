#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/space/ParticleSystem.h"

namespace Orvenna::SectorScene {

// Weather particles that run faster as the walking character's planet turns faster.
class WeatherSpeed : public engine::Component {
public:
    engine::Ref<space::ParticleSystem> particleSystem;

    // Simulation speed = the player's time slider + 1 (normal speed with the slider at 0).
    void SetParticleSpeed();
};

}  // namespace Orvenna::SectorScene
