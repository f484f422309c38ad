#pragma once

#include <string>

#include "builder/Create3DSystemComponent.h"
#include "builder/TerrainPlanetParts.h"
#include "model/RecordTypes.h"
#include "model/SystemComponent.h"
#include "platform/engine/Material.h"
#include "platform/maths/Color.h"

namespace Orvenna::SectorScene {

// What one terrain build works on: the copy's parts, the body, and the atmosphere values the
// recipe may change before the finish hands them on.
struct Create3DSystemComponent::TerrainBuild {
    TerrainPlanetParts parts;
    SystemComponent* sc = nullptr;
    // The host's kind; empty when none was given.
    std::string parentType;
    float planetSize = 0.0f;
    // The body's own terrain material from the scene's list; null for a generated body.
    engine::MaterialPtr namedMaterial;

    engine::Color horizonColor;
    engine::Color innerColor;
    engine::Color outerColor;
    float height = 0.0f;
    float innerAlphaSharpness = 1.0f;
    float scatteringA = 2.0f;
    float scatteringB = 1.3f;
    float scatteringC = 1.0f;
    float lightingA = 5.0f;
    float lightingB = 3.0f;
    float lightingC = 3.0f;
    float distanceFactor = 1.0f;
    bool randomHorizon = false;
    NullableString subtypeWord;
    engine::Color shallowWater;
    engine::Color deepWater;
    // Recipes that say "when the variant flag is 1" act only then.
    int variantFlag = 0;
    // Which recipe dressed the body, as the readouts name it.
    std::string recipe;
    // Bodies that get no textures skip the atmosphere set-up of the finish.
    bool endedEarly = false;
};

}  // namespace Orvenna::SectorScene
