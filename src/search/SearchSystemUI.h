#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Sprite.h"

namespace engine {
class GameObject;
}
namespace ui {
class Image;
}

namespace Orvenna::SearchSystem {

// The search button's start/stop switch. The background's sprite is the state: red while a
// search runs, cyan while idle.
class SearchSystemUI : public engine::Component {
public:
    // Scene data.
    engine::SpritePtr RedSprite;
    engine::SpritePtr CyanSprite;
    engine::Ref<ui::Image> SearchBGImage;
    engine::Ref<engine::GameObject> SearchButton;
    engine::Ref<engine::GameObject> CancelSearchButton;

    // A first page of a new search.
    void StartSearching();
    void StopSearching();
    void ToggleStartStopSearching();
    void ResetToBeginning();

private:
    void ShowSearchButton(bool shown);
};

}  // namespace Orvenna::SearchSystem
