/*
 * Drives a warp drive built from the scene template through set-up, ramp-up, wind-down and flash
 * by sending app signals and stepping the loop a counted number of frames. The fixture keeps plain
 * pointers to the drive, its particles, their renderer and the flash overlay, and the tests read
 * the progress from those. SettleSetUp comes before the first signal, except where the set-up
 * itself is under test, so that the counts start from a hidden, waiting drive. Ramp lengths are
 * counted with FramesUntil and compared to within one frame.
 */
#include <gtest/gtest.h>

#include "model/AppSignals.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Transform.h"
#include "platform/maths/Color.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Signals.h"
#include "scenes/WarpDriveTemplate.h"
#include "sector/WarpDrive.h"
#include "sector/globals/SectorTest.h"

namespace {

using engine::GameObject;
using engine::Loop;

// Frames are 0.125 s: the 3-second set-up is 24 frames, the half-second start delay 4.
class WarpDriveTest : public SectorTest {
protected:
    void SetUp() override {
        SectorTest::SetUp();
        GameObject* camera = GameObject::Create("Camera");
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<ui::RectTransform>();
        canvas->AddComponent<ui::Canvas>();
        warp = scenes::BuildWarpDrive(camera->transform(), canvas->transform());
        // These pointers do not own anything; they hold as long as the drive and its overlay
        // exist.
        particles = warp->starParticles.get();
        renderer = warp->starParticlesRenderer.get();
        flash = warp->FlashGO.get();
    }
    // Past the set-up: the drive is hidden and waiting for a warp.
    void SettleSetUp() { Loop::Run(25); }
    bool Active() const { return warp->gameObject()->activeSelf(); }
    float Length() const { return renderer->lengthScale; }

