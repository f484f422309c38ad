#pragma once

#include "platform/engine/GameObject.h"

namespace scenes {

// The Milky Way model: a spiral disc on the root, then one child per region named after it
// (the galactic centre first). A region carries its highlight and spiral starfield; child 0
// its selectable, child 1 its target (none for the centre, which warps to the model's own);
// the Orion Arm's child 6 is the tutorial's marker, hidden. The model's last child is the
// marker of where the Sun is.
engine::GameObject* BuildMilkyWayTemplate();
// The Andromeda model: a spiral disc and its centre region.
engine::GameObject* BuildAndromedaTemplate();
// The black hole of a galactic centre: child 0 the accretion ring, child 1 the lensing hole,
// children 2 and 3 the jets.
engine::GameObject* BuildSuperMassiveBlackHoleTemplate();
// A satellite galaxy of the galaxy view: floating target, touch link and a tap that recentres
// the view (changePOV's galaxy move) on the root, child 0 its plain elliptical starfield.
engine::GameObject* BuildSatelliteGalaxyTemplate();
// Triangulum's own spiral, added to its satellite.
engine::GameObject* BuildTriangulumGalaxyTemplate();
// One starfield of a layer recipe, by kind.
engine::GameObject* BuildEllipticalStarfieldTemplate();
engine::GameObject* BuildBGStarsTemplate();
engine::GameObject* BuildSpiralStarfieldTemplate();
engine::GameObject* BuildBoxStarfieldTemplate();
engine::GameObject* BuildStarfieldDomeTemplate();
// A structure's own star: gravity source on the root; child 0 the surface with its star look,
// whose child 1 the builder removes.
engine::GameObject* BuildStructureStarTemplate();
// A marker of the arm map: floating target, scaler, touch link and a tap that recentres the map
// on the root, child 0 its sprite.
engine::GameObject* BuildArmMapMarkerTemplate();
// A member star: a tap recentres the structure on it; child 0 its sprite, which the tap meets.
engine::GameObject* BuildCustomSectorMapStarTemplate();

}  // namespace scenes
