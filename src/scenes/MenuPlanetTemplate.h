#pragma once

#include "platform/engine/GameObject.h"

namespace scenes {

// The edition's planet template as the menu's backdrop dresses it: the system view's planet
// sphere with its water colours; child 0 the atmosphere with its depth, lighting and scattering
// generators, child 1 the cloud sphere with its depth generator, child 2 an extra layer, hidden.
engine::GameObject* BuildMenuPlanetTemplate();

}  // namespace scenes
