/*
 * Feeds simulated fingers, keys and mouse input to the input code and checks the gestures,
 * components and selection built on them. Finger changes are queued, and Loop::Step brings them
 * into the frame, so the tests alternate between changing input and stepping. Gestures compare a
 * finger's position in this frame with that in the frame before, which is why fingers are pressed
 * and stepped once before they move. Touch keeps its state in statics shared by the whole program.
 */
#include <gtest/gtest.h>
#include <cmath>
#include <stdexcept>

#include "platform/engine/GameObject.h"
#include "platform/engine/Loop.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/input/Gestures.h"
#include "platform/input/Input.h"
#include "platform/input/InputAxis.h"
#include "platform/input/MaintainDistance.h"
#include "platform/input/TouchSelectable.h"
#include "support/platform/EngineTest.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using input::Touch;

class TouchTest : public EngineTest {
protected:
    // Input state is static, so it is reset both before and after a test. The listeners in the
    // first test capture a local by reference and must not be called once that test has ended.
    void SetUp() override {
        EngineTest::SetUp();
        input::ResetStatics();
        engine::SceneManager::RegisterScene("Touch", [](engine::Scene&) {});
        engine::SceneManager::LoadSceneNow("Touch");
    }
    void TearDown() override {
        EngineTest::TearDown();
        input::ResetStatics();
    }
};

TEST_F(TouchTest, FingerEventsAreRaisedWhenTheFrameStarts) {
    std::vector<std::string> seen;
    Touch::OnFingerDown.AddListener(
        [&](const input::Finger& f) { seen.push_back("down " + std::to_string(f.index)); });
    Touch::OnFingerUp.AddListener(
        [&](const input::Finger& f) { seen.push_back("up " + std::to_string(f.index)); });

    Touch::PressFinger(3, {10.0f, 20.0f});
    // Pressing raises nothing by itself; the event comes with the step.
    EXPECT_TRUE(seen.empty());
    engine::Loop::Step();
    EXPECT_EQ(seen, (std::vector<std::string>{"down 3"}));
    EXPECT_EQ(Touch::FingerCount(), 1);

    Touch::ReleaseFinger(3);
    Touch::ReleaseFinger(3);  // a second lift of the same finger is ignored
    engine::Loop::Step();
    EXPECT_EQ(seen, (std::vector<std::string>{"down 3", "up 3"}));
    EXPECT_EQ(Touch::FingerCount(), 0);
    // A lifted finger no longer counts as down but stays in the list for the frame of its lift, so
    // code can still see where it ended. The next step removes it.
    EXPECT_EQ(Touch::Fingers().size(), 1u);  // lifted this frame
    engine::Loop::Step();
    EXPECT_TRUE(Touch::Fingers().empty());
}

TEST_F(TouchTest, FingersStartedOverTheUiAreLeftOutOfGestures) {
    // Here the UI is the region above y = 100, and only for masks that contain bit 32; a mask of 1
    // misses it at the same point.
    Touch::SetPointOverGuiHook([](Vector2 p, int mask) { return p.y > 100.0f && (mask & 32); });
    EXPECT_TRUE(Touch::PointOverGui({0.0f, 200.0f}, Touch::DefaultGuiLayers));
    EXPECT_FALSE(Touch::PointOverGui({0.0f, 200.0f}, 1));
    Touch::PressFinger(0, {0.0f, 200.0f});
    Touch::PressFinger(1, {0.0f, 50.0f});
    engine::Loop::Step();
    EXPECT_EQ(Touch::GetFingers(false).size(), 2u);
    ASSERT_EQ(Touch::GetFingers(true).size(), 1u);
    EXPECT_EQ(Touch::GetFingers(true)[0].index, 1);
    // The second argument asks for an exact number of fingers: one is left after the UI finger is
    // dropped, so asking for two gives an empty list.
    EXPECT_TRUE(Touch::GetFingers(true, 2).empty());
}

TEST_F(TouchTest, PinchAndTwistOfTwoFingers) {
    Touch::PressFinger(0, {400.0f, 500.0f});
    Touch::PressFinger(1, {600.0f, 500.0f});
    engine::Loop::Step();
    // Spread from 200 to 400 pixels apart and turn a quarter counter-clockwise.
    Touch::MoveFinger(0, {500.0f, 300.0f});
    // The line from finger 0 to finger 1 turns from +x to +y, which is +90 degrees, and grows from
    // 200 to 400, a scale of 2. The midpoint stays at (500, 500), so the drag is zero.
    Touch::MoveFinger(1, {500.0f, 700.0f});
    engine::Loop::Step();
    std::vector<input::Finger> fingers = Touch::GetFingers(true);
    EXPECT_FLOAT_EQ(Touch::GetPinchScale(fingers), 2.0f);
    EXPECT_NEAR(Touch::GetTwistDegrees(fingers), 90.0f, 1e-3f);
    EXPECT_EQ(Touch::GetScreenDelta(fingers), Vector2::zero());
    engine::Loop::Step();  // no movement since
    fingers = Touch::GetFingers(true);
    EXPECT_FLOAT_EQ(Touch::GetPinchScale(fingers), 1.0f);
    EXPECT_FLOAT_EQ(Touch::GetTwistDegrees(fingers), 0.0f);
}

