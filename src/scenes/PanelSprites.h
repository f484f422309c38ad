#pragma once

#include "core/CommonGlobals.h"

namespace scenes {

// The panels' sprite lists of the app singleton (scene data): body billboards looked up by
// name, planet-type icons by position, system-type images, mass classes, default sprites.
// A list some other scene data filled already keeps its entries.
void SetPanelSprites(CommonGlobals& globals);

}  // namespace scenes
