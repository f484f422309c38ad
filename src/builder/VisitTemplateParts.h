#pragma once

#include <tuple>

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

// The parts of the visited object's templates, registered by their builders on each template's
// root (engine::TemplateParts) so that the builder reads a copy's parts by what they are; the
// child order the templates fix stays as their builders make it.

// The orbit-scale rocky body.
struct RockyVisualParts {
    engine::Ref<engine::GameObject> atmosphere;
    engine::Ref<engine::GameObject> clouds;
    engine::Ref<engine::GameObject> extraLayer;

    auto Refs() { return std::tie(atmosphere, clouds, extraLayer); }
};

struct JovianParts {
    engine::Ref<engine::GameObject> surfaceLayer;
    engine::Ref<engine::GameObject> haze;
    engine::Ref<engine::GameObject> cloudLayer;

    auto Refs() { return std::tie(surfaceLayer, haze, cloudLayer); }
};

// The glowing tail of a giant that loses its gas.
struct JovianTailParts {
    engine::Ref<engine::GameObject> glow;
    engine::Ref<engine::GameObject> dust;

    auto Refs() { return std::tie(glow, dust); }
};

// The starfield a gas giant is seen inside.
struct JovianStarfieldParts {
    engine::Ref<engine::GameObject> dust;
    engine::Ref<engine::GameObject> outer;
    engine::Ref<engine::GameObject> inner;

    auto Refs() { return std::tie(dust, outer, inner); }
};
