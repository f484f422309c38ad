#pragma once

#include <functional>
#include <string>

#include "menus/MainMenuChecks.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Transform.h"

namespace scenes {

// A button under parent whose tap runs press.
engine::GameObject* MakeMenuButton(const std::string& name, engine::Transform* parent,
                                   std::function<void()> press);

// A button under parent whose tap runs press on the menu for as long as the menu lives.
template <class Menu>
engine::GameObject* MakeMenuButton(const std::string& name, engine::Transform* parent, Menu* menu,
                                   std::function<void(Menu&)> press) {
    return MakeMenuButton(name, parent, [self = engine::Ref<Menu>(menu), press = std::move(press)] {
        if (Menu* live = self.get()) {
            press(*live);
        }
    });
}

// What every edition's menu controller holds, round its own backdrop (built by backdrop, in
// its place among them): the popups it shows, the ad component that serves the rating request,
// the rating and reload buttons, the new-version notice, the loading screen (caption, tip pair,
// version label, close button), the swaying ship holder, the music (the built-in track and the
// parent of the downloaded ones) and the interface sound.
void BuildMenuParts(Orvenna::SectorScene::S3::MainMenuChecks& menu, engine::Scene& scene,
                    engine::GameObject* canvas, const std::function<void()>& backdrop);

// The backdrop's root MainParent with the star in it, whose look draws on its renderer's
// material; the root, for the edition's own sky.
engine::GameObject* BuildBackdropStar(Orvenna::SectorScene::S3::MainMenuChecks& menu,
                                      engine::Scene& scene);

}  // namespace scenes
