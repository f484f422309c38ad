#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/CommonGlobals.h"
#include "flight/ForceField.h"
#include "model/AppSignals.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Loop.h"
#include "platform/space/Renderer.h"
#include "platform/ui/Signals.h"
#include "sector/scene/HalcyraSceneFixture.h"

namespace {

// The chosen ship placed in the sector scene as its move joystick asks for it, then driven by
// the scene's ship signals.
class ShipSceneTest : public HalcyraSceneFixture {
protected:
    engine::GameObject* PlaceChosenShip() {
        EXPECT_NE(Load(), nullptr);
        engine::GameObject* parent = CommonGlobals::SceneShipParent.get();
        EXPECT_NE(parent, nullptr);
        auto labels =
            std::make_shared<std::vector<std::string>>(1, CommonGlobals::ChosenShipLabel());
        CommonGlobals::Instance()->StartCoroutine(CommonGlobals::LoadGOReference(
            labels, "InstallTimeContent", parent->transform(), "Scene"));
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
    EXPECT_FALSE(ship->GetComponent<space::MeshRenderer>()->rendererEnabled);
    EXPECT_FALSE(ship->transform()->GetChild(1)->gameObject()->activeSelf());
}

}  // namespace
