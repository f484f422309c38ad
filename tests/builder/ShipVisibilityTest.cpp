/*
 * Checks that hiding and showing the flown ship reaches its parts, through a direct call to
 * Create3DSystemComponent::HideShip and through the HideShip signal in a loaded sector scene.
 * BuildShip makes a ship in the active scene and publishes it as CommonGlobals::CurrentSpaceShip,
 * without which HideShip changes nothing; ExpectShown then reads the parts back. Loading a scene
 * discards the ship, so it has to be built again after Load.
 */
#include <gtest/gtest.h>

#include "builder/Create3DSystemComponent.h"
#include "core/CommonGlobals.h"
#include "model/AppSignals.h"
#include "platform/engine/Find.h"
#include "platform/engine/GameObject.h"
#include "platform/space/Effects.h"
#include "platform/space/Light.h"
#include "platform/space/Renderer.h"
#include "platform/ui/Signals.h"
#include "sector/scene/HalcyraSceneFixture.h"

namespace {

using Orvenna::SectorScene::Create3DSystemComponent;

// The flown ship as the loader places it: hull, menu shield, shield mesh, a plume (one of them
// already off) and its light.
class ShipVisibilityTest : public HalcyraSceneFixture {
protected:
    void SetUp() override {
        HalcyraSceneFixture::SetUp();
        BuildShip();
    }

    // In the active scene: loading a scene over it takes the ship with it.
    void BuildShip() {
        ship = engine::GameObject::Create("Explorer");
        hull = ship->AddComponent<space::MeshRenderer>();
        engine::GameObject::Create("MenuShield", ship->transform())->SetActive(false);
        shieldMesh = engine::GameObject::Create("Shield", ship->transform());
        plume = engine::GameObject::Create("Plume", ship->transform());
        plume->AddComponent<space::Thruster>();
        offPlume = engine::GameObject::Create("Plume", ship->transform());
        offPlume->AddComponent<space::Thruster>();
        offPlume->SetActive(false);
        light = engine::GameObject::Create("Light", ship->transform());
        light->AddComponent<space::Light>();
        CommonGlobals::CurrentSpaceShip = ship;
    }

    // The hull sits on the ship's root and is judged by its renderer flag; the children are judged
    // by their own active flag. The menu shield is left out.
    void ExpectShown(bool shown) const {
        EXPECT_EQ(hull->rendererEnabled, shown);
        for (engine::GameObject* part : {shieldMesh, plume, offPlume, light}) {
            EXPECT_EQ(part->activeSelf(), shown) << part->name;
        }
    }

    engine::GameObject* ship = nullptr;
    space::MeshRenderer* hull = nullptr;
    engine::GameObject* shieldMesh = nullptr;
    engine::GameObject* plume = nullptr;
    engine::GameObject* offPlume = nullptr;
    engine::GameObject* light = nullptr;
};

TEST_F(ShipVisibilityTest, HidingAndShowingTheShipSwitchesEveryPartInactiveOnesToo) {
    // The argument says whether to show, so false hides. Showing turns on offPlume too, although
    // it began inactive: no earlier state is restored.
    Create3DSystemComponent::HideShip(false);
    ExpectShown(false);
    Create3DSystemComponent::HideShip(true);
    ExpectShown(true);
}

TEST_F(ShipVisibilityTest, WithoutAFlownShipNothingHappens) {
    // The objects stay in the scene with no ship published, so a change to them would show.
    CommonGlobals::CurrentSpaceShip = nullptr;
    Create3DSystemComponent::HideShip(false);
    EXPECT_TRUE(hull->rendererEnabled);
    EXPECT_TRUE(plume->activeSelf());
}

TEST_F(ShipVisibilityTest, TheSectorScenesHideShipSignalHidesTheShip) {
    ASSERT_NE(Load(), nullptr);
    ASSERT_NE(engine::FindFirstObjectByType<Create3DSystemComponent>(), nullptr);
    // SetUp's ship went with the old scene; this replaces the pointers that ExpectShown reads.
    BuildShip();
    ui::Signals::Send(appsignals::HideShip);
    ExpectShown(false);
}

TEST_F(ShipVisibilityTest, TheShipMenusChoicesAreKeptForTheLoader) {
    Create3DSystemComponent::HideShipFlagFromMenu(true);
    Create3DSystemComponent::TurnOnLightsFromMenu(true);
    EXPECT_TRUE(CommonGlobals::isShipHiddenFromShipMenu);
    EXPECT_TRUE(CommonGlobals::areLightsOnFromMenu);
}

}  // namespace
