#pragma once

#include "platform/space/FloatingSpawner.h"

// The six face markers of the sector cube, spawned on the floating origin next to the faces
// from template 0 of its list; it never spawns by itself.
class FloatingSpawnerSectorPyramids : public space::FloatingSpawner {
public:
    void SpawnAll() override {}

    // Places the markers against the cube's origin point; markers of an earlier cube go first.
    void RecreateScene2Pyramids();
};
