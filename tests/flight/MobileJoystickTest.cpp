/*
 * Checks how a joystick turns pointer events into an axis value, a knob position and listener
 * calls, both in stick mode and in drag-delta mode. SetUp lays out a base and a knob of round
 * sizes, so the expected values can be worked out by hand from pixel offsets. The listeners write
 * into one list, which keeps the order of the calls visible. Pointer events act at once; the
 * held-finger test also steps the loop, because that behaviour is counted in frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "flight/MobileJoystick.h"
#include "platform/engine/Device.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Loop.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "support/AppTest.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using Button = ui::PointerEventData::InputButton;

// A 300 by 300 joystick at the centre of a 1080 by 1920 screen, with a 100 by 100 knob.
class MobileJoystickTest : public AppTest {
protected:
    static constexpr float kBase = 300.0f;
    const Vector2 centre{540.0f, 960.0f};

    void SetUp() override {
        AppTest::SetUp();
        // The size is fixed because drag-delta mode scales by it, 1.08 across and 1.92 down, and
        // because the centre used by the tests is half of it.
        engine::Screen::width = 1080;
        engine::Screen::height = 1920;
        canvas = GameObject::Create("Canvas");
        canvas->AddComponent<ui::RectTransform>();
        canvas->AddComponent<ui::Canvas>();
        GameObject* base = GameObject::Create("Joystick", canvas->transform());
        base->AddComponent<ui::RectTransform>()->sizeDelta = {kBase, kBase};
        base->AddComponent<ui::Image>();
        GameObject* knob = GameObject::Create("Knob", base->transform());
        knob->AddComponent<ui::RectTransform>()->sizeDelta = {100.0f, 100.0f};
        knob->AddComponent<ui::Image>();
        // The joystick comes last, when its base image and its knob already exist, because it
        // looks them up by itself.
        joystick = base->AddComponent<MobileJoystick>();
        joystick->OnJoystickDown.AddListener([this] { events.push_back("down"); });
        joystick->OnJoystickUp.AddListener([this] { events.push_back("up"); });
        joystick->OnJoystickPressed.AddListener(
            [this](bool value) { events.push_back(value ? "pressed" : "released"); });
        // The first step lets the joystick take its base, knob and size. A pointer event sent
        // before that would find them unset.
        engine::Loop::Step();
    }

    // The press position equals the current one, so each event on its own describes a finger that
    // has not travelled.
    static ui::PointerEventData At(Vector2 position, Button button = Button::Left) {
        ui::PointerEventData data;
        data.position = position;
        data.pressPosition = position;
        data.button = button;
        return data;
    }

    Vector2 Knob() const {
        return joystick->Jbutton->GetComponent<ui::RectTransform>()->anchoredPosition;
    }

    GameObject* canvas = nullptr;
    MobileJoystick* joystick = nullptr;
    std::vector<std::string> events;
};

TEST_F(MobileJoystickTest, StartTakesTheBaseKnobAndSizeFromItsObject) {
    EXPECT_EQ(joystick->bg.get(), joystick->GetComponent<ui::Graphic>());
    // No drag area was assigned, so the base's own image serves as one.
    EXPECT_EQ(joystick->DragRect.get(), joystick->GetComponent<ui::Graphic>());
    EXPECT_EQ(joystick->Jbutton->gameObject()->name, "Knob");
    EXPECT_EQ(joystick->BgXSize, kBase);
    EXPECT_EQ(joystick->BgYSize, kBase);
}

TEST_F(MobileJoystickTest, StickModeScalesClampsDeadZonesAndInverts) {
    struct Case {
        const char* what;
        Vector2 offset;  // from the base centre, in pixels
        float sensitivity;
        float deadZone;
        bool invertX, invertY;
        Vector2 value;
    };
    // On this base the value is the offset divided by 100 pixels, times the sensitivity: 150
    // pixels at 0.05 give 0.075. A dead zone of 0.1 swallows that, while 0.105 passes whole,
    // without the zone being subtracted. At sensitivity 1 the same offset would give 1.5 and is
    // cut to 1.
    const Case cases[] = {
        // Half the base size is 1.5 times the sensitivity.
        {"half the base along x", {150.0f, 0.0f}, 0.05f, 0.0f, false, false, {0.075f, 0.0f}},
        {"inside the dead zone", {150.0f, 0.0f}, 0.05f, 0.1f, false, false, {0.0f, 0.0f}},
        {"just outside the dead zone", {0.0f, 150.0f}, 0.07f, 0.1f, false, false, {0.0f, 0.105f}},
        {"longer than 1", {150.0f, 0.0f}, 1.0f, 0.1f, false, false, {1.0f, 0.0f}},
        {"inverted x", {100.0f, 50.0f}, 0.5f, 0.1f, true, false, {-0.5f, 0.25f}},
        {"inverted y", {100.0f, 50.0f}, 0.5f, 0.1f, false, true, {0.5f, -0.25f}},
    };
    for (const Case& c : cases) {
        joystick->sensitivityX = joystick->sensitivityY = c.sensitivity;
        joystick->deathpoint = c.deadZone;
        joystick->invertX = c.invertX;
        joystick->invertY = c.invertY;
        // The press alone sets the value; no drag has to follow.
        joystick->OnPointerDown(At(centre + c.offset));
        EXPECT_NEAR(joystick->XAxis(), c.value.x, 1e-5f) << c.what;
        EXPECT_NEAR(joystick->YAxis(), c.value.y, 1e-5f) << c.what;
        // Letting go puts the stick back to rest, so the next case does not start from this one's
        // value.
        joystick->OnPointerUp(At(centre + c.offset));
    }
}

TEST_F(MobileJoystickTest, TheKnobFollowsTheValueAndGoesHomeOnRelease) {
    // The sensitivity is left at the component's default, and the expected position rests on that
    // default being 0.05.
    joystick->OnPointerDown(At(centre + Vector2(150.0f, 0.0f)));
    // 0.075 of the way, a third of the base per unit.
    EXPECT_NEAR(Knob().x, 7.5f, 1e-4f);
    joystick->OnPointerUp(At(centre));
    EXPECT_EQ(Knob(), Vector2());
    EXPECT_EQ(joystick->AxisValue(), Vector2());
    EXPECT_FALSE(joystick->Pressed());
    // On both edges the plain event comes before the one that carries the pressed state.
    EXPECT_EQ(events, (std::vector<std::string>{"down", "pressed", "up", "released"}));
}

TEST_F(MobileJoystickTest, DragDeltaModeReportsTheMovementSinceTheLastDrag) {
    joystick->m_Drag = true;
    // Without a dead zone even the smallest movement shows, so a zero below means no movement and
    // not a swallowed one.
    joystick->deathpoint = 0.0f;
    // The press sets the reference point for the first drag: from (20, 20) to (30, 15) is 10 and
    // -5 pixels, which gives 0.54 and -0.48.
    joystick->OnPointerDown(At(centre + Vector2(20.0f, 20.0f)));
    EXPECT_EQ(joystick->AxisValue(), Vector2()) << "the press itself has not moved";
    joystick->OnDrag(At(centre + Vector2(30.0f, 15.0f)));
    // 10 and -5 pixels, times the sensitivity, times the screen in thousands of pixels.
    EXPECT_NEAR(joystick->XAxis(), 10.0f * 0.05f * 1.08f, 1e-5f);
    EXPECT_NEAR(joystick->YAxis(), -5.0f * 0.05f * 1.92f, 1e-5f);
    // In this mode the knob sits at the finger's own offset from the centre, whatever the axis
    // value is.
    EXPECT_EQ(Knob(), Vector2(30.0f, 15.0f));
    joystick->OnDrag(At(centre + Vector2(30.0f, 15.0f)));
    EXPECT_EQ(joystick->AxisValue(), Vector2()) << "no movement since the last drag";
}

TEST_F(MobileJoystickTest, ADynamicBaseJumpsToTheTouchAndReportsFromThere) {
    // The area is a sibling of the joystick, not its child, so it stays where it is when the base
    // jumps.
    GameObject* area = GameObject::Create("DragArea", canvas->transform());
    area->AddComponent<ui::RectTransform>()->sizeDelta = {400.0f, 400.0f};
    joystick->DragRect = area->AddComponent<ui::Image>();
    joystick->Dynamic = true;
    joystick->deathpoint = 0.0f;
    joystick->OnPointerDown(At(centre + Vector2(50.0f, 50.0f)));
    auto* base = joystick->GetComponent<ui::RectTransform>();
    // The value is measured from the base's new place. From the old centre, 50 pixels would have
    // given only 0.5 * 0.05 = 0.025.
    EXPECT_EQ(base->anchoredPosition, Vector2(-350.0f, -350.0f));
    // The touch is now 400 pixels from the base centre on each axis: 4 times the sensitivity.
    EXPECT_NEAR(joystick->XAxis(), 0.2f, 1e-5f);
    EXPECT_NEAR(joystick->YAxis(), 0.2f, 1e-5f);
}

TEST_F(MobileJoystickTest, AHeldStillFingerLetsGoOnTheSecondFrame) {
    struct Case {
        bool stop;
        bool invert;
        float afterOne, afterTwo;
    };
    // An offset of 150 pixels at sensitivity 1 is cut to 1, or to -1 when inverted. With
    // StopJoyStick on, that value survives one frame without a drag and is zero after the second;
    // with it off, the value stays.
    const Case cases[] = {
        {true, false, 1.0f, 0.0f}, {true, true, -1.0f, 0.0f}, {false, false, 1.0f, 1.0f}};
    for (const Case& c : cases) {
        joystick->StopJoyStick = c.stop;
        joystick->invertX = c.invert;
        joystick->sensitivityX = 1.0f;
        joystick->OnPointerDown(At(centre + Vector2(150.0f, 0.0f)));
        engine::Loop::Step();
        EXPECT_FLOAT_EQ(joystick->XAxis(), c.afterOne) << c.stop << c.invert;
        engine::Loop::Step();
        EXPECT_FLOAT_EQ(joystick->XAxis(), c.afterTwo) << c.stop << c.invert;
        // A drag brings the value back.
        joystick->OnDrag(At(centre + Vector2(150.0f, 0.0f)));
        // The drag goes to the same point as the press and still restores the value, because stick
        // mode measures from the base centre and not from the last position.
        EXPECT_FLOAT_EQ(joystick->XAxis(), c.afterOne);
        joystick->OnPointerUp(At(centre));
    }
}

TEST_F(MobileJoystickTest, OtherPointerButtonsChangeNothing) {
    for (Button other : {Button::Right, Button::Middle}) {
        // This is a whole press, move and release with the wrong button, long enough to move the
        // stick a good way if it were accepted.
        joystick->Drag(centre, centre + Vector2(150.0f, 150.0f), 4, other);
        EXPECT_TRUE(events.empty());
        EXPECT_EQ(joystick->AxisValue(), Vector2());
        EXPECT_EQ(Knob(), Vector2());
    }
    // The joystick's own button moves it from the first pixel.
    joystick->sensitivityX = joystick->sensitivityY = 1.0f;
    joystick->Drag(centre, centre + Vector2(3.0f, 0.0f), 1, Button::Left);
    // The drag ends with a release, which has already zeroed value and knob, so the recorded
    // events are the trace left to check.
    EXPECT_EQ(events, (std::vector<std::string>{"down", "pressed", "up", "released"}));
}

}  // namespace
