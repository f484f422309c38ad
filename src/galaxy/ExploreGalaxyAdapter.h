#pragma once

#include <memory>
#include <vector>

#include "galaxy/ExploreGalaxyItem.h"
#include "model/GalacticObject.h"
#include "platform/engine/Routine.h"
#include "platform/lists/DataAdapter.h"

namespace Orvenna::GalaxyScene {

// The explore screen's list of galactic objects: every catalogued object but the regions and
// satellite galaxies, with the Milky Way and the Andromeda galaxy kept as galaxies. A row makes
// its object the galaxy scene's selection and closes the screen.
class ExploreGalaxyAdapter
    : public lists::DataAdapter<ExploreGalaxyItemModel, ExploreGalaxyViewsHolder> {
public:
    static constexpr const char* AnalyticsName = "ExploreGalaxyAdapter";

    // The next free slot while the list is filled.
    int i = 0;

    void Start() override;
    // Fills the list with the objects it shows; a second call shows them again in place of
    // the first fill's rows.
    void Explore();
    void RetrieveDataAndUpdateObjects(int count);
    // After a frame, one row per listed object of the catalogue, at most count.
    engine::Routine FetchMoreItemsFromDataSourceAndUpdate(int count);

    // Whether the list shows the object: not a region or a satellite galaxy, unless it is one
    // of the two galaxies.
    static bool IsListed(const GalacticObject& object);
    // How many objects of the catalogue the list shows.
    static int ListedCount(const std::vector<GalacticObject>& objects);

protected:
    void UpdateViewsHolder(ExploreGalaxyViewsHolder& holder) override;

private:
    // The row of one listed object; the two galaxies take the galaxies' kind and every object
    // keeps its picture, both in the shared catalogue record.
    ExploreGalaxyItemModel MakeModel(GalacticObject& object) const;
    void OnRowClicked(int itemIndex);
};

}  // namespace Orvenna::GalaxyScene
