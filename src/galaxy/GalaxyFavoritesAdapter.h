#pragma once

#include <memory>
#include <vector>

#include "galaxy/ExploreGalaxyItem.h"
#include "model/GalaxyFavourites.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Sprite.h"
#include "platform/lists/DataAdapter.h"

namespace Orvenna::GalaxyScene {

// The explore screen's galaxy favourites: the Milky Way, the Andromeda galaxy and the Solar
// System first, then the saved favourites newest first, with the last visited object moved to
// the second row. A galactic object's row makes it the galaxy scene's selection; the Solar
// System's opens the sector scene.
class GalaxyFavoritesAdapter
    : public lists::DataAdapter<GalaxyFavoritesItemModel, GalaxyFavoritesViewsHolder> {
public:
    static constexpr const char* AnalyticsName = "GalaxyFavoritesGridAdapter";

    // --- Set in scene data
    engine::SpritePtr DefaultSolarSystemImage;

    std::vector<GalaxyFavourites> Favorites;
    GalaxyFavourites LastVisited;

    void Start() override;
    // Puts the last visited object second and fills the list; a second call shows the list
    // again in place of the first fill's rows.
    void Explore();
    void RetrieveDataAndUpdateObjects(int count, std::vector<GalaxyFavourites> list);
    engine::Routine FetchMoreItemsFromDataSourceAndUpdate(int count,
                                                          std::vector<GalaxyFavourites> list);

    // The three entries every list starts with.
    static std::vector<GalaxyFavourites> BuiltInFavourites();
    GalaxyFavoritesItemModel MakeModel(const GalaxyFavourites& favourite) const;

protected:
    void UpdateViewsHolder(GalaxyFavoritesViewsHolder& holder) override;

private:
    void OnRowClicked(int itemIndex);
};

}  // namespace Orvenna::GalaxyScene
