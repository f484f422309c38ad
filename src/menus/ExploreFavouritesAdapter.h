#pragma once

#include <memory>
#include <string>
#include <vector>

#include "menus/ExploreFavouritesItem.h"
#include "model/Favourites.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Sprite.h"
#include "platform/lists/DataAdapter.h"

namespace Orvenna::SectorScene::S3 {

// The favourites list of the star-system menus: "The Solar System" first, then the last
// visited system, then the saved favourites newest first. A row opens its system (and body)
// in the sector scene.
class ExploreFavouritesAdapter
    : public lists::DataAdapter<ExploreFavouritesItemModel, ExploreFavouritesViewsHolder> {
public:
    // Shared with the rows being built: the list rewrites a record's summary and planet type
    // in place, for as long as the scene lives. A null entry is a missing favourite.
    using FavouriteList = std::vector<std::shared_ptr<Favourites>>;
    FavouriteList Favorites;
    Favourites LastVisited;
    engine::SpritePtr DefaultSolSprite, BlackHole, Magnetar;
    std::vector<engine::SpritePtr> PairTypes;

    void Start() override;
    // Puts the last visited system after "The Solar System" and appends a row per favourite.
    void Explore();
    void RetrieveDataAndUpdateObjects(int count, FavouriteList list);
    engine::Routine FetchMoreItemsFromDataSourceAndUpdate(int count, FavouriteList list);

    // One row's model; rewrites the record's summary and planet type as the row shows them.
    ExploreFavouritesItemModel MakeModel(Favourites& favourite) const;

protected:
    void UpdateViewsHolder(ExploreFavouritesViewsHolder& holder) override;

private:
    bool IsLastVisitedRow(const Favourites& favourite) const;
    void OnRowClicked(const std::string& systemName, const NullableString& objectName);
};

// "The Solar System" as the list's first row.
Favourites SolarSystemFavourite();

}  // namespace Orvenna::SectorScene::S3
