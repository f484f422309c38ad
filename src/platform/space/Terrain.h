#pragma once

#include <functional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Material.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Texture.h"
#include "platform/maths/Vector3.h"
#include "platform/space/Collider.h"
#include "platform/space/FloatingPosition.h"
#include "platform/space/HeightField.h"
#include "platform/space/Registry.h"

namespace space {

// A walkable planet surface: a sphere of `radius` raised or lowered by the noise and
// height-map layers on its object, refined round the camera down to a smallest
// triangle size. The shape is evaluated in double precision in the terrain's own
// axes (its transform turns and scales it), so the same layers give the same surface
// on every run. Live terrains answer the nearest-terrain and surface-distance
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

    // Distance from the centre to the surface along a direction in the terrain's own
    // axes (any length; a zero direction gives the plain radius).
    double GetHeight(engine::Vector3d direction) const;
    // The outward surface normal along a direction, in the terrain's own axes.
    engine::Vector3d GetNormal(engine::Vector3d direction) const;
    // The point of the surface straight below (or above) point, towards the centre.
    FloatingPosition GetSurfacePoint(const FloatingPosition& point) const;
    // The same for a world (render-space) position.
    engine::Vector3 GetWorldSurfacePoint(engine::Vector3 worldPosition) const;
    // The outward normal of the surface under point, in world axes.
    engine::Vector3d GetWorldNormal(const FloatingPosition& point) const;
    // Height of point above the surface under it (negative below it).
    double DistanceToSurface(const FloatingPosition& point) const;
    double DistanceTo(const FloatingPosition& point) const { return DistanceToSurface(point); }
    // The most the layers can raise or lower the sphere: bounds for ray marching.
    double MaximumRelief() const;
    // The unit direction from the centre to point, in the terrain's own axes.
    engine::Vector3d LocalDirectionOf(const FloatingPosition& point) const;

    static std::vector<Terrain*> Instances() { return registry_.Live(); }
    // The live terrain whose surface is closest to point; null when there is none.
    static Terrain* FindNearest(const FloatingPosition& point);
    // Distance from point to the nearest registered surface; +infinity when none.
    static double DistanceToNearestSurface(const FloatingPosition& point);
    static void ResetStatics();

    void OnEnable() override { registry_.Add(this); }
    void OnDisable() override { registry_.Remove(this); }

private:
    // Relief of the layers on this object at a unit direction, in local units.
    double Relief(engine::Vector3d unitDirection) const;
    // World offset from the centre to a point, taken into the terrain's own axes.
    engine::Vector3d ToLocal(engine::Vector3d worldOffset) const;
    engine::Vector3d ToWorld(engine::Vector3d localOffset) const;

    static inline Registry<Terrain> registry_;
};

// A sea sphere at radius over a ground terrain: its radius is the sea level.
class TerrainOcean : public Terrain {
public:
    engine::Ref<Terrain> ground;
};

// The collision surface of the terrain on its object. It is built in chunks (a cube
// face split `detail` times each way) round the floating camera and any point asked
// for: a chunk asked for in one frame is built in the next, which raises the
// chunk-ready event. Collisions and raycasts use the exact surface meanwhile.
class TerrainCollider : public Collider {
public:
    TerrainCollider() { shape = ColliderShape::Terrain; }
    int detail = 16;
    // The chunk under the last point asked for (or the camera) is built.
    bool ready = false;

    using ChunkReadyListener = std::function<void(TerrainCollider&)>;
    // Every terrain collider's chunks; listeners stay until removed or the reset.
    static int AddChunkReadyListener(ChunkReadyListener listener);
    static void RemoveChunkReadyListener(int id);
    static void ResetStatics();

    // Asks for the chunk under point; it is built on the next frame.
    void RequestChunkAt(const FloatingPosition& point);
    // The terrain this collider follows: the one on its object.
    Terrain* terrain() const { return GetComponent<Terrain>(); }
    // The ray against the relief, marched from where it enters the relief's bounds.
    bool Raycast(const engine::Ray& ray, RaycastHit& hit,
                 float maxDistance = std::numeric_limits<float>::infinity()) const override;

    void Update() override;

private:
    int ChunkUnder(const FloatingPosition& point) const;
    void Ask(int chunk);
    void Build();

    int builtChunk_ = -1;
    int askedChunk_ = -1;
    int askedFrame_ = -1;
};

// A noise layer that adds ridges or hills to the height of a terrain: `amplitude`
// times octaves of simplex noise sampled at the unit direction times `frequency`.
class TerrainSimplexLayer : public engine::Component {
public:
    float frequency = 1.0f;
    float amplitude = 1.0f;
    bool ridged = false;
    int octaves = 4;
    float lacunarity = 2.0f;
    float gain = 0.5f;
    int seed = 0;

    double HeightAt(engine::Vector3d unitDirection) const;
};

// A height texture that displaces a terrain by `displacement` times its heights, laid
// over the sphere by longitude and latitude. The heights are `heights` when set, else
// the red channel of a readable height texture; a texture whose texels stay on the
// device (as catalogue textures do) adds no relief.
class TerrainHeightMapLayer : public engine::Component {
public:
    engine::TexturePtr heightTexture;
    float displacement = 1.0f;
    HeightField heights;

    double HeightAt(engine::Vector3d unitDirection) const;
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
