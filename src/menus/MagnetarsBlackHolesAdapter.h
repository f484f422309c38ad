#pragma once

#include <memory>
#include <string>
#include <vector>

#include "menus/ListRowFrame.h"
#include "model/SearchResults.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Sprite.h"
#include "platform/lists/DataAdapter.h"
#include "platform/maths/Color.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"

namespace Orvenna::SectorScene::S3 {

struct MagnetarsBlackHolesItemModel {
    std::string LabelTMPText;
    std::string SystemName;
    engine::SpritePtr TypeImage, TypeImageAbove, TypeImageBelow;
    engine::Color TypeImageColor = engine::Color::white();
    engine::Color TypeImageBelowColor = engine::Color::white();
    menus::lists::Counts SystemSummary;
    bool isCustomPair = false;
};

class MagnetarsBlackHolesViewsHolder : public lists::BaseItemViewsHolder {
public:
    menus::lists::RowViews views;
    std::string SystemName;

    void CollectViews() override { views.Collect(*this); }
};

// The ready-made list of systems with a black hole ("BH", binaries only) or a magnetar: up to
// 200 from the data server's search, else from the local database. A row opens its system in
// the sector scene.
class MagnetarsBlackHolesAdapter
    : public lists::DataAdapter<MagnetarsBlackHolesItemModel, MagnetarsBlackHolesViewsHolder> {
public:
    engine::SpritePtr BlackHole, Magnetar;
    // The kinds asked for; element 0 decides the list's kind.
    std::vector<std::string> systemSummary{""};
    engine::Ref<engine::GameObject> LoadingAnimation;
    engine::Ref<ui::Text> CurrentText;
    engine::Ref<ui::RichText> CurrentTMPText;
    std::vector<SearchResults> searchResults;

    static constexpr int SearchLimit = 200;

    void Start() override;
    void Search();
    void RetrieveDataAndUpdate(int count);
    engine::Routine FetchMoreItemsFromDataSourceAndUpdate(int count);
    static void UnloadScene(const std::string& sceneName);

    // One row's model; rewrites the result's summary as the row shows it.
    MagnetarsBlackHolesItemModel MakeModel(SearchResults& result) const;
    // The systems of the local database with any of the asked kinds, as search results.
    std::vector<SearchResults> OfflineResults() const;

protected:
    void UpdateViewsHolder(MagnetarsBlackHolesViewsHolder& holder) override;

private:
    void OnSearched(bool found);
    void ShowHeadingAndFill();
    void SetLoading(bool shown);
    void OnRowClicked(const std::string& systemName);
};

}  // namespace Orvenna::SectorScene::S3
