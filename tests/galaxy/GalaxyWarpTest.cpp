/*
 * Follows a warp from the picked target to what the scene shows afterwards. Each test opens a view
 * and picks a target or region, apart from the one that warps with nothing picked. The pin's
 * button or ClickWarp then starts the warp, and the checks read the builder, the map, the spawner
 * or the loaded scenes. The destination decides the outcome: a built structure, a recentred view,
 * an open map or a change of scene.
 */
#include <gtest/gtest.h>

#include <string>

#include "galaxy/GalaxyPinFixture.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/input/TouchSelectable.h"
#include "platform/save/SaveFile.h"
#include "platform/space/Effects.h"
#include "platform/ui/Button.h"
#include "sector/SectorKeys.h"

namespace {

// The helpers bring a warp to its end, so the tests can check the outcome directly. An ASSERT
// inside a helper leaves only that helper, and the test's own checks still run.
class GalaxyWarpTest : public GalaxyPinFixture {
protected:
    void TapAndWarp(const std::string& name) {
        space::FloatingTarget* target = LiveTarget(name);
        ASSERT_NE(target, nullptr) << name;
        Tap(ScreenOf(target));
        // Another target may lie under the same screen point, so the pick is confirmed before the
        // warp goes anywhere.
        ASSERT_EQ(Picked(), name);
        WarpWith(pin->VisitS1Button.get());
    }

    // A tap on the galaxy model after the region was selected by touch, then the warp.
    void WarpToRegion(const std::string& region) {
        engine::Transform* found = Globals::MilkyWay->transform()->Find(region);
        ASSERT_NE(found, nullptr) << region;
        // The selectable is on the region's first child, not on the region itself. Selecting it
        // first matters, because the pick below hits the whole model and the region comes from
        // this selection.
        found->GetChild(0)
            ->gameObject()
            ->GetComponent<input::TouchSelectable>()
            ->SelectWithoutFinger();
        space::FloatingTarget* model = LiveTarget(Globals::MilkyWay->name);
        ASSERT_NE(model, nullptr);
        pin->Pick(ScreenOf(model));
        ASSERT_TRUE(pin->currentTarget) << region;
        WarpWith(pin->VisitS1Button.get());
    }

    // An empty reference becomes "nothing", so a failed check prints a readable name and nothing
    // is read through null.
    std::string Built() const {
        return builder->instantiatedStructure ? builder->instantiatedStructure->name : "nothing";
    }
};

TEST_F(GalaxyWarpTest, AWarpToANebulaOfTheMapClosesItAndBuildsTheNebula) {
    Open(galaxykeys::MilkyWayGalaxy);
    // The nebula is a target of the Orion map, so the map has to be open before it can be tapped.
    ui::Signals::Send(galaxykeys::signals::CreateOrionMap);
    ASSERT_TRUE(map->isOrionToggled);
    TapAndWarp("Orion Nebula");
    EXPECT_FALSE(map->isOrionToggled);
    EXPECT_TRUE(map->Structures.empty());
    EXPECT_EQ(Globals::warpedToObj->NAME, "Orion Nebula");
    EXPECT_NE(Built(), "nothing");
    EXPECT_TRUE(builder->instantiatedStructure->activeInHierarchy());
    EXPECT_TRUE(globals->FlightModeButton->activeSelf());
    EXPECT_FALSE(pin->FakeShield->activeSelf());
    // The warp must also clear the pick and put the camera back at its start, or the next tap
    // would begin from the old place.
    EXPECT_EQ(Picked(), "none");
    EXPECT_EQ(globals->FloatingCamera->GetPosition().ToMeters(), Globals::kCameraStart);
}

TEST_F(GalaxyWarpTest, TheCentreButtonOfASatelliteCentresTheGalaxyViewOnIt) {
    Open(galaxykeys::MilkyWayGalaxy);
    space::FloatingTarget* cloud = LiveTarget("Large Magellanic Cloud");
    ASSERT_NE(cloud, nullptr);
    Tap(ScreenOf(cloud));
    WarpWith(pin->CenterObjectButton.get());
    // Centring changes the spawner's displacement to the satellite's catalogue position and keeps
    // the galaxy model, unlike a visit, which builds a structure.
    EXPECT_EQ(spawner->displacement,
              engine::Vector3d(Catalogued("Large Magellanic Cloud").POSITION));
    EXPECT_TRUE(Globals::MilkyWay);
    EXPECT_FALSE(map->isOrionToggled);
}

TEST_F(GalaxyWarpTest, AWarpToTheGalacticCentreShowsItsBlackHoleWithoutTheMap) {
    Open(galaxykeys::MilkyWayGalaxy);
    WarpToRegion(galaxykeys::GalacticCenter);
    EXPECT_FALSE(map->isOrionToggled) << "the map stays closed";
    EXPECT_TRUE(map->Structures.empty());
    ASSERT_NE(Built(), "nothing");
    // The search includes inactive children, so it only proves that the black hole exists. The
    // next check shows that the structure holding it is active.
    EXPECT_NE(builder->instantiatedStructure->GetComponentInChildren<space::BlackHole>(true),
              nullptr);
    EXPECT_TRUE(builder->instantiatedStructure->activeInHierarchy());
}

TEST_F(GalaxyWarpTest, AWarpToTheOrionArmOpensTheMapOnTheSun) {
    Open(galaxykeys::MilkyWayGalaxy);
    WarpToRegion(galaxykeys::OrionArm);
    EXPECT_TRUE(map->isOrionToggled);
    // The arm is shown with no displacement, so the map stays centred on its own origin, the Sun.
    EXPECT_EQ(map->displacement, engine::Vector3d());
    EXPECT_FALSE(map->Structures.empty());
}

TEST_F(GalaxyWarpTest, AWarpToAMemberStarOpensItsSystemInTheSectorScene) {
    Open("Ursa Major Moving Group");
    TapAndWarp("Mizar");
    EXPECT_EQ(save::Load<std::string>(sectorkeys::SystemNameToGO), "Mizar");
    // The system's name is saved before the sector scene is in, so the load is waited for
    // separately. The wait is bounded, and the check after it tells a finished load from one that
    // ran out of time.
    engine::Loop::RunUntil([] { return engine::SceneManager::IsLoaded(sectorkeys::SectorScene); },
                           20);
    EXPECT_TRUE(engine::SceneManager::IsLoaded(sectorkeys::SectorScene));
    EXPECT_FALSE(engine::SceneManager::IsLoaded(galaxykeys::GalaxyScene));
}

TEST_F(GalaxyWarpTest, AWarpWithoutATargetDoesNothing) {
    Open(galaxykeys::MilkyWayGalaxy);
    pin->ClickWarp();
    // The run covers the whole warp time and four steps more, so a delayed effect of the click
    // would have shown by then.
    engine::Loop::Run(static_cast<int>(Pin::kWarpSeconds / kStep) + 4);
    EXPECT_FALSE(pin->FakeShield->activeSelf());
    EXPECT_FALSE(map->isOrionToggled);
    EXPECT_TRUE(Globals::MilkyWay);
}

}  // namespace
