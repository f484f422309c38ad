#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/maths/Vector3.h"

namespace engine {
class Transform;
}

namespace space {

enum class ScatterRotation { Random, ToCentre };

// Places copies of templates (rocks, plants, volcanoes) over a terrain near the
// camera, within one area of the terrain's area map.
class TerrainObjectScatterer : public engine::Component {
public:
    std::vector<engine::Ref<engine::Transform>> prefabs;
    int limit = 100;
    int resolution = 10;
    int radius = 100;
    // Index into the terrain's area map; -1 for everywhere.
    int area = -1;
    ScatterRotation rotate = ScatterRotation::Random;
    // A tidally locked earth-like world is habitable only on its terminator band.
    bool isTidalLockEarthlike = false;

    // Whether an object may stand at a place given as a unit vector from the centre,
    // in the terrain's own axes.
    bool CanPlaceAt(engine::Vector3 unitLocalPosition) const;
};

class Terrain;

// Keeps an object standing on the surface of its terrain (the nearest one when none
// is set) while enabled: every frame the object is put on the relief under it,
// `heightOffset` above it, turned upright to the surface when alignToNormal is on. It
// moves the object's floating object when it has one, else its transform.
class TerrainObject : public engine::Component {
public:
    engine::Ref<Terrain> terrain;
    float heightOffset = 0.0f;
    bool alignToNormal = true;

    void Update() override;
};

}  // namespace space
