#pragma once

#include "model/GalacticObject.h"
#include "model/ObjectInfo.h"

namespace Orvenna::GalaxyScene {

// The record a choice in the galaxy scene hands to the information panel under "ObjectInfo":
// the object's name, kind, galaxy class, mass, star count, size, place in the sky, distance and
// catalogues; everything a star system would add stays empty or zero.
ObjectInfo SelectionRecord(const GalacticObject& object);

// Hands object over to the information panel: its picture captions under "ImageStrings" and
// its record under "ObjectInfo".
void SaveSelection(const GalacticObject& object);

}  // namespace Orvenna::GalaxyScene
