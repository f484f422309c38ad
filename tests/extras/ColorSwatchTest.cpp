/*
 * Checks a swatch list that shows colours on a fixed row of buttons and lets the user pick, add
 * and remove them. A test builds the list with Make, presses a button or changes the source image,
 * and calls AddColor or RemoveColor. The selection steers both calls: a selected colour is
 * replaced or removed, otherwise they work at the end of the list. The stored colours, the visible
 * buttons and the selection are checked together because they have to stay in step.
 */
#include <gtest/gtest.h>

#include <vector>

#include "extras/ColorSwatch.h"
#include "extras/ColorSwatchButton.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "support/AppTest.h"

namespace {

using ColorPickerUtil::ColorSwatch;
using engine::Color;

// Four distinct colours, so a shifted or swapped entry cannot pass unnoticed.
const Color kRed(1, 0, 0, 1), kGreen(0, 1, 0, 1), kBlue(0, 0, 1, 1), kGrey(0.5f, 0.5f, 0.5f, 1);

// A swatch list with its buttons on a 60 x 60 grid, a source image holding white and a
// target image.
class ColorSwatchListTest : public AppTest {
protected:
    ColorSwatch* Make(std::vector<Color> colors, int buttonCount) {
        engine::GameObject* object = engine::GameObject::Create("ColorSwatch");
        // The object stays inactive while it is wired up, so the list starts only when its
        // buttons, images and colours are in place.
        object->SetActive(false);
        auto* swatch = object->AddComponent<ColorSwatch>();
        engine::GameObject* holder = engine::GameObject::Create("Buttons", object->transform());
        holder->AddComponent<ui::RectTransform>();
        holder->AddComponent<ui::GridLayoutGroup>()->cellSize = {60, 60};
        for (int i = 0; i < buttonCount; ++i) {
            engine::GameObject* button = engine::GameObject::Create("Swatch", holder->transform());
            // Buttons are placed 60 apart, so button 2 sits at x = 120, where the indicator is
            // expected later.
            button->AddComponent<ui::RectTransform>()->anchoredPosition = {60.0f * i, 0};
            button->AddComponent<ui::Image>();
            button->AddComponent<ui::Button>();
            button->AddComponent<ColorPickerUtil::ColorSwatchButton>();
        }
        engine::GameObject* indicator =
            engine::GameObject::Create("Indicator", object->transform());
        swatch->indicator = indicator->AddComponent<ui::RectTransform>();
        swatch->buttonHolder = holder->transform();
        swatch->sourceGraphic = engine::GameObject::Create("Source")->AddComponent<ui::Image>();
        swatch->targetGraphic = engine::GameObject::Create("Target")->AddComponent<ui::Image>();
        swatch->colors = std::move(colors);
        // Activating comes last: it makes the list collect its buttons and paint them, which the
        // tests rely on without doing it themselves.
        object->SetActive(true);
        return swatch;
    }

    // Gives one flag a button, in index order, from the button's own active state.
    static std::vector<bool> Shown(const ColorSwatch& swatch) {
        std::vector<bool> shown;
        for (const auto& button : swatch.buttons) {
            shown.push_back(button->gameObject()->activeSelf());
        }
        return shown;
    }

