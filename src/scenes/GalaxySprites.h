#pragma once

#include "model/OrvennaGlobals.h"

namespace scenes {

// The galaxy side's pictures (scene data): one atlas holding the picture of every catalogued
// object that has one, named by its caption key, and the picture of an object without one.
// Lists some other scene data filled already keep their entries.
void SetGalaxySprites(OrvennaGlobals& globals);

}  // namespace scenes
