#pragma once

#include "builder/Create3DSystemComponent.h"
#include "model/HalcyraGlobals.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "sector/Scene3Globals.h"

namespace scenes {

// The visited-object builder of the sector scene with its templates, materials and scene
// objects, published through the globals. Only the child order of the templates is fixed; the
// looks are placeholders for a renderer.
Orvenna::SectorScene::Create3DSystemComponent* BuildVisitedObjectBuilder(engine::Scene& scene,
                                                                         Scene3Globals& globals);

// The rocky and moon templates of the edition: the orbit-view sphere (RockyBodyTemplate.h), the
// walkable terrain planet (scenes/TerrainPlanetTemplate.h), the hand-made moon models and the
// rocks of the small moons.
void BuildMoonTemplates(HalcyraGlobals& edition, Scene3Globals& globals);

// Black hole of a visit: child 0 the accretion ring, child 1 the lensing hole, children 2 and 3
// the jets (particle systems).
engine::GameObject* BuildVisitedBlackHoleTemplate();
// Star of a visit: auto-rotation and pitch-yaw on the root; child 0 the surface sphere with its
// star look and pulse (children: two prominences and the corona), child 1 the young-star
// nebula, hidden.
engine::GameObject* BuildVisitedStarTemplate();
// Gas giant: the gas-giant component on the root drawn with material; child 0 a surface layer,
// child 1 a haze, child 2 a cloud layer.
engine::GameObject* BuildJovianTemplate(const engine::MaterialPtr& material);
// Pivot of a visited planet or moon: auto-rotation (spin) and pitch-yaw (axial tilt).
engine::GameObject* BuildPlanetParentTemplate();
engine::GameObject* BuildAuroraTemplate();
// Tail of a gas giant: child 0 its glow with a depth texture, child 1 its dust.
engine::GameObject* BuildJovianTailTemplate(const char* name);
// 3D name label of a moon: a scalable label with its rich text as child 0.
engine::GameObject* BuildMoonLabelTemplate();
// The starfield inside a gas giant: child 0 dust, child 1 outer layer, child 2 inner layer.
engine::GameObject* BuildJovianStarfieldTemplate();

}  // namespace scenes
