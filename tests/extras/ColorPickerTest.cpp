/*
 * Drives the colour picker panel through its fields, sliders, toggles, area and bar and checks
 * that they agree on one colour. The fixture builds and shows a fresh panel for a test, which then
 * types, taps, drags or calls a setter and reads the outcome back from the picker. Change signals
 * are counted from the signal history: moves on the area and bar are announced, while field edits,
 * mode toggles and swatch picks stay silent. The last test adds a button that opens the picker and
 * waits for its answer.
 */
#include <gtest/gtest.h>

#include <string>

#include "extras/ColorPicker.h"
#include "extras/ColorPickingButton.h"
#include "model/AppSignals.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Signals.h"
#include "scenes/ColorPickerPanel.h"
#include "support/AppTest.h"
#include "support/ScreenPoints.h"

namespace {

using ColorPickerUtil::ColorPicker;
using engine::Color;
using engine::Vector2;
using Channel = ColorPicker::Channel;

// The picker panel as scene data builds it, shown on a canvas over the screen.
class ColorPickerWidgetTest : public AppTest {
protected:
    // The base set-up comes first because the panel needs a fresh engine. The history is cleared
    // last, so signals sent while the panel is built and shown do not count in a test.
    void SetUp() override {
        AppTest::SetUp();
        panel = scenes::BuildColorPickerPanel(testsupport::MakeScreenCanvas());
        panel.area->SetActive(true);
        picker = panel.picker;
        ui::Signals::ClearHistory();
    }

    // Reads the text the user sees, not the number the picker holds, so clamping and rounding of
    // the display are tested too.
    std::string Shown(Channel channel) { return picker->Field(channel)->text(); }

    // Types a text into an emptied field key by key as a user would, then ends the edit.
    static void Type(ui::InputField& field, const std::string& text) {
        // The change handler sees the empty text and then every prefix: "360" arrives as "3", "36"
        // and "360". Ending the edit matters for the hex field, which applies its text only then.
        field.ActivateInputField();
        field.SetText("");
        for (char key : text) {
            field.TypeText(std::string(1, key));
        }
        field.DeactivateInputField();
    }

    // Counts since the history was last cleared. Category and name must both match, and a match
    // adds 1 because true converts to 1.
    static int ChangedSignals() {
        int count = 0;
        for (const ui::SignalRecord& record : ui::Signals::History()) {
            count += record.category == appsignals::ColorPickerChanged.category &&
                     record.name == appsignals::ColorPickerChanged.name;
        }
        return count;
    }

    // The fraction runs from the control's lower left corner, so {0, 1} is its upper left and
    // {0.5, 1} the middle of its top edge.
    Vector2 On(ui::Selectable* control, Vector2 fraction) {
        return testsupport::ScreenPointOf(*control->GetComponent<ui::RectTransform>(), fraction);
    }

