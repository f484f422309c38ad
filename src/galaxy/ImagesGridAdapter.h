#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Sprite.h"
#include "platform/lists/BaseItemViewsHolder.h"
#include "platform/lists/DataAdapter.h"
#include "platform/lists/GridAdapter.h"
#include "platform/ui/Image.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"

namespace Orvenna::GalaxyScene {

// One picture of the selected object with its caption as shown.
struct MyGridItemModel {
    engine::SpritePtr ListImage;
    std::string ListText;
};

class MyGridItemViewsHolder : public lists::BaseItemViewsHolder {
public:
    engine::Ref<ui::Image> ListImage;
    engine::Ref<ui::Text> ListText;
    engine::Ref<ui::RichText> ListRichText;

    void CollectViews() override;
};

// The pictures of the galaxy scene's selection, loaded from the "ExtraTextures" pack, each
// with its caption in the UI language. Every enabling shows the current selection's pictures
// in place of the previous fill's.
class ImagesGridAdapter
    : public lists::DataAdapter<MyGridItemModel, MyGridItemViewsHolder, lists::GridAdapter> {
public:
    static constexpr const char* AnalyticsName = "ImagesGridAdapter";
    static constexpr const char* PicturesPack = "ExtraTextures";

    // The cells the last fill added; none before the first.
    std::optional<std::vector<MyGridItemModel>> savedItems;
    // --- Set in scene data: the button that opens the grid.
    engine::Ref<engine::GameObject> ImagesButton;

    void Start() override;
    void OnEnable() override;
    void RetrieveDataAndUpdate(int count);
    engine::Routine FetchMoreItemsFromDataSourceAndUpdate(int count);

protected:
    void UpdateViewsHolder(MyGridItemViewsHolder& holder) override;

private:
    // The number of pictures of the selection; 0 without a selection.
    static int SelectionPictureCount();
};

}  // namespace Orvenna::GalaxyScene
