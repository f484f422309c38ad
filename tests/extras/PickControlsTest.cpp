/*
 * Checks the colour picker's two-axis area and one-axis bar as live components on a screen-sized
 * canvas: the value each holds, where its marker sits, what listeners hear and which colours reach
 * the texture. Controls come from Make(), which enables them last and so hands them over with a
 * texture. From there a test either writes fields such as mode or lValue and calls Refresh() to
 * repaint, or plays a tap or drag at a point counted from Corner(). Values are fractions of the
 * control's size, while markers and pointers are measured in its units.
 */
#include <gtest/gtest.h>

#include <string>

#include "extras/ColorLab.h"
#include "extras/PickArea.h"
#include "extras/PickBar.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "support/AppTest.h"
#include "support/ScreenPoints.h"

namespace {

using ColorPickerUtil::ColorPickerMode;
using ColorPickerUtil::PickArea;
using ColorPickerUtil::PickBar;
using engine::Color;
using engine::Vector2;

// A canvas over the 1080 x 1920 screen with a control of the given size in its middle and a
// 20 x 20 marker anchored at the control's lower-left corner.
class PickControlsTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        // One canvas unit matches one screen pixel here, which lets the tests add an offset inside
        // a control straight to the screen point from Corner().
        root = testsupport::MakeScreenCanvas();
    }

    template <class Control>
    Control* Make(Vector2 size) {
        engine::GameObject* object = engine::GameObject::Create("Control", root);
        // Held inactive until size, image and marker are all in place, because enabling is what
        // sizes the texture from the rect.
        object->SetActive(false);
        object->AddComponent<ui::RectTransform>()->sizeDelta = size;
        object->AddComponent<ui::RawImage>();
        auto* control = object->AddComponent<Control>();
        engine::GameObject* marker = engine::GameObject::Create("Marker", object->transform());
        auto* rect = marker->AddComponent<ui::RectTransform>();
        // Both anchors on the lower-left corner make anchoredPosition count from there, so a value
        // of (0.25, 0.5) on a 400 x 300 area reads as (100, 150).
        rect->SetAnchors({0, 0}, {0, 0});
        rect->sizeDelta = {20, 20};
        control->indicator = rect;
        // Decided at compile time, so that the PickBar version of Make() never has to compile a
        // use of indicatorImage.
        if constexpr (std::is_same_v<Control, PickArea>) {
            control->indicatorImage = marker->AddComponent<ui::Image>();
        }
        object->SetActive(true);
        return control;
    }

    // The control's lower-left corner on the screen.
    static Vector2 Corner(const ui::Selectable* control) {
        return testsupport::ScreenPointOf(*control->GetComponent<ui::RectTransform>(), {0, 0});
    }

    // Parent of what Make() builds; null until SetUp() has run.
    engine::Transform* root = nullptr;
};

TEST_F(PickControlsTest, TexturesAreAQuarterOfTheControlAtMost512) {
    auto* area = Make<PickArea>({400, 300});
    ASSERT_TRUE(area->texture);
    EXPECT_EQ(area->texture->width(), 100);
    EXPECT_EQ(area->texture->height(), 75);
    EXPECT_EQ(area->GetComponent<ui::RawImage>()->texture, area->texture);
    EXPECT_EQ(area->transition, ui::Selectable::Transition::None);
    // The bar is one texel wide whatever its width, as its colour changes only along its height. A
    // quarter of 3000 would be 750, so the limit of 512 applies.
    auto* bar = Make<PickBar>({30, 3000});
    EXPECT_EQ(bar->texture->width(), 1);
    EXPECT_EQ(bar->texture->height(), 512);
    // A control of no size still gets a texel to paint.
    auto* empty = Make<PickArea>({0, 2});
    // Quarters of 0 and 2 come to less than one texel, and both sides are raised to 1.
    EXPECT_EQ(empty->texture->width(), 1);
    EXPECT_EQ(empty->texture->height(), 1);
}

TEST_F(PickControlsTest, EnablingAgainFollowsANewSize) {
    auto* area = Make<PickArea>({400, 300});
    // A new size alone is not what the test relies on: the texture is measured again on enabling,
    // giving 200 / 4 = 50 by 800 / 4 = 200.
    area->gameObject()->SetActive(false);
    area->GetComponent<ui::RectTransform>()->sizeDelta = {200, 800};
    area->gameObject()->SetActive(true);
    EXPECT_EQ(area->texture->width(), 50);
    EXPECT_EQ(area->texture->height(), 200);
}