    // Reads the painted image rather than the stored list, so a missed repaint shows up.
    static Color ShownColor(const ColorSwatch& swatch, int i) {
        return swatch.buttons[i]->GetComponent<ui::Image>()->color;
    }
};

TEST_F(ColorSwatchListTest, ButtonsShowTheListAndHideThosePastItsEnd) {
    ColorSwatch* swatch = Make({kRed, kGreen}, 4);
    ASSERT_EQ(swatch->buttons.size(), 4u);
    EXPECT_EQ(Shown(*swatch), (std::vector<bool>{true, true, false, false}));
    EXPECT_EQ(ShownColor(*swatch, 1), kGreen);
    // A button hidden past the end of the list still has its index, ready for when a colour is
    // added.
    EXPECT_EQ(swatch->buttons[3]->Index(), 3);
    // The indicator takes its size from the grid's cell, not from a button.
    EXPECT_EQ(swatch->indicator->sizeDelta, engine::Vector2(60, 60));
    EXPECT_FALSE(swatch->indicator->gameObject()->activeSelf()) << "nothing selected yet";
}

TEST_F(ColorSwatchListTest, PickingSelectsAndReports) {
    ColorSwatch* swatch = Make({kRed, kGreen, kBlue}, 4);
    std::vector<Color> picked;
    swatch->onPickColor.AddListener([&](Color c) { picked.push_back(c); });
    // One press has to report the colour, paint the target, set the selection and move the
    // indicator.
    swatch->buttons[2]->btn->Press();
    EXPECT_EQ(picked, std::vector<Color>{kBlue});
    EXPECT_EQ(swatch->targetGraphic->color, kBlue);
    EXPECT_EQ(swatch->selectedButton.get(), swatch->buttons[2].get());
    EXPECT_TRUE(swatch->indicator->gameObject()->activeSelf());
    EXPECT_EQ(swatch->indicator->anchoredPosition, engine::Vector2(120, 0));
    // Enabling the list again clears the selection.
    swatch->gameObject()->SetActive(false);
    swatch->gameObject()->SetActive(true);
    EXPECT_FALSE(swatch->selectedButton);
}

TEST_F(ColorSwatchListTest, RemovingTheSelectedColourShiftsTheRestDown) {
    ColorSwatch* swatch = Make({kRed, kGreen, kBlue, kGrey}, 4);
    // Selecting index 1 makes RemoveColor take green out; blue moves from 2 to 1, grey from 3 to
    // 2, and the fourth button is hidden.
    swatch->buttons[1]->btn->Press();
    swatch->RemoveColor();
    EXPECT_EQ(swatch->colors, (std::vector<Color>{kRed, kBlue, kGrey}));
    EXPECT_EQ(ShownColor(*swatch, 1), kBlue);
    EXPECT_EQ(ShownColor(*swatch, 2), kGrey);
    EXPECT_EQ(Shown(*swatch), (std::vector<bool>{true, true, true, false}));
    // The selection has to be dropped, or the next removal would hit blue, which has moved into
    // the old place.
    EXPECT_FALSE(swatch->selectedButton);
    // Without a selection the last colour goes.
    swatch->RemoveColor();
    EXPECT_EQ(swatch->colors, (std::vector<Color>{kRed, kBlue}));
    EXPECT_EQ(Shown(*swatch), (std::vector<bool>{true, true, false, false}));
}

TEST_F(ColorSwatchListTest, AddingStoresTheSourceColour) {
    ColorSwatch* swatch = Make({kRed}, 3);
    swatch->sourceGraphic->color = kGreen;
    // With nothing selected and buttons to spare the source colour is appended, and one more
    // button appears.
    swatch->AddColor();
    EXPECT_EQ(swatch->colors, (std::vector<Color>{kRed, kGreen}));
    EXPECT_EQ(Shown(*swatch), (std::vector<bool>{true, true, false}));
    EXPECT_EQ(ShownColor(*swatch, 1), kGreen);
    // On a selection the selected colour is replaced.
    swatch->buttons[0]->btn->Press();
    swatch->sourceGraphic->color = kBlue;
    swatch->AddColor();
    // The replacement keeps its position and the list does not grow.
    EXPECT_EQ(swatch->colors, (std::vector<Color>{kBlue, kGreen}));
    EXPECT_EQ(ShownColor(*swatch, 0), kBlue);
    EXPECT_FALSE(swatch->selectedButton);
}

TEST_F(ColorSwatchListTest, AFullListReplacesItsLastColour) {
    // Eight colours on eight buttons leave no room to append, so the new colour has to overwrite
    // the last one.
    const std::vector<Color> eight(8, kRed);
    ColorSwatch* swatch = Make(eight, 8);
    swatch->sourceGraphic->color = kGrey;
    swatch->AddColor();
    ASSERT_EQ(swatch->colors.size(), 8u);
    EXPECT_EQ(swatch->colors[7], kGrey);
    // The neighbour is checked to show that only the last entry was overwritten and nothing moved.
    EXPECT_EQ(swatch->colors[6], kRed);
    EXPECT_EQ(ShownColor(*swatch, 7), kGrey);
    // Without a source image adding does nothing.
    swatch->sourceGraphic = nullptr;
    swatch->AddColor();
    EXPECT_EQ(swatch->colors[7], kGrey);
}

}  // namespace
