/*
 * Drives the chosen ship through the sector scene in two ways. One test loads the ship through the
 * same coroutine the scene uses, waits for it to appear as the current ship, then sends shield and
 * hide signals and reads the result off its components. The other visits Earth, enters and leaves
 * flight mode through the buttons, and compares body scales taken before and after. Both wait by
 * stepping the engine loop, since the work is spread over frames.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/CommonGlobals.h"
#include "flight/ForceField.h"
#include "flight/VisitSceneFixture.h"
#include "model/AppSignals.h"
#include "model/HalcyraGlobals.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Loop.h"
#include "platform/space/Renderer.h"
#include "platform/ui/Signals.h"
#include "sector/Scene3Globals.h"

namespace {

// The chosen ship placed in the sector scene as its move joystick asks for it, then driven by
// the scene's ship signals.
class ShipSceneTest : public VisitSceneFixture {
protected:
    engine::GameObject* PlaceChosenShip() {
        EXPECT_NE(Load(), nullptr);
        engine::GameObject* parent = CommonGlobals::SceneShipParent.get();
        EXPECT_NE(parent, nullptr);
        // A list of one label: the loader takes a shared vector, and the count of 1 fills it with
        // just the chosen ship.
        auto labels =
            std::make_shared<std::vector<std::string>>(1, CommonGlobals::ChosenShipLabel());
        CommonGlobals::Instance()->StartCoroutine(CommonGlobals::LoadGOReference(
            labels, "InstallTimeContent", parent->transform(), "Scene"));
        // The coroutine finishes on a later frame, so the loop runs until the ship is set or the
        // limit of 50 is reached. On a timeout the caller gets null and its own assertion stops
        // the test.
        engine::Loop::RunUntil([] { return CommonGlobals::CurrentSpaceShip.get() != nullptr; }, 50);
        return CommonGlobals::CurrentSpaceShip.get();
    }
};

TEST_F(ShipSceneTest, TheFlownShipAnswersTheShieldAndHideSignals) {
    engine::GameObject* ship = PlaceChosenShip();
    ASSERT_NE(ship, nullptr);
    EXPECT_EQ(ship->transform()->parent(), CommonGlobals::SceneShipParent->transform());
    auto* mesh = ship->transform()->GetChild(1)->GetComponent<space::MeshRenderer>();
    auto* shield = ship->GetComponent<Orvenna::ForceField>();
    ASSERT_NE(shield, nullptr);

    ui::Signals::Send(appsignals::ShieldOn);
    EXPECT_TRUE(mesh->rendererEnabled);
    EXPECT_FLOAT_EQ(shield->ForceFieldMaterial->GetFloat(Orvenna::ForceField::FresnelPower),
                    Orvenna::ForceField::FullGlow);
    ui::Signals::Send(appsignals::ShieldOff);
    EXPECT_TRUE(shield->IsFading());

    ui::Signals::Send(appsignals::HideShip);
    // Hiding shows in two places: the ship's own renderer is switched off, while child 1 is
    // deactivated as an object.
    EXPECT_FALSE(ship->GetComponent<space::MeshRenderer>()->rendererEnabled);
    EXPECT_FALSE(ship->transform()->GetChild(1)->gameObject()->activeSelf());
}

TEST_F(ShipSceneTest, TheFlightModeButtonsTakeTheShipBesideEarthAndBack) {
    Open("The Solar System");
    Visit("Earth");
    ASSERT_TRUE(pin->FlightModeButton->activeSelf()) << "ship mode is offered around Earth";
    engine::GameObject* earth = Scene3Globals::go.get();
    ASSERT_NE(earth, nullptr);
    const float terrestrial = HalcyraGlobals::TerrestrialScale;
    // Scales of each body under the rocket and of its first child, taken before flight mode
    // changes them. The exit is compared with these exact values.
    std::vector<std::pair<engine::Transform*, engine::Vector3>> before;
    for (engine::Transform* body : pin->RocketShip->transform()->children()) {
        before.emplace_back(body, body->localScale);
        if (body->childCount() > 0) {
            engine::Transform* visual = body->GetChild(0);
            before.emplace_back(visual, visual->localScale);
        }
    }

    pin->FlightModeButton->GetComponent<ui::Button>()->Tap();
    EXPECT_TRUE(pin->isShipModeOn);
    EXPECT_EQ(engine::Screen::orientation, engine::ScreenOrientation::LandscapeLeft);
    EXPECT_GT(
        space::FloatingPosition::Distance(pin->SpaceShip->position, pin->RocketShip->position),
        terrestrial)
        << "the ship waits beside the body, not inside it";
    // Guards the loop below: with an empty size map it would check nothing and still pass.
    bool scaled = false;
    for (const auto& [name, scale] : pin->actualMoonSizes) {
        scaled = true;
        EXPECT_NE(scale, terrestrial) << name;
    }
    EXPECT_TRUE(scaled) << "the system's planets are brought to the terrestrial scale";

    // The test shows the exit button itself before tapping it, then gives the exit one frame to
    // take effect.
    Scene3Globals::Instance()->ExitFlightModeButton->SetActive(true);
    Scene3Globals::Instance()->ExitFlightModeButton->GetComponent<ui::Button>()->Tap();
    engine::Loop::Step();
    EXPECT_FALSE(pin->isShipModeOn);
    for (const auto& [transform, scale] : before) {
        EXPECT_EQ(transform->localScale, scale) << transform->gameObject()->name;
    }
}

}  // namespace
