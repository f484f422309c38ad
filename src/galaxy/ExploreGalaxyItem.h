#pragma once

#include <optional>
#include <string>

#include "menus/ListRowFrame.h"
#include "model/GalacticObject.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Sprite.h"
#include "platform/lists/BaseItemViewsHolder.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"

namespace Orvenna::GalaxyScene {

// The plain data of one row of the galaxy explore list or of the galaxy favourites.
struct ExploreGalaxyItemModel {
    std::string LabelRichText;
    // Not filled by these lists.
    std::string SummaryText;
    std::string ObjectName;
    std::string ObjectTypeText;
    engine::SpritePtr TypeImage;
    // The catalogue record behind the row; none for "The Solar System" and for a favourite the
    // catalogue does not hold.
    std::optional<GalacticObject> GalacticObjectItem;
};
using GalaxyFavoritesItemModel = ExploreGalaxyItemModel;

// One recycled row of either galaxy list: its views, found by the row template's paths, and
// the name of the object it shows.
class ExploreGalaxyViewsHolder : public lists::BaseItemViewsHolder {
public:
    // Title and type pairs, the icon, the type line's row and the row's button.
    menus::lists::RowViews views;
    engine::Ref<ui::Text> SummaryText;
    engine::Ref<ui::RichText> SummaryRichText;
    engine::Ref<engine::GameObject> Delete;
    std::string ObjectName;

    void CollectViews() override;
};
using GalaxyFavoritesViewsHolder = ExploreGalaxyViewsHolder;

}  // namespace Orvenna::GalaxyScene
