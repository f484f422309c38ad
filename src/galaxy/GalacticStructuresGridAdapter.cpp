/*
 * Turns the objects in Scene1Globals::SubsetTree into grid cells, and a click on a cell into the
 * galaxy scene's selection. A refill empties the grid, waits a frame, builds a model for each
 * object and hands the models over in one batch; cells are bound from the model at their index.
 * Building a model can write the picture's name back into the tree's own record, so a later refill
 * finds it there. A click sets the shared globals and the saved record first and only then sends
 * the signals that act on them.
 */
#include "galaxy/GalacticStructuresGridAdapter.h"

#include <utility>

#include "core/CommonGlobals.h"
#include "extras/ContentFitterRefresh.h"
#include "galaxy/GalaxyKeys.h"
#include "galaxy/GalaxyListRows.h"
#include "galaxy/GalaxySelectionRecord.h"
#include "galaxy/Scene1Globals.h"
#include "menus/ListRowFrame.h"
#include "model/OrvennaGlobals.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Signals.h"
#include "platform/ui/Views.h"

namespace Orvenna::GalaxyScene::S1::Grids {
namespace {

namespace rows = Orvenna::GalaxyScene::rows;

// Gives the default sprite only to an object without captions. One with captions whose first key
// names no atlas sprite gets null, and MakeModel then leaves its record unchanged.
engine::SpritePtr FindPicture(const GalacticObject& object) {
    if (!object.IMAGE || object.IMAGE->Empty()) {
        return OrvennaGlobals::Instance()->defaultDwarfGalaxySprite;
    }
    return rows::FirstPicture(object);
}

// The name label shows the choice, and the panel around it takes the label's new size now.
void ShowName(const std::string& name) {
    ui::Text* label = Scene1Globals::Instance()->NameLabel.get();
    if (label == nullptr) {
        return;
    }
    label->text = name;
    engine::Transform* parent = label->transform()->parent();
    if (auto* fitter = parent ? parent->GetComponent<ContentFitterRefresh>() : nullptr) {
        fitter->RefreshContentFitters();
    }
}

// Decides which signal a click sends: these two types go to CreateSatelliteGalaxies, everything
// else to CreateStructure.
bool IsGalaxyView(const GalacticObject& object) {
    return object.TYPE == galaxykeys::SatelliteGalaxyType || object.TYPE == galaxykeys::RegionType;
}

}  // namespace

void GalObjGridItemViewsHolder::CollectViews() {
    namespace paths = galaxykeys::paths;
    ListImage = Find<ui::Image>(paths::CellImage);
    ListText = Find<ui::Text>(paths::CellText);
    ListRichText = Find<ui::RichText>(paths::CellRichText);
    ThreeD = Find<ui::Text>(paths::CellThreeD);
    ClickButton = Find<ui::Button>("");
}

void GalacticStructuresGridAdapter::Start() {
    CommonGlobals::LogAnalyticsEvent(AnalyticsName, "StartFunction", "ok");
    CreateData();
    Init();
}

void GalacticStructuresGridAdapter::GenerateCategoryItems() {
    if (!Data) {
        return;
    }
    // The old cells go with the refill's notice, so the grid never shows a half-empty list.
    Data->ResetItems({});
    // The size is taken now but the tree is read a frame later, so it serves as an upper limit,
    // not a promise.
    RetrieveDataAndUpdate(static_cast<int>(Scene1Globals::SubsetTree.size()));
}

void GalacticStructuresGridAdapter::RetrieveDataAndUpdate(int count) {
    StartCoroutine(FetchMoreItemsFromDataSourceAndUpdate(count));
}

engine::Routine GalacticStructuresGridAdapter::FetchMoreItemsFromDataSourceAndUpdate(int count) {
    co_await engine::NextFrame{};
    std::vector<GalObjGridItemModel> models;
    // The reference must stay non-const and must not become a copy: MakeModel stores the picture's
    // name in the tree's record. With a count of 5, a tree of 8 gives five cells and a tree of 3
    // gives three.
    for (GalacticObject& object : Scene1Globals::SubsetTree) {
        if (static_cast<int>(models.size()) >= count) {
            break;
        }
        models.push_back(MakeModel(object));
    }
    OnDataRetrieved(std::move(models));
}

GalObjGridItemModel GalacticStructuresGridAdapter::MakeModel(GalacticObject& object) {
    GalObjGridItemModel model;
    // An empty recipe draws nothing in 3D: the tag is for objects with layers.
    const bool layered = object.STRUCTURELAYERS && !object.STRUCTURELAYERS->empty();
    model.ThreeDText = layered ? ThreeDTag : "";
    // The name kept by an earlier build is tried first; the caption lookup runs only when that
    // yields no picture.
    model.ListImage = rows::KeptPicture(object);
    if (!model.ListImage) {
        model.ListImage = FindPicture(object);
        if (model.ListImage) {
            object.SPRITEIMAGE = save::ImageRef{model.ListImage->name};
        }
    }
    model.ListText = object.NAME.value_or("");
    // Copied last, so that the cell's object, and later the selection made from it, carries the
    // picture name set above.
    model.GalacticObjectItem = object;
    return model;
}

void GalacticStructuresGridAdapter::UpdateViewsHolder(GalObjGridItemViewsHolder& holder) {
    const GalObjGridItemModel& model = (*Data)[holder.ItemIndex];
    rows::BindCaption(holder.ListText.get(), holder.ListRichText.get(), model.ListText);
    // The tag is written even when it is empty, since a reused cell would otherwise keep the "3D"
    // of its earlier object.
    if (ui::Text* tag = holder.ThreeD.get()) {
        tag->text = model.ThreeDText;
        tag->color = model.ThreeDTextColor;
    }
    holder.GalObj = model.GalacticObjectItem;
    menus::lists::SetSprite(holder.ListImage.get(), model.ListImage);
    menus::lists::SetRowClick(holder.ClickButton.get(),
                              [this, index = holder.ItemIndex] { OnCellClicked(index); });
}

void GalacticStructuresGridAdapter::OnCellClicked(int itemIndex) {
    Data->NotifyListChanged();
    // The index dates from the binding, and the list may have shrunk or been emptied since then.
    if (itemIndex < 0 || itemIndex >= Data->Count()) {
        return;
    }
    // A copy: the notices below may refill the grid.
    const GalacticObject object = (*Data)[itemIndex].GalacticObjectItem;
    CommonGlobals::CurrentName = object.NAME;
    ShowName(object.NAME.value_or(""));
    Scene1Globals::foundObj = object;
    Scene1Globals::warpedToObj = Scene1Globals::foundObj;
    SaveSelection(object);
    CommonGlobals::LogAnalyticsEvent(AnalyticsName, "objectname", object.NAME.value_or(""));
    // Sent after the globals and the saved record are in place, so that whatever serves the signal
    // finds the new selection.
    ui::Signals::Send(IsGalaxyView(object) ? galaxykeys::signals::CreateSatelliteGalaxies
                                           : galaxykeys::signals::CreateStructure);
    if (CommonGlobals::duringTutorial) {
        ui::Signals::Send(galaxykeys::signals::GalacticStructuresListChosen);
    }
    ui::Views::Back();
    CommonGlobals::ShowInterstitialIfTime();
}

}  // namespace Orvenna::GalaxyScene::S1::Grids
