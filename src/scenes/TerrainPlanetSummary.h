#pragma once

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/space/Terrain.h"

namespace scenes {

// The lowest and highest surface over evenly spread directions, from the centre.
struct SurfaceHeights {
    double lowest = 0.0;
    double highest = 0.0;
    int samples = 0;
};
SurfaceHeights SampleSurfaceHeights(const space::Terrain& terrain, int samples);

// The live walkable version of the body named name that the visit listed; null when it has none.
engine::GameObject* FindTerrainPlanet(const std::string& name);

// A terrain planet as a lander would read it: radius, relief layers, the sampled height range,
// sea level, atmosphere and clouds, surface objects, gravity.
std::string TerrainPlanetSummary(engine::GameObject& planet);

}  // namespace scenes
