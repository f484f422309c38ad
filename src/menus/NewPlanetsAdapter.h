#pragma once

#include <memory>
#include <string>
#include <vector>

#include "menus/ListRowFrame.h"
#include "model/PlanetLog.h"
#include "model/RecordTypes.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Sprite.h"
#include "platform/lists/DataAdapter.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"

namespace Orvenna::SectorScene::S3 {

struct NewPlanetsItemModel {
    std::string LabelTMPText;
    std::string SystemName;
    std::string ObjectName;
    NullableString ObjectTypeText;
    engine::SpritePtr TypeImage;
};

class NewPlanetsViewsHolder : public lists::BaseItemViewsHolder {
public:
    menus::lists::RowViews views;
    std::string SystemName;
    std::string ObjectName;

    void CollectViews() override { views.Collect(*this); }
};

// The planets the new-planet log reports as added and not yet visited, under a heading with
// the year and their number. A row opens the planet in the sector scene.
class NewPlanetsAdapter : public lists::DataAdapter<NewPlanetsItemModel, NewPlanetsViewsHolder> {
public:
    engine::Ref<ui::Text> CurrentText;
    engine::Ref<ui::RichText> CurrentTMPText;
    int planetCount = 0;

    void Start() override;
    // Counts the new planets, sets the heading and appends their rows.
    void VisitedPlanets();
    // log: the entries the rows come from, changed in place (it outlives the scene).
    void RetrieveDataAndUpdateObjects(int count, std::vector<PlanetLog>* log);
    engine::Routine FetchMoreItemsFromDataSourceAndUpdate(int count, std::vector<PlanetLog>* log);

    // One row's model; a giant's planet type becomes "Giant planet" in the entry.
    static NewPlanetsItemModel MakeModel(PlanetLog& entry);
    // Whether the log entry is a new planet not yet visited.
    static bool IsNewPlanet(const PlanetLog& entry);

protected:
    void UpdateViewsHolder(NewPlanetsViewsHolder& holder) override;

private:
    void OnRowClicked(const std::string& systemName, const std::string& objectName);
};

}  // namespace Orvenna::SectorScene::S3
