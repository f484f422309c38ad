#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Material.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Texture.h"
#include "platform/space/FloatingPosition.h"
#include "platform/space/Registry.h"

namespace space {

// A walkable planet surface: a sphere refined round the camera down to a smallest
// triangle size. Live terrains answer the nearest-terrain and surface-distance
// queries of flight and walking.
class Terrain : public engine::Component {
public:
    double radius = 1.0;
    double smallestTriangleSize = 1.0;
    int resolution = 10;
    float detail = 1.0f;
    engine::MaterialPtr material;
    engine::TexturePtr areaMap;
    // The floating position of the sphere's centre: its own floating point, or the
    // nearest one above it, else its transform seen from the floating camera.
    FloatingPosition CentrePosition() const;
    // Distance from point to the surface (negative inside).
    double DistanceTo(const FloatingPosition& point) const;

    static std::vector<Terrain*> Instances() { return registry_.Live(); }
    // The live terrain whose surface is closest to point; null when there is none.
    static Terrain* FindNearest(const FloatingPosition& point);
    // Distance from point to the nearest registered surface; +infinity when none.
    static double DistanceToNearestSurface(const FloatingPosition& point);
    static void ResetStatics() { registry_.Clear(); }

    void OnEnable() override { registry_.Add(this); }
    void OnDisable() override { registry_.Remove(this); }

private:
    static inline Registry<Terrain> registry_;
};

// A sea sphere at radius over a ground terrain: its radius is the sea level.
class TerrainOcean : public Terrain {
public:
    engine::Ref<Terrain> ground;
};

// The collision mesh of a terrain, built at its own detail; ready once built.
class TerrainCollider : public engine::Component {
public:
    int detail = 16;
    bool ready = false;
};

// A noise layer that adds ridges or hills to the height of a terrain.
class TerrainSimplexLayer : public engine::Component {
public:
    float frequency = 1.0f;
    float amplitude = 1.0f;
    bool ridged = false;
    int octaves = 4;
    int seed = 0;
};

// A height texture that displaces a terrain.
class TerrainHeightMapLayer : public engine::Component {
public:
    engine::TexturePtr heightTexture;
    float displacement = 1.0f;
};

// Shadows cast on the terrain by itself (shadow) or by rings and moons (layer).
class TerrainShadowLayer : public engine::Component {};
class ShadowLayer : public engine::Component {};

// Holds the terrain's material so the planet's looks can change it in place.
class TerrainPlanetMaterial : public engine::Component {
public:
    engine::MaterialPtr material;
};

}  // namespace space
