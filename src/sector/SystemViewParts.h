#pragma once

#include <tuple>

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TemplateParts.h"

// The parts of the system view's templates. Each template's builder registers them on the
// template's root (engine::TemplateParts), so a copy holds handles to its own parts and the
// spawners read them by what they are; the child order the layouts fix stays as the builders
// make it. A part a layout removes reads as null from then on.

// The template every body of a system is spawned from. createInstance removes what a body's
// layout does not use and registers the model holder it puts first.
struct SystemBodyParts {
    engine::Ref<engine::GameObject> light;  // the star light
    engine::Ref<engine::GameObject> billboard;
    engine::Ref<engine::GameObject> flare;   // on the billboard
    engine::Ref<engine::GameObject> marker;  // on the billboard
    engine::Ref<engine::GameObject> orbitVisual;
    engine::Ref<engine::GameObject> systemLight;
    engine::Ref<engine::GameObject> halo;
    // The holder of the model, in the layouts drawn as a model rather than a billboard.
    engine::Ref<engine::GameObject> model;

    auto Refs() {
        return std::tie(light, billboard, flare, marker, orbitVisual, systemLight, halo, model);
    }
};

// A star's sphere with its surface look: the star of the system view and of a visit, and the
// teardrop of a close pair.
struct StarBodyParts {
    engine::Ref<engine::GameObject> surface;
    engine::Ref<engine::GameObject> prominence1;
    engine::Ref<engine::GameObject> prominence2;  // not on a teardrop
    engine::Ref<engine::GameObject> corona;
    engine::Ref<engine::GameObject> sprite;  // the teardrop seen from afar
    engine::Ref<engine::GameObject> nebula;  // a visited young star's envelope

    auto Refs() { return std::tie(surface, prominence1, prominence2, corona, sprite, nebula); }
};

// A rocky body of the system view.
struct TerrestrialParts {
    engine::Ref<engine::GameObject> atmosphere;

    auto Refs() { return std::tie(atmosphere); }
};

struct PulsarParts {
    engine::Ref<engine::GameObject> core;
    engine::Ref<engine::GameObject> beamNorth;
    engine::Ref<engine::GameObject> beamSouth;
    engine::Ref<engine::GameObject> glow;
    // The light and the wind nebula belong to the pulsar seen up close.
    engine::Ref<engine::GameObject> light;
    engine::Ref<engine::GameObject> wind;

    auto Refs() { return std::tie(core, beamNorth, beamSouth, glow, light, wind); }
};

// A black hole of the system view; a visited one also has its two jets.
struct BlackHoleParts {
    engine::Ref<engine::GameObject> ring;
    engine::Ref<engine::GameObject> hole;
    engine::Ref<engine::GameObject> jetNorth;
    engine::Ref<engine::GameObject> jetSouth;

    auto Refs() { return std::tie(ring, hole, jetNorth, jetSouth); }
};

// The sphere a funnel, a spin or a surface look sits on: a star's or a teardrop's surface, a
// pulsar's core; null for any other body.
inline engine::GameObject* SurfaceOf(const engine::GameObject* body) {
    if (const PulsarParts* pulsar = engine::FindParts<PulsarParts>(body)) {
        return pulsar->core.get();
    }
    const StarBodyParts* star = engine::FindParts<StarBodyParts>(body);
    return star != nullptr ? star->surface.get() : nullptr;
}
