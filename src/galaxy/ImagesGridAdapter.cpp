/*
 * Fills the picture grid from the selected object. OnEnable starts a coroutine that takes out the
 * previous cells, loads one sprite after another and hands the finished list to the grid in one
 * go; UpdateViewsHolder binds a cell's views to the entry at its index. Start has to create the
 * data first, since OnEnable does nothing while Data is null. savedItems carries the number of
 * cells from one fill to the next.
 */
#include "galaxy/ImagesGridAdapter.h"

#include <algorithm>
#include <utility>

#include "core/CommonGlobals.h"
#include "core/ImageCaptionTranslations.h"
#include "galaxy/GalaxyKeys.h"
#include "galaxy/GalaxyListRows.h"
#include "galaxy/Scene1Globals.h"
#include "menus/ListRowFrame.h"
#include "platform/assets/Addressables.h"
#include "platform/assets/AssetPacks.h"

namespace Orvenna::GalaxyScene {
namespace {

using assets::Addressables;
using assets::AsyncOperationStatus;

// The English captions are shown as they are; any other language shows the saved translation.
std::string ShownCaption(const std::string& english, const std::string& translated) {
    return CommonGlobals::language == "en" ? english : translated;
}

// Only a completed download sets the pack's flag; other reports change nothing, and neither does a
// pack name without a flag.
void RequestPicturesPack() {
    assets::AssetPacks::DownloadAssetPackAsync(
        {ImagesGridAdapter::PicturesPack}, [](const assets::AssetPackState& state) {
            if (state.status == assets::AssetPackStatus::Completed) {
                if (bool* flag = CommonGlobals::DownloadedFlag(state.name)) {
                    *flag = true;
                }
            }
        });
}

}  // namespace

void MyGridItemViewsHolder::CollectViews() {
    namespace paths = galaxykeys::paths;
    ListImage = Find<ui::Image>(paths::CellImage);
    ListText = Find<ui::Text>(paths::CellText);
    ListRichText = Find<ui::RichText>(paths::CellRichText);
}

int ImagesGridAdapter::SelectionPictureCount() {
    const auto& selection = Scene1Globals::foundObj;
    return selection && selection->IMAGE ? static_cast<int>(selection->IMAGE->Count()) : 0;
}

void ImagesGridAdapter::Start() {
    CommonGlobals::LogAnalyticsEvent(AnalyticsName, "StartFunction", "ok");
    CreateData();
    Init();
    const bool sectorEdition = CommonGlobals::scene == 1;
    // Without a selection this is false, so having none does not hide the button; a selection with
    // zero pictures does.
    const bool noPictures = Scene1Globals::foundObj && SelectionPictureCount() == 0;
    if (ImagesButton && (sectorEdition || noPictures)) {
        ImagesButton->SetActive(false);
    }
}

void ImagesGridAdapter::OnEnable() {
    // Before its start the grid has no item list to fill; its first showing fills it.
    if (Data && SelectionPictureCount() > 0) {
        RetrieveDataAndUpdate(SelectionPictureCount());
    }
}

void ImagesGridAdapter::RetrieveDataAndUpdate(int count) {
    StartCoroutine(FetchMoreItemsFromDataSourceAndUpdate(count));
}

engine::Routine ImagesGridAdapter::FetchMoreItemsFromDataSourceAndUpdate(int count) {
    co_await engine::NextFrame{};
    if (savedItems) {
        // Removing the smaller of the two counts keeps the range inside the list: with 5 saved
        // cells and 3 in the grid, 3 go.
        RemoveItemsFrom(0, std::min(static_cast<int>(savedItems->size()), Data->Count()));
    }
    // The selection may change while pictures load: go through the one the fill began with.
    const auto pictures = Scene1Globals::foundObj && Scene1Globals::foundObj->IMAGE
                              ? *Scene1Globals::foundObj->IMAGE
                              : save::OrderedMap<std::string, std::string>{};
    std::vector<MyGridItemModel> cells;
    for (const auto& picture : pictures) {
        const std::string& key = picture.first;
        const std::string& english = picture.second;
        // The limit counts loaded cells, not visited pictures, so a skipped picture uses up no
        // place.
        if (static_cast<int>(cells.size()) >= count) {
            break;
        }
        const std::string translated = imagecaptions::Caption(english, CommonGlobals::language);
        if (!CommonGlobals::CheckAssetPack(PicturesPack)) {
            // The fill does not wait for the download: the picture is skipped here and can show
            // only in a later fill, once the pack is present.
            RequestPicturesPack();
            continue;
        }
        auto locations = Addressables::LoadResourceLocationsAsync(key);
        co_await locations;
        // A key without a location is passed over before any load starts, so one missing picture
        // does not end the fill.
        if (locations.Status() != AsyncOperationStatus::Succeeded || locations.Result().empty()) {
            continue;
        }
        auto load = Addressables::LoadAssetAsync<engine::Sprite>(key);
        co_await load;
        if (load.Status() == AsyncOperationStatus::Succeeded && load.Result()) {
            cells.push_back({load.Result(), ShownCaption(english, translated)});
        }
    }
    // Copied first, because the next line moves cells away. An empty fill is saved too, and the
    // one after it then removes nothing.
    savedItems = cells;
    OnDataRetrieved(std::move(cells));
}

void ImagesGridAdapter::UpdateViewsHolder(MyGridItemViewsHolder& holder) {
    const MyGridItemModel& model = (*Data)[holder.ItemIndex];
    menus::lists::SetSprite(holder.ListImage.get(), model.ListImage);
    rows::BindCaption(holder.ListText.get(), holder.ListRichText.get(), model.ListText);
}

}  // namespace Orvenna::GalaxyScene
