#pragma once

#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/Texture.h"

namespace scenes {

// The walkable terrain planet: PlanetGraphics on the root; child 0 the terrain with its material
// holder, noise and height-map layers, collider, shadow layers and two object scatterers;
// 1 the atmosphere with its depth, lighting and scattering textures; 2 the ocean; 3 the cloud
// sphere; 4 a detail layer; 5 an extra layer; 6 the second ocean; 7 the under-atmosphere;
// 8 the haze; 9 the inner cloud sphere. Children 5 to 8 start hidden.
engine::GameObject* BuildLargeTerrestrialTemplate();

// The terrain materials of the Solar System bodies with a terrain recipe of their own, each
// named as its body.
std::vector<engine::MaterialPtr> BuildLargePlanetMaterials();
// The measured height maps of a few bodies, each named "<body>_Height".
std::vector<engine::TexturePtr> BuildCustomHeightMaps();

// The catalogue's surface object templates (rocks, plants, volcanoes) are made by the builder
// named "SurfaceObject": each named as its entry, a level-of-detail group on the root and the
// mesh on child 0.
void RegisterSurfaceObjectTemplates();

}  // namespace scenes
