/*
 * Checks that visiting, centring and leaving bodies in the sector scene puts everything back as it
 * was. Single visits are checked through the pin's state and the scene globals, centring through a
 * snapshot of the orbits taken before and compared after. A parameterised test then walks through
 * the top-level bodies of two systems and counts objects after each exit, so that leftovers show
 * up at the body that caused them.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/CommonGlobals.h"
#include "flight/VisitSceneFixture.h"
#include "flight/WarpPinExtra.h"
#include "model/SaveTypes.h"
#include "platform/engine/Find.h"
#include "platform/space/FloatingOrbit.h"
#include "platform/space/FloatingTarget.h"
#include "platform/ui/Button.h"
#include "platform/ui/Popup.h"
#include "sector/RadialVelocitySine.h"
#include "sector/Scene3Globals.h"
#include "sector/SectorKeys.h"

namespace {

using Orvenna::SectorScene::WarpPinExtra;

class VisitSceneTest : public VisitSceneFixture {
protected:
    // The bodies the system view offers at its top: the roots and the bodies they hold.
    static std::vector<std::string> TopLevelBodies() {
        std::vector<std::string> names;
        for (const ComponentPtr& root : *Scene3Globals::objInfo->COMPONENT) {
            names.push_back(root->NAME.value_or(""));
            for (const ComponentPtr& child : root->CHILDREN.value_or(std::vector<ComponentPtr>{})) {
                names.push_back(child->NAME.value_or(""));
            }
        }
        // Data entries without a target in the scene, such as a grouping node, cannot be picked
        // for a visit and are dropped.
        std::erase_if(names, [](const std::string& name) { return Target(name) == nullptr; });
        return names;
    }

    // Counts transforms as a measure of the objects that exist in the scene.
    static std::size_t ObjectCount() {
        return engine::FindObjectsByType<engine::Transform>(true).size();
    }
};

TEST_F(VisitSceneTest, AVisitToAPlanetDimsItsStarAndTheExitShowsItsTargetAgain) {
    Open("The Solar System");
    space::FloatingTarget* venus = Target("Venus");
    ASSERT_NE(venus, nullptr);
    Visit("Venus");
    EXPECT_EQ(pin->warpIndex, 1);
    // The Sun's radius over Venus's orbit of 0.72 AU.
    EXPECT_NEAR(pin->calculatedMultiplier, 1.0f / 0.723f, 0.01f);
    EXPECT_EQ(save::Load<SystemComponent>(sectorkeys::FoundComponent).NAME, "Venus");
    EXPECT_FALSE(venus->gameObject()->activeSelf());
    EXPECT_TRUE(pin->ExitOrbitButton->activeSelf());
    EXPECT_EQ(pin->currentTarget, nullptr);

    Exit();
    EXPECT_EQ(pin->warpIndex, 0);
    EXPECT_EQ(pin->foundComponent.second, nullptr);
    EXPECT_TRUE(venus->gameObject()->activeSelf());
    EXPECT_FALSE(pin->ExitOrbitButton->activeSelf());
}

TEST_F(VisitSceneTest, AVisitedStarIsBuiltInFrontOfTheCameraAndDestroyedOnTheExit) {
    Open("The Solar System");
    Visit("Sun");
    ASSERT_NE(Scene3Globals::go, nullptr);
    // A tracking reference, not a raw pointer: it turns false once the object is destroyed, which
    // is what the check after the exit relies on.
    engine::Ref<engine::GameObject> built = Scene3Globals::go;
    EXPECT_TRUE(built->activeInHierarchy());
    // Back under its own parent at its place once framed.
    EXPECT_EQ(built->transform()->localPosition, engine::Vector3::zero());
    Exit();
    EXPECT_FALSE(built);
    EXPECT_TRUE(Scene3Globals::RocketVisuals.empty());
}

TEST_F(VisitSceneTest, LeavingAnyOrbitAtAnyDepthEndsInTheSystemView) {
    Open("The Solar System");
    Visit("Earth");
    ASSERT_EQ(pin->warpIndex, 1);
    // A moon of the planet in orbit, as its own visit.
    pin->warpIndex = 2;
    pin->ExitOrbitAnytime();
    engine::Loop::RunUntil([this] { return pin->warpIndex == 0 && !pin->FakeShield->activeSelf(); },
                           100);
    EXPECT_EQ(pin->warpIndex, 0);
    EXPECT_EQ(pin->parentPlanet, nullptr);
    EXPECT_FALSE(Scene3Globals::isSolCenter);
}

// Where each orbit of the system view is and whether it is shown.
struct OrbitState {
    space::FloatingPoint* parent;
    double radius;
    engine::Vector3d offset;
    bool shown;
    // Compares member by member and without tolerance, so a glide has to end on the exact starting
    // values and not merely near them. The parent is compared by address.
    bool operator==(const OrbitState&) const = default;
};

// Snapshot keyed by object name, with destroyed orbits skipped. Orbits that share a name would
// overwrite each other, the last one staying.
std::map<std::string, OrbitState> OrbitStates() {
    std::map<std::string, OrbitState> states;
    for (const engine::Ref<space::FloatingOrbit>& orbit : *Scene3Globals::FloatingOrbits) {
        if (orbit) {
            states[orbit->gameObject()->name] = {orbit->parentPoint.get(), orbit->radius.meters(),
                                                 orbit->offset, orbit->gameObject()->activeSelf()};
        }
    }
    return states;
}

TEST_F(VisitSceneTest, CentringProximaHidesThePairAndTheExitButtonGlidesEverythingBack) {
    Open("Alpha Centauri");
    // Taken before centring, as the reference for the whole round trip.
    const std::map<std::string, OrbitState> before = OrbitStates();
    space::FloatingTarget* proxima = Target("Proxima Centauri");
    ASSERT_NE(proxima, nullptr);
    pin->PickExtra(proxima);
    ASSERT_TRUE(pin->CenterSystem->activeSelf());
    pin->CenterSystem->GetComponent<ui::Button>()->Tap();
    engine::Loop::RunUntil([this] { return !pin->FakeShield->activeSelf(); }, 600);

    auto* orbit = proxima->GetComponent<space::FloatingOrbit>();
    EXPECT_TRUE(Scene3Globals::subSystemEntered);
    EXPECT_DOUBLE_EQ(orbit->radius.meters(), 0.0);
    // The sine motion is off while the star is centred, since it would otherwise move the orbit
    // away from radius 0. It has to be running again after the exit.
    EXPECT_FALSE(orbit->GetComponent<RadialVelocitySine>()->enabled());
    for (const char* hidden : {"Alpha Centauri A", "Alpha Centauri B", "Alpha Centauri AB MC"}) {
        EXPECT_FALSE(OrbitStates().at(hidden).shown) << hidden;
    }
    // The centred star keeps its planets.
    EXPECT_TRUE(Target("Proxima Centauri b")->gameObject()->activeInHierarchy());
    ASSERT_TRUE(pin->ExitSubSystemButton->activeSelf());

    pin->ExitSubSystemButton->GetComponent<ui::Button>()->Tap();
    engine::Loop::RunUntil([this] { return !pin->FakeShield->activeSelf(); }, 600);
    EXPECT_FALSE(Scene3Globals::subSystemEntered);
    EXPECT_TRUE(orbit->GetComponent<RadialVelocitySine>()->enabled());
    // Equality of the whole maps also catches an orbit that was added or lost on the way, not only
    // one that moved or stayed hidden.
    EXPECT_EQ(OrbitStates(), before);
}

TEST_F(VisitSceneTest, CentringAlphaCentauriAKeepsEveryAlphaCentauriOrbitShown) {
    Open("Alpha Centauri");
    pin->PickExtra(Target("Alpha Centauri A"));
    ASSERT_TRUE(pin->CenterSystem->activeSelf());
    pin->CenterSystem->GetComponent<ui::Button>()->Tap();
    engine::Loop::RunUntil([this] { return !pin->FakeShield->activeSelf(); }, 600);
    for (const auto& [name, state] : OrbitStates()) {
        // rfind with position 0 tests for a prefix. "Alpha Centauri B" matches at 0 and must be
        // shown; "Proxima Centauri" gives npos and must be hidden.
        EXPECT_EQ(state.shown, name.rfind("Alpha Centauri", 0) == 0) << name;
    }
}

// Takes the system name as its parameter, so each system runs as a test of its own with a freshly
// loaded scene.
class VisitEveryBodyTest : public VisitSceneTest,
                           public testing::WithParamInterface<const char*> {};

TEST_P(VisitEveryBodyTest, VisitingAndLeavingEveryTopLevelBodyLeavesNothingBehind) {
    Open(GetParam());
    const std::vector<std::string> bodies = TopLevelBodies();
    ASSERT_FALSE(bodies.empty());
    engine::Loop::Run(2);
    // The baseline is taken once, after the scene has come to rest, and not renewed for each body.
    // A leftover from an early visit therefore keeps failing for the later ones, so the first body
    // reported is the one to look at.
    const std::size_t before = ObjectCount();
    for (const std::string& body : bodies) {
        SCOPED_TRACE(body);
        Visit(body);
        Exit();
        // Tips are closed before counting, so that a popup from a first visit is not taken for
        // something the visit left behind.
        CloseTips();
        EXPECT_EQ(ObjectCount(), before);
        EXPECT_EQ(pin->warpIndex, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(ShippedSystems, VisitEveryBodyTest,
                         testing::Values("The Solar System", "Alpha Centauri"));

}  // namespace
