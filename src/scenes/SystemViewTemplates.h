#pragma once

#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Texture.h"

namespace scenes {

// Templates, textures, sprites and materials of the sector scene's system view: what the system
// spawner and its stellar pairs copy and assign. Only the child order of the templates is
// fixed; the looks are placeholders for a renderer.

// Template 0 of the spawner: a floating object with its target, distance scaler and signal
// listeners, and five children: 0 star light, 1 billboard (child 0 the flare, child 1 a
// second marker), 2 orbit visual, 3 system light, 4 a further element.
engine::GameObject* BuildSystemBodyTemplate();
// Planet sphere: planet component, auto-rotation and pitch-yaw; child 0 the atmosphere.
engine::GameObject* BuildTerrestrialTemplate();
// Planetary ring with its ring models as children.
engine::GameObject* BuildRingTemplate();
// Sprite that marks or haloes a body.
engine::GameObject* BuildPlanetGlowTemplate();
// Star model: auto-rotation and pitch-yaw on the root; child 0 the surface sphere with
// CopyMaterial, its prominences (child 0), the element hidden for stars without a pair kind
// (child 1) and the corona (child 2).
engine::GameObject* BuildStarTemplate();
// Ring mesh drawing a near-circular orbit.
engine::GameObject* BuildOrbitalLineTemplate();
// Asteroid belt.
engine::GameObject* BuildBeltTemplate();
// Roche-lobe-filling star: child 0 the surface with CopyMaterial and a mesh renderer (off
// until a pair built without a parent shows it), child 1 a sprite.
engine::GameObject* BuildTeardropTemplate();
// Funnel of gas of a stellar pair: a nebula starfield with its auto-rotation.
engine::GameObject* BuildFunnelTemplate();
// Nebula of a post-common-envelope pair, also the accretion disk of pairs.
engine::GameObject* BuildPCEBTemplate();
// Pulsar: at least six children; 4 and 5 are hidden when used in the system view. Carries the
// wobble about its tilted axis.
engine::GameObject* BuildPulsarTemplate();
engine::GameObject* BuildPulsarJetTemplate();
// Black hole: child 0 carries the accretion ring, child 1 the black hole.
engine::GameObject* BuildBlackHoleTemplate();
engine::GameObject* BuildMagnetarTemplate();

// Surface textures of named Solar System bodies; index 40 is the generic fallback.
std::vector<engine::TexturePtr> BuildSystemObjectTextures();
// Generic surface textures named by look; index 40 is the generic fallback.
std::vector<engine::TexturePtr> BuildDefaultSystemObjectTextures();

// The sprites, materials and textures the spawner and the pairs assign.
struct SystemViewAssets {
    engine::SpritePtr DefaultDiskSprite;
    engine::SpritePtr WhiteDwarfSprite;
    engine::SpritePtr EnvelopedStarSprite;
    engine::SpritePtr UnknownPlanet;
    engine::SpritePtr RetractedPlanet;
    engine::MaterialPtr DefaultSystemPlanet;
    engine::MaterialPtr Earth;
    engine::MaterialPtr BillboardOverlay;
    engine::MaterialPtr OrbitVisualForBelts;
    engine::MaterialPtr FakeBH;
    engine::TexturePtr J1407_Ring;
    engine::TexturePtr PCEBcolorless;
    engine::TexturePtr Arc;
    // At least five.
    std::vector<engine::TexturePtr> AccretionColors;
};
SystemViewAssets BuildSystemViewAssets();

}  // namespace scenes
