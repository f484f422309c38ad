#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Sprite.h"
#include "platform/lists/BaseItemViewsHolder.h"
#include "platform/lists/DataAdapter.h"
#include "platform/lists/GridAdapter.h"
#include "platform/maths/Color.h"

namespace ui {
class Button;
class Image;
class RichText;
class Text;
}  // namespace ui

namespace Orvenna::SectorScene::S3 {

struct CountriesGridItemModel {
    std::string ListText;
    std::string CountryEN;
    engine::SpritePtr ListImage;
};

// One cell: the labels at "Label" and "SubItemTMPLabel", the flag at "Image", which also
// carries the cell's button.
class CountriesGridItemViewsHolder : public lists::BaseItemViewsHolder {
public:
    engine::Ref<ui::Text> Label;
    engine::Ref<ui::RichText> SubItemTMPLabel;
    engine::Ref<ui::Image> Image;
    engine::Ref<ui::Button> Button;

    void CollectViews() override;
};

// The country the walking player plants flags of: one cell per country with a flag picture,
// the user's own-language countries first. A tapped cell saves its country and turns green;
// the chosen flag shows in SelectedCountry and on the sector scene's flag material.
class CountriesGridAdapter
    : public lists::DataAdapter<CountriesGridItemModel, CountriesGridItemViewsHolder,
                                lists::GridAdapter> {
public:
    // Scene data: one flag picture per country, named after its English name in any case.
    std::vector<engine::SpritePtr> CountryFlags;
    engine::Ref<ui::Image> SelectedCountry;

    static constexpr engine::Color Chosen{0, 1, 0, 1};
    static constexpr engine::Color NotChosen{1, 1, 1, 1};
    // How long the flag menu's opening waits before it shows the saved flag.
    static constexpr float FlagDelay = 0.8f;

    void Start() override;
    // Shows the saved country's flag once the menu has opened.
    void ChooseCountryFlag();
    engine::Routine DelayedFlag(float delay);
    void RetrieveDataAndUpdate(int count);
    engine::Routine FetchMoreItemsFromDataSourceAndUpdate(int count);
    // Every cell in view back to the colour of a cell not chosen.
    void ResetTextColor();

protected:
    void UpdateViewsHolder(CountriesGridItemViewsHolder& holder) override;

private:
    void OnCellClicked(const std::string& countryEN, const engine::Ref<ui::Text>& plain,
                       const engine::Ref<ui::RichText>& rich);
};

}  // namespace Orvenna::SectorScene::S3
