/*
 * Fills the list of galactic objects and turns a clicked row into the selection. Explore counts
 * the objects to list, and a coroutine builds their models a frame later and hands them to
 * OnDataRetrieved. UpdateViewsHolder binds a model to its row, and a click finds that model again
 * by index.
 */
#include "galaxy/ExploreGalaxyAdapter.h"

#include <utility>

#include "core/CommonGlobals.h"
#include "galaxy/GalaxyKeys.h"
#include "galaxy/GalaxyListRows.h"
#include "galaxy/Scene1Globals.h"
#include "model/OrvennaGlobals.h"
#include "platform/ui/Signals.h"

namespace Orvenna::GalaxyScene {
namespace {

bool IsGalaxy(const GalacticObject& object) {
    return object.NAME == galaxykeys::MilkyWayGalaxy || object.NAME == galaxykeys::AndromedaGalaxy;
}

}  // namespace

void ExploreGalaxyAdapter::Start() {
    CommonGlobals::LogAnalyticsEvent(AnalyticsName, "StartFunction", "ok");
    CreateData();
    Init();
    i = 0;
}

// Regions and satellite galaxies are left out, except that the two galaxies known by name stay
// listed whatever their type.
bool ExploreGalaxyAdapter::IsListed(const GalacticObject& object) {
    const bool hidden =
        object.TYPE == galaxykeys::RegionType || object.TYPE == galaxykeys::SatelliteGalaxyType;
    return !hidden || IsGalaxy(object);
}

int ExploreGalaxyAdapter::ListedCount(const std::vector<GalacticObject>& objects) {
    int count = 0;
    for (const GalacticObject& object : objects) {
        count += IsListed(object) ? 1 : 0;
    }
    return count;
}

void ExploreGalaxyAdapter::Explore() {
    if (!OrvennaGlobals::GalacticObjects) {
        CommonGlobals::LogAnalyticsEvent(AnalyticsName, "Explore", "no galactic structures");
        return;
    }
    // Sized by what the list shows, so that any catalogue fills every row.
    RetrieveDataAndUpdateObjects(ListedCount(*OrvennaGlobals::GalacticObjects));
}

void ExploreGalaxyAdapter::RetrieveDataAndUpdateObjects(int count) {
    StartCoroutine(FetchMoreItemsFromDataSourceAndUpdate(count));
}

engine::Routine ExploreGalaxyAdapter::FetchMoreItemsFromDataSourceAndUpdate(int count) {
    co_await engine::NextFrame{};
    std::vector<ExploreGalaxyItemModel> slots;
    i = 0;
    // Tested again after the wait, since the catalogue could have changed during that frame.
    if (OrvennaGlobals::GalacticObjects) {
        for (GalacticObject& object : *OrvennaGlobals::GalacticObjects) {
            // The counter covers listed objects, not visited ones. With a count of 2 and a hidden
            // object in front, the loop goes on to the third entry.
            if (i >= count) {
                break;
            }
            if (IsListed(object)) {
                slots.push_back(MakeModel(object));
                ++i;
            }
        }
    }
    Data->ResetItems({});
    OnDataRetrieved(std::move(slots));
}

// Also edits the catalogue entry: a galaxy known by name gets the galaxy type, and SPRITEIMAGE
// becomes the picture's name or is cleared. The model's copy is taken afterwards and so includes
// both changes.
ExploreGalaxyItemModel ExploreGalaxyAdapter::MakeModel(GalacticObject& object) const {
    if (IsGalaxy(object)) {
        object.TYPE = rows::GalaxyString(galaxykeys::GalaxyTypeStringIndex);
    }
    engine::SpritePtr picture = rows::FirstPicture(object);
    object.SPRITEIMAGE = std::nullopt;
    if (picture) {
        object.SPRITEIMAGE = save::ImageRef{picture->name};
    }
    ExploreGalaxyItemModel model;
    model.LabelRichText = object.NAME.value_or("");
    model.ObjectName = model.LabelRichText;
    model.TypeImage = std::move(picture);
    model.ObjectTypeText =
        CommonGlobals::GetNomenclatorTranslation(CommonGlobals::galacticStructures, object.TYPE)
            .value_or("");
    model.GalacticObjectItem = object;
    return model;
}

void ExploreGalaxyAdapter::UpdateViewsHolder(ExploreGalaxyViewsHolder& holder) {
    const ExploreGalaxyItemModel& model = (*Data)[holder.ItemIndex];
    rows::BindRow(holder, model, model.TypeImage);
    // The index is captured by value, so the handler does not depend on the holder's later
    // ItemIndex.
    menus::lists::SetRowClick(holder.views.button.get(),
                              [this, index = holder.ItemIndex] { OnRowClicked(index); });
}

void ExploreGalaxyAdapter::OnRowClicked(int itemIndex) {
    ResetList();
    // The data may have been replaced since the handler was set, so the index is checked again.
    if (itemIndex < 0 || itemIndex >= Data->Count()) {
        return;
    }
    const ExploreGalaxyItemModel& model = (*Data)[itemIndex];
    if (!model.GalacticObjectItem) {
        return;
    }
    rows::ChooseObject(*model.GalacticObjectItem, AnalyticsName, model.ObjectName);
    ui::Signals::Send(appsignals::ExploreInstantHide);
    Scene1Globals::warpedToObj = Scene1Globals::foundObj;
}

}  // namespace Orvenna::GalaxyScene
