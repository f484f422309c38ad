#pragma once

#include "core/AdPacedScene.h"

namespace Orvenna::GalaxyScene {

// The galaxy scene's controller: counts the minutes the user spends in the scene outside the
// tutorials, makes an interstitial due at growing thresholds, asks for ads to be loaded just
// before each, and asks for the rating on its first counting frame.
class Scene1 : public adpacing::PacedScene<Scene1> {};

}  // namespace Orvenna::GalaxyScene
