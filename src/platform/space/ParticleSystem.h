#pragma once

#include "platform/engine/Component.h"
#include "platform/maths/Color.h"
#include "platform/space/Renderer.h"

namespace space {

// A colour drawn at random between two colours for each new particle.
struct MinMaxColor {
    engine::Color min = engine::Color::white();
    engine::Color max = engine::Color::white();

    MinMaxColor() = default;
    MinMaxColor(engine::Color both) : min(both), max(both) {}
    MinMaxColor(engine::Color first, engine::Color second) : min(first), max(second) {}
    engine::Color Evaluate(float t) const { return engine::Color::Lerp(min, max, t); }
};

// A particle emitter's settings and play state. No particles are simulated; the
// emission and playing time advance so that effects and tests can read them.
class ParticleSystem : public engine::Component {
public:
    MinMaxColor startColor;
    float startSpeed = 5.0f;
    float startSize = 1.0f;
    float sizeOverLifetime = 1.0f;
    float startLifetime = 5.0f;
    float emissionRate = 10.0f;  // particles per second
    // Alive at once; emission waits while that many are out.
    int maxParticles = 1000;
    float simulationSpeed = 1.0f;
    bool loop = true;
    float duration = 5.0f;  // seconds of one emission cycle
    bool playOnAwake = true;

    void Play();
    void Pause();
    // Stops emitting and clears the particles counted so far.
    void Stop();
    bool isPlaying() const { return playing_; }
    bool isPaused() const { return paused_; }
    bool isStopped() const { return !playing_ && !paused_; }
    // Seconds played, at the simulation speed.
    double time() const { return time_; }
    // Particles emitted since the last Play from a stop.
    long long emittedCount() const { return emitted_; }

    void Awake() override;
    void Update() override;

private:
    bool playing_ = false;
    bool paused_ = false;
    double time_ = 0.0;
    double emission_ = 0.0;
    long long emitted_ = 0;
};

// The renderer of a particle system; stretched billboards grow with lengthScale.
class ParticleSystemRenderer : public Renderer {
public:
    float lengthScale = 2.0f;
    float velocityScale = 0.0f;
};

}  // namespace space
