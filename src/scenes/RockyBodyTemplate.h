#pragma once

#include <vector>

#include "model/HalcyraGlobals.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "sector/Scene3Globals.h"

namespace scenes {

// The orbit-view sphere of rocky planets and main moons: the planet with its water colours
// and a sphere collider on the root, child 0 the atmosphere with its depth, lighting and
// scattering textures, child 1 the cloud sphere with its depth texture, child 2 an extra
// surface layer, off until a look switches it on.
engine::GameObject* BuildRockyVisualTemplate();

// The Solar System bodies that wear a surface material of their own from orbit, each named
// after its body.
std::vector<engine::MaterialPtr> BuildPlanetMaterials();

// The edition's orbit-view sphere, its planet material and texture type, and the named
// surface materials of the scene.
void SetRockyBodies(HalcyraGlobals& edition, Scene3Globals& globals);

}  // namespace scenes
