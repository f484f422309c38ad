#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "model/EditionCodes.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Sprite.h"
#include "platform/lists/BaseItemViewsHolder.h"
#include "platform/lists/DataAdapter.h"

namespace ui {
class Image;
class RichText;
class Text;
}  // namespace ui

namespace Orvenna::SectorScene::S3 {

class CountriesGridAdapter;

struct LeaderboardsItemModel {
    std::string ListText;
    std::string CountryEN;
    std::string NumberText;
    engine::SpritePtr ListImage;
};

// One row: the name labels at "Text" and "TMPText", the count at "Number", the flag at
// "Image". Rows have no click.
class LeaderboardsItemViewsHolder : public lists::BaseItemViewsHolder {
public:
    engine::Ref<ui::Text> Text;
    engine::Ref<ui::RichText> TMPText;
    engine::Ref<ui::RichText> Number;
    engine::Ref<ui::Image> Image;

    void CollectViews() override;
};

// How many flags were planted per country in the user's edition, in the order the data server
// gives them, each row with the country's flag and its name in the UI language.
class LeaderboardsAdapter
    : public lists::DataAdapter<LeaderboardsItemModel, LeaderboardsItemViewsHolder> {
public:
    using Completion = std::function<void(bool)>;

    // Scene data: the grid whose flag pictures the rows show.
    engine::Ref<CountriesGridAdapter> countriesGridAdapter;
    std::vector<std::pair<std::string, int>> LeaderboardCount;
    std::string appCode = editioncodes::GalaxyAppCode;

    // The data server's path of the counts, before the edition's code.
    static constexpr const char* LeaderboardPath = "CountryLeaderboard/";
    // Seconds the request may take.
    static constexpr int Timeout = 6;

    void Start() override;
    // Asks the address for the counts into LeaderboardCount, then reports whether they came.
    engine::Routine GETLeaderboard(std::string uri, Completion action);
    void RetrieveDataAndUpdate(int count);
    engine::Routine FetchMoreItemsFromDataSourceAndUpdate(int count);

    // The deciphered reply: (country, count) in reply order. Throws JsonReadError when it is
    // not an array of objects.
    static std::vector<std::pair<std::string, int>> ReadCounts(const std::string& text);
    // The rows of the first count entries, in their order: one per country of the shared
    // table named exactly so, and per flag picture of it; nothing for the others.
    static std::vector<LeaderboardsItemModel> MakeRows(
        const std::vector<std::pair<std::string, int>>& counts, int count,
        const std::vector<engine::SpritePtr>& flags);

protected:
    void UpdateViewsHolder(LeaderboardsItemViewsHolder& holder) override;
};

}  // namespace Orvenna::SectorScene::S3
