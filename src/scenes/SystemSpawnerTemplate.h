#pragma once

#include "platform/engine/Scene.h"
#include "sector/FloatingSpawnerSystem.h"
#include "sector/Scene3Globals.h"

namespace scenes {

// The system spawner of the sector scene with its scene data: the body template and the named
// templates, sprites, materials and texture lists of the system view, the touch gestures of the
// system view and its backdrop, and the objects it shows and hides ("CenterSector", "VisitS2",
// "CenterSystem", "VisitS3", "FakeShield", "TutorialProximaTooltip"). Also the mass-centre point
// "MC" the bodies orbit and the templates the globals hand to the creation steps. Call after
// BuildSectorGlobals, before the scene's first frame: the globals publish what is set here when
// they start.
FloatingSpawnerSystem* BuildSystemSpawner(engine::Scene& scene, Scene3Globals* globals);

}  // namespace scenes
