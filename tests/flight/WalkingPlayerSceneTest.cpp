#include <gtest/gtest.h>

#include <string>

#include "builder/TerrainPlanetParts.h"
#include "core/CommonGlobals.h"
#include "flight/MobileJoystick.h"
#include "flight/Player.h"
#include "flight/PlayerMovement.h"
#include "flight/VisitSceneFixture.h"
#include "model/AppSignals.h"
#include "platform/engine/Find.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Time.h"
#include "platform/space/FloatingRigidbody.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Signals.h"
#include "platform/ui/Slider.h"
#include "scenes/TerrainPlanetSummary.h"
#include "sector/Scene3Globals.h"

namespace {

using Orvenna::SectorScene::S3::Player;
using Orvenna::SectorScene::S3::PlayerMovement;

// The sector scene as the app loads it: Earth visited, ship mode entered with its button, the
// ship over Earth's walkable surface as an approach leaves it, then the walk button, the move
// stick, the place-flag button and the back-to-ship button.
class WalkingPlayerSceneTest : public VisitSceneFixture {
protected:
    static void Tap(const engine::Ref<engine::GameObject>& button) {
        ASSERT_TRUE(button);
        button->SetActive(true);
        button->GetComponent<ui::Button>()->Tap();
    }
    static void RunFor(double seconds) {
        const double until = engine::Time::timeAsDouble() + seconds;
        engine::Loop::RunUntil([until] { return engine::Time::timeAsDouble() >= until - 1e-9; },
                               10000);
    }
};

TEST_F(WalkingPlayerSceneTest, TheWalkButtonLandsTheStickWalksAndTheShipIsBoardedAgain) {
    save::Save(sectorkeys::SelectedCountry, std::string("Peru"));
    Open("The Solar System");
    Visit("Earth");
    CloseTips();
    pin->FlightModeButton->GetComponent<ui::Button>()->Tap();
    ASSERT_TRUE(engine::Loop::RunUntil([] { return CommonGlobals::CurrentSpaceShip.get(); }, 100));
    engine::GameObject* earth = scenes::FindTerrainPlanet("Earth");
    ASSERT_NE(earth, nullptr);
    const space::Terrain* ground = Orvenna::TerrainPlanetParts::Of(earth).terrain;
    space::FloatingRigidbody* ship = pin->SpaceShip.get();
    auto* player = ship->GetComponent<Player>();
    ASSERT_NE(player, nullptr);
    const int gravity = CommonGlobals::gravity;
    const auto mass = CommonGlobals::mass;
    engine::Transform* shipParent = ship->transform()->parent();

    // A metre over the ground under the ship, as an approach leaves it (on land or in a sea).
    const space::FloatingPosition centre = ground->CentrePosition();
    const engine::Vector3d up =
        space::FloatingPosition::Vector(centre, ship->position).normalized();
    ship->SetPositionAndApply(ground->GetSurfacePoint(ship->position) + up * 1.0);
    Scene3Globals* globals = Scene3Globals::Instance();
    Tap(globals->PlayerWalkButton);
    engine::Loop::Run(4);
    engine::GameObject* character = Scene3Globals::Player.get();
    ASSERT_NE(character, nullptr);
    auto* walker = character->GetComponent<PlayerMovement>();
    ASSERT_NE(walker, nullptr);
    EXPECT_EQ(player->st.get(), ground);
    EXPECT_EQ(ship->transform()->parent(), character->transform());
    EXPECT_EQ(CommonGlobals::gravity, 0);
    EXPECT_TRUE(globals->ExitPlayerModeButton->activeSelf());
    EXPECT_TRUE(walker->sendSignal) << "the landing's weather hint went out";

    // The move stick pushed forward: the character runs and stays on (or in) the planet.
    MobileJoystick* stick = CommonGlobals::moveJoystick.get();
    ASSERT_NE(stick, nullptr);
    const auto* base = stick->GetComponent<ui::RectTransform>();
    engine::Vector2 from;
    engine::Vector2 forward;
    ASSERT_TRUE(
        ui::RectTransformUtility::LocalPointToScreenPoint(base, base->rect().center(), from));
    ASSERT_TRUE(ui::RectTransformUtility::LocalPointToScreenPoint(
        base, {base->rect().center().x, base->rect().yMax()}, forward));
    const space::FloatingPosition start = walker->GetPosition();
    stick->Hold(from, forward);
    RunFor(3.0);
    EXPECT_GT(space::FloatingPosition::Distance(start, walker->GetPosition()), 5.0);
    EXPECT_GT(ground->DistanceToSurface(walker->GetPosition()), -0.01) << "never below the ground";
    if (!Scene3Globals::isSwimming) {
        EXPECT_EQ(walker->Movement, "Run");
    }
    stick->ReleaseHold();
    RunFor(1.0);

    // Planted where it stands, with the chosen country's flag; then back into the ship.
    Tap(globals->PlaceFlagButton);
    EXPECT_EQ(player->PlacedFlags.size(), 1u);
    EXPECT_TRUE(Scene3Globals::isFlagPlaced);
    Tap(globals->ExitPlayerModeButton);
    engine::Loop::Run(2);
    EXPECT_EQ(Scene3Globals::Player.get(), nullptr);
    EXPECT_EQ(CommonGlobals::gravity, gravity);
    EXPECT_EQ(CommonGlobals::mass, mass);
    EXPECT_EQ(ship->transform()->parent(), shipParent);
    EXPECT_TRUE(ship->enabled());
    EXPECT_EQ(ship->transform()->localScale, engine::Vector3::one());
}

}  // namespace
