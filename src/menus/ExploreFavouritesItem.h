#pragma once

#include <string>

#include "menus/ListRowFrame.h"
#include "model/RecordTypes.h"
#include "platform/engine/Sprite.h"
#include "platform/lists/BaseItemViewsHolder.h"
#include "platform/maths/Color.h"

namespace Orvenna::SectorScene::S3 {

// The plain data of one favourites row.
struct ExploreFavouritesItemModel {
    std::string LabelTMPText;
    std::string SystemName;
    NullableString ObjectName;
    NullableString ObjectTypeText;
    engine::SpritePtr TypeImage, TypeImageAbove, TypeImageBelow;
    engine::Color TypeImageColor = engine::Color::white();
    engine::Color TypeImageBelowColor = engine::Color::white();
    menus::lists::Counts SystemSummary;
    bool isCustomPair = false;
};

// One recycled favourites row: its views, and the system and object it opens.
class ExploreFavouritesViewsHolder : public lists::BaseItemViewsHolder {
public:
    menus::lists::RowViews views;
    std::string SystemName;
    NullableString ObjectName;

    void CollectViews() override { views.Collect(*this); }
};

}  // namespace Orvenna::SectorScene::S3
