#include <gtest/gtest.h>

#include <string>

#include "galaxy/GalaxyKeys.h"
#include "galaxy/GalaxyPinFixture.h"
#include "galaxy/changePOV.h"
#include "model/AppSignals.h"
#include "platform/engine/Transform.h"
#include "platform/maths/Vector3.h"
#include "platform/ui/Signals.h"

namespace {

using engine::Vector3;

// Taps on the galaxy view's objects, fed to the touch hub: each tapped object moves its parent
// back by the object's world position, as the view's recentring does, and the pin still picks
// the object the finger went down on.
class ChangePovTest : public GalaxyPinFixture {
protected:
    static std::string FirstMemberName() {
        const GalacticObject& pleiades = Catalogued("Pleiades");
        return pleiades.CI && !pleiades.CI->empty() ? (*pleiades.CI)[0].NAME.value_or("") : "";
    }
};

TEST_F(ChangePovTest, ATapOnAGalaxyObjectShiftsItsParentByItsWorldPosition) {
    struct Case {
        const char* view;    // the object the scene opens on
        bool armMap;         // whether the arm map is opened over it
        std::string tapped;  // the target tapped
    };
    const Case cases[] = {
        {galaxykeys::MilkyWayGalaxy, false, "Large Magellanic Cloud"},
        {galaxykeys::OrionArm, true, "Pleiades"},
        {"Pleiades", false, FirstMemberName()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tapped);
        Open(c.view);
        if (c.armMap) {
            ui::Signals::Send(galaxykeys::signals::CreateOrionMap);
            engine::Loop::Step();
        }
        space::FloatingTarget* target = LiveTarget(c.tapped);
        ASSERT_NE(target, nullptr);
        ASSERT_NE(target->GetComponent<changePOV>(), nullptr) << "the object has no recentring";
        engine::Transform* parent = target->transform()->parent();
        const Vector3 before = parent->localPosition;
        const Vector3 world = target->transform()->position();
        ASSERT_GT(world.magnitude(), 0.0f) << "a shift by nothing shows nothing";

        Tap(ScreenOf(target));

        EXPECT_EQ(Picked(), c.tapped);
        const Vector3 moved = parent->localPosition - before;
        EXPECT_NEAR((moved + world).magnitude(), 0.0f, 1e-4f * world.magnitude())
            << "moved by (" << moved.x << ", " << moved.y << ", " << moved.z << ")";
        engine::SceneManager::UnloadSceneAsync(galaxykeys::GalaxyScene);
        engine::Loop::RunUntil(
            [] { return !engine::SceneManager::IsLoaded(galaxykeys::GalaxyScene); }, 10);
    }
}

TEST_F(ChangePovTest, ATapOnEmptySpaceOrOverTheUiMovesNothing) {
    Open(galaxykeys::MilkyWayGalaxy);
    space::FloatingTarget* cloud = LiveTarget("Large Magellanic Cloud");
    ASSERT_NE(cloud, nullptr);
    engine::Transform* parent = cloud->transform()->parent();
    const Vector3 before = parent->localPosition;

    Tap({1.0f, 1.0f});
    input::Touch::SetPointOverGuiHook([](engine::Vector2, int) { return true; });
    Tap(ScreenOf(cloud));

    EXPECT_EQ(parent->localPosition, before);
}

}  // namespace
