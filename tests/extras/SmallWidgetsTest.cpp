/*
 * Builds each small UI component on fresh game objects, calls its methods or steps the engine
 * loop, and reads the outcome back from labels, images, transforms and animators. Some components
 * get their parts assigned by the test; others are left to find them on their own object or among
 * its neighbours, so the way the objects are put together is part of what is tested. Expected
 * values that depend on time are worked out from the fixed step of 0.125 s, so 8 frames are one
 * second, and a different step would shift those numbers.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/CommonGlobals.h"
#include "extras/AboutMenu.h"
#include "extras/ChangeBackgroundColor.h"
#include "extras/KeekOrit.h"
#include "extras/LoadingAnimation.h"
#include "extras/RandomEnableAnimator.h"
#include "extras/SearchFilterDropDown.h"
#include "extras/ShakeButton.h"
#include "extras/StarListItem.h"
#include "extras/TemperatureProgress.h"
#include "extras/ToggleTextColor.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Destroy.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/maths/Quaternion.h"
#include "platform/maths/Random.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichText.h"
#include "platform/ui/SelectableAnimator.h"
#include "platform/ui/Text.h"
#include "support/AppTest.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Quaternion;

class SmallWidgetsTest : public AppTest {
protected:
    // Runs whole loop steps, so engine time moves on by count times the fixed step. Tests with a
    // component that acts on start-up or per frame need at least one step between adding it and
    // checking it.
    static void Frames(int count) {
        for (int frame = 0; frame < count; ++frame) {
            engine::Loop::Step();
        }
    }
};

// Compares channel by channel with a small tolerance, because the expected fractions are rounded
// floats. The checks are non-fatal, so one failure still reports the other channels, and what
// tells which case or step of a test it came from.
void ExpectColor(const Color& actual, const Color& expected, const std::string& what) {
    EXPECT_NEAR(actual.r, expected.r, 1e-6f) << what;
    EXPECT_NEAR(actual.g, expected.g, 1e-6f) << what;
    EXPECT_NEAR(actual.b, expected.b, 1e-6f) << what;
    EXPECT_NEAR(actual.a, expected.a, 1e-6f) << what;
}

// Both labels take each colour; the style changes only where the switch says so.
TEST_F(SmallWidgetsTest, ColourSwitchesPaintBothLabelsAndKeepOrSetTheirStyle) {
    // Kept means the switch must leave the label's earlier style in place, which the loop below
    // makes visible by starting from italic.
    enum class Style { Kept, Normal, Bold };
    struct Case {
        const char* name;
        // A pointer to member lets a single loop body run every switch in the table; a new switch
        // needs only a new row.
        void (ChangeTextColor::*operation)();
        Color color;
        Style style;
    };
    const Case cases[] = {
        {"GreenTextColor", &ChangeTextColor::GreenTextColor, {0.17f, 1, 0.3f, 1}, Style::Bold},
        {"GrayTextColor", &ChangeTextColor::GrayTextColor, {0.83f, 0.83f, 0.83f, 1}, Style::Normal},
        {"BlueTextColor", &ChangeTextColor::BlueTextColor, {0, 0.71764f, 1, 1}, Style::Normal},
        {"TealTextColor", &ChangeTextColor::TealTextColor, {0.717f, 1, 1, 1}, Style::Kept},
        {"WhiteTextColor", &ChangeTextColor::WhiteTextColor, {1, 1, 1, 1}, Style::Kept},
        {"SetGreenTextColor",
         &ChangeTextColor::SetGreenTextColor,
         {0.17f, 1, 0.3f, 1},
         Style::Kept},
    };
    for (const Case& c : cases) {
        // Each case gets its own objects, so a colour or style left by one switch cannot make the
        // next one pass.
        GameObject* object = GameObject::Create(c.name);
        auto* plain = object->AddComponent<ui::Text>();
        auto* rich = GameObject::Create("Rich")->AddComponent<ui::RichText>();
        auto* image = GameObject::Create("Image")->AddComponent<ui::Image>();
        // Italic stands for "neither of the styles a switch sets".
        plain->fontStyle = ui::FontStyle::Italic;
        // The two label kinds use separate style types, FontStyle for the plain one and FontStyles
        // for the rich one, so the starting style is set on each.
        rich->fontStyle = ui::FontStyles::Italic;
        auto* colours = object->AddComponent<ChangeTextColor>();
        colours->text = plain;
        colours->richText = rich;
        colours->image = image;

        (colours->*c.operation)();

        ExpectColor(plain->color, c.color, c.name);
        ExpectColor(rich->color, c.color, c.name);
        // The image is wired too, yet it must keep the white it was created with: these switches
        // paint text only.
        ExpectColor(image->color, Color::white(), c.name);
        const ui::FontStyle plainStyle = c.style == Style::Bold     ? ui::FontStyle::Bold
                                         : c.style == Style::Normal ? ui::FontStyle::Normal
                                                                    : ui::FontStyle::Italic;
        // The same choice as for the plain label, made again as an int because the rich label's
        // styles are not FontStyle values.
        const int richStyle = c.style == Style::Bold     ? ui::FontStyles::Bold
                              : c.style == Style::Normal ? ui::FontStyles::Normal
                                                         : ui::FontStyles::Italic;
        EXPECT_EQ(plain->fontStyle, plainStyle) << c.name;
        EXPECT_EQ(rich->fontStyle, richStyle) << c.name;
    }
}

TEST_F(SmallWidgetsTest, ImageSwitchesPaintOnlyTheImageAndUnsetPartsAreSkipped) {
    GameObject* object = GameObject::Create("Row");
    auto* colours = object->AddComponent<ChangeTextColor>();
    // Nothing set: every switch is a no-op rather than a crash.
    colours->GreenTextColor();
    colours->SetBlueImage();

    auto* image = object->AddComponent<ui::Image>();
    auto* plain = object->AddComponent<ui::Text>();
    colours->image = image;
    // The label is wired as well, so the last check proves that the image switches pass it by, not
    // merely that there was no label to paint.
    colours->text = plain;
    colours->SetGreenImage();
    ExpectColor(image->color, {0.17f, 1, 0.3f, 1}, "SetGreenImage");
    colours->SetBlueImage();
    ExpectColor(image->color, {0.3921569f, 0.9294118f, 1, 1}, "SetBlueImage");
    ExpectColor(plain->color, Color::white(), "the label is left alone");
}

TEST_F(SmallWidgetsTest, BackgroundSwitchAlsoTintsTheImageOfItsOwnObject) {
    GameObject* object = GameObject::Create("Chip");
    auto* background = object->AddComponent<ui::Image>();
    auto* label = GameObject::Create("Label")->AddComponent<ui::Text>();
    auto* colours = object->AddComponent<ChangeBackgroundColor>();
    // Only the label is assigned. The background image is never handed over, so the component has
    // to find it on its own object.
    colours->text = label;
    // Calling through the base type requires the switches to be virtual. Without dispatch to the
    // derived class the label would still be painted, but the background would stay white.
    ChangeTextColor* asBase = colours;

    asBase->GreenTextColor();
    ExpectColor(label->color, {0.17f, 1, 0.3f, 1}, "label, chosen");
    EXPECT_EQ(label->fontStyle, ui::FontStyle::Bold);
    ExpectColor(background->color, {0.16f, 0.5f, 0.24f, 1}, "background, chosen");

    asBase->GrayTextColor();
    ExpectColor(label->color, {0.83f, 0.83f, 0.83f, 1}, "label, not chosen");
    ExpectColor(background->color, {0.13f, 0.26f, 0.35f, 1}, "background, not chosen");
}

TEST_F(SmallWidgetsTest, DropDownArrowFlipsBetweenHalfTurnAndNone) {
    GameObject* parent = GameObject::Create("Panel");
    // A turned parent: the arrow's turn is a world rotation, whatever the parents do.
    parent->transform()->SetRotation(Quaternion::Euler(0, 0, 30));
    GameObject* arrow = GameObject::Create("Arrow");
    arrow->transform()->SetParent(parent->transform());
    auto* dropDown = arrow->AddComponent<SearchFilterDropDown>();

    dropDown->ResetImage();
    EXPECT_EQ(dropDown->i, 1);
    // The rotation read here is the world one. Had the half turn been written as a local rotation,
    // the panel's 30 degrees would be mixed in and the comparison would fail.
    EXPECT_TRUE(arrow->transform()->rotation() == Quaternion::Euler(180, 0, 0));
    dropDown->FlipImage();
    EXPECT_EQ(dropDown->i, 0);
    EXPECT_TRUE(arrow->transform()->rotation() == Quaternion::identity());
    dropDown->FlipImage();
    EXPECT_EQ(dropDown->i, 1);
    EXPECT_TRUE(arrow->transform()->rotation() == Quaternion::Euler(180, 0, 0));

    // Anything but 1 counts as open and flips to closed.
    dropDown->i = 7;
    dropDown->FlipImage();
    EXPECT_EQ(dropDown->i, 1);
}

TEST_F(SmallWidgetsTest, FixedOrientationUndoesTheParentsTurnEachFrame) {
    GameObject* body = GameObject::Create("Body");
    GameObject* label = GameObject::Create("Label");
    label->transform()->SetParent(body->transform());
    label->AddComponent<KeekOrit>();
    // Turning the body carries the label with it, so before the step the label's world rotation
    // equals the body's. Only a write by the component during the frame can bring it back to
    // identity.
    body->transform()->SetRotation(Quaternion::Euler(10, 45, 70));
    Frames(1);
    EXPECT_TRUE(label->transform()->rotation() == Quaternion::identity());
}

TEST_F(SmallWidgetsTest, SpinnerTurnsItsRectAtItsSpeed) {
    GameObject* spinner = GameObject::Create("LoadingCircle");
    spinner->AddComponent<ui::RectTransform>();
    auto* spin = spinner->AddComponent<LoadingAnimation>();
    EXPECT_EQ(spin->rotateSpeed, 200.0f);
    // A speed other than the default shows that the field is used: 4 frames of 0.125 s at 80
    // degrees per second give 40 degrees, where the default 200 would give 100. The result also
    // stays below 360, so the angle read back has not wrapped.
    spin->rotateSpeed = 80.0f;
    Frames(4);  // 0.5 s at the fixed step
    // The test never assigns rectComponent; the spinner must have picked up its own rect by now.
    EXPECT_TRUE(spin->rectComponent);
    EXPECT_NEAR(spinner->transform()->localEulerAngles().z, 4 * kStep * 80.0f, 1e-3f);
}

TEST_F(SmallWidgetsTest, DelayedAnimatorStartsWithinItsRange) {
    // A fixed seed makes the random delay the same on every run, so a failure can be repeated.
    engine::Random::InitState(7);
    GameObject* object = GameObject::Create("Twinkle");
    auto* animator = object->AddComponent<engine::Animator>();
    object->AddComponent<RandomEnableAnimator>();
    Frames(1);
    // The animator has to be off after the first frame. This check is fatal because with an
    // enabled animator the loop below would end at once and measure nothing.
    ASSERT_FALSE(animator->enabled());
    const double started = engine::Time::timeAsDouble();
    // The 5 s limit, counted in engine time, keeps the test from hanging if the animator is never
    // switched on; the fatal check after the loop then reports it.
    while (!animator->enabled() && engine::Time::timeAsDouble() - started < 5.0) {
        engine::Loop::Step();
    }
    ASSERT_TRUE(animator->enabled());
    const double waited = engine::Time::timeAsDouble() - started;
    // The animator can only be seen to change at a frame boundary, so the measured wait is a
    // multiple of 0.125 s. One step of slack on either side of the range absorbs that.
    EXPECT_GE(waited, RandomEnableAnimator::kMinDelay - kStep);
    EXPECT_LE(waited, RandomEnableAnimator::kMaxDelay + kStep);
}

TEST_F(SmallWidgetsTest, DelayedAnimatorWithoutAnimatorDoesNothing) {
    GameObject* object = GameObject::Create("Plain");
    auto* start = object->AddComponent<RandomEnableAnimator>();
    // Two steps cover the start and a later frame, and both must run through although the object
    // has no Animator.
    Frames(2);
    EXPECT_FALSE(start->am);
}

TEST_F(SmallWidgetsTest, ShakeSwitchTurnsTheMoveAndScaleOfTheRestingAnimation) {
    GameObject* button = GameObject::Create("Button");
    auto* animator = button->AddComponent<ui::SelectableAnimator>();
    // Switched on beforehand, so that the check after DisableAnimation can tell a part left alone
    // from one turned off with the rest.
    animator->normalState.rotate.enabled = true;
    auto* shake = button->AddComponent<ShakeButton>();
    shake->animator = animator;

    shake->EnableAnimation();
    EXPECT_TRUE(animator->normalState.move.enabled);
    EXPECT_TRUE(animator->normalState.scale.enabled);
    shake->DisableAnimation();
    EXPECT_FALSE(animator->normalState.move.enabled);
    EXPECT_FALSE(animator->normalState.scale.enabled);
    // The other parts and states are not the switch's.
    EXPECT_TRUE(animator->normalState.rotate.enabled);
    EXPECT_FALSE(animator->pressedState.move.enabled);
}

TEST_F(SmallWidgetsTest, GaugeFillsInAboutTwoSecondsAtHalfSpeedThenStops) {
    GameObject* object = GameObject::Create("Thermometer");
    auto* image = object->AddComponent<ui::Image>();
    auto* gauge = object->AddComponent<TemperatureProgress>();
    // At this speed the fill grows by 0.125 * 0.5 = 0.0625 a frame, so 8 frames reach 0.5 and 16
    // reach 1.0.
    gauge->speed = 0.5f;
    Frames(8);  // 1 s
    EXPECT_TRUE(gauge->b);
    EXPECT_NEAR(image->fillAmount(), 0.5f, 1e-6f);
    // 17 frames in all would make 1.0625, so this also checks that the fill ends at exactly full
    // and not beyond.
    Frames(9);  // 2.125 s: past full
    EXPECT_FALSE(gauge->b);
    EXPECT_FLOAT_EQ(image->fillAmount(), 1.0f);
    // Remembered after the gauge is full and compared exactly four frames later: time itself must
    // stand still, not just the visible fill.
    const float stopped = gauge->time;
    Frames(4);
    EXPECT_EQ(gauge->time, stopped);

    gauge->ResetAnimation();
    EXPECT_TRUE(gauge->b);
    EXPECT_EQ(gauge->time, 0.0f);
    // One frame after the reset the fill must be 0.0625, which shows that it counts from zero
    // again and that the stopped gauge is running.
    Frames(1);
    EXPECT_NEAR(image->fillAmount(), kStep * 0.5, 1e-6f);
}

TEST_F(SmallWidgetsTest, TwoColourLabelTogglesBetweenGreenAndWhite) {
    GameObject* object = GameObject::Create("Entry");
    auto* label = object->AddComponent<ui::Text>();
    auto* toggle = object->AddComponent<ToggleTextColor>();

    // The label is not assigned anywhere; the toggle works on the text of its own object. It
    // starts in the off state, so the first call turns it on.
    toggle->Toggle();
    EXPECT_TRUE(toggle->isOn);
    ExpectColor(label->color, {4 / 255.0f, 226 / 255.0f, 130 / 255.0f, 1}, "on: #04E282");
    toggle->Toggle();
    EXPECT_FALSE(toggle->isOn);
    ExpectColor(label->color, Color::white(), "off");

    // Turned on first, so that ToggleOFF has a colour and a state to undo.
    toggle->Toggle();
    toggle->ToggleOFF();
    EXPECT_FALSE(toggle->isOn);
    ExpectColor(label->color, Color::white(), "ToggleOFF");
}

// A row: its arrow first, then the title holding the item; the details follow the row.
TEST_F(SmallWidgetsTest, ExpandableRowShowsItsDetailsTurnsItsArrowAndBoldsItsTitle) {
    GameObject* list = GameObject::Create("List");
    GameObject* row = GameObject::Create("Row");
    GameObject* details = GameObject::Create("Details");
    GameObject* nextRow = GameObject::Create("NextRow");
    // The order of parenting fixes the sibling order: row, then details, then nextRow. The item
    // finds its details by that position, so reordering this list would make it show another
    // object.
    for (GameObject* child : {row, details, nextRow}) {
        child->transform()->SetParent(list->transform());
    }
    GameObject* arrow = GameObject::Create("Arrow");
    GameObject* title = GameObject::Create("Title");
    // The arrow is parented before the title, which makes it the row's first child.
    arrow->transform()->SetParent(row->transform());
    title->transform()->SetParent(row->transform());
    auto* text = title->AddComponent<ui::RichText>();
    auto* item = title->AddComponent<Orvenna::StarListItem>();
    // Hidden at first, so the first ExpandInfo has to show it.
    details->SetActive(false);

    item->ExpandInfo();
    EXPECT_TRUE(item->expanded);
    EXPECT_TRUE(details->activeSelf());
    // Only the sibling right after the row belongs to it; the one behind must stay visible.
    EXPECT_TRUE(nextRow->activeSelf());
    // A turn of -90 degrees reads back as 270, because Euler angles are reported from 0 up to 360.
    EXPECT_NEAR(arrow->transform()->localEulerAngles().z, 270.0f, 1e-3f);
    EXPECT_EQ(text->fontStyle, ui::FontStyles::Bold);

    item->ExpandInfo();
    EXPECT_FALSE(details->activeSelf());
    EXPECT_NEAR(arrow->transform()->localEulerAngles().z, 0.0f, 1e-3f);
    EXPECT_EQ(text->fontStyle, ui::FontStyles::Normal);
}

TEST_F(SmallWidgetsTest, ExpandableRowThatIsLastHasNoDetailsToShow) {
    GameObject* list = GameObject::Create("List");
    GameObject* row = GameObject::Create("Row");
    // The row is the list's only child, so there is no sibling after it. The title also has no
    // rich text and no arrow before it; ExpandInfo must still finish, record the expanded state
    // and leave the row visible.
    row->transform()->SetParent(list->transform());
    GameObject* title = GameObject::Create("Title");
    title->transform()->SetParent(row->transform());
    auto* item = title->AddComponent<Orvenna::StarListItem>();
    item->ExpandInfo();
    EXPECT_TRUE(item->expanded);
    EXPECT_TRUE(row->activeSelf());
}

TEST_F(SmallWidgetsTest, AboutPageShowsItsExtrasOnlyInTheStarSystemEdition) {
    for (int edition : {0, 1, 2}) {
        // A global the page depends on, so it is set before the page is created and stepped.
        CommonGlobals::scene = edition;
        GameObject* page = GameObject::Create("About");
        auto* about = page->AddComponent<AboutMenu>();
        GameObject* extras[] = {GameObject::Create("Badge"), GameObject::Create("Review"),
                                GameObject::Create("Space")};
        for (GameObject* extra : extras) {
            // All extras start hidden: in edition 1 the page must show them, while in 0 and 2 they
            // have to remain hidden.
            extra->SetActive(false);
        }
        about->Badge = extras[0];
        about->Review = extras[1];
        about->Space = extras[2];
        Frames(1);
        for (GameObject* extra : extras) {
            EXPECT_EQ(extra->activeSelf(), edition == 1)
                << extra->name << " in edition " << edition;
        }
        // Removed at once, so that the page of one edition does not take part in the frame of the
        // next, when the global already holds another value.
        engine::DestroyImmediate(page);
    }
}

}  // namespace
