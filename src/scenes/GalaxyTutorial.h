#pragma once

#include "galaxy/IntroTutorialS1.h"
#include "galaxy/Scene1Globals.h"
#include "galaxy/WarpPinS1Extra.h"
#include "platform/engine/Scene.h"

namespace scenes {

// The galaxy scene's guided tutorial on the scene's canvas: its hints, the buttons it hides and
// shows, a pinch gesture of its own, the "Tutorial" signals and the controls whose use moves it
// on. Build it once the pin exists.
Orvenna::GalaxyScene::IntroTutorialS1* BuildGalaxyTutorial(
    engine::Scene& scene, Orvenna::GalaxyScene::Scene1Globals& globals,
    Orvenna::GalaxyScene::S1::WarpPinS1Extra& pin);

}  // namespace scenes
