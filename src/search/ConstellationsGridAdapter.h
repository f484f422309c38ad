#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/Constellation.h"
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

namespace Orvenna::SearchSystem {

struct ConstellationsGridItemModel {
    std::string ListText;
    engine::SpritePtr ListImage;
    Constellation Cst;
};

// One cell: the image at "Image", the labels at "Text" and "RichText", the button on the root.
class ConstellationsGridItemViewsHolder : public lists::BaseItemViewsHolder {
public:
    engine::Ref<ui::Button> ClickButton;
    engine::Ref<ui::Text> ListText;
    engine::Ref<ui::RichText> RichText;
    engine::Ref<ui::Image> ListImage;
    // The constellation shown now; none before the cell is bound.
    std::optional<Constellation> Cst;

    void CollectViews() override;
};

// The star panel's constellation grid: every constellation with its image; a tapped cell
// becomes the constellation filter and turns green, and a recycled cell shows green again
// whenever it shows the chosen one.
class ConstellationsGridAdapter
    : public lists::DataAdapter<ConstellationsGridItemModel, ConstellationsGridItemViewsHolder,
                                lists::GridAdapter> {
public:
    // Scene data: the section's clear button.
    engine::Ref<engine::GameObject> ConstellationClearFilters;

    static constexpr engine::Color Chosen{0, 1, 0, 1};
    static constexpr engine::Color NotChosen{0.717f, 1, 1, 1};

    void Start() override;
    // Every cell in view back to the colour of a cell not chosen.
    void ResetTextColor();
    void RetrieveDataAndUpdate(int count);

protected:
    void UpdateViewsHolder(ConstellationsGridItemViewsHolder& holder) override;

private:
    engine::Routine Fill(int count);
    void OnCellClick(const NullableString& name, const engine::Ref<ui::Text>& plain,
                     const engine::Ref<ui::RichText>& rich);
};

}  // namespace Orvenna::SearchSystem
