/*
 * Opens a one-star system with the warp option switched on and follows the camera's arrival frame
 * by frame. Opening already runs the first step of the arrival, so the tests read the camera and
 * the signals directly after it and then step the engine loop until the global warping flag drops.
 * While the flag is up the gestures are off and a shield object is active. The end of the arrival
 * reverses both, unless a saved destination keeps the shield up longer.
 */
#include <gtest/gtest.h>

#include <string>

#include "SpawnerTest.h"
#include "model/AppSignals.h"
#include "platform/save/SaveFile.h"

namespace {

class CameraWarpTest : public SpawnerTest {
protected:
    void SetUp() override {
        SpawnerTest::SetUp();
        // Must be on before a test calls Open, because the arrival takes its first step inside
        // that call.
        HalcyraGlobals::WarpOption = true;
        info = System("Kelo", "Single Star", {Star("Kelo")});
        info->SMAXIS_AU = 1.0f;
    }

    // How many of the seven gestures of the system view are switched on.
    int EnabledGestures() const {
        const engine::Component* gestures[] = {
            spawner->Scene3MultiUpdate.get(), spawner->Scene3BGMultiUpdate.get(),
            spawner->Scene3Rotate.get(),      spawner->Scene3BGRotate.get(),
            spawner->Scene3Twist.get(),       spawner->Scene3BGTwist.get(),
            spawner->Scene3MultiPinch.get()};
        int enabled = 0;
        for (const engine::Component* gesture : gestures) {
            // A gesture component that does not exist counts as switched off, so a result of 7
            // also proves that all of them are there.
            enabled += gesture != nullptr && gesture->enabled() ? 1 : 0;
        }
        return enabled;
    }

    std::shared_ptr<ObjectInfo> info;
};

TEST_F(CameraWarpTest, TheViewNarrowsFrom160To60OneDegreeAFrame) {
    camera->fieldOfView = 45.0f;  // whatever it was before
    Open(info);
    // The first step runs at once.
    EXPECT_FLOAT_EQ(camera->fieldOfView, 159.0f);
    EXPECT_TRUE(spawner->FakeShield->activeSelf());
    EXPECT_TRUE(CommonGlobals::cameraWarping);
    EXPECT_EQ(EnabledGestures(), 0);

    float previous = camera->fieldOfView;
    // The condition also does the checking: it compares with the frame before and then stores the
    // new value, so it relies on being called exactly once a frame.
    int frames = FramesUntil(
        [&] {
            EXPECT_FLOAT_EQ(camera->fieldOfView, previous - 1.0f);
            previous = camera->fieldOfView;
            return camera->fieldOfView <= 60.0f;
        },
        200);
    // Open took the view from 160 to 159, and the loop needs 99 more frames to reach 60, so the
    // step inside Open is added to make 100.
    EXPECT_EQ(frames + 1, 100);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 60.0f);
    EXPECT_TRUE(CommonGlobals::cameraWarping);

    // The next frame ends the arrival.
    engine::Loop::Step();
    EXPECT_FALSE(CommonGlobals::cameraWarping);
    EXPECT_EQ(EnabledGestures(), 7);
    EXPECT_FALSE(spawner->FakeShield->activeSelf());
    engine::Transform* pivot = camera->transform()->GetChild(0);
    EXPECT_FLOAT_EQ(pivot->localPosition.z, -20.0f);
    engine::Loop::Run(10);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 60.0f);
}

TEST_F(CameraWarpTest, AnObjectToGoToKeepsTheShieldForFourSeconds) {
    // The destination has to be saved before opening; it is the one difference from the test
    // above, where the shield drops as the arrival ends.
    save::Save("ObjectNameToGO", std::string("Kelo b"));
    Open(info);
    FramesUntil([&] { return !CommonGlobals::cameraWarping; }, 200);
    EXPECT_TRUE(spawner->FakeShield->activeSelf());
    EXPECT_EQ(EnabledGestures(), 7);
    // 4 s at 0.125 s a frame.
    int frames = FramesUntil([&] { return !spawner->FakeShield->activeSelf(); }, 100);
    EXPECT_EQ(frames, 32);
}

TEST_F(CameraWarpTest, TheCameraEasesInFromAHundredTimesTheDefaultDistance) {
    Open(info);
    const float saved = save::Load<float>("SystemDefaultDistance");
    EXPECT_FLOAT_EQ(saved, 2.0056e11f);
    // The glide has taken its first step from 100 times the distance.
    EXPECT_GT(maintainDistance->distance, saved * 50.0f);
    EXPECT_LE(maintainDistance->distance, saved * 100.0f);
    engine::Loop::Run(40);
    // The tolerance is relative: at 2.0056e11 it allows about 2e6, since a float cannot hold such
    // distances to the unit.
    EXPECT_NEAR(maintainDistance->distance, saved, saved * 1e-5);
}

TEST_F(CameraWarpTest, TheTutorialShowsItsHintForAlphaCentauri) {
    CommonGlobals::duringTutorial = true;
    // Clearing the history makes the check below count just the signals that this opening sends.
    ui::Signals::ClearHistory();
    info->NAME = "Alpha Centauri";
    Open(info);
    EXPECT_TRUE(ui::Signals::WasSent(appsignals::Create3DArrow));
    FramesUntil([&] { return !CommonGlobals::cameraWarping; }, 200);
    EXPECT_TRUE(spawner->TutorialProximaTooltip->activeSelf());
}

}  // namespace
