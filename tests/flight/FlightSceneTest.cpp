/*
 * Drives the loaded sector scene through fingers, buttons and signals, and checks how the target
 * pin, the camera warp, the joysticks, the ship shake and the orbit zoom respond. The fixture
 * waits out the arrival warp first, because the tests start from a camera at rest, and then finds
 * the pin that several of them act on. Some signals take effect while they are being sent, others
 * only once the loop has stepped, and the tests step between cause and check accordingly.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/CommonGlobals.h"
#include "flight/CameraS3.h"
#include "flight/CustomZoomDistance.h"
#include "flight/MobileJoystick.h"
#include "flight/ShakeShip.h"
#include "flight/WarpPinExtra.h"
#include "model/AppSignals.h"
#include "platform/engine/Find.h"
#include "platform/input/Touch.h"
#include "platform/space/FloatingTarget.h"
#include "platform/ui/Button.h"
#include "platform/ui/Signals.h"
#include "sector/Scene3Globals.h"
#include "sector/SectorKeys.h"
#include "sector/scene/HalcyraSceneFixture.h"

namespace {

using Orvenna::SectorScene::WarpPinExtra;

// The sector scene as the app loads it, with the Solar System laid out and its arrival over.
class FlightSceneTest : public HalcyraSceneFixture {
protected:
    void SetUp() override {
        HalcyraSceneFixture::SetUp();
        ASSERT_NE(Load(), nullptr);
        engine::Loop::RunUntil([] { return !CommonGlobals::cameraWarping; }, 400);
        pin = engine::FindFirstObjectByType<WarpPinExtra>();
        ASSERT_NE(pin, nullptr);
    }

    // Takes the first registered target with that name. A name that is not in the scene gives
    // null, so check the result before dereferencing it.
    static space::FloatingTarget* Target(const std::string& name) {
        for (space::FloatingTarget* target : space::FloatingTarget::Instances()) {
            if (target->ObjectName() == name) {
                return target;
            }
        }
        return nullptr;
    }

    // The word "none" stands for an empty pick, so a failed comparison prints a readable name and
    // a null target is not dereferenced.
    std::string Picked() const {
        return pin->currentTarget ? pin->currentTarget->ObjectName() : std::string("none");
    }

    WarpPinExtra* pin = nullptr;
};

TEST_F(FlightSceneTest, ATapOnABodyPicksItAndThePinShowsIt) {
    space::FloatingTarget* venus = Target("Venus");
    ASSERT_NE(venus, nullptr);
    const engine::Vector3 screen = *pin->ScreenPointOf(*venus);
    // A negative depth would put the body behind the camera, where x and y are no place to tap.
    ASSERT_GE(screen.z, 0.0f);
    input::Touch::PressFinger(0, {screen.x, screen.y});
    // The press needs a frame of its own. Released before any step, the finger would be gone by
    // the time the loop looked at it.
    engine::Loop::Step();
    input::Touch::ReleaseFinger(0);
    engine::Loop::Run(10);
    EXPECT_EQ(Picked(), "Venus");
    EXPECT_EQ(CommonGlobals::CurrentName, "Venus");
    EXPECT_TRUE(pin->VisitS3Button->activeSelf());
    EXPECT_EQ(pin->title->text, venus->warpName);
    EXPECT_GT(pin->group->alpha, 0.5f);

    // The controller's zoom resets the pin through the scene's signal.
    ui::Signals::Send(appsignals::ResetTargetNoDelay);
    // No step comes before this check: the pick has to be cleared by the time Send returns.
    EXPECT_EQ(Picked(), "none");
}

TEST_F(FlightSceneTest, TheObjectHandedOverIsOpenedThroughThePin) {
    save::Save(sectorkeys::ObjectNameToGO, std::string("Venus"));
    ui::Signals::Send(appsignals::WarpToPlanet);
    // The name is used up while the signal is being sent, so a later signal cannot open the same
    // object again. The pick itself is checked a frame later.
    EXPECT_FALSE(save::KeyExists(sectorkeys::ObjectNameToGO));
    engine::Loop::Step();
    EXPECT_EQ(Picked(), "Venus");
    EXPECT_TRUE(ui::Signals::WasSent(appsignals::UpdateDistance));
}

TEST_F(FlightSceneTest, TheWarpToAPickedBodyMovesTheCamera) {
    pin->PickExtra(Target("Venus"));
    pin->ClickWarp();
    ASSERT_TRUE(pin->warp->IsWarping());
    engine::Loop::RunUntil([this] { return !pin->warp->IsWarping(); }, 100);
    // The comparison is exact on purpose: a finished warp ends on 1, not just short of it.
    EXPECT_EQ(pin->warp->progress(), 1.0);
    // The camera rig stops the target's warp distance short of it.
    space::FloatingTarget* venus = Target("Venus");
    const double away =
        space::FloatingPosition::Distance(pin->warp->destination(), venus->cachedPosition());
    EXPECT_NEAR(away, venus->warpDistance.meters(), 1.0);
    EXPECT_EQ(pin->LookScript->target.get(), venus->gameObject());
    EXPECT_TRUE(pin->LookScript->CenterIt);
}

TEST_F(FlightSceneTest, TheJoysticksAreTheScenesWidgets) {
    MobileJoystick* move = CommonGlobals::moveJoystick.get();
    ASSERT_NE(move, nullptr);
    ASSERT_NE(CommonGlobals::lookJoystick.get(), nullptr);
    EXPECT_NE(move, CommonGlobals::lookJoystick.get());
    // The stick has to belong to the loaded scene, not merely be some joystick left in the global.
    EXPECT_EQ(move->gameObject()->scene(), scene);
    // A finger moving right on the stick turns its value right.
    move->deathpoint = 0.0f;
    ui::PointerEventData data;
    data.position = {540.0f, 960.0f};
    move->OnPointerDown(data);
    // The touch point is a fixed screen position with no known offset from this stick's centre, so
    // only the direction of the change is checked, not a value.
    const float before = move->XAxis();
    data.position.x += 20.0f;
    move->OnDrag(data);
    EXPECT_GT(move->XAxis(), before);
    EXPECT_TRUE(move->Pressed());
    move->OnPointerUp(data);
    EXPECT_EQ(move->XAxis(), 0.0f);
}

TEST_F(FlightSceneTest, ShipSignalsShakeTheModelAndAPinchZoomsTheOrbitCamera) {
    ShakeShip* shake = engine::FindFirstObjectByType<ShakeShip>();
    ASSERT_NE(shake, nullptr);
    EXPECT_FALSE(shake->enabled());
    ui::Signals::Send(appsignals::ShakeOn);
    // The signals switch the component itself on and off, and do so within Send, so no step is
    // needed here.
    EXPECT_TRUE(shake->enabled());
    ui::Signals::Send(appsignals::ShakeOff);
    EXPECT_FALSE(shake->enabled());

    // The global holds the script under another type. The cast gives null if a different script
    // sits there, and the next check catches that.
    auto* zoom =
        dynamic_cast<CustomZoomDistance*>(Scene3Globals::Instance()->customZoomScript.get());
    ASSERT_NE(zoom, nullptr);
    // The reset gives the pinch a known starting depth. The gap then grows from 200 to 250 pixels,
    // and -5 less a quarter of itself is -3.75.
    zoom->resetDistance();
    input::Touch::PressFinger(1, {400.0f, 900.0f});
    input::Touch::PressFinger(2, {600.0f, 900.0f});
    // This step shows the zoom the starting gap; without it there would be nothing to compare the
    // wider one with.
    engine::Loop::Step();
    input::Touch::MoveFinger(1, {375.0f, 900.0f});
    input::Touch::MoveFinger(2, {625.0f, 900.0f});
    engine::Loop::Step();
    // The fingers spread by a quarter: the depth shrinks by a quarter.
    EXPECT_FLOAT_EQ(zoom->distance, -3.75f);
    input::Touch::ReleaseFinger(1);
    input::Touch::ReleaseFinger(2);
}

TEST_F(FlightSceneTest, InTheSectorViewTheVisitButtonWarpsIntoThePickedSystem) {
    // With the Scene3 object inactive the same button serves the sector view, and the system to
    // visit is read from the saved name.
    Scene3Globals::Scene3->SetActive(false);
    save::Save(sectorkeys::SystemNameToGO, std::string("Sirius"));
    pin->VisitS3Button->SetActive(true);
    // Signals sent while the scene was loading would otherwise satisfy the checks below.
    ui::Signals::ClearHistory();
    pin->VisitS3Button->GetComponent<ui::Button>()->Tap();
    EXPECT_TRUE(ui::Signals::WasSent(appsignals::Warp));
    engine::Loop::RunUntil([] { return ui::Signals::WasSent(appsignals::EndWarp); }, 100);
    EXPECT_TRUE(ui::Signals::WasSent(appsignals::TriggerGetSystemInfo));
    engine::Loop::Run(3);
    EXPECT_EQ(OpenedName(), "Sirius");
}

}  // namespace
