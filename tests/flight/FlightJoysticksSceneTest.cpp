#include <gtest/gtest.h>

#include <cmath>

#include "core/CommonGlobals.h"
#include "flight/CameraLookJoystick.h"
#include "flight/CameraMoveJoystick.h"
#include "flight/MobileJoystick.h"
#include "flight/SurfaceDistance.h"
#include "flight/VisitSceneFixture.h"
#include "platform/engine/Find.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Time.h"
#include "platform/maths/Quaternion.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/RectTransform.h"
#include "sector/Scene3Globals.h"

namespace {

using Orvenna::CameraLookJoystick;
using Orvenna::CameraMoveJoystick;

// Ship mode around Earth in the sector scene as the app loads it, flown with the on-screen
// sticks and roll buttons.
class FlightJoysticksSceneTest : public VisitSceneFixture {
protected:
    static void RunFor(double seconds) {
        const double until = engine::Time::timeAsDouble() + seconds;
        engine::Loop::RunUntil([until] { return engine::Time::timeAsDouble() >= until - 1e-9; },
                               10000);
    }

    // A thumb on a stick's centre moved to a point of its base (fractions of its size).
    static void HoldStick(MobileJoystick& stick, engine::Vector2 to) {
        const auto* base = stick.GetComponent<ui::RectTransform>();
        ASSERT_NE(base, nullptr);
        const ui::Rect area = base->rect();
        engine::Vector2 from;
        engine::Vector2 onto;
        ASSERT_TRUE(ui::RectTransformUtility::LocalPointToScreenPoint(base, area.center(), from));
        ASSERT_TRUE(ui::RectTransformUtility::LocalPointToScreenPoint(
            base, {area.xMin() + area.width * to.x, area.yMin() + area.height * to.y}, onto));
        stick.Hold(from, onto);
    }
};

TEST_F(FlightJoysticksSceneTest, TheFlightModeButtonHandsTheShipToTheSticksAndTheRollButtons) {
    Open("The Solar System");
    Visit("Earth");
    auto* move = engine::FindFirstObjectByType<CameraMoveJoystick>();
    auto* look = engine::FindFirstObjectByType<CameraLookJoystick>();
    ASSERT_NE(move, nullptr);
    ASSERT_NE(look, nullptr);
    EXPECT_FALSE(move->isActiveAndEnabled()) << "no flight before ship mode";
    ASSERT_TRUE(pin->FlightModeButton->activeSelf());

    pin->FlightModeButton->GetComponent<ui::Button>()->Tap();
    ASSERT_TRUE(move->isActiveAndEnabled());
    ASSERT_TRUE(look->isActiveAndEnabled());
    ASSERT_TRUE(engine::Loop::RunUntil([] { return CommonGlobals::CurrentSpaceShip.get(); }, 100));
    engine::GameObject* model = CommonGlobals::CurrentSpaceShip.get();
    EXPECT_EQ(model->transform()->parent(), move->transform()) << "the ship hangs under the rig";
    EXPECT_FALSE(move->Thrusters.empty()) << "the loaded ship's plumes answer the thrust";
    EXPECT_EQ(move->target.get(), pin->SpaceShip.get());

    // Held forward, the ship flies at the body it was turned to, at top speed this far out.
    MobileJoystick* stick = CommonGlobals::moveJoystick.get();
    ASSERT_NE(stick, nullptr);
    const double before = Orvenna::surface::DistanceToNearestSurface(*move);
    ASSERT_TRUE(std::isfinite(before)) << "Earth's walkable surface is in the distance query";
    HoldStick(*stick, {0.5f, 1.0f});
    EXPECT_NEAR(stick->YAxis(), 1.0f, 1e-3f);
    RunFor(3.0);
    const double after = Orvenna::surface::DistanceToNearestSurface(*move);
    EXPECT_LT(after, before - 1000.0);
    EXPECT_FLOAT_EQ(move->GetSpeedMultiplier(), move->speedMax);
    EXPECT_FLOAT_EQ(move->SpaceShipCamera->fieldOfView, CameraMoveJoystick::WideFieldOfView);
    EXPECT_TRUE(move->SpaceDebris->activeSelf());
    EXPECT_GT(move->Thrusters.front()->throttleScale.x, 1.0f);

    // Let go: the view narrows again and the plume shrinks.
    stick->ReleaseHold();
    RunFor(3.0);
    EXPECT_FLOAT_EQ(move->SpaceShipCamera->fieldOfView, CameraMoveJoystick::NarrowFieldOfView);
    EXPECT_LT(move->Thrusters.front()->throttleScale.x, 1.0f);

    // The look pad turns the rig; the roll button rolls it while held.
    engine::Transform* rig = CommonGlobals::SceneShipParent->transform();
    const engine::Quaternion straight = rig->localRotation;
    Scene3Globals* globals = Scene3Globals::Instance();
    globals->RightRollButton->SetActive(true);
    auto* roll = globals->RightRollButton->GetComponent<ui::EventTrigger>();
    ASSERT_NE(roll, nullptr);
    roll->Hold({0.0f, 0.0f}, {0.0f, 0.0f});
    EXPECT_FLOAT_EQ(look->rollSpeed, -CameraLookJoystick::RollStep);
    RunFor(1.0);
    EXPECT_GT(engine::Quaternion::Angle(rig->localRotation, straight), 1.0f);
    roll->ReleaseHold();
    EXPECT_FLOAT_EQ(look->rollSpeed, 0.0f);

    // Leaving ship mode ends the flight.
    globals->ExitFlightModeButton->SetActive(true);
    globals->ExitFlightModeButton->GetComponent<ui::Button>()->Tap();
    EXPECT_FALSE(move->isActiveAndEnabled());
    EXPECT_FALSE(look->isActiveAndEnabled());
}

}  // namespace
