#include <gtest/gtest.h>

#include <vector>

#include "extras/RandomEnableAnimator.h"
#include "extras/ScalableText.h"
#include "extras/ShakeButton.h"
#include "flight/CameraLookJoystick.h"
#include "flight/VisitSceneFixture.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Find.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Time.h"
#include "platform/maths/Quaternion.h"
#include "platform/space/FloatingRigidbody.h"
#include "platform/ui/Button.h"
#include "platform/ui/SelectableAnimator.h"
#include "sector/Scene3Globals.h"

namespace {

using engine::GameObject;

// The sector scene's small widgets as the app loads the scene: the walk button's shake, the
// roll buttons' hints and the moons' name labels.
class WidgetsSectorSceneTest : public VisitSceneFixture {
protected:
    static void RunFor(double seconds) {
        const double until = engine::Time::timeAsDouble() + seconds;
        engine::Loop::RunUntil([until] { return engine::Time::timeAsDouble() >= until - 1e-9; },
                               10000);
    }

    static bool Shaking(const GameObject& button) {
        const auto* animator = button.GetComponent<ui::SelectableAnimator>();
        return animator != nullptr && animator->normalState.move.enabled &&
               animator->normalState.scale.enabled;
    }
};

TEST_F(WidgetsSectorSceneTest, TheWalkButtonShakesWhenLandingIsOfferedUntilItIsPressed) {
    Open("The Solar System");
    GameObject* walk = Scene3Globals::Instance()->PlayerWalkButton.get();
    ASSERT_NE(walk, nullptr);
    ASSERT_NE(walk->GetComponent<ShakeButton>(), nullptr);
    EXPECT_FALSE(Shaking(*walk)) << "hidden, it waits still";

    // The proximity check shows the button when the ship comes close enough to land.
    walk->SetActive(true);
    EXPECT_TRUE(Shaking(*walk));
    walk->GetComponent<ui::Button>()->Tap();
    EXPECT_FALSE(Shaking(*walk));

    // Offered again on the next approach, it asks again.
    walk->SetActive(false);
    walk->SetActive(true);
    EXPECT_TRUE(Shaking(*walk));
}

TEST_F(WidgetsSectorSceneTest, TheRollHintsPulseOnlyAfterARandomDelayOnceTheyAreShown) {
    Open("The Solar System");
    Visit("Earth");
    pin->FlightModeButton->GetComponent<ui::Button>()->Tap();
    auto* look = engine::FindFirstObjectByType<Orvenna::CameraLookJoystick>();
    ASSERT_NE(look, nullptr);
    ASSERT_TRUE(look->isActiveAndEnabled());
    ASSERT_NE(look->SpaceShipRB.get(), nullptr);
    Scene3Globals* globals = Scene3Globals::Instance();
    std::vector<GameObject*> hints;
    for (GameObject* button : {globals->LeftRollButton.get(), globals->RightRollButton.get()}) {
        ASSERT_GT(button->transform()->childCount(), 0);
        GameObject* hint = button->transform()->GetChild(0)->gameObject();
        ASSERT_NE(hint->GetComponent<RandomEnableAnimator>(), nullptr);
        EXPECT_FALSE(hint->activeSelf()) << "no hint before the ship is heavy";
        hints.push_back(hint);
    }

    // A heavy ship brings the hints up; each waits 1 to 3.5 s before it pulses.
    look->SpaceShipRB->drag = 15.0f;
    engine::Loop::Run(2);
    for (GameObject* hint : hints) {
        EXPECT_TRUE(hint->activeInHierarchy());
        EXPECT_FALSE(hint->GetComponent<engine::Animator>()->enabled()) << "still waiting";
    }
    RunFor(RandomEnableAnimator::kMaxDelay);
    for (GameObject* hint : hints) {
        EXPECT_TRUE(hint->GetComponent<engine::Animator>()->enabled()) << "pulsing";
    }
}

}  // namespace
