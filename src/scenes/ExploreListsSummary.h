#pragma once

#include <string>

namespace Orvenna::SectorScene::S3 {
class ExploreFavouritesAdapter;
class NewPlanetsAdapter;
class MagnetarsBlackHolesAdapter;
}  // namespace Orvenna::SectorScene::S3

namespace scenes {

// The lists as a user reads them: a heading, then one line per row with its title, its
// icons, its type line and its count badges.
std::string FavouritesSummary(const Orvenna::SectorScene::S3::ExploreFavouritesAdapter& list);
std::string NewPlanetsSummary(const Orvenna::SectorScene::S3::NewPlanetsAdapter& list);
std::string CompactObjectsSummary(const Orvenna::SectorScene::S3::MagnetarsBlackHolesAdapter& list);

}  // namespace scenes
