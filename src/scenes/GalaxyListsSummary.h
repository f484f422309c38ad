#pragma once

#include <string>
#include <vector>

#include "galaxy/ExploreGalaxyItem.h"
#include "galaxy/ImagesGridAdapter.h"

namespace scenes {

// A galaxy list as a user reads it: the heading with the row count, then one line per row with
// its title, its type line and the name of its picture (left out when the row has none).
std::string GalaxyListSummary(
    const std::string& heading,
    const std::vector<Orvenna::GalaxyScene::ExploreGalaxyItemModel>& rows);

// The images grid as a user reads it: the object's name with the picture count, then one line
// per picture with its name and its caption as shown.
std::string ImagesSummary(const std::string& name,
                          const std::vector<Orvenna::GalaxyScene::MyGridItemModel>& cells);

}  // namespace scenes
