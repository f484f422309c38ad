/*
 * Tests the flight of the ship: how stick, keys and wheel become thrust, how the speed depends on
 * the nearest surface, what a sea does to it, and the camera, debris, plume and sound effects that
 * go with moving. The component sits on a rig under the ship and pushes the body it is given as
 * target; it reads the stick and ship from CommonGlobals, sets shared flags and reports changes as
 * signals, which a listener records by name in order. The order of setup matters: planet and
 * planet types come before the rig, because its start decides whether there is an ocean. Tests
 * that loop over cases restart the app, or put back the fields they use, so that one case does not
 * colour the next.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/CommonGlobals.h"
#include "flight/CameraMoveJoystick.h"
#include "flight/MobileJoystick.h"
#include "model/AppSignals.h"
#include "model/HalcyraGlobals.h"
#include "platform/assets/AssetPacks.h"
#include "platform/engine/Destroy.h"
#include "platform/engine/Device.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Material.h"
#include "platform/engine/Time.h"
#include "platform/input/Touch.h"
#include "platform/save/SaveFile.h"
#include "platform/services/AudioSource.h"
#include "platform/space/FloatingPoint.h"
#include "platform/space/GravitySource.h"
#include "platform/space/Terrain.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Signals.h"
#include "scenes/AppReset.h"
#include "sector/Scene3Globals.h"
#include "support/AppTest.h"
#include "support/ScreenPoints.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using Orvenna::CameraMoveJoystick;
using RampKind = CameraMoveJoystick::RampKind;

// The ship body with the rig under it, a move stick, and a planet at the origin whose surface is
// a plain sphere of kRadius: the ship flies along -z towards it.
class CameraMoveJoystickTest : public AppTest {
protected:
    static constexpr double kRadius = 1000.0;

    void SetUp() override {
        AppTest::SetUp();
        MakeStickAndListener();
    }

    // The app back at its start, as a fresh test would find it.
    void Restart(double frameSeconds = kStep) {
        scenes::ResetApp();
        engine::Loop::UseFixedStep(frameSeconds);
        save::SaveFile::SetDirectory(saveDir.Path());
        assets::AssetPacks::SetPacksRoot(packsDir.Path());
        MakeStickAndListener();
    }

    void MakeStickAndListener() {
        stick = GameObject::Create("MoveJoystick")->AddComponent<MobileJoystick>();
        // The component finds its stick through this global, so a new stick has to be published
        // here and not just created.
        CommonGlobals::moveJoystick = stick;
        signals.clear();
        listener = GameObject::Create("Listener")->AddComponent<space::FloatingPoint>();
        for (const ui::SignalId& signal :
             {appsignals::ShieldOn, appsignals::ShieldOff, appsignals::ShakeOn,
              appsignals::ShakeOff, appsignals::AboveWater, appsignals::WaterUnder,
              appsignals::LavaUnder}) {
            // The handler runs after this loop has moved on, so the signal is captured by value.
            // Names are appended as they arrive, which lets tests compare both the set and the
            // order.
            ui::Signals::Bind(listener, signal, [this, signal](const std::string&) {
                signals.push_back(signal.name);
            });
        }
    }

    // The rig is made after the planet so that its start finds the planet.
    CameraMoveJoystick* MakeRig(double metresFromCentre) {
        GameObject* ship = GameObject::Create("SpaceShip");
        body = ship->AddComponent<space::FloatingRigidbody>();
        body->useGravity = false;
        // The body is put in place before the component is added, so that the component starts
        // with the ship already at its distance.
        Place(metresFromCentre);
        move = GameObject::Create("Rig", ship->transform())->AddComponent<CameraMoveJoystick>();
        move->target = body;
        // Starting announces itself with AboveWater; clearing here leaves the tests with the
        // signals of their own frames.
        signals.clear();
        return move;
    }

    void Place(double metresFromCentre) {
        // The position is applied at once, so a test may move the ship and run a frame without
        // waiting for the physics.
        body->SetPositionAndApply(space::FloatingPosition(0.0, 0.0, metresFromCentre));
    }

    // A walkable planet: ground at child 0, a sea of seaRadius at child 2, eleven children, and
    // a gravity source on the root.
    GameObject* MakePlanet(const std::string& name, double seaRadius) {
        GameObject* root = GameObject::Create(name);
        root->AddComponent<space::FloatingPoint>();
        // The children are found by index, so their number and order are part of the layout: the
        // ground must be child 0 and the sea child 2.
        for (int i = 0; i < 11; ++i) {
            GameObject::Create("Part" + std::to_string(i), root->transform());
        }
        root->transform()->GetChild(0)->gameObject()->AddComponent<space::Terrain>()->radius =
            kRadius;
        root->transform()->GetChild(2)->gameObject()->AddComponent<space::TerrainOcean>()->radius =
            seaRadius;
        root->AddComponent<space::GravitySource>();
        return root;
    }

    // A surface and nothing more, for tests that need a distance to the ground but no sea or
    // gravity source.
    void MakeGround() {
        GameObject* root = GameObject::Create("Planet");
        root->AddComponent<space::FloatingPoint>();
        GameObject::Create("Ground", root->transform())->AddComponent<space::Terrain>()->radius =
            kRadius;
    }

    static void RunFor(double seconds) {
        const double until = engine::Time::timeAsDouble() + seconds;
        // Summed frame times carry rounding errors; the small margin keeps one from costing an
        // extra frame. The time run is rounded up to whole frames, so callers allow for up to one
        // frame too much.
        engine::Loop::RunUntil([until] { return engine::Time::timeAsDouble() >= until - 1e-9; },
                               100000);
    }

    MobileJoystick* stick = nullptr;
    space::FloatingRigidbody* body = nullptr;
    CameraMoveJoystick* move = nullptr;
    space::FloatingPoint* listener = nullptr;
    std::vector<std::string> signals;
};

TEST_F(CameraMoveJoystickTest, TheSpeedFollowsTheDistanceToTheNearestSurface) {
    struct Case {
        const char* what;
        bool ground;
        double height;  // above the surface
        float speedMin, speedMax;
        float multiplier;
    };
    const double inf = std::numeric_limits<double>::infinity();
    // The multiplier stays at speedMin up to a height of 100, rises in a straight line and stays
    // at speedMax from 1000 on. At 550 the ship is (550 - 100) / 900 = 0.5 through the band, which
    // gives 1 + 0.5 x 9 = 5.5.
    const Case cases[] = {
        {"close in", true, 50.0, 1.0f, 10.0f, 1.0f},
        {"at the low end of the band", true, 100.0, 1.0f, 10.0f, 1.0f},
        {"halfway through the band", true, 550.0, 1.0f, 10.0f, 5.5f},
        {"at the high end", true, 1000.0, 1.0f, 10.0f, 10.0f},
        {"far out", true, 5000.0, 1.0f, 10.0f, 10.0f},
        {"no surface anywhere: top speed", false, inf, 1.0f, 10.0f, 10.0f},
        {"no top speed: the ship stands still", true, 5000.0, 1.0f, 0.0f, 0.0f},
        {"one speed: no band", true, 550.0, 4.0f, 4.0f, 4.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Restart();
        if (c.ground) {
            MakeGround();
        }
        // An infinite height cannot be a position, so the case without a surface uses an ordinary
        // place and simply has no ground built.
        MakeRig(kRadius + (std::isinf(c.height) ? 1.0 : c.height));
        move->speedMin = c.speedMin;
        move->speedMax = c.speedMax;
        EXPECT_NEAR(move->GetSpeedMultiplier(), c.multiplier, 1e-4f);
    }
}

TEST_F(CameraMoveJoystickTest, TheStickOverridesTheKeysAndAnIdleStickLetsThemFly) {
    MakeRig(5000.0);
    // The keys stay pressed through both halves, so the change in the result comes from the stick
    // alone.
    input::Touch::PressKey(input::KeyCode::W);
    input::Touch::PressKey(input::KeyCode::R);
    stick->SetAxisValue({0.25f, 0.0f});
    Vector3 delta = move->GetDelta(0.02f);
    // The stick's value goes through unscaled by the time step, unlike the keys, which give 100 x
    // 0.02 = 2 over the same step.
    EXPECT_EQ(delta, Vector3(0.25f, 0.0f, 0.0f)) << "the up and down keys are ignored too";

    stick->SetAxisValue({0.0f, 0.0f});
    delta = move->GetDelta(0.02f);
    // Key sensitivity 100 per second over the step.
    EXPECT_NEAR(delta.y, 2.0f, 1e-5f);
    EXPECT_NEAR(delta.z, 2.0f, 1e-5f);
    EXPECT_FLOAT_EQ(delta.x, 0.0f);
}

TEST_F(CameraMoveJoystickTest, TheMouseWheelScalesTheSpeedRangeByAtMostATenth) {
    MakeRig(5000.0);
    struct Case {
        bool mouse;
        float wheel;
        float factor;
    };
    // The factor is 1 - 0.1 x wheel with the wheel held between -1 and 1: half a notch gives 0.95,
    // while 5 gives the same 0.9 as 1. Without a mouse the wheel is ignored.
    const Case cases[] = {{true, 1.0f, 0.9f},  {true, -1.0f, 1.1f}, {true, 5.0f, 0.9f},
                          {true, -3.0f, 1.1f}, {true, 0.5f, 0.95f}, {false, 1.0f, 1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wheel);
        input::Touch::mousePresent = c.mouse;
        // Set again for each case because the scaling changes the range itself and would otherwise
        // build up.
        move->speedRange = 100.0f;
        input::Touch::SetMouseWheel(c.wheel);
        engine::Loop::Step();
        EXPECT_NEAR(move->speedRange, 100.0f * c.factor, 1e-3f);
        engine::Loop::Step();
    }
}

TEST_F(CameraMoveJoystickTest, HeldThrustAcceleratesTheBodyAlongTheRigUntilDragHoldsIt) {
    // There is no surface in this test, so the multiplier stays at its top value and a change in
    // speed comes from thrust and drag alone.
    MakeRig(1e6);
    body->drag = 15.0f;
    stick->SetAxisValue({0.0f, 1.0f});
    RunFor(0.5);
    const double early = body->velocity.magnitude();
    RunFor(3.0);
    const double cruise = body->velocity.magnitude();
    // One more second must change the speed by less than a thousandth; that shows a steady state,
    // where comparing with the early speed shows that the body did accelerate.
    RunFor(1.0);
    EXPECT_GT(cruise, early);
    EXPECT_NEAR(body->velocity.magnitude(), cruise, cruise * 1e-3) << "drag holds the speed";
    EXPECT_GT(body->velocity.z, 0.0) << "along the rig's forward axis";
    EXPECT_NEAR(body->velocity.x, 0.0, 1e-9);

    // Turning the rig turns the thrust with it.
    move->transform()->localRotation = engine::Quaternion::Euler(0.0f, 90.0f, 0.0f);
    // Two seconds without thrust let drag take away the old motion along z, so that the new
    // direction can dominate. More than 0.9 of the speed along x means a heading within about 26
    // degrees of that axis.
    stick->SetAxisValue({0.0f, 0.0f});
    RunFor(2.0);
    stick->SetAxisValue({0.0f, 1.0f});
    RunFor(3.0);
    EXPECT_GT(body->velocity.x, 0.9 * body->velocity.magnitude());
}

TEST_F(CameraMoveJoystickTest, AStickInItsDeadZoneMovesNothing) {
    engine::Screen::width = 1080;
    engine::Screen::height = 1920;
    engine::Transform* canvas = testsupport::MakeScreenCanvas();
    GameObject* base = GameObject::Create("Stick", canvas);
    base->AddComponent<ui::RectTransform>()->sizeDelta = {300.0f, 300.0f};
    base->AddComponent<ui::Image>();
    GameObject* knob = GameObject::Create("Knob", base->transform());
    knob->AddComponent<ui::RectTransform>()->sizeDelta = {100.0f, 100.0f};
    knob->AddComponent<ui::Image>();
    auto* widget = base->AddComponent<MobileJoystick>();
    widget->sensitivityX = widget->sensitivityY = 2.0f / 3.0f;
    // This stick has a real size on a screen canvas, so its dead zone can be tested by touch; it
    // replaces the fixture's stick, whose values are set directly.
    CommonGlobals::moveJoystick = widget;
    MakeRig(1e6);
    engine::Loop::Step();
    const auto* rect = base->GetComponent<ui::RectTransform>();
    const space::FloatingPosition start = body->position;

    // A thumb resting just off the centre.
    widget->Hold(testsupport::ScreenPointOf(*rect, {0.5f, 0.5f}),
                 testsupport::ScreenPointOf(*rect, {0.5f, 0.53f}));
    RunFor(2.0);
    EXPECT_EQ(widget->YAxis(), 0.0f);
    // Compared exactly, not within a tolerance: even a tiny leak from the dead zone would add up
    // to drift over time.
    EXPECT_EQ(body->velocity, engine::Vector3d());
    EXPECT_EQ(body->position, start);

    // Pushed to the edge it flies.
    widget->ReleaseHold();
    widget->Hold(testsupport::ScreenPointOf(*rect, {0.5f, 0.5f}),
                 testsupport::ScreenPointOf(*rect, {0.5f, 1.0f}));
    RunFor(1.0);
    EXPECT_NEAR(widget->YAxis(), 1.0f, 1e-3f);
    EXPECT_GT(space::FloatingPosition::Distance(start, body->position), 1.0);
}

// The same stick input flies the same path at any frame rate: thrust goes in at the physics
// step, which does not depend on how often frames come.
TEST_F(CameraMoveJoystickTest, TheSamePushGivesTheSamePathAtAnyFrameRate) {
    struct Sample {
        double z;
        double speed;
    };
    // Each flight starts from a full restart, so the runs differ in nothing but the frame length.
    // The half turn points the rig's forward axis down -z, at the planet.
    auto fly = [this](double frameSeconds) {
        Restart(frameSeconds);
        MakeGround();
        // At 5000 above the ground the ship is well beyond the end of the speed band, so a small
        // difference in position does not change its speed multiplier and widen the gap.
        MakeRig(kRadius + 5000.0);
        body->drag = 15.0f;
        move->transform()->localRotation = engine::Quaternion::Euler(0.0f, 180.0f, 0.0f);
        stick->SetAxisValue({0.0f, 1.0f});
        RunFor(3.0);
        return Sample{body->position.ToMeters().z, body->velocity.magnitude()};
    };
    const Sample slow = fly(1.0 / 30.0);
    const Sample fast = fly(1.0 / 120.0);
    // 47 frames a second shares no simple ratio with the other two rates, so frames and physics
    // steps fall out of line with each other.
    const Sample odd = fly(1.0 / 47.0);
    ASSERT_LT(slow.z, kRadius + 5000.0 - 10.0) << "the ship flew towards the planet";
    // The stick reaches the physics a frame late: at most two frames of the slowest rate apart.
    const double apart = 2.0 * slow.speed / 30.0;
    EXPECT_NEAR(fast.z, slow.z, apart);
    EXPECT_NEAR(odd.z, slow.z, apart);
    EXPECT_NEAR(fast.speed, slow.speed, slow.speed * 0.05);
}

TEST_F(CameraMoveJoystickTest, DivingUnderASeaSlowsTheShipAndSurfacingRestoresIt) {
    struct Case {
        const char* subtype;
        float slowdown;
        const char* under;
    };
    // Lava slows the ship to a quarter and water to a half, and the two send different signals. A
    // Chthonian planet counts as lava though its name does not say so.
    const Case cases[] = {{"Lava world", 0.25f, "LavaUnder"},
                          {"Chthonian planet", 0.25f, "LavaUnder"},
                          {"Ocean world", 0.5f, "WaterUnder"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.subtype);
        Restart();
        // Fetched after the restart in each case, so that the materials land on the instance the
        // new rig will use.
        Scene3Globals* globals = Scene3Globals::Instance();
        globals->AtmosphereMat = engine::MakeMaterial("Atmosphere");
        globals->InnerCloudsphere = engine::MakeMaterial("InnerClouds");
        MakePlanet("Kelos", kRadius + 10.0);
        // The subtype is looked up by the planet's name when the rig starts, so this entry must
        // exist before MakeRig and match the name given to MakePlanet.
        CommonGlobals::CurrentPlanetTypes = {{"Kelos", c.subtype}};
        MakeRig(kRadius + 500.0);
        EXPECT_TRUE(move->isOceanPlanet);
        EXPECT_EQ(Scene3Globals::isLavaWorld, c.slowdown == 0.25f);

        // The sea reaches to 1010 from the centre: 1005 lies under it and 1050 above it.
        Place(kRadius + 5.0);
        engine::Loop::Step();
        EXPECT_TRUE(move->isUnderwater);
        EXPECT_TRUE(HalcyraGlobals::isInsideJovian);
        // The order counts: the shield goes up before the dive is announced, and on surfacing the
        // announcement comes before the shield goes down.
        EXPECT_EQ(signals, (std::vector<std::string>{"ShieldOn", c.under}));
        EXPECT_FLOAT_EQ(move->speedMin, c.slowdown);
        EXPECT_FLOAT_EQ(move->speedMax, 10.0f * c.slowdown);
        // Under the sea both materials share one queue; above it they differ, 3001 and 3003, and
        // so are drawn one after the other again.
        EXPECT_EQ(globals->AtmosphereMat->renderQueue, 3000);
        EXPECT_EQ(globals->InnerCloudsphere->renderQueue, 3000);

        signals.clear();
        // Entering is handled once. Repeating it each frame would multiply the speeds again, from
        // 2.5 to 0.625 in a lava sea, and one surfacing could not bring them back.
        engine::Loop::Step();
        EXPECT_TRUE(signals.empty()) << "a dive is one switch";
        Place(kRadius + 50.0);
        engine::Loop::Step();
        EXPECT_FALSE(move->isUnderwater);
        EXPECT_FALSE(HalcyraGlobals::isInsideJovian);
        EXPECT_EQ(signals, (std::vector<std::string>{"AboveWater", "ShieldOff"}));
        EXPECT_FLOAT_EQ(move->speedMin, 1.0f);
        EXPECT_FLOAT_EQ(move->speedMax, 10.0f);
        EXPECT_EQ(globals->AtmosphereMat->renderQueue, 3001);
        EXPECT_EQ(globals->InnerCloudsphere->renderQueue, 3003);
    }
}

TEST_F(CameraMoveJoystickTest, EndingTheFlightUnderTheSeaRestoresTheSpeedsOnce) {
    Scene3Globals* globals = Scene3Globals::Instance();
    globals->AtmosphereMat = engine::MakeMaterial("Atmosphere");
    MakePlanet("Kelos", kRadius + 10.0);
    CommonGlobals::CurrentPlanetTypes = {{"Kelos", "Lava world"}};
    MakeRig(kRadius + 5.0);
    engine::Loop::Step();
    ASSERT_TRUE(move->isUnderwater);
    ASSERT_FLOAT_EQ(move->speedMax, 2.5f);

    // Disabling undoes the dive at once, with no frame run: the shared flag and the material
    // outlive the flight and would otherwise stay in their underwater state.
    move->SetEnabled(false);
    EXPECT_FLOAT_EQ(move->speedMin, 1.0f);
    EXPECT_FLOAT_EQ(move->speedMax, 10.0f);
    EXPECT_FALSE(HalcyraGlobals::isInsideJovian);
    EXPECT_EQ(globals->AtmosphereMat->renderQueue, 3001);
    engine::Loop::Step();
    EXPECT_FLOAT_EQ(move->speedMax, 10.0f) << "nothing runs while the flight is off";

    // The next flight starts above water: the start clears the sea state and says so.
    signals.clear();
    Place(kRadius + 500.0);
    // The dive was already undone when the flight ended, so this start must not divide the speeds
    // a second time; that would make 10 into 40. No ShieldOff is sent here either.
    move->SetEnabled(true);
    EXPECT_FALSE(move->isUnderwater);
    EXPECT_EQ(signals, std::vector<std::string>{"AboveWater"});
    engine::Loop::Step();
    EXPECT_FLOAT_EQ(move->speedMax, 10.0f);
}

TEST_F(CameraMoveJoystickTest, ASeaThatGoesWithItsPlanetBringsTheShipUp) {
    GameObject* planet = MakePlanet("Kelos", kRadius + 10.0);
    MakeRig(kRadius + 5.0);
    engine::Loop::Step();
    ASSERT_TRUE(move->isUnderwater);
    // No subtype is listed for this planet, so its sea counts as water: 10 x 0.5 = 5.
    ASSERT_FLOAT_EQ(move->speedMax, 5.0f);

    // The ship has not moved, so what ends the dive is the loss of the sea, not the height. The
    // speeds must come back even though there is no ocean left to ask.
    engine::DestroyImmediate(planet);
    signals.clear();
    engine::Loop::Step();
    EXPECT_FALSE(move->isUnderwater);
    EXPECT_FLOAT_EQ(move->speedMax, 10.0f);
    EXPECT_EQ(signals, (std::vector<std::string>{"AboveWater", "ShieldOff"}));
    engine::Loop::Step();
    EXPECT_FALSE(move->isUnderwater) << "no sea is left to dive into";
}

TEST_F(CameraMoveJoystickTest, AHiddenSeaOrAPlanetWithoutOneIsNoOcean) {
    GameObject* planet = MakePlanet("Kelos", kRadius + 10.0);
    // Hidden before the rig is made, because the start is what decides isOceanPlanet. The ship is
    // then placed below the sea's radius, where a visible sea would have slowed it.
    planet->transform()->GetChild(2)->gameObject()->SetActive(false);
    MakeRig(kRadius + 5.0);
    EXPECT_FALSE(move->isOceanPlanet);
    engine::Loop::Step();
    EXPECT_FALSE(move->isUnderwater);
    EXPECT_FLOAT_EQ(move->speedMax, 10.0f);
}

// Top speed far from any surface, with the ship camera, the debris and one plume.
class CameraMoveJoystickEffectsTest : public CameraMoveJoystickTest {
protected:
    void SetUp() override {
        CameraMoveJoystickTest::SetUp();
        // With no ground built, the ship is at top speed whenever the stick is pushed; a test that
        // wants less adds a surface itself.
        MakeRig(1e6);
        camera = GameObject::Create("ShipCamera")->AddComponent<space::Camera>();
        move->SpaceShipCamera = camera;
        debris = GameObject::Create("SpaceDebris");
        debris->SetActive(false);
        move->SpaceDebris = debris;
        plume = GameObject::Create("Plume")->AddComponent<space::Thruster>();
        move->Thrusters = {plume};
    }

    space::Camera* camera = nullptr;
    GameObject* debris = nullptr;
    space::Thruster* plume = nullptr;
};

TEST_F(CameraMoveJoystickEffectsTest, TheFieldOfViewWidensTo80AtTopSpeedAndNarrowsTo60) {
    // The higher time scale makes each frame's time forty times as long, so a ramp without a clamp
    // would overshoot its end. Widest and narrowest catch that even if a later frame corrects it.
    for (float timeScale : {1.0f, 40.0f}) {
        SCOPED_TRACE(timeScale);
        engine::Time::SetTimeScale(timeScale);
        camera->fieldOfView = 60.0f;
        stick->SetAxisValue({0.0f, 1.0f});
        float widest = 0.0f;
        for (int frame = 0; frame < 40; ++frame) {
            engine::Loop::Step();
            widest = std::max(widest, camera->fieldOfView);
        }
        EXPECT_TRUE(debris->activeSelf());
        EXPECT_FLOAT_EQ(camera->fieldOfView, 80.0f);
        EXPECT_FLOAT_EQ(widest, 80.0f);

        stick->SetAxisValue({0.0f, 0.0f});
        engine::Loop::Step();
        engine::Loop::Step();
        // Narrowing ramps pile up, one started per idle frame. The count is taken at normal speed
        // alone, since at forty times a ramp may already have ended.
        if (timeScale == 1.0f) {
            EXPECT_GE(move->RunningRamps(RampKind::Narrow), 2) << "one more ramp every frame";
        }
        float narrowest = 100.0f;
        for (int frame = 0; frame < 40; ++frame) {
            engine::Loop::Step();
            narrowest = std::min(narrowest, camera->fieldOfView);
        }
        EXPECT_FLOAT_EQ(camera->fieldOfView, 60.0f);
        EXPECT_FLOAT_EQ(narrowest, 60.0f);
        // A widening ramp left running would work against the narrowing ones, so none may remain
        // once the stick is released.
        EXPECT_EQ(move->RunningRamps(RampKind::Widen), 0);
    }
}

TEST_F(CameraMoveJoystickEffectsTest, BelowTopSpeedTheDebrisHidesAndTheViewNarrows) {
    MakeGround();
    // A height of 100 is the low end of the speed band, so the multiplier is at its minimum. The
    // ground is made after the rig here and still counts.
    Place(kRadius + 100.0);
    camera->fieldOfView = 80.0f;
    // The state left by a stretch at top speed is set by hand, so that one frame shows it being
    // undone.
    move->FOVToggle = true;
    debris->SetActive(true);
    engine::Loop::Step();
    EXPECT_FALSE(debris->activeSelf());
    EXPECT_FALSE(move->FOVToggle);
    EXPECT_LT(camera->fieldOfView, 80.0f);
    // Released below top speed with a light body, the shield and shake go off every frame.
    signals.clear();
    engine::Loop::Run(2);
    EXPECT_EQ(signals,
              (std::vector<std::string>{"ShieldOff", "ShakeOff", "ShieldOff", "ShakeOff"}));
}

TEST_F(CameraMoveJoystickEffectsTest, TopSpeedInAnAtmosphereShieldsAndShakesBodiesInTheDragBand) {
    struct Case {
        float drag;
        bool atmosphere;
        bool shielded;
    };
    // The drag band runs from 14 to 18 with both ends included, and the atmosphere is needed as
    // well: 15 lies inside but does nothing without it.
    const Case cases[] = {{14.0f, true, true},
                          {18.0f, true, true},
                          {13.9f, true, false},
                          {18.5f, true, false},
                          {15.0f, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.drag);
        Scene3Globals::isPlanetWithAtmosphere = c.atmosphere;
        body->drag = c.drag;
        // Both flags remember the previous case and are cleared, or a shield that is already
        // marked as on would not be announced again.
        move->FOVToggle = false;
        move->everythingOff = false;
        signals.clear();
        stick->SetAxisValue({0.0f, 1.0f});
        engine::Loop::Step();
        const bool on = !signals.empty() && signals.front() == "ShieldOn";
        EXPECT_EQ(on, c.shielded);
        EXPECT_EQ(move->everythingOff, c.shielded);
        stick->SetAxisValue({0.0f, 0.0f});
        engine::Loop::Run(3);
    }
}

TEST_F(CameraMoveJoystickEffectsTest, AReleasedPlumeShrinksFasterWhenItIsLong) {
    struct Case {
        float length;
        int speed;
    };
    // The quick rate of 3 applies above a length of 5; exactly 5 still shrinks at 1. The stick is
    // idle, so the plume counts as released in each frame.
    for (const Case& c : {Case{7.0f, 3}, Case{5.5f, 3}, Case{5.0f, 1}, Case{3.0f, 1}}) {
        SCOPED_TRACE(c.length);
        plume->throttleScale.x = c.length;
        engine::Loop::Step();
        EXPECT_EQ(move->thrusterSpeed, c.speed);
    }
    // One shrink ramp on its own goes at its rate per second of game time, to the last half.
    move->Thrusters.clear();
    for (float rate : {3.0f, 1.0f}) {
        SCOPED_TRACE(rate);
        auto* lone = GameObject::Create("Lone")->AddComponent<space::Thruster>();
        lone->throttleScale.x = 7.0f;
        move->StartCoroutine(move->ThrusterScaleDown(lone, 0.0f, rate));
        RunFor(1.0);
        // After a second the length is 7 - 3 = 4 or 7 - 1 = 6, give or take one frame's worth of
        // shrinking.
        EXPECT_NEAR(lone->throttleScale.x, 7.0f - rate, rate * kStep * 1.01);
        RunFor(10.0);
        // The ramp ends when the length rounds to its goal, so it stops near 0.5 and not at 0.
        // Even the slow rate needs just 6.5 of the 11 seconds run.
        EXPECT_NEAR(lone->throttleScale.x, 0.5f, rate * kStep) << "it stops once it rounds to 0";
    }
}

TEST_F(CameraMoveJoystickEffectsTest, AGrowRampWaitsATenthAndEndsAShrinkInProgress) {
    // The wait is a tenth of a second, so frames must be shorter than that to be seen inside it:
    // two take 0.05 s.
    constexpr double kShortStep = 0.025;
    engine::Loop::UseFixedStep(kShortStep);
    move->Thrusters.clear();
    plume->throttleScale.x = 4.0f;
    move->StartCoroutine(move->ThrusterScaleDown(plume, 0.0f, 1.0f));
    move->StartCoroutine(move->ThrusterScaleUp(plume, 5.0f, 5.0f));
    // Set as soon as the grow ramp is started, before its wait is over; the shrink already in
    // progress has to give way at that moment.
    EXPECT_TRUE(move->thrusterToggle);
    // Read after both ramps were started, so a first step taken by the shrink on starting does not
    // upset the comparison.
    const float held = plume->throttleScale.x;
    engine::Loop::Run(2);
    EXPECT_FLOAT_EQ(plume->throttleScale.x, held) << "the shrink ended and the grow waits";
    RunFor(0.1);
    EXPECT_GT(plume->throttleScale.x, held);
    RunFor(1.0);
    EXPECT_GE(plume->throttleScale.x, 5.0f);
    // The last step may pass the goal, but by no more than one frame of growth: 5 x 0.025 = 0.125,
    // with a little room for rounding.
    EXPECT_LT(plume->throttleScale.x, 5.0f + 5.0f * kShortStep * 1.01);
}

TEST_F(CameraMoveJoystickEffectsTest, TheEngineSoundPlaysWhileMovingAndFadesOutAfter) {
    for (int ship : {0, 1}) {
        SCOPED_TRACE(ship);
        auto* human = GameObject::Create("Human")->AddComponent<services::AudioSource>();
        auto* alien = GameObject::Create("Alien")->AddComponent<services::AudioSource>();
        for (services::AudioSource* sound : {human, alien}) {
            sound->clip = std::make_shared<engine::AudioClip>();
            sound->clip->length = 10.0f;
            // The sound loops, so it stops because of the fade and not because its clip has run
            // out.
            sound->loop = true;
            sound->volume = 0.8f;
        }
        move->defaultShipThruster = human;
        move->alienShipThruster = alien;
        // Zero selects the human sound and any other number tried here the alien one; the unused
        // source must stay silent.
        move->SetShip(ship);
        services::AudioSource* own = ship != 0 ? alien : human;
        services::AudioSource* other = ship != 0 ? human : alien;
        stick->SetAxisValue({0.0f, 1.0f});
        engine::Loop::Step();
        EXPECT_TRUE(own->isPlaying());
        EXPECT_FALSE(other->isPlaying());
        stick->SetAxisValue({0.0f, 0.0f});
        // Half a second in, the sound is still fading; by one and a half it must have stopped. The
        // fade lowers the source's own volume, which is then restored, or the next start would be
        // silent.
        RunFor(0.5);
        EXPECT_TRUE(own->isPlaying());
        EXPECT_LT(own->volume, 0.8f);
        RunFor(1.0);
        EXPECT_FALSE(own->isPlaying());
        EXPECT_FLOAT_EQ(own->volume, 0.8f) << "the volume is back for the next start";
    }
}

TEST_F(CameraMoveJoystickTest, TheThrustersAreTheLiveActivePlumesOfTheFlownShip) {
    MakeRig(1e6);
    GameObject* ship = GameObject::Create("Explorer");
    GameObject::Create("Plume", ship->transform())->AddComponent<space::Thruster>();
    GameObject* off = GameObject::Create("Spare", ship->transform());
    off->AddComponent<space::Thruster>();
    off->SetActive(false);
    CommonGlobals::CurrentSpaceShip = ship;
    // The test connects the signal to SetThrusters itself, then sends it, so the first collection
    // goes by way of the signal and the second by a direct call.
    ui::Signals::Bind(move, appsignals::AddThrusters,
                      [this](const std::string&) { move->SetThrusters(); });
    ui::Signals::Send(appsignals::AddThrusters);
    ASSERT_EQ(move->Thrusters.size(), 1u);
    EXPECT_EQ(move->Thrusters[0]->gameObject()->name, "Plume");
    // With no ship flown the list must be emptied, not kept, as its entries would belong to a ship
    // no longer in use.
    CommonGlobals::CurrentSpaceShip = nullptr;
    move->SetThrusters();
    EXPECT_TRUE(move->Thrusters.empty());
}

}  // namespace
