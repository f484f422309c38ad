#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "sector/FloatingSpawnerSector.h"
#include "sector/Scene3.h"
#include "sector/Scene3Globals.h"

namespace scenes {

// The sector scene "Halcyra", loaded over a main menu whose app singleton it uses: the edition
// globals with their string tables, the scene globals and their UI, the camera rig, the system
// spawner, the visited-object builder, the sector view with its cube, the warp effect, the
// one-button and tip popups and the controller that opens the system named under
// "SystemNameToGO" when the scene starts.
void BuildHalcyraScene(engine::Scene& scene);

// --- Parts of the scene, also used on their own by tests
// The sector view under the scene: the spawner with its system template, the face-marker
// spawner, the cube template, the cell input fields and label under the globals' canvas, and
// the globals' billboard sprites. The compact objects' templates are the system spawner's
// (BuildSystemSpawner) or the caller's.
FloatingSpawnerSector* BuildSectorView(engine::Scene& scene, Scene3Globals& globals);
// A system of the sector view: floating object, target and two scalers; child 0 the billboard
// (a sprite whose child 0 is its glow).
engine::GameObject* BuildSectorSystemTemplate();
// The sector cube: child 0 the origin point; children 1 to 6 the faces +X, -X, +Y, -Y, +Z, -Z,
// each with a label holder (child 0, its child 0 the label) and a touch target (child 1).
engine::GameObject* BuildSectorCubeTemplate();
// A face marker of the cube.
engine::GameObject* BuildSectorMarkerTemplate();
// "Generic1ButtonPopup": under child 1 the plain and rich title (0, 1), the plain and rich
// description (2, 3) and the button (4), whose child 0 holds the rich (1) and plain (2) labels.
engine::GameObject* BuildGeneric1ButtonPopupTemplate();

}  // namespace scenes
