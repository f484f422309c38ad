#pragma once

#include <memory>

#include "platform/engine/Material.h"
#include "platform/engine/Ref.h"
#include "platform/space/CloudSphere.h"
#include "platform/space/GasGiant.h"
#include "platform/space/Terrain.h"

// Where a texture loaded by label goes once it arrives. Targets are held weakly: one that is
// gone by then (a destroyed component, a material nobody uses any more) is skipped, and the
// late texture is dropped.
struct TextureLoadTarget {
    enum class Kind { None, Material, GasGiant, CloudSphere };

    Kind first = Kind::None;
    std::weak_ptr<engine::Material> material;
    engine::Ref<space::GasGiant> gasGiant;
    engine::Ref<space::CloudSphere> cloudSphere;
    bool hasHeightMap = false;
    engine::Ref<space::TerrainHeightMapLayer> heightMap;

    // First targets: a material, a gas giant or a cloud sphere.
    void SetFirst(const engine::MaterialPtr& value) {
        first = Kind::Material;
        material = value;
    }
    void SetFirst(space::GasGiant* value) {
        first = Kind::GasGiant;
        gasGiant = value;
    }
    void SetFirst(engine::Ref<space::GasGiant> value) { SetFirst(value.get()); }
    void SetFirst(space::CloudSphere* value) {
        first = Kind::CloudSphere;
        cloudSphere = value;
    }
    void SetFirst(engine::Ref<space::CloudSphere> value) { SetFirst(value.get()); }
    // Anything else is no target.
    template <class Other>
    void SetFirst(const Other&) {}

    // Second target: the terrain height map of a walkable planet, or nothing.
    void SetSecond(space::TerrainHeightMapLayer* value) {
        hasHeightMap = true;
        heightMap = value;
    }
    void SetSecond(engine::Ref<space::TerrainHeightMapLayer> value) { SetSecond(value.get()); }
    template <class Other>
    void SetSecond(const Other&) {}
};
