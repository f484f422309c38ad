#pragma once

#include <string>

namespace scenes {

// What ship mode shows: the screen's orientation, where the ship sits beside the visited body
// and which way it looks, the ship model flown, and each body of the system with the scale
// ship mode gave it and the lights of the stars. Empty without a target pin.
std::string ShipModeSummary();

}  // namespace scenes
