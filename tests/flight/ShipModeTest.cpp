/*
 * Presses the enter and exit buttons of ship mode and checks what each does to the bodies, stars,
 * camera, ship and screen. A test hangs its bodies under the ship root, sets the static state that
 * the entry reads, such as Scene3Globals::go or CommonGlobals::CurrentName, and then calls Enter
 * and Leave. Entering rescales, lights, stops and hides things; leaving has to undo that, often to
 * the exact value. Since the static state lives on between rows, the loops set it anew each time
 * and leave ship mode before the next row.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "builder/CopyMaterial.h"
#include "core/CommonGlobals.h"
#include "flight/WarpPinExtra.h"
#include "model/AppSignals.h"
#include "model/HalcyraGlobals.h"
#include "platform/engine/Device.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Loop.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/input/PitchYaw.h"
#include "platform/space/AutoRotate.h"
#include "platform/space/Camera.h"
#include "platform/space/FloatingCamera.h"
#include "platform/space/FloatingFollow.h"
#include "platform/space/FloatingObject.h"
#include "platform/space/FloatingOrbit.h"
#include "platform/space/FloatingOrbitVisual.h"
#include "platform/space/FloatingTarget.h"
#include "platform/space/Light.h"
#include "platform/space/Planet.h"
#include "platform/ui/Button.h"
#include "platform/ui/Signals.h"
#include "scenes/FlightTemplates.h"
#include "scenes/SectorGlobalsTemplate.h"
#include "sector/Scene3Globals.h"
#include "support/AppTest.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using Orvenna::SectorScene::WarpPinExtra;

// The target pin and the scene globals as the sector scene builds them, over a small system
// under the ship root: a planet and its spin, a body already at the terrestrial scale, a
// planet's parent and a star. The ship root's first child is the scene's ship parent.
class ShipModeTest : public AppTest {
protected:
    // The order matters: the scene must be registered before it is loaded, and the pin is built
    // last because it takes the globals, the camera and the orbit cameras.
    void SetUp() override {
        AppTest::SetUp();
        // The builder is empty, so the scene holds only what is created below.
        engine::SceneManager::RegisterScene("ShipMode", [](engine::Scene&) {});
        engine::Scene* scene = engine::SceneManager::LoadSceneNow("ShipMode");
        ASSERT_NE(scene, nullptr);
        globals = scenes::BuildSectorGlobals(*scene);
        GameObject* camera = GameObject::Create("Main Camera", scene);
        camera->AddComponent<space::Camera>();
        camera->AddComponent<space::FloatingCamera>()->snapDistance = 0.0;
        camera->transform()->localPosition = {0.0f, 0.0f, -40.0f};
        globals->mainCamera = camera->transform();
        globals->CameraFollow =
            GameObject::Create("Chase", scene)->AddComponent<space::FloatingFollow>();
        pin = scenes::BuildWarpPin(*globals, camera->transform(),
                                   scenes::BuildOrbitCameras(*scene, *globals));
        ASSERT_NE(pin, nullptr);
        root = globals->RocketShip->transform();
        system = std::make_shared<ObjectInfo>();
        system->NAME = "Fixture";
        Scene3Globals::objInfo = system;
        // Starts every test with a locked device, so only rows that ask for it see automatic
        // rotation.
        engine::Device::autoRotationAllowed = false;
        // One frame passes before the test body, so the scene is already running when bodies are
        // added.
        engine::Loop::Step();
    }

    // A body under the ship root with its visual (a planet, when asked) at child 0.
    GameObject* Body(const std::string& name, float visualScale, bool planet = true) {
        GameObject* body = GameObject::Create(name, root);
        GameObject* visual = GameObject::Create(name + "Visual", body->transform());
        // The scale sits on the visual and not on the body, and the visual is created first so
        // that it is child 0, where VisualScale looks for it.
        visual->transform()->localScale = Vector3::one() * visualScale;
        if (planet) {
            visual->AddComponent<space::Planet>();
        }
        return body;
    }

    // A body that orbits: its orbit, the orbit's drawing, its pickable target and, when asked,
    // its spin at child 1.
    GameObject* OrbitingBody(const std::string& name, float visualScale, double radius,
                             bool spins = true) {
        GameObject* body = Body(name, visualScale);
        body->AddComponent<space::FloatingOrbit>()->radius = space::FloatingLength(radius);
        body->AddComponent<space::FloatingOrbitVisual>();
        body->AddComponent<space::FloatingTarget>();
        // Without a spin the body keeps a single child, and that decides whether its orbit is
        // drawn again after leaving.
        if (spins) {
            GameObject::Create(name + "Spin", body->transform())->AddComponent<space::AutoRotate>();
        }
        return body;
    }

    // Unlike a body, a star carries its scale itself, and its surface child has the CopyMaterial
    // component. The light that ship mode adds also sits on the star.
    GameObject* Star(const std::string& name, float scale) {
        GameObject* star = GameObject::Create(name, root);
        star->transform()->localScale = Vector3::one() * scale;
        GameObject::Create(name + "Surface", star->transform())->AddComponent<CopyMaterial>();
        return star;
    }

    static void Press(const engine::Ref<GameObject>& button) {
        ASSERT_TRUE(button);
        // Switched on first, so the tap does not depend on whether the screen shows the button at
        // that moment.
        button->SetActive(true);
        button->GetComponent<ui::Button>()->Tap();
    }

    void Enter() { Press(pin->FlightModeButton); }
    void Leave() { Press(globals->ExitFlightModeButton); }

    // Reading x is enough because the fixtures scale evenly on all axes.
    static float VisualScale(GameObject* body) {
        return body->transform()->GetChild(0)->localScale.x;
    }

    Scene3Globals* globals = nullptr;
    WarpPinExtra* pin = nullptr;
    engine::Transform* root = nullptr;
    // The same object that Scene3Globals::objInfo holds. It has a name but the tests list no
    // bodies in it, so what they check comes from the objects under the root.
    std::shared_ptr<ObjectInfo> system;
};

TEST_F(ShipModeTest, EnteringScalesTheBodiesAndLightsTheStarsAndLeavingPutsEverythingBack) {
    const float terrestrial = HalcyraGlobals::TerrestrialScale;
    // The planet spins and so has two children, while the moon has one. That difference is what
    // the orbit checks after leaving rely on.
    GameObject* planet = OrbitingBody("Kepler", 4.5f, 2e9);
    GameObject* moon = OrbitingBody("Moonlet", 0.5f, 4e8, false);
    GameObject* atScale = Body("AtScale", terrestrial);
    GameObject* parent = Body("PlanetParent(Clone)", 2.0f);
    // Becomes child 1 of the parent, behind its visual, and starts switched off so that leaving
    // has something to switch on.
    GameObject::Create("Walkable", parent->transform())->SetActive(false);
    GameObject* star = Star("Sun", 3.0f);
    auto* spin = planet->transform()->GetChild(1)->gameObject()->GetComponent<space::AutoRotate>();
    auto* pitchYaw = planet->AddComponent<input::PitchYawAutoRotate>();
    Scene3Globals::go = atScale;

    Enter();
    EXPECT_TRUE(pin->isShipModeOn);
    EXPECT_FLOAT_EQ(VisualScale(planet), terrestrial);
    EXPECT_FLOAT_EQ(VisualScale(parent), 2.0f) << "a planet's parent is left alone";
    // Only Kepler (4.5) and Moonlet (0.5) are remembered: AtScale already has the right size and
    // the planet's parent is not resized.
    ASSERT_EQ(pin->actualMoonSizes.size(), 2u) << "bodies at the scale are not listed";
    EXPECT_EQ(pin->actualMoonSizes[0].first, "KeplerVisual");
    EXPECT_FLOAT_EQ(pin->actualMoonSizes[0].second, 4.5f);
    // The star grows from its own size: 3 times the terrestrial scale times 10.
    EXPECT_FLOAT_EQ(star->transform()->localScale.x, 3.0f * terrestrial * 10.0f);
    auto* light = star->GetComponent<space::Light>();
    ASSERT_NE(light, nullptr);
    EXPECT_FLOAT_EQ(light->intensity, 5.0f);
    EXPECT_FLOAT_EQ(light->range, 1e10f);
    EXPECT_FLOAT_EQ(HalcyraGlobals::ParentSize, terrestrial * 20.0f) << "a single star";
    EXPECT_EQ(spin->angularVelocity, Vector3::zero());
    EXPECT_FALSE(pitchYaw->enabled());
    EXPECT_FALSE(planet->GetComponent<space::FloatingOrbitVisual>()->enabled());
    EXPECT_FALSE(planet->GetComponent<space::FloatingTarget>()->enabled());

    Leave();
    // A frame passes before the checks, so that a removal put off until the end of the frame has
    // taken place.
    engine::Loop::Step();
    EXPECT_FALSE(pin->isShipModeOn);
    // Compared exactly and not within a tolerance: a size worked back by division could be off by
    // rounding and would fail here.
    EXPECT_EQ(VisualScale(planet), 4.5f);
    EXPECT_EQ(VisualScale(moon), 0.5f);
    EXPECT_EQ(VisualScale(atScale), terrestrial);
    EXPECT_EQ(star->transform()->localScale, Vector3::one() * 3.0f) << "exactly, no drift";
    EXPECT_EQ(star->GetComponent<space::Light>(), nullptr);
    // Leaving sets this slow turn about y itself, as the test gave the spin no speed of its own.
    EXPECT_EQ(spin->angularVelocity, Vector3(0.0f, 0.0001f, 0.0f));
    EXPECT_TRUE(pitchYaw->enabled());
    EXPECT_TRUE(moon->GetComponent<space::FloatingOrbitVisual>()->enabled());
    EXPECT_FALSE(planet->GetComponent<space::FloatingOrbitVisual>()->enabled())
        << "outside a planet's parent only a body with one child gets its orbit drawn again";
    EXPECT_TRUE(planet->GetComponent<space::FloatingTarget>()->enabled());
    // The parent swaps its children: the visual goes off and the walkable one comes on.
    EXPECT_FALSE(parent->transform()->GetChild(0)->gameObject()->activeSelf());
    EXPECT_TRUE(parent->transform()->GetChild(1)->gameObject()->activeSelf())
        << "a planet's parent shows its walkable version again";
    EXPECT_TRUE(ui::Signals::WasSent(appsignals::ShieldOff));
    EXPECT_TRUE(ui::Signals::WasSent(appsignals::ShakeOff));
}

TEST_F(ShipModeTest, EnteringTwiceBeforeLeavingStillRestoresTheStarAndRemovesEveryLight) {
    GameObject* star = Star("Sun", 2.0f);
    Body("Kepler", 1.0f);
    Enter();
    // A second entry meets a star that is already enlarged. If it took that size for the original,
    // leaving would give 2 times the terrestrial scale times 10 instead of 2. It must not leave a
    // second light behind either.
    Enter();
    Leave();
    engine::Loop::Step();
    EXPECT_EQ(star->transform()->localScale, Vector3::one() * 2.0f);
    EXPECT_EQ(star->GetComponent<space::Light>(), nullptr);
}

TEST_F(ShipModeTest, TheScreenTurnsToLandscapeAndBackAsTheDeviceAllows) {
    using engine::ScreenOrientation;
    struct Case {
        const char* name;
        ScreenOrientation before;
        bool autoRotation;
        ScreenOrientation after;
    };
    const Case cases[] = {
        {"portrait, locked", ScreenOrientation::Portrait, false, ScreenOrientation::Portrait},
        // Already landscape and locked: nothing to turn back.
        {"landscape right, locked", ScreenOrientation::LandscapeRight, false,
         ScreenOrientation::LandscapeRight},
        {"portrait, rotating", ScreenOrientation::Portrait, true, ScreenOrientation::AutoRotation},
        {"landscape right, rotating", ScreenOrientation::LandscapeRight, true,
         ScreenOrientation::AutoRotation},
    };
    for (const Case& c : cases) {
        // The screen and the remembered orientation are set together, as they would be if the
        // device had been held this way before the entry.
        engine::Screen::orientation = c.before;
        Scene3Globals::currentOrientation = c.before;
        engine::Device::autoRotationAllowed = c.autoRotation;
        Enter();
        // Entering turns to landscape left in every row but one: a locked landscape right stays as
        // it is. With rotation allowed, landscape right is turned too.
        const ScreenOrientation during =
            c.before == ScreenOrientation::LandscapeRight && !c.autoRotation
                ? ScreenOrientation::LandscapeRight
                : ScreenOrientation::LandscapeLeft;
        EXPECT_EQ(engine::Screen::orientation, during) << c.name;
        // The screen is turned some other way while flying; leaving decides what it becomes.
        engine::Screen::orientation = ScreenOrientation::PortraitUpsideDown;
        Leave();
        // For the locked landscape right the entry turned nothing, so leaving must not touch the
        // screen and the upside-down portrait stays.
        const ScreenOrientation expected =
            c.before == ScreenOrientation::LandscapeRight && !c.autoRotation
                ? ScreenOrientation::PortraitUpsideDown
                : c.after;
        EXPECT_EQ(engine::Screen::orientation, expected) << c.name;
    }
}

TEST_F(ShipModeTest, AGiantsMoonsLoseTheirOrbitsExceptAroundNeptuneAndTriton) {
    // The ship parent, the giant and the moon: a giant's moon system.
    GameObject* giant = Body("Giant", 1.0f);
    // The place (3, 0, 1) is away from the origin, so it can be told whether the moons' parent
    // took it over.
    GameObject* moon = OrbitingBody("Moonlet", 1.0f, 4.2e8);
    moon->transform()->localPosition = {3.0f, 0.0f, 1.0f};
    GameObject* jovianParent = GameObject::Create("MoonsParent", giant->transform());
    Scene3Globals::JovianParent = jovianParent->transform();
    auto* orbit = moon->GetComponent<space::FloatingOrbit>();
    // Guards the layout this test stands for: an extra child under the root would make it a
    // different system.
    ASSERT_EQ(root->childCount(), 3);
    struct Case {
        const char* current;
        bool flattened;
    };
    for (const Case c : {Case{"Giant", true}, Case{"Neptune", false}, Case{"Triton", false}}) {
        CommonGlobals::CurrentName = c.current;
        Enter();
        // Compares two booleans, so a row with false also fails if the orbit is lost where it
        // should stay.
        EXPECT_EQ(orbit->radius.meters() == 0.0, c.flattened) << c.current;
        // Where the orbits go, the moons' parent moves to the moon's place; around Neptune and
        // Triton it stays at zero, which differs from (3, 0, 1).
        EXPECT_EQ(jovianParent->transform()->localPosition == moon->transform()->localPosition,
                  c.flattened)
            << c.current;
        Leave();
        // The radius is back before the next row, so each name starts from the same system.
        EXPECT_DOUBLE_EQ(orbit->radius.meters(), 4.2e8) << c.current;
        EXPECT_EQ(jovianParent->transform()->localPosition, Vector3::zero()) << c.current;
    }
}

TEST_F(ShipModeTest, TheShipIsPlacedBesideTheBodyOnTheSideTheStarsLightAllows) {
    const double terrestrial = HalcyraGlobals::TerrestrialScale;
    Star("Sun", 1.0f);
    GameObject* planet = Body("Kepler", 1.0f);
    // On the camera's side of the origin: the angle between the two is 0.
    planet->transform()->localPosition = {0.0f, 0.0f, -50.0f};
    Scene3Globals::go = planet;
    // The root is moved off the origin, so a ship placed in absolute terms instead of relative to
    // the root would fail.
    pin->RocketShip->position = space::FloatingPosition(1000.0, 0.0, 0.0);
    const double parentSize = terrestrial * 20.0;
    // With the parent size at 20 terrestrial scales this is 1.5 * (20 + 1 + 2) = 34.5 of them.
    const double r = 1.5 * (parentSize + terrestrial + parentSize / 10.0);
    struct Case {
        const char* name;
        Vector3 lightParent;
        engine::Vector3d offset;
    };
    const Case cases[] = {
        {"light ahead of the pin", {0.0f, 0.0f, 10.0f}, {0.0, 0.0, -r}},
        // More than 140 degrees from the pin's forward: the ship goes to the mirrored side.
        {"light behind the pin", {0.0f, 0.0f, -10.0f}, {r, 0.0, 0.0}},
    };
    for (const Case& c : cases) {
        // The light hangs at the zero point of a holder, so moving the holder decides where the
        // light comes from. In the second row it lies straight behind, at 180 degrees.
        GameObject* holder = GameObject::Create("LightHolder");
        holder->transform()->SetPosition(c.lightParent);
        Scene3Globals::SystemLights = std::vector<engine::Ref<GameObject>>{
            GameObject::Create("StarLight", holder->transform())};
        Enter();
        // The vector runs from the first position to the second, so this is the ship as seen from
        // the root.
        const engine::Vector3d placed =
            space::FloatingPosition::Vector(pin->RocketShip->position, pin->SpaceShip->position);
        EXPECT_NEAR(placed.x, c.offset.x, 1e-3) << c.name;
        EXPECT_NEAR(placed.y, c.offset.y, 1e-3) << c.name;
        EXPECT_NEAR(placed.z, c.offset.z, 1e-3) << c.name;
        Leave();
    }
}

TEST_F(ShipModeTest, AVisitedMoonHoldsTheShipBehindItThenTheShipTurnsToIt) {
    const double terrestrial = HalcyraGlobals::TerrestrialScale;
    GameObject* moon = Body("Moonlet", 1.0f);
    // Put 5e6 away along z, so that behind the moon means a smaller z and the ship has to face
    // towards +z.
    moon->AddComponent<space::FloatingObject>()->SetPositionAndApply(
        space::FloatingPosition(0.0, 0.0, 5e6));
    Scene3Globals::go = moon;
    // At the app's frame rate: the follower places the ship in the frames of its 0.1 s.
    engine::Loop::UseFixedStep(1.0 / 60.0);
    Enter();
    EXPECT_EQ(pin->TempMoon.get(), moon->GetComponent<space::FloatingPoint>());
    const double start = engine::Time::timeAsDouble();
    ASSERT_TRUE(engine::Loop::RunUntil([this] { return bool(pin->TemporaryFollowMoon); }, 100));
    // At 60 frames a second 0.1 s is about six steps. The 1e-9 allows for rounding when the steps
    // are summed.
    EXPECT_GE(engine::Time::timeAsDouble() - start, 0.1 - 1e-9);
    const double followed = engine::Time::timeAsDouble();
    // Gives the follower a frame to move the ship before its place is measured.
    engine::Loop::Step();
    const engine::Vector3d behind = space::FloatingPosition::Vector(
        moon->GetComponent<space::FloatingPoint>()->position, pin->SpaceShip->position);
    // The ship is held one and a half terrestrial scales short of the moon on z.
    EXPECT_NEAR(behind.z, -1.5 * terrestrial, 1e-3);
    // The turn is checked only after the follower has gone, as it holds the ship in place until
    // then.
    ASSERT_TRUE(engine::Loop::RunUntil([this] { return !pin->TemporaryFollowMoon; }, 100));
    EXPECT_GE(engine::Time::timeAsDouble() - followed, 0.1 - 1e-9);
    EXPECT_FALSE(pin->TemporaryFollowMoon) << "the follower is gone";
    const Vector3 forward = pin->SpaceShip->transform()->forward();
    EXPECT_NEAR(forward.z, 1.0f, 1e-4f) << "the ship looks at the moon ahead of it";

    Leave();
    EXPECT_EQ(globals->CameraFollow->target.get(), moon->GetComponent<space::FloatingPoint>())
        << "the camera follows the moon again";
    EXPECT_FALSE(pin->TempMoon);
}

TEST_F(ShipModeTest, AnEmptySystemChangesOnlyTheView) {
    const space::FloatingPosition before = pin->SpaceShip->position;
    // Values that neither entering nor leaving gives, so both changes can be seen.
    globals->CameraFollow->localPosition = {1.0, 2.0, 3.0};
    pin->worldCamera->transform()->localPosition = {0.0f, 0.0f, -40.0f};
    Enter();
    EXPECT_TRUE(pin->isShipModeOn);
    // With no body to go to, the ship must stay where it was.
    EXPECT_EQ(pin->SpaceShip->position, before);
    EXPECT_EQ(globals->CameraFollow->localPosition, engine::Vector3d(0.0, 0.005, 0.7));
    EXPECT_EQ(pin->worldCamera->transform()->localPosition, Vector3(0.0f, 0.0f, -2.3f));
    EXPECT_TRUE(globals->LeftRollButton->activeSelf());
    Leave();
    EXPECT_EQ(pin->worldCamera->transform()->localPosition, Vector3(0.0f, 0.0f, -40.0f));
    // Leaving sets the follow offset to zero and does not give back the (1, 2, 3) from before,
    // while the world camera ends at -40, where it started.
    EXPECT_EQ(globals->CameraFollow->localPosition, engine::Vector3d());
    EXPECT_FALSE(globals->LeftRollButton->activeSelf());
}

TEST_F(ShipModeTest, TheRollButtonsArePressedOnceWhenTwistRollIsOff) {
    int presses = 0;
    for (const engine::Ref<GameObject>& button :
         {globals->LeftRollButton, globals->RightRollButton}) {
        // One counter serves both buttons, so the final 2 stands for one press of each.
        button->GetComponent<ui::Button>()->onClick.AddListener([&presses] { ++presses; });
    }
    Enter();
    EXPECT_EQ(presses, 0);
    Leave();
    // Changed between leaving and entering, because the setting takes effect on entry.
    CommonGlobals::showTwistRoll = false;
    Enter();
    EXPECT_EQ(presses, 2);
}

}  // namespace
