#pragma once

#include "platform/engine/GameObject.h"
#include "sector/MagnetarPulse.h"

namespace scenes {

// Gives a magnetar object its pulse: eight rings "Ring 0" to "Ring 7" as its first children and
// the component that flickers them.
MagnetarPulse* AddMagnetarPulseRings(engine::GameObject* magnetar);

}  // namespace scenes