TEST_F(TouchTest, PinchChangesTheMaintainedDistance) {
    GameObject* camera = GameObject::Create("Camera");
    auto* keeper = camera->AddComponent<input::MaintainDistance>();
    keeper->distance = 20.0f;
    keeper->distanceMin = 1.0f;
    keeper->distanceMax = 30.0f;
    engine::Loop::Step();
    // The camera is held back along z by the distance.
    EXPECT_EQ(camera->transform()->localPosition, engine::Vector3(0.0f, 0.0f, -20.0f));

    Touch::PressFinger(0, {450.0f, 500.0f});
    Touch::PressFinger(1, {550.0f, 500.0f});
    engine::Loop::Step();
    Touch::MoveFinger(0, {400.0f, 500.0f});
    Touch::MoveFinger(1, {600.0f, 500.0f});  // spread doubles: half the distance
    // The spread goes from 100 to 200 pixels, and the distance is divided by that scale: 20 / 2 =
    // 10.
    engine::Loop::Step();
    EXPECT_FLOAT_EQ(keeper->distance, 10.0f);
    EXPECT_EQ(camera->transform()->localPosition, engine::Vector3(0.0f, 0.0f, -10.0f));

    Touch::MoveFinger(0, {475.0f, 500.0f});
    Touch::MoveFinger(1, {525.0f, 500.0f});  // a quarter of the spread: 40, clamped to 30
    // The spread shrinks from 200 to 50, a scale of 0.25, so 10 / 0.25 = 40 before the clamp.
    engine::Loop::Step();
    EXPECT_FLOAT_EQ(keeper->distance, 30.0f);

    // With damping the camera eases towards the new distance.
    keeper->damping = 8.0f;  // 1 - e^-1 of the gap per 0.125 s frame
    keeper->distance = 10.0f;
    Touch::ReleaseFinger(0);
    engine::Loop::Step();
    // distance is the goal and currentDistance what has been reached so far: 30 - 20 x 0.632 is
    // about 17.36 after one frame.
    EXPECT_NEAR(keeper->currentDistance(), 30.0f - 20.0f * (1.0f - std::exp(-1.0f)), 1e-4f);
}

TEST_F(TouchTest, AxisAddsKeysAndDragTimesSensitivity) {
    input::InputAxis axis(1, true, input::FingerGesture::HorizontalDrag, 0.5f, input::KeyCode::A,
                          input::KeyCode::D);
    EXPECT_FLOAT_EQ(axis.GetValue(0.125f), 0.0f);
    Touch::PressKey(input::KeyCode::D);
    // A held key gives a rate times the frame time and needs no step to be seen.
    EXPECT_FLOAT_EQ(axis.GetValue(0.125f), 45.0f * 0.125f);
    Touch::ReleaseKey(input::KeyCode::D);
    Touch::PressFinger(0, {100.0f, 100.0f});
    engine::Loop::Step();
    // Only the 40 pixels sideways count; the 10 pixels down are ignored. Unlike the key's share,
    // the drag is not multiplied by the frame time, as it is already the movement of one frame.
    Touch::MoveFinger(0, {140.0f, 90.0f});
    engine::Loop::Step();
    EXPECT_FLOAT_EQ(axis.GetValue(0.125f), -20.0f);  // inverted 40 px × 0.5
    // The axis now wants two fingers, so the one that is down contributes nothing.
    axis.fingersCount = 2;
    EXPECT_FLOAT_EQ(axis.GetValue(0.125f), 0.0f);
}

TEST_F(TouchTest, SelectionRaisesEventsAndDeselectsOthers) {
    auto* first = GameObject::Create("Arm")->AddComponent<input::TouchSelectable>();
    auto* second = GameObject::Create("Core")->AddComponent<input::TouchSelectable>();
    int selected = 0;
    int deselected = 0;
    first->onSelected.AddListener([&](input::TouchSelectable*) { ++selected; });
    first->onDeselected.AddListener([&](input::TouchSelectable*) { ++deselected; });
    input::Finger finger;
    finger.index = 7;
    first->Select(finger);
    first->Select(finger);  // already selected: no second event
    EXPECT_EQ(selected, 1);
    EXPECT_EQ(first->selectingFinger(), 7);
    // One selection replaces another, so the first object is told it lost its selection. With no
    // finger involved, the index is -1.
    second->SelectWithoutFinger();
    EXPECT_FALSE(first->isSelected());
    EXPECT_EQ(deselected, 1);
    EXPECT_EQ(second->selectingFinger(), -1);
    EXPECT_EQ(input::TouchSelectable::Selected(), (std::vector<input::TouchSelectable*>{second}));
}

}  // namespace

namespace {

TEST_F(TouchTest, TheMouseAndEscapeKeyAreHeldUntilReleased) {
    EXPECT_FALSE(Touch::mousePresent) << "a phone has no mouse until a device says so";
    Touch::mousePresent = true;
    Touch::SetMousePosition({120, 45});
    Touch::PressMouseButton(0);
    Touch::PressKey(input::KeyCode::Escape);
    engine::Loop::Step();
    EXPECT_EQ(Touch::MousePosition(), (engine::Vector2{120, 45}));
    EXPECT_TRUE(Touch::GetMouseButton(0));
    EXPECT_FALSE(Touch::GetMouseButton(1));
    EXPECT_TRUE(Touch::IsKeyHeld(input::KeyCode::Escape));
    Touch::ReleaseMouseButton(0);
    // No step is needed here: a released button reads as up at once.
    EXPECT_FALSE(Touch::GetMouseButton(0));

    // Buttons outside the valid range and positions that are not numbers throw instead of being
    // stored.
    EXPECT_THROW(Touch::PressMouseButton(3), std::invalid_argument);
    EXPECT_THROW(Touch::GetMouseButton(-1), std::invalid_argument);
    EXPECT_THROW(Touch::SetMousePosition({std::nanf(""), 0}), std::invalid_argument);
    EXPECT_EQ(Touch::MousePosition(), (engine::Vector2{120, 45})) << "a refused position";

    Touch::ResetStatics();
    EXPECT_FALSE(Touch::mousePresent);
    EXPECT_EQ(Touch::MousePosition(), (engine::Vector2{}));
}

}  // namespace