TEST_F(PickControlsTest, ValuesAreHeldToTheUnitRange) {
    auto* area = Make<PickArea>({400, 300});
    area->SetValue({-0.2f, 1.5f});
    EXPECT_EQ(area->value(), Vector2(0, 1));
    // The marker sits at the value, measured from the lower-left corner.
    EXPECT_EQ(area->indicator->anchoredPosition, Vector2(0, 300));
    auto* bar = Make<PickBar>({40, 400});
    bar->SetValue(2);
    EXPECT_EQ(bar->value(), 1);
    // The bar's marker moves along y only: 2 is held to 1, and 1 x 400 puts it at the top with x
    // still 0.
    EXPECT_EQ(bar->indicator->anchoredPosition, Vector2(0, 400));
}

TEST_F(PickControlsTest, MarkerTurnsBlackAboveLightness62) {
    auto* area = Make<PickArea>({400, 300});
    // The limit itself still counts as dark: 62 keeps the white marker, and only a lightness above
    // it, such as 62.5, turns the marker black.
    area->lValue = 62;
    area->Refresh();
    EXPECT_EQ(area->indicatorImage->color, Color::white());
    area->lValue = 62.5f;
    area->Refresh();
    EXPECT_EQ(area->indicatorImage->color, Color::black());
}

TEST_F(PickControlsTest, PressJumpsToThePointerAndReportsAtOnce) {
    const Vector2 size(400, 300);
    auto* area = Make<PickArea>(size);
    int reports = 0;
    Vector2 reported;
    area->onValueChanged.AddListener([&](Vector2 v) {
        ++reports;
        reported = v;
    });
    // The point must lie off the 20 x 20 marker, since a press on the marker grabs it and reports
    // nothing. Here the value jumps to 100 / 400 = 0.25 and 150 / 300 = 0.5.
    area->Tap(Corner(area) + Vector2(100, 150));
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(reported, Vector2(0.25f, 0.5f));
    EXPECT_EQ(area->indicator->anchoredPosition, Vector2(100, 150));
}

TEST_F(PickControlsTest, GrabbedMarkerKeepsTheGrabPointUnderThePointer) {
    const Vector2 size(400, 300);
    auto* area = Make<PickArea>(size);
    // Puts the marker's centre at (200, 150), so its square reaches from 190 to 210 across and the
    // grab at 206 falls inside it.
    area->SetValue({0.5f, 0.5f});
    int reports = 0;
    area->onValueChanged.AddListener([&](Vector2) { ++reports; });
    // 6 right and 4 above the marker's centre, then 80 to the right in four steps.
    const Vector2 grab = Corner(area) + Vector2(206, 154);
    area->Drag(grab, grab + Vector2(80, 0), 4);
    EXPECT_EQ(area->m_Offset, Vector2(6, 4));
    EXPECT_EQ(reports, 4) << "the press on the marker reports nothing; each step does";
    // The pointer ends at (286, 154). Taking off the grab offset (6, 4) leaves (280, 150), and 280
    // / 400 = 0.7; without the offset the marker would jump by 6 and 4 at the first step.
    EXPECT_EQ(area->value(), Vector2(0.7f, 0.5f));
    EXPECT_EQ(area->indicator->anchoredPosition, Vector2(280, 150));
}

TEST_F(PickControlsTest, SecondaryButtonChangesNothing) {
    const Vector2 size(40, 400);
    auto* bar = Make<PickBar>(size);
    int reports = 0;
    bar->onValueChanged.AddListener([&](float) { ++reports; });
    bar->Drag(Corner(bar) + Vector2(20, 100), Corner(bar) + Vector2(20, 300), 4,
              ui::PointerEventData::InputButton::Right);
    EXPECT_EQ(reports, 0);
    EXPECT_EQ(bar->value(), 0);
    bar->Drag(Corner(bar) + Vector2(20, 100), Corner(bar) + Vector2(20, 300), 4);
    // One report for the press, which lands away from the marker at 0, and one for each of the
    // four steps. The end point gives 300 / 400 = 0.75.
    EXPECT_EQ(reports, 5);
    EXPECT_FLOAT_EQ(bar->value(), 0.75f);
}

