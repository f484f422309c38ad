// The loading screen's swaying ship, the orbit-following rotation and the quit scene.

#include <gtest/gtest.h>

#include "menus/LoadingScreenMoveShip.h"
#include "menus/LookAtMC.h"
#include "menus/MenuNames.h"
#include "menus/SceneExit.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Loop.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/maths/Quaternion.h"
#include "platform/space/FloatingOrbit.h"
#include "scenes/SceneRegistry.h"
#include "support/AppTest.h"

namespace {

using SmallMenuComponentsTest = AppTest;

// The ship's starting x of 5 is not kept: x swings about 0 between -0.2 and 0.2, while y and z
// stay as placed. Half a swing takes 4 seconds, so x is 0 at 2 s, 0.2 at 4 s and back at -0.2 at 8
// s.
TEST_F(SmallMenuComponentsTest, TheShipSwaysBetweenItsEndsEveryEightSeconds) {
    engine::GameObject* ship = engine::GameObject::Create("SpaceShip");
    ship->transform()->SetPosition({5.0f, 1.5f, -2.0f});
    ship->AddComponent<LoadingScreenMoveShip>();
    struct Case {
        double seconds;
        float x;
    };
    // The first frame is one step after the start; the wave starts at its left end.
    const Case cases[] = {{2, 0.0f}, {4, 0.2f}, {6, 0.0f}, {8, -0.2f}, {12, 0.2f}};
    // The cases must be in rising order of time, since the clock runs on from one case to the
    // next.
    for (const Case& c : cases) {
        ASSERT_TRUE(engine::Loop::RunUntil(
            [&] { return engine::Time::timeAsDouble() >= c.seconds; }, 1000));
        // An exact comparison: the frames have to land on the listed second itself, because a
        // later frame would show another point of the wave.
        ASSERT_EQ(engine::Time::timeAsDouble(), c.seconds);
        EXPECT_NEAR(ship->transform()->position().x, c.x, 1e-5f) << c.seconds << " s";
        EXPECT_FLOAT_EQ(ship->transform()->position().y, 1.5f);
        EXPECT_FLOAT_EQ(ship->transform()->position().z, -2.0f);
    }
}

TEST_F(SmallMenuComponentsTest, TheBodyTurnsAboutItsUpAxisByItsOrbitsAngle) {
    engine::GameObject* body = engine::GameObject::Create("Moon");
    auto* orbit = body->AddComponent<space::FloatingOrbit>();
    orbit->SetEnabled(false);  // the angle is set by hand below
    auto* look = body->AddComponent<Orvenna::SectorScene::S3::LookAtMC>();
    engine::Loop::Step();
    // The test never hands the orbit over; the component has found it on its own object by the end
    // of the first frame.
    EXPECT_EQ(look->objectOrbit.get(), orbit);
    // Each angle is absolute, not added to the last one: after 90, setting 237.5 must give 237.5
    // and not 327.5.
    for (double angle : {0.0, 90.0, 237.5}) {
        orbit->angle = angle;
        engine::Loop::Step();
        const engine::Quaternion expected =
            engine::Quaternion::AngleAxis(static_cast<float>(angle), engine::Vector3::up());
        EXPECT_NEAR(engine::Quaternion::Angle(body->transform()->localRotation, expected), 0.0f,
                    1e-3f)
            << angle;
    }
}

TEST_F(SmallMenuComponentsTest, StartingTheQuitSceneEndsTheRun) {
    // The scenes have to be registered before one can be loaded by name.
    scenes::RegisterAllScenes();
    EXPECT_FALSE(engine::Application::quitRequested());
    engine::SceneManager::LoadSceneNow(menus::QuitScene);
    engine::Loop::Step();
    EXPECT_TRUE(engine::Application::quitRequested());
}

}  // namespace
