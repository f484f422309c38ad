#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/AssetPackState.h"
#include "platform/assets/AssetPacks.h"
#include "platform/engine/Device.h"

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
// Every visible cell of a grid shown as not chosen; Holder is the grid's cell type, with its
// views in `views`.
template <class Holder>
void ClearSelection(const std::vector<lists::BaseItemViewsHolder*>& visible) {
    for (lists::BaseItemViewsHolder* holder : visible) {
        SetSelected(static_cast<Holder&>(*holder).views, false);
    }
}
// Every listener of the cell's click gives way to this one.
void SetClick(const ChoiceCellViews& views, std::function<void()> click);

// Shows or hides the object, when there is one.
void SetShown(const engine::Ref<engine::GameObject>& object, bool shown);
// Shows or hides the progress panel: the parent of the progress label.
void ShowProgressPanel(const engine::Ref<ui::RichText>& label, bool shown);
// The progress label's text for that many bytes of a pack of that size.
std::string ProgressText(std::int64_t bytesDownloaded, std::int64_t size);

// Asks the store for the pack, with the grid's CheckDownloadStatus as the status callback;
// nothing without network or while the grid is downloading already.
template <class Grid>
void DownloadPack(Grid* grid, const std::string& pack) {
    if (engine::Device::internetReachability == engine::NetworkReachability::NotReachable ||
        grid->isDownloading) {
        return;
    }
    engine::Ref<Grid> self(grid);
    assets::AssetPacks::DownloadAssetPackAsync({pack}, [self](const assets::AssetPackState& state) {
        if (Grid* live = self.get()) {
            live->CheckDownloadStatus(&state);
        }
    });
}

}  // namespace Orvenna::choicegrid
