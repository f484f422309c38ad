/*
 * Advances an emitter's clock and particle count while it plays.
 */
#include "platform/space/ParticleSystem.h"

#include <cmath>

#include "platform/engine/Time.h"

namespace space {

void ParticleSystem::Play() {
    // Only a start from a full stop clears the counters; Play after Pause carries on.
    if (!playing_ && !paused_) {
        time_ = 0.0;
        emission_ = 0.0;
        emitted_ = 0;
    }
    playing_ = true;
    paused_ = false;
}

void ParticleSystem::Pause() {
    if (!playing_) {
        return;
    }
    playing_ = false;
    paused_ = true;
}

void ParticleSystem::Stop() {
    playing_ = false;
    paused_ = false;
}

void ParticleSystem::Awake() {
    if (playOnAwake) {
        Play();
    }
}

void ParticleSystem::Update() {
    if (!playing_) {
        return;
    }
    double step = static_cast<double>(engine::Time::deltaTime()) * simulationSpeed;
    time_ += step;
    emission_ += step * emissionRate;
    // Whole particles are counted and the fraction is kept: at 2.5, two are emitted and 0.5 waits
    // for the next update.
    double whole = std::floor(emission_);
    emitted_ += static_cast<long long>(whole);
    emission_ -= whole;
    if (!loop && time_ >= duration) {
        Stop();
    }
}

}  // namespace space
