/*
 * Sends finger presses through the main camera into the scene and checks which trigger hears of
 * them. A press casts a ray from the screen point, the nearest collider on it decides the object,
 * and the trigger is looked up there or on its parent. A tap needs the finger to go down and lift
 * on the same trigger, which must stay enabled in between. Triggers report into one list of
 * strings, so a test checks both what was raised and in which order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Device.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Loop.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/input/Input.h"
#include "platform/input/Touch.h"
#include "platform/input/TouchTrigger.h"
#include "platform/space/Camera.h"
#include "platform/space/Collider.h"
#include "support/platform/EngineTest.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using input::Touch;
using input::TouchTrigger;

// A main camera at the origin looking along +z, and unit spheres in front of it that record
// what their triggers raise.
class TouchTriggerTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        input::ResetStatics();
        engine::SceneManager::RegisterScene("Touch3D", [](engine::Scene&) {});
        OpenScene();
    }
    void TearDown() override {
        EngineTest::TearDown();
        input::ResetStatics();
    }

    // A fresh scene holding only the main camera.
    static void OpenScene() {
        engine::SceneManager::LoadSceneNow("Touch3D");
        GameObject* camera = GameObject::Create("Main Camera");
        // The tag is what makes this the main camera; the last test removes it and touches stop
        // working.
        camera->tag = "MainCamera";
        camera->AddComponent<space::Camera>();
    }

    // A sphere collider at `at`; its trigger sits on the object or, with onParent, on a parent
    // that holds the collider's object as a child.
    TouchTrigger* MakeTouchable(const std::string& name, Vector3 at, bool onParent = false) {
        GameObject* object = GameObject::Create(name);
        object->transform()->SetPosition(at);
        GameObject* shape =
            onParent ? GameObject::Create(name + " shape", object->transform()) : object;
        shape->AddComponent<space::Collider>()->radius = 1.0f;
        auto* trigger = object->AddComponent<TouchTrigger>();
        // The listener writes to the fixture rather than to a local, so it stays valid for as long
        // as the test's objects are used.
        trigger->onFingerDown.AddListener(
            [this](TouchTrigger& touched) { seen.push_back("down " + touched.name()); });
        trigger->onTap.AddListener(
            [this](TouchTrigger& touched) { seen.push_back("tap " + touched.name()); });
        return trigger;
    }

    // The ray through the middle of the screen runs straight along +z, where the tests place their
    // spheres.
    static Vector2 Centre() {
        return {engine::Screen::width / 2.0f, engine::Screen::height / 2.0f};
    }

    static void Press(Vector2 at) {
        Touch::PressFinger(0, at);
        // Finger events are raised by the step, so pressing alone would reach no trigger.
        engine::Loop::Step();
    }
    static void Lift() {
        Touch::ReleaseFinger(0);
        engine::Loop::Step();
    }

    std::vector<std::string> seen;
};

TEST_F(TouchTriggerTest, ATapReachesTheNearestObjectOnTheRayAndItsParentsTrigger) {
    // Far is on the same ray but behind Near, and is created first so that creation order cannot
    // explain the result. Aside, 8 units to the side with radius 1, is clear of the ray.
    MakeTouchable("Far", Vector3(0, 0, 20));
    MakeTouchable("Near", Vector3(0, 0, 10), true);
    MakeTouchable("Aside", Vector3(8, 0, 10));

    Press(Centre());
    Lift();

    EXPECT_EQ(seen, (std::vector<std::string>{"down Near", "tap Near"}));
    EXPECT_EQ(TouchTrigger::TouchedAt(Centre())->name(), "Near");
    EXPECT_EQ(TouchTrigger::TouchedAt({1.0f, 1.0f}), nullptr) << "empty space touches nothing";
}

// A finger that is not a tap on the object raises no tap: it went down elsewhere, slid off
// before lifting, started over the UI, or the object's trigger went away while it was held.
TEST_F(TouchTriggerTest, OnlyADownAndLiftOnTheSameLiveObjectIsATap) {
    struct Case {
        const char* what;
        std::vector<std::string> expected;
        // These are plain function pointers, so the lambdas below can capture nothing, not even
        // the fixture. They can still call Press and Lift because those are static.
        void (*act)(TouchTrigger& trigger, Vector2 on, Vector2 off);
    };
    const Case cases[] = {
        {"down off the object, lifted on it",
         {},
         [](TouchTrigger&, Vector2 on, Vector2 off) {
             Press(off);
             Touch::MoveFinger(0, on);
             engine::Loop::Step();
             Lift();
         }},
        {"slid off before lifting",
         {"down Ball"},
         [](TouchTrigger&, Vector2 on, Vector2 off) {
             Press(on);
             Touch::MoveFinger(0, off);
             engine::Loop::Step();
             Lift();
         }},
        {"started over the UI",
         {},
         [](TouchTrigger&, Vector2 on, Vector2) {
             Touch::SetPointOverGuiHook([](Vector2, int) { return true; });
             Press(on);
             Lift();
         }},
        {"trigger disabled while held",
         {"down Ball"},
         [](TouchTrigger& trigger, Vector2 on, Vector2) {
             Press(on);
             trigger.SetEnabled(false);
             // The trigger is enabled again before the lift, so the missing tap shows that
             // disabling it made it forget the finger, not merely that it was off at the end.
             trigger.SetEnabled(true);
             Lift();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets its own scene, or the ball from the case before would still lie on the
        // ray. The hook is static as well and would carry the UI case over into the next one.
        OpenScene();
        Touch::SetPointOverGuiHook(nullptr);
        seen.clear();
        TouchTrigger* ball = MakeTouchable("Ball", Vector3(0, 0, 10));
        // The second point, near the corner of the screen, meets no object.
        c.act(*ball, Centre(), {1.0f, 1.0f});
        EXPECT_EQ(seen, c.expected);
    }
}

TEST_F(TouchTriggerTest, TheRayMeetsOnlyTheTriggersLayers) {
    TouchTrigger* ball = MakeTouchable("Ball", Vector3(0, 0, 10));
    ball->gameObject()->layer = 8;
    // This mask has every bit set except bit 8, the ball's own layer, so the ray passes through
    // the ball. With only bit 8 set, further down, the same press finds it.
    ball->layerMask = ~(1 << 8);

    Press(Centre());
    Lift();
    EXPECT_TRUE(seen.empty());

    ball->layerMask = 1 << 8;
    Press(Centre());
    Lift();
    EXPECT_EQ(seen, (std::vector<std::string>{"down Ball", "tap Ball"}));
}

TEST_F(TouchTriggerTest, WithoutAMainCameraNothingIsTouched) {
    MakeTouchable("Ball", Vector3(0, 0, 10));
    // Only the tag changes; the camera and the ball stay where they are, so the silence comes from
    // the missing main camera.
    space::Camera::main()->gameObject()->tag = "Untagged";

    Press(Centre());
    Lift();

    EXPECT_TRUE(seen.empty());
}

}  // namespace
