/*
 * Tests how a look stick and two roll buttons turn the ship's rig and tilt the ship model under
 * it. Input comes from the shared stick, sensitivity and axis setting in CommonGlobals; each frame
 * it is added to a pending turn, which damping releases into the rig's local rotation over time.
 * The same input sets a tilt target for the model, which the model approaches at its own rate. A
 * negative damping takes the smoothing out, so that the tests of exact angles can count whole
 * frames. The rest covers the one-time reveal of the roll buttons and the reset on enabling.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/CommonGlobals.h"
#include "core/ShipKeys.h"
#include "flight/CameraLookJoystick.h"
#include "flight/MobileJoystick.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Destroy.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Loop.h"
#include "platform/maths/Quaternion.h"
#include "platform/save/SaveFile.h"
#include "platform/space/FloatingRigidbody.h"
#include "platform/ui/Image.h"
#include "support/AppTest.h"

namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;
using Orvenna::CameraLookJoystick;

// Degrees between two rotations.
float Apart(Quaternion a, Quaternion b) {
    return Quaternion::Angle(a, b);
}

// The ship rig with a ship model under it, a look stick and the two roll buttons (each with an
// image, an animator and a hidden hint child).
class CameraLookJoystickTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        stick = GameObject::Create("LookJoystick")->AddComponent<MobileJoystick>();
        CommonGlobals::lookJoystick = stick;
        // With 0.5, a full push is worth half a degree per frame; the expected angles in the tests
        // below are built on this number.
        CommonGlobals::sensitivity = 0.5f;
        GameObject* rigObject = GameObject::Create("SceneShipParent");
        rig = rigObject->transform();
        CommonGlobals::SceneShipParent = rigObject;
        look = rigObject->AddComponent<CameraLookJoystick>();
        left = MakeRollButton("LeftRollButton");
        right = MakeRollButton("RightRollButton");
        look->LeftRollButton = left;
        look->RightRollButton = right;
    }

    static GameObject* MakeRollButton(const std::string& name) {
        GameObject* button = GameObject::Create(name);
        button->AddComponent<ui::Image>();
        // Animator, hint and button all start off, so that the reveal test can see each of them
        // being switched on. The hint is the button's first child, which is where that test looks
        // for it.
        button->AddComponent<engine::Animator>()->SetEnabled(false);
        GameObject::Create("Hint", button->transform())->SetActive(false);
        button->SetActive(false);
        return button;
    }

    // The name matters: it selects the row of tilt factors. The ship hangs under the rig, so its
    // local rotation is the tilt alone, without the rig's turn.
    GameObject* FlyShip(const std::string& name) {
        GameObject* ship = GameObject::Create(name, rig);
        CommonGlobals::CurrentSpaceShip = ship;
        return ship;
    }

    MobileJoystick* stick = nullptr;
    engine::Transform* rig = nullptr;
    CameraLookJoystick* look = nullptr;
    GameObject* left = nullptr;
    GameObject* right = nullptr;
};

TEST_F(CameraLookJoystickTest, PushingUpPitchesByTheSensitivityPerFrameAndTheSettingInvertsIt) {
    // A damping below zero releases the whole turn in its frame.
    look->damping = -1.0f;
    struct Case {
        int invertedAxis;
        engine::Vector2 push;
        Vector3 euler;  // degrees turned in one frame
    };
    // A full push up gives 1 x 0.5 = 0.5 degrees of pitch, negative about x when invertedAxis is 1
    // and positive when it is -1. The sideways rows show that the setting leaves yaw alone.
    const Case cases[] = {{1, {0.0f, 1.0f}, {-0.5f, 0.0f, 0.0f}},
                          {-1, {0.0f, 1.0f}, {0.5f, 0.0f, 0.0f}},
                          {1, {1.0f, 0.0f}, {0.0f, 0.5f, 0.0f}},
                          {-1, {1.0f, 0.0f}, {0.0f, 0.5f, 0.0f}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.invertedAxis);
        CommonGlobals::invertedAxis = c.invertedAxis;
        // Starting from no rotation makes the result the turn of this one frame, not the sum of
        // the cases so far.
        rig->localRotation = Quaternion::identity();
        stick->SetAxisValue(c.push);
        engine::Loop::Step();
        EXPECT_LT(Apart(rig->localRotation, Quaternion::Euler(c.euler)), 1e-3f);
    }
}

TEST_F(CameraLookJoystickTest, TheTurnIsPerFrameSoMoreFramesTurnFurther) {
    look->damping = -1.0f;
    stick->SetAxisValue({1.0f, 0.0f});
    // Eight frames at half a degree give 4 degrees in both cases, though they last 1 second in the
    // first and a quarter of a second in the second. Scaling the turn by frame time would break
    // this.
    for (double step : {0.125, 0.03125}) {
        SCOPED_TRACE(step);
        engine::Loop::UseFixedStep(step);
        rig->localRotation = Quaternion::identity();
        engine::Loop::Run(8);
        EXPECT_LT(Apart(rig->localRotation, Quaternion::Euler(0.0f, 4.0f, 0.0f)), 1e-3f);
    }
}

TEST_F(CameraLookJoystickTest, AHeldRollButtonRollsHalfADegreePerFrameUntilReleased) {
    look->damping = -1.0f;
    look->RollLeft();
    EXPECT_FLOAT_EQ(look->rollSpeed, 0.5f);
    EXPECT_FLOAT_EQ(left->GetComponent<ui::Image>()->color.a, 1.0f);
    // Ten frames at 0.5 degrees make 5 degrees about z; left is the positive direction and right
    // the negative one.
    engine::Loop::Run(10);
    EXPECT_LT(Apart(rig->localRotation, Quaternion::Euler(0.0f, 0.0f, 5.0f)), 1e-3f);
    look->StopRoll();
    EXPECT_FLOAT_EQ(look->rollSpeed, 0.0f);
    // StopRoll takes no side, so it has to clear the highlight of both buttons.
    EXPECT_FLOAT_EQ(left->GetComponent<ui::Image>()->color.a, 0.0f);
    EXPECT_FLOAT_EQ(right->GetComponent<ui::Image>()->color.a, 0.0f);
    // Releasing ends the rolling but keeps the angle reached: the rig does not level itself,
    // unlike the ship model.
    const Quaternion rolled = rig->localRotation;
    engine::Loop::Run(5);
    EXPECT_LT(Apart(rig->localRotation, rolled), 1e-4f);

    look->RollRight();
    EXPECT_FLOAT_EQ(look->rollSpeed, -0.5f);
    EXPECT_FLOAT_EQ(right->GetComponent<ui::Image>()->color.a, 1.0f);
}

TEST_F(CameraLookJoystickTest, WithDampingThePendingTurnArrivesSmoothlyAndStops) {
    // Damping keeps its default here, so a push of one frame is spread over several. The total
    // must still be that frame's 0.5 degrees.
    stick->SetAxisValue({1.0f, 0.0f});
    engine::Loop::Step();
    const float first = Apart(rig->localRotation, Quaternion::identity());
    EXPECT_GT(first, 0.0f);
    EXPECT_LT(first, 0.5f) << "part of the frame's half degree";
    stick->SetAxisValue({0.0f, 0.0f});
    engine::Loop::Run(40);
    // All of it arrives in the end, and nothing more.
    EXPECT_LT(Apart(rig->localRotation, Quaternion::Euler(0.0f, 0.5f, 0.0f)), 1e-3f);
    EXPECT_LT(Apart(look->remainingDelta, Quaternion::identity()), 1e-3f);
}

TEST_F(CameraLookJoystickTest, TheShipModelTiltsIntoTheTurnByItsOwnTableRow) {
    struct Case {
        const char* ship;
        engine::Vector2 push;
        bool roll;
        Vector3 tilt;
    };
    // Sensitivity 0.5: a full push turns half a degree, as does the roll button.
    const Case cases[] = {
        {"AlienFighter(Clone)", {0.0f, 0.0f}, true, {0.0f, 0.0f, 10.0f}},
        {"Explorer(Clone)", {0.0f, 0.0f}, true, {0.0f, 0.0f, 20.0f}},
        {"AlienDestroyer(Clone)", {0.0f, 0.0f}, true, {0.0f, 0.0f, 5.0f}},
        {"FederationCorvette", {0.0f, 0.0f}, true, {0.0f, 0.0f, 5.0f}},
        {"AlienFighter AlienDestroyer", {0.0f, 0.0f}, true, {0.0f, 0.0f, 5.0f}},
        {"TerranFighter", {1.0f, 0.0f}, false, {0.0f, 25.0f, 0.0f}},
        {"DragonFrigate", {0.0f, -1.0f}, false, {25.0f, 0.0f, 0.0f}},
        {"AlienFighter", {1.0f, 0.0f}, false, {0.0f, 60.0f, 0.0f}},
        {"Explorer", {1.0f, 0.0f}, false, {0.0f, 30.0f, 0.0f}},
        {"Explorer", {0.0f, 0.0f}, false, {0.0f, 0.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ship);
        GameObject* ship = FlyShip(c.ship);
        stick->SetAxisValue(c.push);
        look->rollSpeed = c.roll ? 0.5f : 0.0f;
        // Called directly, without a frame, so the target is checked before any smoothing. The
        // last row expects zero right after a tilted Explorer: the target is set anew by each
        // call, not added up.
        look->AddToDelta();
        EXPECT_LT(Apart(look->shipTargetLocal, Quaternion::Euler(c.tilt)), 1e-3f);
        engine::DestroyImmediate(ship);
    }
}

TEST_F(CameraLookJoystickTest, ReleasingTheInputStraightensTheShipAtItsSmoothingRate) {
    GameObject* ship = FlyShip("Explorer");
    look->rollSpeed = 0.5f;
    // Twenty frames bring the model close to the Explorer's roll target of 20 degrees, the
    // starting point for the decay measured below. After one released frame 20 x (1 - 0.125 x 6) =
    // 5 degrees remain.
    engine::Loop::Run(20);
    EXPECT_NEAR(Apart(ship->transform()->localRotation, Quaternion::identity()), 20.0f, 0.1f);
    look->StopRoll();
    engine::Loop::Step();
    // One frame of 0.125 s at rate 6 takes three quarters of the way back.
    EXPECT_NEAR(Apart(ship->transform()->localRotation, Quaternion::identity()), 5.0f, 0.1f);
    engine::Loop::Run(20);
    EXPECT_LT(Apart(ship->transform()->localRotation, Quaternion::identity()), 1e-2f);
}

TEST_F(CameraLookJoystickTest, AHeavyBodyRevealsTheRollButtonsOnceAndSavesThatItDid) {
    GameObject* ship = GameObject::Create("SpaceShip");
    auto* body = ship->AddComponent<space::FloatingRigidbody>();
    body->useGravity = false;
    look->SpaceShipRB = body;
    // The limit is exclusive, so the boundary value comes first and must leave the flag set for
    // the second half.
    body->drag = 12.0f;
    engine::Loop::Step();
    EXPECT_FALSE(left->activeSelf()) << "a drag of 12 is not above 12";
    EXPECT_TRUE(CommonGlobals::showTwistRoll);

    body->drag = 15.0f;
    engine::Loop::Step();
    EXPECT_FALSE(CommonGlobals::showTwistRoll);
    // The fallback is true, so reading false proves that the value was really written.
    EXPECT_FALSE(save::Load<bool>(shipkeys::ShowTwistRoll, true));
    for (GameObject* button : {left, right}) {
        EXPECT_TRUE(button->activeSelf());
        EXPECT_TRUE(button->GetComponent<engine::Animator>()->enabled());
        EXPECT_TRUE(button->transform()->GetChild(0)->gameObject()->activeSelf());
    }
    // Once: a button hidden again stays hidden.
    left->SetActive(false);
    engine::Loop::Step();
    EXPECT_FALSE(left->activeSelf());

    // Without roll buttons the hint still counts as shown.
    CommonGlobals::showTwistRoll = true;
    save::DeleteKey(shipkeys::ShowTwistRoll);
    look->LeftRollButton = nullptr;
    look->RightRollButton = nullptr;
    engine::Loop::Step();
    EXPECT_FALSE(CommonGlobals::showTwistRoll);
    EXPECT_TRUE(save::KeyExists(shipkeys::ShowTwistRoll));
}

TEST_F(CameraLookJoystickTest, EnablingStartsFromNoPendingTurnAndNoTilt) {
    FlyShip("Explorer");
    stick->SetAxisValue({1.0f, 1.0f});
    engine::Loop::Step();
    // Makes sure that there is a pending turn to clear; without one the checks after enabling
    // would pass by themselves.
    ASSERT_GT(Apart(look->remainingDelta, Quaternion::identity()), 0.0f);
    look->SetEnabled(false);
    look->SetEnabled(true);
    EXPECT_EQ(look->remainingDelta, Quaternion::identity());
    EXPECT_EQ(look->shipTargetLocal, Quaternion::identity());
}

}  // namespace
