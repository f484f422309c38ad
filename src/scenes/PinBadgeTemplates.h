#pragma once

class CommonGlobals;

namespace scenes {

// The count badges of lists and results: the number and icon templates and the pin icons
// they are drawn with, as the app's globals carry them in scene data.
void SetPinBadges(CommonGlobals& globals);

}  // namespace scenes
