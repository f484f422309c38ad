#pragma once

#include "galaxy/MainMenuChecksS1.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"

namespace scenes {

// The galaxy edition's own part of its main menu: the menu controller with its tutorial,
// rating and reload buttons, the notice, the loading screen and ship holder, the music, the ad
// component and the popups (as every menu holds them), the backdrop root with its star and
// elliptical starfield, and the menu camera.
Orvenna::GalaxyScene::MainMenuChecksS1* BuildGalaxyMainMenu(engine::Scene& scene,
                                                            engine::GameObject* canvas);

}  // namespace scenes