TEST_F(PickControlsTest, HueBarIsTheSameRainbowWhereverTheAreaIs) {
    auto* bar = Make<PickBar>({40, 400});
    bar->mode = ColorPickerMode::HSV_H;
    // In this mode the area's value must not tint the bar, so two different area values have to
    // give identical pixels.
    bar->pickAreaValue = {0.1f, 0.2f};
    bar->Refresh();
    const auto first = bar->texture->GetPixels();
    bar->pickAreaValue = {0.9f, 1.0f};
    bar->Refresh();
    EXPECT_EQ(bar->texture->GetPixels(), first);
    // Row 0 is red, the row a third of the way up green.
    EXPECT_EQ(bar->texture->GetPixel(0, 0), Color(1, 0, 0, 1));
    // Row 34 of 100 is a hue of 0.34 x 360 = 122.4 degrees, just past pure green, where red has
    // run out.
    const Color third = bar->texture->GetPixel(0, 100 / 3 + 1);
    EXPECT_GT(third.g, 0.9f);
    EXPECT_LT(third.r, 0.1f);
}

TEST_F(PickControlsTest, BlueBarOverRedRunsTowardsMagenta) {
    auto* bar = Make<PickBar>({40, 400});
    bar->mode = ColorPickerMode::RGB_B;
    // With blue on the bar, the area's x is red and its y green, so (1, 0) holds red full and
    // green empty along the whole bar.
    bar->pickAreaValue = {1, 0};
    bar->Refresh();
    EXPECT_EQ(bar->texture->GetPixel(0, 0), Color(1, 0, 0, 1));
    // The top row is t = 99/100, one texel short of full blue.
    const Color top = bar->texture->GetPixel(0, 99);
    EXPECT_EQ(top.r, 1);
    EXPECT_EQ(top.g, 0);
    EXPECT_NEAR(top.b, 0.99f, 1.0f / 255);
    EXPECT_GT(bar->texture->uploadCount(), 0);
}

TEST_F(PickControlsTest, AreaPaintsTheSliceOfItsMode) {
    struct Case {
        ColorPickerMode mode;
        float bar;
        // Texel (i, j) of the 100 x 75 texture and the colour expected there.
        int i, j;
        Color expected;
    };
    // The bar fixes the mode's own channel and the texel gives the other two as i / 100 and j /
    // 75. At hue 0, texel (0, 74) has no saturation and a brightness of 74 / 75 = 0.98667, a light
    // grey. Column 50 means half blue when the bar is red, but half red when the bar is blue.
    const Case cases[] = {
        {ColorPickerMode::HSV_H, 0, 0, 74, Color(0.9866667f, 0.9866667f, 0.9866667f, 1)},
        {ColorPickerMode::HSV_S, 1, 0, 0, Color(0, 0, 0, 1)},
        {ColorPickerMode::RGB_R, 1, 50, 0, Color(1, 0, 0.5f, 1)},
        {ColorPickerMode::RGB_G, 0.5f, 0, 0, Color(0, 0.5f, 0, 1)},
        {ColorPickerMode::RGB_B, 0.2f, 50, 0, Color(0.5f, 0, 0.2f, 1)},
        // L 100, a -0.5, b 37/75 x 255 - 128: the Lab model's colour at that point.
        {ColorPickerMode::Lab_L, 1, 50, 37,
         ColorPickerUtil::ColorLab(100, -0.5f, 37 / 75.0f * 255 - 128).ToColor()},
    };
    // One area serves all the cases, so each Refresh() must also replace what the mode before it
    // painted.
    auto* area = Make<PickArea>({400, 300});
    for (const Case& c : cases) {
        area->mode = c.mode;
        area->pickBarValue = c.bar;
        area->Refresh();
        const Color texel = area->texture->GetPixel(c.i, c.j);
        for (int k = 0; k < 4; ++k) {
            // A texel may be off by one step of an 8-bit channel, as the expected colours are not
            // rounded to such steps.
            EXPECT_NEAR(texel[k], c.expected[k], 1.0f / 255)
                << ColorPickerUtil::ModeName(c.mode) << " channel " << k;
        }
    }
}

}  // namespace
