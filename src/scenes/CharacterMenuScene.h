#pragma once

#include "flight/CharacterGridAdapter.h"
#include "model/SceneNames.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Button.h"

namespace scenes {

inline constexpr const char* CharacterMenuScene = scenenames::CharacterMenuScene;

// What the character menu holds, for its opener and tests.
struct CharacterMenu {
    Orvenna::SectorScene::S3::CharacterGridAdapter* grid = nullptr;
    engine::GameObject* stand = nullptr;
    ui::Button* nextButton = nullptr;
    ui::Button* previousButton = nullptr;
    ui::Button* closeButton = nullptr;
};

// The character menu on its canvas "CharacterMenuCanvas": the grid of the four families (the
// default android, the male soldiers, the alien soldiers and the cyborgs), the stand the
// preview turns on, the variant paging buttons (hidden until a family's variant shows), the
// download progress panel and the close button, which unloads the scene.
CharacterMenu BuildCharacterMenu(engine::Scene& scene);
void BuildCharacterMenuScene(engine::Scene& scene);

}  // namespace scenes
