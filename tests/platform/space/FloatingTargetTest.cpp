/*
 * Checks the registry of warp targets and the timed flight of a warp, stepping the engine loop by
 * hand so that elapsed time is a count of frames. Targets join the shared registry as they are
 * made, so its order is creation order until one is disabled or destroyed. The warp tests build on
 * the target fixture: they add a rig carrying a floating object and a warp, aim it at a target or
 * a bare position, and compare the position reached after a known number of frames.
 */
#include <gtest/gtest.h>

#include "platform/engine/Destroy.h"
#include "platform/space/FloatingCamera.h"
#include "platform/space/FloatingObject.h"
#include "platform/space/FloatingTarget.h"
#include "platform/space/FloatingWarp.h"
#include "platform/space/SpaceTest.h"

namespace {

using engine::GameObject;
using engine::Vector3d;
using space::FloatingPosition;
using space::FloatingTarget;

class FloatingTargetTest : public SpaceTest {
protected:
    // The floating object is added and placed before the target, so the target never exists on an
    // object without a floating position.
    FloatingTarget* MakeTarget(const char* name, const FloatingPosition& at) {
        GameObject* object = GameObject::Create(name);
        object->AddComponent<space::FloatingObject>()->SetPositionAndApply(at);
        auto* target = object->AddComponent<FloatingTarget>();
        target->warpName = name;
        return target;
    }
};

TEST_F(FloatingTargetTest, RegistryDropsDisabledAndDestroyedTargets) {
    FloatingTarget* mars = MakeTarget("Mars", FloatingPosition(1.0, 0.0, 0.0));
    FloatingTarget* venus = MakeTarget("Venus", FloatingPosition(2.0, 0.0, 0.0));
    FloatingTarget* pluto = MakeTarget("Pluto", FloatingPosition(3.0, 0.0, 0.0));
    using List = std::vector<FloatingTarget*>;
    EXPECT_EQ(FloatingTarget::Instances(), (List{mars, venus, pluto}));

    venus->SetEnabled(false);
    pluto->gameObject()->SetActive(false);
    EXPECT_EQ(FloatingTarget::Instances(), (List{mars}));

    venus->SetEnabled(true);  // rejoins at the end
    engine::Destroy(mars->gameObject());
    EXPECT_EQ(FloatingTarget::Instances(), (List{mars, venus}));  // until the frame ends
    engine::Loop::Step();
    EXPECT_EQ(FloatingTarget::Instances(), (List{venus}));
}

TEST_F(FloatingTargetTest, CachesItsObjectsFloatingPosition) {
    FloatingTarget* target = MakeTarget("Ceres", FloatingPosition(5e12, 0.0, 0.0));
    target->SetObjectName("Ceres (dwarf)");
    auto* point = target->GetComponent<space::FloatingObject>();
    // One metre at 5e12 is far below what a float could tell apart (about 524 km there), so the
    // exact comparison passes only if the cached position keeps double precision.
    point->SetPosition(FloatingPosition(5e12 + 1.0, 0.0, 0.0));
    engine::Loop::Step();
    EXPECT_EQ(target->cachedPosition(), FloatingPosition(5e12 + 1.0, 0.0, 0.0));
    EXPECT_EQ(target->ObjectName(), "Ceres (dwarf)");
}

class FloatingWarpTest : public FloatingTargetTest {
protected:
    void SetUp() override {
        FloatingTargetTest::SetUp();
        GameObject* rig = GameObject::Create("Rig");
        ship = rig->AddComponent<space::FloatingObject>();
        warp = rig->AddComponent<space::FloatingWarp>();
        warp->point = ship;
        warp->warpTime = 1.0f;  // 8 frames of 0.125 s
    }
    space::FloatingObject* ship = nullptr;
    space::FloatingWarp* warp = nullptr;
};

TEST_F(FloatingWarpTest, ReachesTheTargetsWarpDistanceInWarpTime) {
    FloatingTarget* target = MakeTarget("Jupiter", FloatingPosition(5e12, 0.0, 0.0));
    target->warpDistance = space::FloatingLength(100.0, space::LengthUnit::Kilometer);
    warp->WarpTo(target);
    // 100 km is 1e5 m, so the ship, starting at the origin, stops that far short of the target on
    // its own side.
    FloatingPosition goal(5e12 - 1e5, 0.0, 0.0);

    engine::Loop::Run(7);
    EXPECT_TRUE(warp->IsWarping());
    EXPECT_GT(FloatingPosition::Distance(ship->position, goal), 1.0);
    engine::Loop::Step();
    EXPECT_FALSE(warp->IsWarping());
    EXPECT_EQ(ship->position, goal);
}

TEST_F(FloatingWarpTest, AbortStopsWhereTheWarpHasGot) {
    FloatingTarget* target = MakeTarget("Saturn", FloatingPosition(0.0, 0.0, 8000.0));
    // With no warp distance the goal is the target itself, so half of the 8000 m path is 4000.
    target->warpDistance = space::FloatingLength(0.0);
    warp->WarpTo(target);
    engine::Loop::Run(4);  // halfway in time, and halfway on the eased curve
    ASSERT_TRUE(warp->CanAbort());
    warp->AbortWarp();
    FloatingPosition stopped = ship->position;
    EXPECT_EQ(stopped, FloatingPosition(0.0, 0.0, 4000.0));
    // Four more frames complete the eight a full warp takes; an abort that only paused would show
    // here.
    engine::Loop::Run(4);
    EXPECT_FALSE(warp->IsWarping());
    EXPECT_EQ(ship->position, stopped);
}

TEST_F(FloatingWarpTest, WithoutAPointMovesTheFloatingCamera) {
    warp->point = nullptr;
    auto* camera = GameObject::Create("Camera")->AddComponent<space::FloatingCamera>();
    // At 3e15 a double still resolves half a metre, so the 10 m left before the goal can be
    // compared exactly.
    warp->WarpTo(FloatingPosition(0.0, 3e15, 0.0), 10.0);
    engine::Loop::Run(8);
    EXPECT_EQ(camera->GetPosition(), FloatingPosition(0.0, 3e15 - 10.0, 0.0));
    warp->WarpTo(nullptr);
    EXPECT_FALSE(warp->IsWarping());
}

}  // namespace
