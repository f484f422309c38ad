#pragma once

#include <functional>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Sprite.h"
#include "platform/lists/BaseItemViewsHolder.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"

// What a cell of the character grid and of the ship grid share: its views by path, its labels
// laid out for the UI language, its two backgrounds and its click.
namespace Orvenna::choicegrid {

struct ChoiceCellViews {
    engine::Ref<ui::RichText> LabelTMPText;
    engine::Ref<ui::Text> LabelText;
    engine::Ref<engine::GameObject> BGImageCyan;
    engine::Ref<engine::GameObject> BGImageGreen;
    engine::Ref<ui::Image> TypeImage;
    engine::Ref<ui::Image> LockImage;
    engine::Ref<ui::Button> ClickButton;

    void Collect(const lists::BaseItemViewsHolder& holder);
};

// Both labels show text; the rich one is fixed for the UI language's script, one of the two
// shows by the language, and in a right-to-left language the icon is anchored top-right.
void BindLabels(ChoiceCellViews& views, const std::string& text);
// The icon shows the sprite and the lock icon hides.
void BindIcon(ChoiceCellViews& views, const engine::SpritePtr& sprite);
// The selected (green) background, or the normal (cyan) one.
void SetSelected(const ChoiceCellViews& views, bool selected);
// Every listener of the cell's click gives way to this one.
void SetClick(const ChoiceCellViews& views, std::function<void()> click);

}  // namespace Orvenna::choicegrid
