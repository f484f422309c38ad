/*
 * Rebuilds the markers around the sector cube: the earlier ones are destroyed, then one is spawned
 * for each table entry, turned and named. The offsets are shifted by the same displacement as the
 * systems, so that value has to be current before RecreateScene2Pyramids runs.
 */
#include "sector/FloatingSpawnerSectorPyramids.h"

#include <array>

#include "platform/engine/Destroy.h"
#include "platform/maths/Quaternion.h"
#include "platform/maths/Vector3.h"
#include "platform/space/FloatingObject.h"
#include "platform/space/FloatingPoint.h"
#include "sector/Scene3Globals.h"

namespace {

// The rotation is in degrees, as Euler angles about x, y and z.
struct Marker {
    const char* name;
    engine::Vector3 offset;
    engine::Vector3 rotation;
};

// Offsets from the cube's origin in scene units, single precision as the layout has them.
const std::array<Marker, 6> kMarkers = {{
    {"+X", {5846553067520.0f, 313413992448.0f, 2239165890560.0f}, {0, 0, 180}},
    {"-X", {-5846553067520.0f, -313413992448.0f, -1838044938240.0f}, {180, 0, 0}},
    {"+Y", {243325403136.0f, 5984431898624.0f, -1417311027200.0f}, {0, 0, -90}},
    {"-Y", {-243325403136.0f, -5984431898624.0f, 1818431062016.0f}, {0, 0, 90}},
    {"+Z", {-2049607991296.0f, 1605727027200.0f, 5831811137536.0f}, {0, -90, 0}},
    {"-Z", {2115863052288.0f, -1657632980992.0f, -5612723765248.0f}, {0, 90, 0}},
}};

}  // namespace

void FloatingSpawnerSectorPyramids::RecreateScene2Pyramids() {
    // Without the package's own despawning, the markers of the last cube go with it.
    for (space::FloatingObject* earlier : Instances()) {
        engine::DestroyImmediate(earlier->gameObject());
    }
    BuildPrefabs();
    space::FloatingPoint* origin = Scene3Globals::Instance()->Scene2Parent.get();
    for (const Marker& marker : kMarkers) {
        // A missing origin point is tolerated: the offsets then count from a default position.
        space::FloatingPosition position = origin ? origin->position : space::FloatingPosition();
        position += engine::Vector3d(marker.offset - Scene3Globals::displacement);
        space::FloatingObject* spawned = Spawn(position, 0);
        if (spawned == nullptr) {
            // The markers come from one template, so a failed spawn ends the loop instead of
            // trying the rest.
            return;
        }
        spawned->transform()->localRotation =
            engine::Quaternion::Euler(marker.rotation.x, marker.rotation.y, marker.rotation.z);
        spawned->gameObject()->name = marker.name;
    }
}