    scenes::ColorPickerPanel panel;
    // Shorthand for panel.picker, null until SetUp has run.
    ColorPicker* picker = nullptr;
};

TEST_F(ColorPickerWidgetTest, StartsOnOpaqueBlack) {
    EXPECT_EQ(picker->newColor(), Color(0, 0, 0, 1));
    EXPECT_EQ(picker->input_Hex->text(), "000000");
    // Black is all key in CMYK, and the field shows it in percent.
    EXPECT_EQ(Shown(Channel::CMYK_K), "100");
    EXPECT_EQ(picker->pickArea->texture->width(), 100);
    EXPECT_EQ(picker->pickArea->texture->height(), 75);
}

TEST_F(ColorPickerWidgetTest, FieldsHoldTheirRanges) {
    struct Case {
        Channel channel;
        const char* typed;
        Channel shownIn;
        const char* shown;
    };
    // The rows run on one picker and build on each other. Saturation typed on black has to be
    // remembered although black has none of its own; value 100 then turns hue 0 into full red, so
    // the red field reads 255. Reordering the rows changes what they prove.
    const Case cases[] = {
        {Channel::HSV_S, "100", Channel::HSV_S, "100"},
        {Channel::HSV_V, "100", Channel::RGB_R, "255"},
        {Channel::HSV_H, "360", Channel::HSV_H, "0"},  // 360 is written back as 0
        {Channel::HSV_H, "400", Channel::HSV_H, "0"},
        {Channel::RGB_G, "300", Channel::RGB_G, "255"},
        {Channel::Lab_a, "-200", Channel::Lab_a, "-128"},
        {Channel::Lab_L, "150", Channel::Lab_L, "100"},
        {Channel::CMYK_Y, "250", Channel::CMYK_Y, "100"},
    };
    for (const Case& c : cases) {
        Type(*picker->Field(c.channel), c.typed);
        EXPECT_EQ(Shown(c.shownIn), c.shown) << c.typed;
    }
    EXPECT_EQ(ChangedSignals(), 0) << "field edits are not announced";
}

TEST_F(ColorPickerWidgetTest, AlphaFieldAndSliderMoveTogether) {
    // The field is in percent and the slider in 0..1, so 150 is held at 100 and moves the slider
    // to 1.
    Type(*picker->input_Alpha, "150");
    EXPECT_EQ(picker->input_Alpha->text(), "100");
    EXPECT_EQ(picker->alphaSlider->value(), 1);
    EXPECT_EQ(picker->m_alpha, 1);
    picker->alphaSlider->SetValue(0.25f);
    EXPECT_EQ(picker->input_Alpha->text(), "25");
    EXPECT_EQ(picker->newColor().a, 0.25f);
    EXPECT_EQ(picker->newColorImage->color.a, 0.25f);
    // Alpha is the picker's own: a new colour keeps it, whatever alpha the colour had.
    picker->SetCurrentColor(Color(1, 0, 0, 0.5f));
    EXPECT_EQ(picker->newColor(), Color(1, 0, 0, 0.25f));
    // The current colour's preview shows the alpha that was passed in, 0.5, while the new colour
    // stays at the picker's 0.25.
    EXPECT_EQ(picker->currentColorImage->color, Color(1, 0, 0, 0.5f));
    EXPECT_EQ(picker->newColorHSV()->alpha, 0.25f);
}

TEST_F(ColorPickerWidgetTest, UnfinishedOrWrongTextChangesNothing) {
    picker->SetNewColor(Color(0.2f, 0.4f, 0.6f, 1));
    const Color before = picker->newColor();
    // SetText hands over the whole text at once. Typed key by key, "12a" would first apply 1 and
    // then 12, and the colour would change before the wrong letter came.
    for (const char* text : {"-", "", "12a", "1.5"}) {
        picker->input_RGB_R->SetText(text);
        EXPECT_EQ(picker->newColor(), before) << '"' << text << '"';
    }
    // The fields' end of edit goes to the same handler, so a lone "-" is still ignored...
    picker->input_RGB_R->ActivateInputField();
    // Set while the field is being edited, so that closing it below sends an end of edit with the
    // lone "-" still in place.
    picker->input_RGB_R->SetText("-");
    picker->input_RGB_R->DeactivateInputField();
    EXPECT_EQ(picker->newColor(), before);
    // ...while the end-of-edit handler scene data may bind takes it as 0.
    picker->OnInputEndEditRGB_R("-");
    EXPECT_EQ(picker->newColor().r, 0);
    picker->OnInputEndEditRGB_G("7");
    EXPECT_EQ(picker->newColor().g, before.g) << "a finished number is left to the field";
}

TEST_F(ColorPickerWidgetTest, HexAppliesOnlyWhenTheEditEnds) {
    ui::InputField& hex = *picker->input_Hex;
    hex.ActivateInputField();
    hex.SetText("ff");
    EXPECT_EQ(picker->newColor(), Color(0, 0, 0, 1)) << "typing alone changes nothing";
    hex.DeactivateInputField();
    // The short text is padded on the left, so "ff" ends up in the blue byte.
    EXPECT_EQ(hex.text(), "0000ff");
    EXPECT_EQ(picker->newColor(), Color(0, 0, 1, 1));
    Type(hex, "abc");
    EXPECT_EQ(hex.text(), "000abc");
    Type(hex, "");
    EXPECT_EQ(hex.text(), "000000");
    // One wrong letter rejects the whole text: the field falls back to black and does not keep the
    // "000000" or "12345" part as a number.
    Type(hex, "12345G");
    EXPECT_EQ(hex.text(), "000000");
    EXPECT_EQ(picker->newColor(), Color(0, 0, 0, 1));
}

TEST_F(ColorPickerWidgetTest, DraggingTheAreaTurnsRedIntoYellow) {
    // In this mode the bar carries red and the area the other two channels, blue across and green
    // upwards.
    picker->toggle_RGB_R->SetIsOn(true);
    ASSERT_EQ(picker->pickArea->mode, ColorPicker::Mode::RGB_R);
    // The bar to the top: full red.
    picker->pickBar->Tap(On(picker->pickBar.get(), {0.5f, 1}));
    // The picker started on black, so raising red alone leaves green and blue at 0.
    EXPECT_EQ(picker->newColor(), Color(1, 0, 0, 1));
    EXPECT_EQ(ChangedSignals(), 1);
    // From the middle of the area (away from its marker) to its upper-left corner.
    picker->pickArea->Drag(On(picker->pickArea.get(), {0.5f, 0.5f}),
                           On(picker->pickArea.get(), {0, 1}), 4);
    // The upper left corner means blue 0 and green 1; with the red of 1 kept from the bar this is
    // yellow.
    EXPECT_EQ(picker->newColor(), Color(1, 1, 0, 1));
    EXPECT_EQ(picker->input_Hex->text(), "ffff00");
    EXPECT_EQ(ChangedSignals(), 1 + 1 + 4) << "the press and each drag step";
    // The bar follows the area: over yellow, its strip runs from green-yellow up to yellow.
    EXPECT_EQ(picker->pickBar->pickAreaValue, Vector2(0, 1));
    // The lowest pixel of the strip stands for red 0 and takes green 1 and blue 0 from the area,
    // hence pure green.
    EXPECT_EQ(picker->pickBar->texture->GetPixel(0, 0), Color(0, 1, 0, 1));
}

TEST_F(ColorPickerWidgetTest, ModeTogglesSwitchControlsWithoutChangingTheColour) {
    picker->SetNewColor(Color(0.2f, 0.6f, 0.4f, 1));
    const Color colour = picker->newColor();
    picker->toggle_Lab_L->SetIsOn(true);
    EXPECT_EQ(picker->mode, ColorPicker::Mode::Lab_L);
    EXPECT_EQ(picker->pickArea->mode, ColorPicker::Mode::Lab_L);
    EXPECT_EQ(picker->pickBar->mode, ColorPicker::Mode::Lab_L);
    // Lightness runs to 100 and the bar only to 1, so it is divided by 100 before comparing.
    EXPECT_NEAR(picker->pickBar->value(), picker->m_newColorLab->L / 100, 1e-6f);
    // Exact equality: switching the mode must not recompute the colour from Lab, as rounding could
    // shift it.
    EXPECT_EQ(picker->newColor(), colour);
    // The group turned the Lab_L toggle off when HSV_V came on; turning one off does nothing.
    picker->toggle_HSV_V->SetIsOn(true);
    EXPECT_FALSE(picker->toggle_Lab_L->isOn());
    EXPECT_EQ(picker->mode, ColorPicker::Mode::HSV_V);
    // Calls the handler as a toggle being switched off would. If it acted on false, the mode would
    // jump to RGB_B.
    picker->OnToggleValueChangedRGB_B(false);
    EXPECT_EQ(picker->mode, ColorPicker::Mode::HSV_V);
    EXPECT_EQ(ChangedSignals(), 0);
}

TEST_F(ColorPickerWidgetTest, ModelsPassedInAreKeptAndTheRestDerived) {
    auto hsv = std::make_shared<ColorPickerUtil::ColorHSV>(120, 1, 1);
    picker->SetNewColorHSV(hsv);
    // Compares pointers: the picker keeps the very object it was given instead of a copy.
    EXPECT_EQ(picker->m_newColorHSV, hsv);
    EXPECT_EQ(picker->newColor(), Color(0, 1, 0, 1));
    EXPECT_EQ(picker->m_newColorHex->hex, "00ff00");
    // Full green has no red and a largest channel of 1, so k is 0, cyan 1 and magenta 0.
    EXPECT_EQ(picker->m_newColorCMYK->c, 1);
    EXPECT_EQ(picker->m_newColorCMYK->m, 0);
    // The property hands out a fresh object.
    EXPECT_NE(picker->newColorHSV(), hsv);
    picker->SetNewColorCMYK(std::make_shared<ColorPickerUtil::ColorCMYK>(0, 1, 1, 0));
    EXPECT_EQ(picker->input_Hex->text(), "ff0000");
    picker->SetNewColorLab(std::make_shared<ColorPickerUtil::ColorLab>(100, 0, 0));
    EXPECT_EQ(Shown(Channel::RGB_B), "255");
}

TEST_F(ColorPickerWidgetTest, SwatchPickSetsTheColourSilently) {
    // Guards the index 1 used below for both the colour and its button.
    ASSERT_GE(panel.swatch->colors.size(), 2u);
    const Color second = panel.swatch->colors[1];
    panel.swatch->buttons[1]->btn->Press();
    // Only the swatch's red, green and blue are taken over; alpha stays at the picker's own 1.
    EXPECT_EQ(picker->newColor(), Color(second.r, second.g, second.b, 1));
    EXPECT_EQ(ChangedSignals(), 0);
    // The picker cleared the list's target and gave it the new-colour preview as its source.
    EXPECT_FALSE(panel.swatch->targetGraphic);
    EXPECT_EQ(panel.swatch->sourceGraphic.get(), picker->newColorImage.get());
}

TEST_F(ColorPickerWidgetTest, PickingButtonHearsOneAnswerPerOpening) {
    engine::GameObject* object = engine::GameObject::Create("Opener");
    auto* image = object->AddComponent<ui::Image>();
    image->color = Color(0, 0, 1, 1);
    auto* opener = object->AddComponent<ColorPickerUtil::ColorPickingButton>();
    // The image and the picker are both set before the opening, which reads the image's colour and
    // hands it to the picker.
    opener->targetGraphic = image;
    opener->colorPicker = picker;
    int confirmed = 0;
    int cancelled = 0;
    opener->onEndPick.AddListener([&](Color) { ++confirmed; });
    opener->onCancel.AddListener([&] { ++cancelled; });

    opener->OnColorPickerOpen();
    EXPECT_EQ(picker->currentColor(), Color(0, 0, 1, 1));
    Type(*picker->input_Hex, "ff8000");
    // Confirming writes the picked colour into the opener's image and raises onEndPick once.
    picker->endPickButton->Press();
    EXPECT_EQ(confirmed, 1);
    EXPECT_EQ(image->color, Color(1, 128 / 255.0f, 0, 1));
    // The confirm closed the panel, so it is shown again by hand. The opener is not asked to open
    // it and therefore should not listen any more.
    panel.area->SetActive(true);
    picker->endPickButton->Press();
    EXPECT_EQ(confirmed, 1) << "a second confirm no longer reaches the button";

    panel.area->SetActive(true);
    // Opening through the button makes it listen for one more answer.
    opener->OnColorPickerOpen();
    Type(*picker->input_Hex, "00ff00");
    picker->cancelButton->Press();
    EXPECT_EQ(cancelled, 1);
    EXPECT_EQ(image->color, Color(1, 128 / 255.0f, 0, 1)) << "a cancel keeps the colour";
    panel.area->SetActive(true);
    // A cancel also ends the listening for a confirm, so the count stays at 1 from the first
    // opening.
    picker->endPickButton->Press();
    EXPECT_EQ(confirmed, 1);
    EXPECT_FALSE(panel.area->activeSelf()) << "confirming closes the panel";
}

}  // namespace
