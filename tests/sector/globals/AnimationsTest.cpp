/*
 * Checks the per-frame motion of sector objects: orbit speed, pulsing scales and radii, flickering
 * rings, spinning, facing the camera and weather speed. Each test builds a small object tree,
 * attaches the component, advances the engine loop by fixed frames and compares the resulting
 * transforms and fields with values worked out by hand. A frame lasts 0.125 s, so rates per second
 * and frame counts convert directly, and changing that step would upset most of the expected
 * numbers. Components with random timing are tested against ranges.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/engine/Loop.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/input/Touch.h"
#include "platform/maths/Quaternion.h"
#include "platform/maths/Random.h"
#include "platform/space/Camera.h"
#include "platform/space/Effects.h"
#include "platform/space/FloatingOrbit.h"
#include "platform/space/ParticleSystem.h"
#include "platform/ui/Slider.h"
#include "scenes/MagnetarPulseTemplate.h"
#include "sector/CustomRotate.h"
#include "sector/LookAtCamera.h"
#include "sector/LookAtCameraY.h"
#include "sector/MagnetarPulse.h"
#include "sector/RadialVelocitySine.h"
#include "sector/RotateAxisTilt.h"
#include "sector/ScaleShift.h"
#include "sector/Scene3Globals.h"
#include "sector/StarPulseAnimation.h"
#include "sector/WeatherSpeed.h"
#include "sector/globals/SectorTest.h"

namespace {

using engine::GameObject;
using engine::Loop;
using engine::Quaternion;
using engine::Vector3;

// Gives the free-standing tests and the two fixtures derived from it a common suite base.
class AnimationsTest : public SectorTest {};

// --- RadialVelocitySine

struct VelocityCase {
    const char* label;
    float period;
    float objectDefaultVelocity;
    float smaxis;
    float defaultVelocity;
    double angle;
    float expected;
};

// Recomputes the expected wobble factor apart from the component. At angle 90 and smaxis 1 the
// sine of 270 degrees is -1, so the divisor is about 1.718 and the result about 2.97. With inverse
// at 1 the bracket stays positive, so a positive smaxis gives a real root.
double Wobble(float inverse, double angle, float smaxis) {
    // The angle is converted in float, not double, so that rounding stays within what the float
    // comparison allows.
    float sine = std::sin((static_cast<float>(angle) + 180.0f) * 3.1415927f / 180.0f);
    return std::sqrt(6.67408 / ((inverse * sine + 2.718281828459045) * smaxis)) + 1.0;
}

TEST_F(AnimationsTest, RadialVelocityFromPeriodOrWobbleClampedAt800) {
    // With a period the speed is 360 / period times objectDefaultVelocity: 360 / 0.5 * 2 = 1440 is
    // cut to 800, while 360 / 0.45 = 800 just fits. The clamp keeps the sign, so -3600 becomes
    // -800. Without a period, an axis of zero or less skips the wobble and leaves
    // objectDefaultVelocity times defaultVelocity, for instance 2 * -1 = -2.
    const VelocityCase cases[] = {
        {"period", 360.0f, 1.0f, 1.0f, 1.0f, 0.0, 1.0f},
        {"fast period clamped", 0.5f, 2.0f, 1.0f, 1.0f, 0.0, 800.0f},
        {"exactly 800 stays", 0.45f, 1.0f, 1.0f, 1.0f, 0.0, 800.0f},
        {"negative period", -360.0f, 2.0f, 1.0f, 1.0f, 0.0, -2.0f},
        {"negative period clamped", -0.1f, 1.0f, 1.0f, 1.0f, 0.0, -800.0f},
        {"wobble at 90", 0.0f, 1.0f, 1.0f, 1.0f, 90.0,
         static_cast<float>(Wobble(1.0f, 90.0, 1.0f))},
        {"retrograde wobble", 0.0f, 3.0f, 4.0f, -1.0f, 270.0,
         static_cast<float>(-3.0 * Wobble(1.0f, 270.0, 4.0f))},
        {"tiny orbit clamped", 0.0f, 100.0f, 1e-6f, 1.0f, 0.0, 800.0f},
        {"zero axis keeps the default", 0.0f, 2.0f, 0.0f, -1.0f, 45.0, -2.0f},
        {"negative axis keeps the default", 0.0f, 2.0f, -3.0f, 1.0f, 45.0, 2.0f},
    };
    for (const VelocityCase& c : cases) {
        SCOPED_TRACE(c.label);
        // A bare component without a game object is enough, since VelocityAt works from the fields
        // set here.
        RadialVelocitySine rv;
        rv.period = c.period;
        rv.objectDefaultVelocity = c.objectDefaultVelocity;
        rv.smaxis = c.smaxis;
        rv.defaultVelocity = c.defaultVelocity;
        EXPECT_FLOAT_EQ(rv.VelocityAt(c.angle), c.expected);
    }
}

TEST_F(AnimationsTest, RadialVelocityDrivesTheOrbitAndTurnsTheSphere) {
    GameObject* body = GameObject::Create("Star");
    auto* orbit = body->AddComponent<space::FloatingOrbit>();
    orbit->angle = 30.0;
    // Starts at zero so that the 10 degrees per second found later can only come from the
    // component, as 360 / 36.
    orbit->degreesPerSecond = 0.0;
    auto* rv = body->AddComponent<RadialVelocitySine>();
    rv->period = 36.0f;
    GameObject* sphere = GameObject::Create("Sphere", body->transform());
    rv->Sphere = sphere->transform();
    Loop::Step();
    // The test never assigned the orbit: the component finds the one on its own object.
    EXPECT_EQ(rv->orbit.get(), orbit);
    EXPECT_FLOAT_EQ(rv->calculatedVelocity, 10.0f);
    EXPECT_DOUBLE_EQ(orbit->degreesPerSecond, 10.0);
    // The sphere turns against the orbit angle, so the two add up to 90. The angle is read after
    // the step, which keeps the check true whether or not the orbit has already moved.
    EXPECT_NEAR(sphere->transform()->localEulerAngles().y, 90.0f - orbit->angle, 1e-3);
}

TEST_F(AnimationsTest, RadialVelocityNeverWritesNaNOrInfinity) {
    // Put into the wobble formula, zero would divide by zero, -1 would give the root of a negative
    // number, and NaN would pass straight through. Each has to fall back to the default speed of
    // 2.
    const float bad[] = {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN()};
    for (float smaxis : bad) {
        SCOPED_TRACE(smaxis);
        GameObject* body = GameObject::Create("Star");
        auto* orbit = body->AddComponent<space::FloatingOrbit>();
        auto* rv = body->AddComponent<RadialVelocitySine>();
        rv->smaxis = smaxis;
        rv->objectDefaultVelocity = 2.0f;
        GameObject* sphere = GameObject::Create("Sphere", body->transform());
        rv->Sphere = sphere->transform();
        // Several frames, because a bad speed written in one frame would reach the angle, the
        // position and the rotation only later.
        Loop::Run(3);
        EXPECT_FLOAT_EQ(rv->calculatedVelocity, 2.0f);
        EXPECT_TRUE(std::isfinite(orbit->angle));
        EXPECT_TRUE(std::isfinite(body->transform()->position().x));
        Quaternion turn = sphere->transform()->localRotation;
        EXPECT_TRUE(std::isfinite(turn.x) && std::isfinite(turn.y) && std::isfinite(turn.w));
    }
}

TEST_F(AnimationsTest, RadialVelocityWithoutAnyFiniteSpeedLeavesTheOrbitAlone) {
    GameObject* body = GameObject::Create("Star");
    auto* orbit = body->AddComponent<space::FloatingOrbit>();
    orbit->degreesPerSecond = 7.0;
    auto* rv = body->AddComponent<RadialVelocitySine>();
    // With a NaN factor even the fallback speed is not finite, so nothing may be written and the
    // orbit keeps its own 7.
    rv->objectDefaultVelocity = std::numeric_limits<float>::quiet_NaN();
    Loop::Run(2);
    EXPECT_DOUBLE_EQ(orbit->degreesPerSecond, 7.0);
}

// --- ScaleShift

class ScaleShiftTest : public AnimationsTest {
protected:
    // The first object starts at 0.1 and the second at 0.001, so the first has a long way to
    // shrink and the second begins near its smallest size.
    void SetUp() override {
        AnimationsTest::SetUp();
        GameObject* root = GameObject::Create("XrayBinary");
        first = GameObject::Create("First", root->transform());
        second = GameObject::Create("Second", root->transform());
        shift = root->AddComponent<ScaleShift>();
        shift->firstObject = first;
        shift->SecondObject = second;
        first->transform()->localScale = Vector3::one() * 0.1f;
        second->transform()->localScale = Vector3::one() * 0.001f;
    }
    float FirstScale() const { return first->transform()->localScale.x; }
    float SecondScale() const { return second->transform()->localScale.x; }

    GameObject* first = nullptr;
    GameObject* second = nullptr;
    ScaleShift* shift = nullptr;
};

TEST_F(ScaleShiftTest, FirstBelowTheMinimumHandsOverInTheFirstFrame) {
    // Already below the minimum, so the first frame turns the direction, grows by 0.002 to 0.0025
    // and passes the turn on, all at once.
    first->transform()->localScale = Vector3::one() * 0.0005f;
    Loop::Step();
    EXPECT_FLOAT_EQ(FirstScale(), 0.0025f) << "grows one step";
    EXPECT_FALSE(shift->runFirst);
    EXPECT_TRUE(shift->runSecond);
    // Read here instead of assuming 0.001, so the check holds whether or not the second already
    // moved in the hand-over frame.
    float before = SecondScale();
    Loop::Step();
    EXPECT_FLOAT_EQ(FirstScale(), 0.0025f);
    EXPECT_FLOAT_EQ(SecondScale(), before + 0.002f);
}

TEST_F(ScaleShiftTest, ObjectsPulseInTurn) {
    // The first shrinks from 0.1 by 0.002 a frame, then the second grows to above 0.3 and back.
    int handOver = FramesUntil([&] { return shift->runSecond; }, 1000);
    // Shrinking 0.1 by 0.002 a frame takes about 50 frames, and turning round adds one. The
    // tolerance covers float rounding at the limit.
    EXPECT_NEAR(handOver, 51, 1);
    // Compared exactly: the second must not be touched at all during the first's turn.
    EXPECT_EQ(SecondScale(), 0.001f);
    float peak = 0.0f;
    int handBack = FramesUntil(
        [&] {
            // The condition also records the largest scale seen, since the peak is long past when
            // the turn is handed back.
            peak = std::max(peak, SecondScale());
            return shift->runFirst;
        },
        1000);
    // About 150 frames up from 0.001 to 0.3 and as many down again. The size is tested after the
    // step, so the peak overshoots 0.3 slightly.
    EXPECT_NEAR(handBack, 301, 3);
    EXPECT_GT(peak, 0.3f);
    EXPECT_LT(peak, 0.305f);
    Loop::Step();
    EXPECT_GT(FirstScale(), 0.001f) << "the first grows again";
}

TEST_F(ScaleShiftTest, AbsentFirstObjectLetsTheSecondRun) {
    // A missing first object neither throws nor passes on the turn. The second stays still until
    // runSecond is set, then grows from 0.001 to 0.003.
    shift->firstObject = nullptr;
    Loop::Step();
    EXPECT_EQ(SecondScale(), 0.001f) << "not the second's turn yet";
    shift->runSecond = true;
    Loop::Step();
    EXPECT_FLOAT_EQ(SecondScale(), 0.003f);
}

// --- StarPulseAnimation

class StarPulseTest : public AnimationsTest {
protected:
    void SetUp() override {
        AnimationsTest::SetUp();
        GameObject* star = GameObject::Create("Star");
        one = GameObject::Create("P1", star->transform())->AddComponent<space::Prominence>();
        two = GameObject::Create("P2", star->transform())->AddComponent<space::Prominence>();
        // Nine lies far outside both sweeps, so a radius still at 9 proves that the animation
        // wrote nothing.
        one->radiusMax = 9.0f;
        two->radiusMax = 9.0f;
        pulse = star->AddComponent<StarPulseAnimation>();
        pulse->Prominence1 = one;
        pulse->Prominence2 = two;
    }
    space::Prominence* one = nullptr;
    space::Prominence* two = nullptr;
    StarPulseAnimation* pulse = nullptr;
};

TEST_F(StarPulseTest, SweepsBetweenTheRadiiAndTurnsBack) {
    Loop::Step();
    // One frame is 0.125 s of a 2 s sweep, a fraction of 0.0625. The first prominence covers 0.2
    // from 1.5 and the second 0.1 from 1.2.
    EXPECT_FLOAT_EQ(one->radiusMax, 1.5f + 0.0625f * 0.2f);
    EXPECT_FLOAT_EQ(two->radiusMax, 1.2f + 0.0625f * 0.1f);
    Loop::Run(15);  // 2 s at 0.125 s a frame: the sweep is complete
    EXPECT_FLOAT_EQ(one->radiusMax, 1.7f);
    EXPECT_FLOAT_EQ(two->radiusMax, 1.3f);
    EXPECT_EQ(pulse->t, 0.0f);
    // At the end of a sweep the two ends are swapped and t starts again from zero. After an odd
    // number of sweeps pr1Rmin therefore holds the larger radius.
    EXPECT_EQ(pulse->pr1Rmin, 1.7f);
    EXPECT_EQ(pulse->pr1Rmax, 1.5f);
    Loop::Step();
    EXPECT_LT(one->radiusMax, 1.7f) << "shrinks on the way back";
    EXPECT_EQ(pulse->duration, 2.0f);
}

TEST_F(StarPulseTest, ErraticSweepsGetANewRandomDuration) {
    // A fixed seed makes the drawn duration the same in every run, so the check that it differs
    // from 2 cannot fail by chance.
    engine::Random::InitState(7);
    pulse->erratic = true;
    // Sixteen frames complete the first 2 s sweep, and the new duration is drawn at its end.
    Loop::Run(16);
    EXPECT_NE(pulse->duration, 2.0f);
    EXPECT_GE(pulse->duration, 0.1f);
    EXPECT_LE(pulse->duration, 5.0f);
}

TEST_F(StarPulseTest, EqualRadiiOrAMissingProminenceDoNothing) {
    // With both ends equal there is nothing to sweep: neither radius is written and t does not
    // advance.
    pulse->pr1Rmin = pulse->pr1Rmax = 1.5f;
    pulse->pr2Rmin = pulse->pr2Rmax = 1.2f;
    Loop::Run(20);
    EXPECT_EQ(one->radiusMax, 9.0f);
    EXPECT_EQ(two->radiusMax, 9.0f);
    EXPECT_EQ(pulse->t, 0.0f);

    pulse->pr1Rmax = 1.7f;
    // The first pair has a range again, yet without the second prominence the first is left alone
    // too.
    pulse->Prominence2 = nullptr;
    Loop::Run(5);
    EXPECT_EQ(one->radiusMax, 9.0f);
}

// --- MagnetarPulse

TEST_F(AnimationsTest, MagnetarRingsGoDarkInTurnAndComeBack) {
    // Seeded so that the dark times, which may differ from ring to ring, repeat from run to run.
    engine::Random::InitState(3);
    GameObject* magnetar = GameObject::Create("Magnetar");
    MagnetarPulse* pulse = scenes::AddMagnetarPulseRings(magnetar);
    ASSERT_NE(pulse, nullptr);
    ASSERT_EQ(magnetar->transform()->childCount(), 8);

    // Per ring: the time it went dark and the time it came back, in the first cycle.
    double darkAt[8] = {-1, -1, -1, -1, -1, -1, -1, -1};
    double backAt[8] = {-1, -1, -1, -1, -1, -1, -1, -1};
    // Forty frames are 5 s. The last ring goes dark near 3.6 s and is back well before the end.
    for (int frame = 0; frame < 40; ++frame) {  // the first cycle and its last ring
        Loop::Step();
        for (int i = 0; i < 8; ++i) {
            bool active = magnetar->transform()->GetChild(i)->gameObject()->activeSelf();
            if (!active && darkAt[i] < 0) {
                darkAt[i] = engine::Time::timeAsDouble();
            }
            if (active && darkAt[i] >= 0 && backAt[i] < 0) {
                backAt[i] = engine::Time::timeAsDouble();
            }
        }
    }
    const double start = kStep;  // the pulse starts in the first frame
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        ASSERT_GE(darkAt[i], 0.0);
        // Rings follow each other by half a second from the start at 0.125 s, so ring 3 is due at
        // 1.625 s. A change is only seen at the end of a frame, hence the allowance of one step.
        EXPECT_GE(darkAt[i], start + i * 0.5);
        EXPECT_LE(darkAt[i], start + i * 0.5 + kStep);
        ASSERT_GE(backAt[i], 0.0) << "every ring comes back within the cycle";
        EXPECT_GE(backAt[i] - darkAt[i], 0.25);
        // A ring stays dark for 0.25 to 0.6 s, and the return too can be noticed up to a frame
        // late.
        EXPECT_LE(backAt[i] - darkAt[i], 0.6 + kStep);
    }
}

TEST_F(AnimationsTest, MagnetarPulseRepeatsEveryRepeatTime) {
    GameObject* magnetar = GameObject::Create("Magnetar");
    MagnetarPulse* pulse = scenes::AddMagnetarPulseRings(magnetar);
    GameObject* ring0 = magnetar->transform()->GetChild(0)->gameObject();
    // Frame 31 is at 3.875 s, when the first ring has long been back. It must go dark again at
    // frame 33, or 4.125 s, which is the first start plus four seconds.
    Loop::Run(31);
    EXPECT_TRUE(ring0->activeSelf());
    int frames = FramesUntil([&] { return !ring0->activeSelf(); }, 20);
    EXPECT_EQ(31 + frames, 33) << "the second cycle starts at four seconds";
    // The elapsed time has to start over with the new cycle; if it kept growing, it would be past
    // repeatTime here.
    EXPECT_LT(pulse->elapsedTime, pulse->repeatTime);
}

TEST_F(AnimationsTest, MagnetarWithFewerRingsFlickersWhatItHas) {
    GameObject* magnetar = GameObject::Create("Magnetar");
    // One child where a full magnetar has eight. The steps for the absent rings must pass without
    // an exception, and the one ring must still come back.
    GameObject* ring = GameObject::Create("Ring", magnetar->transform());
    magnetar->AddComponent<MagnetarPulse>();
    Loop::Run(40);
    EXPECT_TRUE(ring->activeSelf());
    EXPECT_FALSE(log.Contains("Exception"));
}

// --- RotateAxisTilt, CustomRotate, LookAtCamera, WeatherSpeed

TEST_F(AnimationsTest, PulsarJetTurnsAtItsRateAndReversesAtTheThreshold) {
    GameObject* jet = GameObject::Create("Jet");
    auto* tilt = jet->AddComponent<RotateAxisTilt>();
    tilt->rotSpeed = 10.0f;
    tilt->angle2 = 8.0f;
    Loop::Step();
    // One frame's share of the turn is (0, -15, 10) degrees. The rotations are compared by the
    // angle between them, which tolerates rounding and the two signs a quaternion can have.
    Quaternion expected = Quaternion::Euler(Vector3(0, -120, 80) * static_cast<float>(kStep));
    EXPECT_NEAR(Quaternion::Angle(jet->transform()->localRotation, expected), 0.0f, 0.01f);

    // Puts the counter at the threshold by hand. That frame only resets rot and flips dir; the jet
    // does not turn in it, so the reversal costs one frame.
    tilt->rot = 30.0f;
    Quaternion before = jet->transform()->localRotation;
    Loop::Step();
    EXPECT_EQ(jet->transform()->localRotation, before);
    EXPECT_EQ(tilt->rot, 0.0f);
    EXPECT_EQ(tilt->dir, -1.0f);
}

TEST_F(AnimationsTest, CustomRotateHoldsWhileAFingerIsDown) {
    GameObject* object = GameObject::Create("Spinner");
    auto* spin = object->AddComponent<CustomRotate>();
    spin->angularVelocity = Vector3(0, 80, 0);
    Loop::Step();
    // 80 degrees per second for 0.125 s gives 10 degrees a frame.
    EXPECT_NEAR(object->transform()->eulerAngles().y, 10.0f, 1e-3);

    input::Touch::PressFinger(1, {100, 100});
    input::Touch::PressFinger(2, {300, 300});
    Loop::Run(2);
    EXPECT_TRUE(spin->isFingerDown);
    EXPECT_NEAR(object->transform()->eulerAngles().y, 10.0f, 1e-3);

    // The hold is a single flag and not a count of fingers, so the first release clears it. The
    // next frame turns on from 10 to 20 degrees, without catching up on the held frames.
    input::Touch::ReleaseFinger(1);
    Loop::Step();
    EXPECT_FALSE(spin->isFingerDown) << "one finger up resumes, the other still down";
    EXPECT_NEAR(object->transform()->eulerAngles().y, 20.0f, 1e-3);

    spin->SetEnabled(false);
    input::Touch::PressFinger(3, {10, 10});
    Loop::Step();
    EXPECT_FALSE(spin->isFingerDown) << "a disabled spinner does not listen";
}

TEST_F(AnimationsTest, CustomRotateOnItsOwnAxes) {
    GameObject* object = GameObject::Create("Spinner");
    object->transform()->localRotation = Quaternion::Euler(90, 0, 0);
    auto* spin = object->AddComponent<CustomRotate>();
    spin->SetRelativeTo(engine::Space::Self);
    spin->SetAngularVelocity(Vector3(0, 0, 8));
    Loop::Step();
    // Turning about its own axes multiplies the new rotation on the right of the old one; in world
    // space it would go on the left and end in another orientation. One frame at 8 degrees per
    // second is 1 degree.
    Quaternion expected = Quaternion::Euler(90, 0, 0) * Quaternion::Euler(0, 0, 1);
    EXPECT_NEAR(Quaternion::Angle(object->transform()->rotation(), expected), 0.0f, 0.01f);
}

TEST_F(AnimationsTest, CameraFacingComponentsPointAwayFromTheCamera) {
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->tag = "MainCamera";
    cameraObject->AddComponent<space::Camera>();
    GameObject* full = GameObject::Create("Billboard");
    full->transform()->SetPosition(Vector3(10, 10, 0));
    full->AddComponent<LookAtCamera>();
    GameObject* upright = GameObject::Create("Upright");
    upright->transform()->SetPosition(Vector3(10, 10, 0));
    upright->AddComponent<LookAtCameraY>();
    Loop::Step();

    // The camera was left at the origin, so the direction away from it is simply the object's own
    // position.
    Vector3 away = Vector3(10, 10, 0).normalized();
    EXPECT_NEAR(Vector3::Angle(full->transform()->forward(), away), 0.0f, 0.01f);
    // The upright variant ignores height: of (10, 10, 0) only the horizontal part remains, which
    // is (1, 0, 0), and its up axis stays vertical.
    EXPECT_NEAR(Vector3::Angle(upright->transform()->forward(), Vector3(1, 0, 0)), 0.0f, 0.01f);
    EXPECT_NEAR(Vector3::Angle(upright->transform()->up(), Vector3::up()), 0.0f, 0.01f);
    Loop::Step();
    EXPECT_NEAR(Vector3::Angle(upright->transform()->forward(), Vector3(1, 0, 0)), 0.0f, 0.01f)
        << "stays put once facing";
}

TEST_F(AnimationsTest, WeatherRunsAtThePlayerSliderPlusOne) {
    GameObject* weather = GameObject::Create("Rain");
    auto* particles = weather->AddComponent<space::ParticleSystem>();
    auto* speed = weather->AddComponent<Orvenna::SectorScene::WeatherSpeed>();
    speed->particleSystem = particles;
    speed->SetParticleSpeed();
    // The speed is still what the particle system started with, as no slider has been registered
    // yet.
    EXPECT_EQ(particles->simulationSpeed, 1.0f) << "no slider: left alone";

    auto* slider = GameObject::Create("PlayerTimeSlider")->AddComponent<ui::Slider>();
    // The range is widened before a value is set, so that 2.5 lies within it.
    slider->SetMaxValue(10.0f);
    Scene3Globals::PlayerTimeSlider = slider;
    slider->SetValue(0.0f);
    speed->SetParticleSpeed();
    // Zero on the slider means normal speed, not a standstill, because one is added; 2.5 gives 3.5
    // in the same way.
    EXPECT_EQ(particles->simulationSpeed, 1.0f);
    slider->SetValue(2.5f);
    speed->SetParticleSpeed();
    EXPECT_EQ(particles->simulationSpeed, 3.5f);
}

}  // namespace