    WarpDrive* warp = nullptr;
    space::ParticleSystem* particles = nullptr;
    space::ParticleSystemRenderer* renderer = nullptr;
    GameObject* flash = nullptr;
};

TEST_F(WarpDriveTest, SetUpShowsTheStreaksOnlyAfterThreeSecondsAndHides) {
    Loop::Step();
    EXPECT_EQ(renderer->material()->GetColor("_TintColor"), engine::Color(0, 0, 0, 1));
    EXPECT_EQ(particles->startSpeed, 3.0f);
    // This reaches frame 23, just short of three seconds; the two frames after it reach frame 25,
    // so neither check depends on the boundary frame itself.
    Loop::Run(22);
    EXPECT_TRUE(Active());
    Loop::Run(2);
    EXPECT_FALSE(Active());
    EXPECT_EQ(renderer->material()->GetColor("_TintColor"), engine::Color(1, 1, 1, 1));
    EXPECT_TRUE(particles->isPaused());
}

TEST_F(WarpDriveTest, EndWarpOrFlashBeforeAnyWarpDoNothing) {
    SettleSetUp();
    ui::Signals::Send(appsignals::EndWarp);
    ui::Signals::Send(appsignals::Flash);
    // 200 frames are 25 seconds, longer than a whole ramp-up, so a ramp started by either signal
    // would show in the checks below.
    Loop::Run(200);
    EXPECT_FALSE(Active());
    EXPECT_FALSE(flash->activeSelf());
    EXPECT_FALSE(particles->isPlaying());
    EXPECT_EQ(warp->transform()->localPosition, WarpDrive::kRestPosition);
}

TEST_F(WarpDriveTest, RampUpTakesItsFrames) {
    SettleSetUp();
    ui::Signals::Send(appsignals::Warp);
    EXPECT_TRUE(Active());
    EXPECT_EQ(warp->transform()->localPosition, WarpDrive::kWarpPosition);
    // Three frames are 0.375 s, still inside the delay; the fourth completes the half second.
    Loop::Run(3);
    EXPECT_FALSE(particles->isPlaying()) << "waits half a second";
    Loop::Step();
    ASSERT_TRUE(particles->isPlaying());
    // The first step came with the start; count the rest per ramp.
    int speedFrames = FramesUntil([&] { return particles->startSpeed >= 16.0f; }, 400) + 1;
    EXPECT_NEAR(speedFrames, 65, 1);
    // The lifetime ramp (about 25 frames) has ended at the end lifetime.
    EXPECT_NEAR(particles->startLifetime, 1.0f, 0.2f);
    // The speed frames are added because both ramps are counted from the same start: about 65 for
    // the speed, then about 105 more until the length is reached.
    int lengthFrames = speedFrames + FramesUntil([&] { return Length() >= 35.0f; }, 400);
    EXPECT_NEAR(lengthFrames, 170, 1);
    EXPECT_TRUE(warp->finishedWarping);
    Loop::Run(2);
    EXPECT_FALSE(warp->finishedWarping) << "cleared when the ramp-up ends";
    // The length must stay exactly the same over ten more frames, which shows that the ramp has
    // stopped and not merely passed 35.
    float length = Length();
    Loop::Run(10);
    EXPECT_EQ(Length(), length);
}

TEST_F(WarpDriveTest, WindDownTakesItsFramesAndRestsBehindTheCamera) {
    SettleSetUp();
    ui::Signals::Send(appsignals::Warp);
    // The delay and the ramps take about 174 frames, so the wind-down starts from full speed and
    // full length.
    Loop::Run(200);
    ui::Signals::Send(appsignals::EndWarp);
    EXPECT_EQ(particles->startLifetime, 4.0f);
    // The first step came with the signal.
    int speedFrames = FramesUntil([&] { return warp->finishedWarping; }, 400) + 1;
    EXPECT_NEAR(speedFrames, 97, 1);
    EXPECT_LE(particles->startSpeed, 1.5f);

    Loop::Run(24);
    EXPECT_NEAR(Length(), 35.0f, 1e-3) << "waits three seconds";
    // The length falls from 35 to 1 in about 68 frames, on average half a unit a frame.
    int lengthFrames = FramesUntil([&] { return Length() <= 1.0f; }, 400);
    EXPECT_NEAR(lengthFrames, 68, 1);
    Loop::Run(2);
    // Unlike the end of the set-up, the end of a warp leaves the object active; it is paused and
    // moved away instead.
    EXPECT_TRUE(Active());
    EXPECT_TRUE(particles->isPaused());
    EXPECT_EQ(warp->transform()->localPosition, WarpDrive::kRestPosition);
}

TEST_F(WarpDriveTest, FlashShowsTheOverlayForOneSecondEvenAfterTheWarp) {
    SettleSetUp();
    ui::Signals::Send(appsignals::Warp);
    Loop::Run(200);
    ui::Signals::Send(appsignals::EndWarp);
    // The wind-down needs about 97 + 24 + 68 = 189 frames, so 400 leave it at rest.
    Loop::Run(400);
    ASSERT_EQ(warp->transform()->localPosition, WarpDrive::kRestPosition);

    ui::Signals::Send(appsignals::Flash);
    EXPECT_TRUE(flash->activeSelf());
    // Frame 7 is at 0.875 s and frame 9 at 1.125 s, one on each side of the full second.
    Loop::Run(7);
    EXPECT_TRUE(flash->activeSelf());
    Loop::Run(2);
    EXPECT_FALSE(flash->activeSelf());
}

TEST_F(WarpDriveTest, EndWarpDuringTheRampUpStopsBothRamps) {
    SettleSetUp();
    ui::Signals::Send(appsignals::Warp);
    // After the delay this leaves 26 frames of a speed ramp that needs about 65, so the signal
    // arrives in the middle of it.
    Loop::Run(30);
    ui::Signals::Send(appsignals::EndWarp);
    // A ramp-up still running beside the wind-down would push the length up again, and the limit
    // of 1 below would not hold.
    Loop::Run(600);
    EXPECT_TRUE(particles->isPaused());
    EXPECT_LE(Length(), 1.0f);
    EXPECT_EQ(warp->transform()->localPosition, WarpDrive::kRestPosition);
}

TEST_F(WarpDriveTest, WarpDuringTheSetUpIsHiddenWhenTheSetUpEnds) {
    Loop::Run(5);
    ui::Signals::Send(appsignals::Warp);
    // 5 + 25 frames pass the 24 of the set-up; the warp does not cancel the hiding that is still
    // to come.
    Loop::Run(25);
    EXPECT_FALSE(Active());
}

}  // namespace
