/*
 * Fills a list with flag counts per country fetched from the data server. Start picks the
 * edition's code, prepares the list and sends the request; the reply is parsed by ReadCounts and
 * appended to LeaderboardCount. On success the completion starts the row building, which waits a
 * frame and then has MakeRows join the counts with the shared country table and the grid's flag
 * pictures. Both the request and its callbacks reach the adapter through checked references, since
 * it may be destroyed before the reply comes.
 */
#include "menus/LeaderboardsAdapter.h"

#include <utility>

#include "core/CommonGlobals.h"
#include "menus/CountriesGridAdapter.h"
#include "menus/CountryTable.h"
#include "menus/ListRowFrame.h"
#include "model/EditionCodes.h"
#include "platform/json/JsonNode.h"
#include "platform/ui/Image.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"
#include "server/BuildSettings.h"
#include "server/JsonReadError.h"
#include "server/RequestPattern.h"
#include "server/SystemRecordParser.h"

namespace Orvenna::SectorScene::S3 {
namespace {

namespace table = menus::countries;

}  // namespace

void LeaderboardsItemViewsHolder::CollectViews() {
    Text = Find<ui::Text>("Text");
    TMPText = Find<ui::RichText>("TMPText");
    Number = Find<ui::RichText>("Number");
    Image = Find<ui::Image>("Image");
}

// Builds a local list and returns it only when the whole reply has been read, so an entry that is
// not an object throws away the earlier ones as well.
std::vector<std::pair<std::string, int>> LeaderboardsAdapter::ReadCounts(const std::string& text) {
    const json::JsonNode root = SystemRecordParser::ParseDocument(text);
    if (!root.IsArray()) {
        throw JsonReadError(json::JsonError::UnsupportedOperation,
                            "the country leaderboard is not an array");
    }
    std::vector<std::pair<std::string, int>> counts;
    for (const json::JsonNode& element : root.Elements()) {
        if (!element.IsObject()) {
            throw JsonReadError(json::JsonError::UnsupportedOperation,
                                "an entry of the country leaderboard is not an object");
        }
        counts.emplace_back(element["Country"].AsString(), element["count"].AsInt());
    }
    return counts;
}

void LeaderboardsAdapter::Start() {
    // Must come before the request, because the address ends in this code. The present value is
    // passed in along with the scene.
    appCode = editioncodes::AppCode(CommonGlobals::scene, appCode);
    CommonGlobals::LogAnalyticsEvent("LeaderboardsAdapter", "StartFunction", "ok");
    CreateData();
    Init();
    // GETLeaderboard appends to this list, so leftover entries would show up as duplicate rows.
    LeaderboardCount.clear();
    engine::Ref<LeaderboardsAdapter> self(this);
    StartCoroutine(
        GETLeaderboard(BuildSettings::ServerUrl(LeaderboardPath + appCode), [self](bool received) {
            LeaderboardsAdapter* live = self.get();
            // Nothing is done when the request failed or the adapter is gone. Otherwise the full
            // number of received entries is asked for.
            if (received && live != nullptr) {
                live->RetrieveDataAndUpdate(static_cast<int>(live->LeaderboardCount.size()));
            }
        }));
}

engine::Routine LeaderboardsAdapter::GETLeaderboard(std::string uri, Completion action) {
    RequestPlan plan = RequestPlan::Get(std::move(uri), Timeout);
    // A leaderboard that cannot be fetched stays empty and says nothing.
    plan.useServerDown = false;
    plan.resubmitWithoutStatus = false;
    engine::Ref<LeaderboardsAdapter> self(this);
    // Gives the request a way to look up its owner at any moment; the result is null once the
    // adapter no longer exists.
    plan.owner = [self]() -> engine::Component* { return self.get(); };
    // Read into a list of the request's own, so that a failed read adds no half of a reply.
    auto handle = [self](const std::string& text) {
        std::vector<std::pair<std::string, int>> counts = ReadCounts(text);
        // Parsing comes first and needs no adapter; the result is dropped if the adapter has gone
        // by then.
        if (LeaderboardsAdapter* live = self.get()) {
            live->LeaderboardCount.insert(live->LeaderboardCount.end(), counts.begin(),
                                          counts.end());
        }
    };
    return RequestPattern::Run(std::move(plan), std::move(handle), std::move(action));
}

void LeaderboardsAdapter::RetrieveDataAndUpdate(int count) {
    StartCoroutine(FetchMoreItemsFromDataSourceAndUpdate(count));
}

engine::Routine LeaderboardsAdapter::FetchMoreItemsFromDataSourceAndUpdate(int count) {
    co_await engine::NextFrame{};
    // The flag pictures belong to the country grid, so without it an empty set of rows is
    // delivered instead of rows without flags.
    const CountriesGridAdapter* grid = countriesGridAdapter.get();
    OnDataRetrieved(grid ? MakeRows(LeaderboardCount, count, grid->CountryFlags)
                         : std::vector<LeaderboardsItemModel>{});
}

// Joins three lists by country name, keeping the order of the counts. A count for a name in the
// table with one matching picture gives one row; with two matching pictures it gives two rows. A
// name missing from the table, or without a picture, gives none, so the result can be shorter than
// count.
std::vector<LeaderboardsItemModel> LeaderboardsAdapter::MakeRows(
    const std::vector<std::pair<std::string, int>>& counts, int count,
    const std::vector<engine::SpritePtr>& flags) {
    std::vector<LeaderboardsItemModel> models;
    // Both limits apply: a count of 10 with 4 entries stops after 4, and zero or a negative count
    // gives no rows.
    for (int i = 0; i < count && i < static_cast<int>(counts.size()); ++i) {
        const auto& [name, flagCount] = counts[i];
        for (const Countries& country : CommonGlobals::CountryList) {
            if (country.COUNTRY != name) {
                continue;
            }
            for (const engine::SpritePtr& flag : flags) {
                if (table::IsFlagOf(flag, name)) {
                    models.push_back(
                        {table::ShownName(country), name, std::to_string(flagCount), flag});
                }
            }
        }
    }
    return models;
}

void LeaderboardsAdapter::UpdateViewsHolder(LeaderboardsItemViewsHolder& holder) {
    // The holder's index selects the model, so what a row shows depends on Data alone and must be
    // set again whenever the holder is given another index.
    const LeaderboardsItemModel& model = (*Data)[holder.ItemIndex];
    table::BindNameAndFlag(holder.Text.get(), holder.TMPText.get(), holder.Image.get(),
                           model.ListText, model.ListImage);
    if (ui::RichText* number = holder.Number.get()) {
        number->SetText(model.NumberText);
    }
}

}  // namespace Orvenna::SectorScene::S3
