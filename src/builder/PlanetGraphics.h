#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/space/TerrainObjectScatterer.h"

namespace Orvenna {

// The surface options of the flight-mode settings (rocks, surface clouds, underwater haze)
// applied to a terrain planet that exists already, when the settings panel sends its signals on
// closing. The builder records which optional layers the body may show at all; a layer the body
// may not show stays hidden whatever the option says.
class PlanetGraphics : public engine::Component {
public:
    // The scatterer that places the surface rocks.
    engine::Ref<space::TerrainObjectScatterer> TerrainSpawnerScript;
    // The underwater haze layer.
    engine::Ref<engine::GameObject> InnerAtmosphere;
    engine::Ref<engine::GameObject> InnerCloudSphere;
    bool canHaveClouds = false;
    bool canHaveHaze = false;
    // Which terrain recipe dressed this copy, for the readouts.
    std::string terrainRecipe;

    // Each copy of the terrain planet answers the three signals for itself.
    void Awake() override;

    // "Scene"/"ToggleRocks": the rock scatterer runs exactly while rocks are on.
    void ToggleSpawnRocks();
    // "Scene"/"ToggleSurfaceClouds": the inner clouds show when the option and the body allow.
    void ToggleSurfaceClouds();
    // "Scene"/"ToggleHaze": the haze shows when the option and the body allow.
    void ToggleUnderwaterHaze();
};

}  // namespace Orvenna
