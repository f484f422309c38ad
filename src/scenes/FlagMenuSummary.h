#pragma once

#include <string>

namespace Orvenna::SectorScene::S3 {
class CountriesGridAdapter;
class LeaderboardsAdapter;
}  // namespace Orvenna::SectorScene::S3

namespace scenes {

// The flag menu as a user reads it: the country grid's cells with their flags and the chosen
// country, and the leaderboard's rows with their counts, in their order.
std::string CountriesSummary(const Orvenna::SectorScene::S3::CountriesGridAdapter& grid);
std::string LeaderboardSummary(const Orvenna::SectorScene::S3::LeaderboardsAdapter& list);

}  // namespace scenes
