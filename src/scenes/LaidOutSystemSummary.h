#pragma once

#include <string>

namespace scenes {

// A readable text of the system laid out in the sector scene now: its name, then every body
// the system spawner built, in the order it built them, with its kind (its pin icon name, when it
// has a pin), floating position in AU from the mass centre, orbit radius in AU and period in days
// when it orbits, scale and name label; then the systems of the sector cell saved under
// "CurrentSector". Ends with a newline.
std::string LaidOutSystemSummary();

}  // namespace scenes
