/*
 * Flies a whole approach and retreat with one held stick and compares the ordered list of layer
 * and walk button changes with the expected four. A threshold that flickered would add entries, so
 * the list checks both the order and that each limit is crossed once per direction. Ship mode has
 * to be entered first, since the distance check is inactive until then, and the exit at the end
 * shows that its state is cleared.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CommonGlobals.h"
#include "flight/DistanceCheck.h"
#include "flight/MobileJoystick.h"
#include "flight/SurfaceDistance.h"
#include "flight/VisitSceneFixture.h"
#include "model/HalcyraGlobals.h"
#include "platform/engine/Find.h"
#include "platform/engine/Loop.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "sector/Scene3Globals.h"

namespace {

using Orvenna::SectorScene::DistanceCheck;

// Earth visited in the sector scene as the app loads it, flown down to its walkable surface
// with the on-screen move stick and back up.
class ProximitySceneTest : public VisitSceneFixture {
protected:
    // A thumb on the stick's centre pushed to a point of its base (fractions of its size).
    static void HoldStick(MobileJoystick& stick, float towardsTop) {
        // The stick takes screen points, so both ends of the push are worked out in the base's own
        // rectangle and then converted. A fraction of 1 is its top edge, 0 its bottom and 0.5 its
        // centre; x stays at the centre, so the ship is not steered sideways.
        const auto* base = stick.GetComponent<ui::RectTransform>();
        ASSERT_NE(base, nullptr);
        const ui::Rect area = base->rect();
        engine::Vector2 from;
        engine::Vector2 onto;
        ASSERT_TRUE(ui::RectTransformUtility::LocalPointToScreenPoint(base, area.center(), from));
        ASSERT_TRUE(ui::RectTransformUtility::LocalPointToScreenPoint(
            base, {area.center().x, area.yMin() + area.height * towardsTop}, onto));
        stick.Hold(from, onto);
    }

    // Every change of the near layer and of the walk button, in order.
    void Watch(const DistanceCheck& check) {
        // Compares the present state with the last one seen and records only differences. The
        // layer is looked at first, so if both changed between two samples the layer would be
        // listed first.
        const bool walk = Scene3Globals::Instance()->PlayerWalkButton->activeSelf();
        if (check.flipLayer != nearLayer) {
            nearLayer = check.flipLayer;
            changes.push_back(nearLayer ? "near layer" : "far layer");
        }
        if (walk != walkButton) {
            walkButton = walk;
            changes.push_back(walk ? "walk offered" : "walk withdrawn");
        }
    }

    // Both start as false, the state far from a planet, so the first approach is recorded as a
    // change.
    bool nearLayer = false;
    bool walkButton = false;
    std::vector<std::string> changes;
};

TEST_F(ProximitySceneTest, AFlightDownToEarthAndBackPassesEachThresholdOnceEachWay) {
    Open("The Solar System");
    Visit("Earth");
    CloseTips();
    auto* check = engine::FindFirstObjectByType<DistanceCheck>();
    ASSERT_NE(check, nullptr);
    EXPECT_FALSE(check->isActiveAndEnabled()) << "no check before ship mode";
    pin->FlightModeButton->GetComponent<ui::Button>()->Tap();
    ASSERT_TRUE(check->isActiveAndEnabled());
    ASSERT_FALSE(check->PlanetFlips.empty()) << "the visit's record was read";
    EXPECT_EQ(check->PlanetFlips.front(),
              (std::pair<std::string, std::string>{"Earth", DistanceCheck::kTerrestrial}));

    MobileJoystick* stick = CommonGlobals::moveJoystick.get();
    ASSERT_NE(stick, nullptr);
    // The descent goes on to half the walking distance and the climb to twice the layer distance,
    // so both limits are clearly passed and not just touched.
    const double landing = DistanceCheck::kLandingScales * HalcyraGlobals::TerrestrialScale;
    const double layer = HalcyraGlobals::TerrestrialScale / DistanceCheck::kLayerFlipRatio;
    HoldStick(*stick, 1.0f);
    const bool landed = engine::Loop::RunUntil(
        [&] {
            // Sampling happens inside the loop's condition and before the distance test, so the
            // last state of each leg is recorded too.
            Watch(*check);
            return Orvenna::surface::DistanceToNearestSurface(*check) < landing / 2;
        },
        4000);
    ASSERT_TRUE(landed) << "the ship reached Earth's surface";
    EXPECT_TRUE(Scene3Globals::showPlayerButton);
    for (const auto& visual : Scene3Globals::RocketVisuals) {
        // Entries can be empty references, which are skipped.
        if (visual) {
            EXPECT_EQ(visual->layer, DistanceCheck::kNearLayer) << visual->name;
        }
    }

    // Pushing to the bottom edge backs the ship away. This hold replaces the first one, with no
    // release in between.
    HoldStick(*stick, 0.0f);
    const bool away = engine::Loop::RunUntil(
        [&] {
            Watch(*check);
            return Orvenna::surface::DistanceToNearestSurface(*check) > 2 * layer;
        },
        4000);
    stick->ReleaseHold();
    ASSERT_TRUE(away) << "the ship climbed away";
    // The layer limit lies farther out than the walking one, so the way up undoes the two changes
    // in reverse order.
    EXPECT_EQ(changes, (std::vector<std::string>{"near layer", "walk offered", "walk withdrawn",
                                                 "far layer"}));

    // Leaving the orbit puts every visual on the far layer and ends the giant's and walk's state.
    Scene3Globals::Instance()->ExitFlightModeButton->SetActive(true);
    Scene3Globals::Instance()->ExitFlightModeButton->GetComponent<ui::Button>()->Tap();
    EXPECT_FALSE(check->isActiveAndEnabled());
    Exit();
    EXPECT_TRUE(check->PlanetFlips.empty());
    EXPECT_FALSE(Scene3Globals::showPlayerButton);
}

}  // namespace
