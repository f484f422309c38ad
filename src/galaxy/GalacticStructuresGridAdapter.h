#pragma once

#include <memory>
#include <string>
#include <vector>

#include "model/GalacticObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Sprite.h"
#include "platform/lists/BaseItemViewsHolder.h"
#include "platform/lists/DataAdapter.h"
#include "platform/lists/GridAdapter.h"
#include "platform/maths/Color.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"

namespace Orvenna::GalaxyScene::S1::Grids {

// One cell of the structures grid: a catalogued object of the chosen category.
struct GalObjGridItemModel {
    std::string ListText;
    // "3D" when the object is drawn from structure layers.
    std::string ThreeDText;
    engine::SpritePtr ListImage;
    engine::Color ThreeDTextColor{0, 1, 0, 1};
    GalacticObject GalacticObjectItem;
};

class GalObjGridItemViewsHolder : public lists::BaseItemViewsHolder {
public:
    engine::Ref<ui::Image> ListImage;
    engine::Ref<ui::Text> ListText;
    engine::Ref<ui::RichText> ListRichText;
    engine::Ref<ui::Text> ThreeD;
    engine::Ref<ui::Button> ClickButton;
    GalacticObject GalObj;

    void CollectViews() override;
};

// The galaxy scene's grid of the objects of one category (Scene1Globals::SubsetTree). A cell
// makes its object the selection, has it built in 3D, closes the grid's view and gives an ad
// its chance.
class GalacticStructuresGridAdapter
    : public lists::DataAdapter<GalObjGridItemModel, GalObjGridItemViewsHolder,
                                lists::GridAdapter> {
public:
    static constexpr const char* AnalyticsName = "GalacticStructuresGridAdapter";
    static constexpr const char* ThreeDTag = "3D";

    void Start() override;
    // Empties the grid and fills it with the chosen category's objects.
    void GenerateCategoryItems();
    void RetrieveDataAndUpdate(int count);
    engine::Routine FetchMoreItemsFromDataSourceAndUpdate(int count);

    // The cell of one object; its picture is looked up once and kept on the record.
    static GalObjGridItemModel MakeModel(GalacticObject& object);

protected:
    void UpdateViewsHolder(GalObjGridItemViewsHolder& holder) override;

private:
    void OnCellClicked(int itemIndex);
};

}  // namespace Orvenna::GalaxyScene::S1::Grids
