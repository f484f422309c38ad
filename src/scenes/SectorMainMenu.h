#pragma once

#include "menus/MainMenuChecks.h"
#include "menus/MainMenuChecksVantor.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"

namespace scenes {

// The star-system edition's own part of its main menu: the menu controller with its tutorial,
// rating and reload buttons, the new-version notice, the loading screen (caption, tip pair,
// version label, the swaying ship holder), the backdrop root with its star, sky and camera, the
// music (the built-in track and the parent of the downloaded ones) and the interface sound,
// the ad component that serves the rating request, and the popups it shows.
Orvenna::SectorScene::S3::MainMenuChecks* BuildSectorMainMenu(engine::Scene& scene,
                                                              engine::GameObject* canvas);
// The combined edition's part of its main menu: the same parts round its own controller, which
// has no backdrop camera of its own.
Orvenna::SectorScene::S3::MainMenuChecksVantor* BuildCombinedMainMenu(engine::Scene& scene,
                                                                      engine::GameObject* canvas);

// The quit scene: its one component ends the run when the scene starts.
void BuildQuitScene(engine::Scene& scene);

}  // namespace scenes
