/*
 * Checks how the builder picks a branch for a body, what it resets on each build, and how a shown
 * object is rebuilt. The dispatch tests ask KindOf directly or call Build and inspect the ship's
 * children, the returned object and the static globals. The rebuild tests first store a built
 * object in Scene3Globals::go, then call RecreateObject and run the loop until the replacement
 * appears. Much of the checked state is static, so the order of builds within a test matters.
 */
#include <gtest/gtest.h>

#include <string>

#include "BuilderTest.h"
#include "builder/CopyMaterial.h"
#include "core/CommonGlobals.h"
#include "extras/ScalableText.h"
#include "model/AppSignals.h"
#include "model/HalcyraGlobals.h"
#include "platform/engine/Loop.h"
#include "platform/space/GravitySource.h"
#include "platform/space/ParticleSystem.h"
#include "platform/space/Ring.h"
#include "platform/ui/Signals.h"

namespace {

class DispatchTest : public BuilderTest {};

// Which branch builds a body, row by row of the dispatch.
TEST_F(DispatchTest, KindOfFollowsThePairAndStarTestsThenTheTable) {
    // One row holds everything KindOf looks at: the body's type and planet type, the pair kind and
    // the system's type. Null in an optional column leaves that input unset, which is not the same
    // as an empty string.
    struct Case {
        const char* what;
        const char* type;
        const char* planetType;  // null: none
        const char* pair;        // null: no pair kind
        const char* systemType;
        Kind kind;
    };
    // The rows show which test wins. A pair kind makes a pair of a star but not of a planet, PCEB
    // is an exception to that, and a lone planet becomes a star unless its planet type is
    // Terrestrial. An unrecognised type falls back to a star.
    const Case cases[] = {
        {"a star", "Star", nullptr, nullptr, "Single Star", Kind::Star},
        {"an unknown kind is a star", "Wolf-Rayet", nullptr, nullptr, "Single Star", Kind::Star},
        {"a pair kind builds a pair", "Star", nullptr, "Contact binary", "Binary system",
         Kind::Pair},
        {"PCEB builds no pair", "White Dwarf", nullptr, "PCEB", "Binary system", Kind::Star},
        {"a planet with a pair kind", "Planet", "Giant planet", "Contact binary", "Binary system",
         Kind::Planet},
        {"a rogue giant is built as a star", "Planet", "Giant planet", nullptr, "Single Planet",
         Kind::Star},
        {"a rogue of no type too", "Planet", nullptr, nullptr, "Single Planet", Kind::Star},
        {"a rocky rogue is a planet", "Planet", "Terrestrial", nullptr, "Single Planet",
         Kind::Planet},
        {"a planet round a star", "Planet", "Giant planet", nullptr, "Single Star", Kind::Planet},
        {"a dwarf planet", "Dwarf planet", nullptr, nullptr, "Single Star", Kind::Planet},
        {"a moon as itself", "Natural", nullptr, nullptr, "Single Star", Kind::Nothing},
        {"a mass centre", "Mass Center", nullptr, nullptr, "Binary system", Kind::Nothing},
        {"a disk in any case", "Debris DISK", nullptr, nullptr, "Single Star", Kind::Placeholder},
        {"a belt", "Asteroid belt", nullptr, nullptr, "Single Star", Kind::Placeholder},
        {"a stellar black hole", "Stellar black hole", nullptr, nullptr, "Binary system",
         Kind::StellarBlackHole},
        {"a quasar", "Quasar", nullptr, nullptr, "Single Star", Kind::Nucleus},
        {"a galaxy's nucleus", "Seyfert galaxy", nullptr, nullptr, "Single Star", Kind::Nucleus},
        {"a LINER", "LINER nucleus", nullptr, nullptr, "Single Star", Kind::Nucleus},
        {"an intermediate mass black hole", "Intermediate mass black hole", nullptr, nullptr,
         "Single Star", Kind::Nucleus},
        {"a magnetar", "Magnetar", nullptr, nullptr, "Single Star", Kind::Magnetar},
        {"a soft gamma repeater", "Soft Gamma Repeater", nullptr, nullptr, "Single Star",
         Kind::Magnetar},
        {"a pulsar in any case", "Millisecond PULSAR", nullptr, nullptr, "Single Star",
         Kind::Pulsar},
        {"a neutron star", "Neutron star", nullptr, nullptr, "Single Star", Kind::Pulsar},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ComponentPtr body = Body("Body", c.type);
        if (c.planetType != nullptr) {
            body->PLANETTYPE = c.planetType;
        }
        system->SYSTEMTYPE = c.systemType;
        // Null has to be mapped by hand, because making a string from a null pointer is undefined
        // behaviour.
        const NullableString pair = c.pair ? NullableString(c.pair) : std::nullopt;
        EXPECT_EQ(Builder::KindOf(*body, pair, system.get()), c.kind);
    }
}

// A null result alone would not prove that nothing was made, so the ship's child count is checked
// too: an object created and then abandoned there would raise it above one.
TEST_F(DispatchTest, MoonsAndMassCentresBuildNothing) {
    for (const char* type : {"Natural", "Mass Center"}) {
        SCOPED_TRACE(type);
        EXPECT_EQ(Build(Body("Thing", type)), nullptr);
        EXPECT_EQ(ShipRoot()->childCount(), 1) << "only the ship's own parent";
    }
}

// The placeholder carries the body's name and hangs under the ship root but has no parts of its
// own. The button flag is static, so hiding it lasts until the next build sets it again.
TEST_F(DispatchTest, ADiskIsAnInactivePlaceholderThatHidesTheLandingButton) {
    engine::GameObject* disk = Build(Body("Beta Pictoris disk", "Debris disk"));
    ASSERT_NE(disk, nullptr);
    EXPECT_EQ(disk->name, "Beta Pictoris disk");
    EXPECT_FALSE(disk->activeSelf());
    EXPECT_EQ(disk->transform()->parent(), ShipRoot());
    EXPECT_EQ(disk->transform()->childCount(), 0);
    EXPECT_FALSE(Scene3Globals::showLandingButton);

    Build(Body("Vega", "Star"));
    EXPECT_TRUE(Scene3Globals::showLandingButton) << "the next build offers landing again";
}

// PCEB is treated in two ways: it does not select the pair branch, yet it still counts as a pair
// kind when the star is scaled, hence the height of 0.85.
TEST_F(DispatchTest, APcebStarIsBuiltAsAStar) {
    engine::GameObject* star = Build(Body("V471 Tauri B", "White Dwarf"), "PCEB");
    ASSERT_NE(star, nullptr);
    EXPECT_NE(At<CopyMaterial>(star, 0), nullptr);
    EXPECT_EQ(star->transform()->localScale.y, 0.85f) << "stars of a pair kind are squashed";
}

// Where the partners come from depends on the system: a binary takes them from the system's own
// list, a ternary from the body's children. The second row has two stars in the system's list and
// still fails, so that list is no substitute for the missing child.
TEST_F(DispatchTest, APairWithoutBothPartnersLogsAndBuildsNothing) {
    struct Case {
        const char* what;
        const char* systemType;
        int topLevel;  // partners in the system's list
        int children;  // partners in the body's own list
    };
    const Case cases[] = {
        {"a binary with one listed star", "Binary system", 1, 0},
        {"a ternary's pair without children", "Ternary system", 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        system->SYSTEMTYPE = c.systemType;
        ComponentPtr body = Body("W UMa", "Star");
        // The system outlives the loop pass, so partners from the previous row have to go before
        // the new ones are counted.
        system->COMPONENT->clear();
        for (int i = 0; i < c.topLevel; ++i) {
            // The first partner is the very body being built, and a second one is a separate star.
            system->COMPONENT->push_back(i == 0 ? body : Body("Other", "Star"));
        }
        for (int i = 0; i < c.children; ++i) {
            body->CHILDREN->push_back(Body("Child", "Star"));
        }
        log.Clear();
        EXPECT_EQ(Build(body, "Contact binary"), nullptr);
        EXPECT_EQ(log.Count("lacks its two partners"), 1);
        EXPECT_EQ(ShipRoot()->childCount(), 1);
    }
}

// Each value is first set to something other than its reset state, otherwise a build that forgot
// to clear it would still pass.
TEST_F(DispatchTest, EveryBuildResetsTheSharedState) {
    Scene3Globals::JovianParent = ShipRoot();
    Scene3Globals::showLandingButton = false;
    Scene3Globals::FlightModeTexts.emplace_back(
        engine::GameObject::Create("Label")->AddComponent<ScalableText>());
    CommonGlobals::CurrentPlanetTypes.emplace_back("Earth", "Earthlike");
    CommonGlobals::GravitySources.emplace_back(
        engine::GameObject::Create("Source")->AddComponent<space::GravitySource>());
    HalcyraGlobals::ParentScale = 3.0f;
    HalcyraGlobals::ParentSize = 4.0f;
    builder->SpecificMoon = engine::GameObject::Create("Moon");

    // This request creates no object, so the values checked below come from the reset itself; a
    // successful build could have filled some of them again.
    const ComponentPtr centre = Body("AB MC", "Mass Center");
    EXPECT_EQ(Build(centre, "Contact binary", "Star"), nullptr) << "a pair kind but no partners";

    EXPECT_EQ(Scene3Globals::JovianParent, nullptr);
    EXPECT_TRUE(Scene3Globals::showLandingButton);
    EXPECT_TRUE(Scene3Globals::FlightModeTexts.empty());
    EXPECT_TRUE(CommonGlobals::CurrentPlanetTypes.empty());
    EXPECT_TRUE(CommonGlobals::GravitySources.empty());
    EXPECT_EQ(HalcyraGlobals::ParentScale, 0.0f);
    EXPECT_EQ(HalcyraGlobals::ParentSize, 0.0f);
    EXPECT_EQ(builder->SpecificMoon, nullptr);
    // The request is stored even though nothing was built from it.
    EXPECT_EQ(builder->currentSysComp.second, centre);
    EXPECT_EQ(builder->currentPairType, "Contact binary");
    EXPECT_EQ(builder->currentParent, "Star");
}

// The queue is written to the prefab's ring material, which outlives a single build, so each build
// has to set it again: 3002, then 3000 with the Sun at the centre, then 3002. The gas giant
// material is raised only in the centred case and is not set back.
TEST_F(DispatchTest, RingsDrawAfterTheBodyUnlessTheSolarSystemIsCentred) {
    space::Ring* ring = builder->RingPrefab->GetComponent<space::Ring>();
    ASSERT_NE(ring, nullptr);
    const engine::MaterialPtr& jovian = globals->JovianMat;
    // A queue that neither case assigns, so an untouched material can be told from one set to
    // 3000.
    jovian->renderQueue = 2500;

    Build(Body("Vega", "Star"));
    EXPECT_EQ(ring->sourceMaterial->renderQueue, 3002);
    EXPECT_EQ(jovian->renderQueue, 2500);

    Scene3Globals::isSolCenter = true;
    Build(Body("Sun", "Star"));
    EXPECT_EQ(ring->sourceMaterial->renderQueue, 3000);
    EXPECT_EQ(jovian->renderQueue, 3000);

    Scene3Globals::isSolCenter = false;
    Build(Body("Vega", "Star"));
    EXPECT_EQ(ring->sourceMaterial->renderQueue, 3002);
    EXPECT_EQ(jovian->renderQueue, 3000) << "the gas giants keep the queue they were given";
}

// The BL Lac nucleus draws three numbers; a rogue giant several more.
TEST_F(DispatchTest, TheSameMillisecondGivesTheSameLooks) {
    struct Looks {
        float jetSize;
        float jetLifetime;
        float ringOuter;
        float twist;
        float flowStrength;
        float flowSpeed;
        engine::Color tint;
    };
    // Sets the clock once and builds two bodies whose looks depend on random draws. The jet is
    // read from child 2 of the nucleus and the ring from child 0, so a change in the order of
    // children breaks this helper.
    auto looks = [this](int ms) {
        SetMillisecond(ms);
        engine::GameObject* nucleus = Build(Body("BL Lacertae", "BL Lac"));
        auto* jet = At<space::ParticleSystem>(nucleus, 2);
        auto* ring = At<space::Ring>(nucleus, 0);
        Looks result{};
        result.jetSize = jet->sizeOverLifetime;
        result.jetLifetime = jet->startLifetime;
        result.ringOuter = ring->radiusOuter;
        result.twist = ring->sourceMaterial->GetFloat(space::Ring::kDetailTwist);
        // An untyped planet becomes a rogue giant only in a system of this type. The type is put
        // back afterwards so that the next call builds its nucleus under the same conditions as
        // the first.
        system->SYSTEMTYPE = "Single Planet";
        engine::GameObject* rogue = Build(Body("Rogue", "Planet"));
        system->SYSTEMTYPE = "Single Star";
        auto* giant = rogue->GetComponent<space::GasGiant>();
        result.flowStrength = giant->flowStrength;
        result.flowSpeed = giant->flowSpeed;
        result.tint = giant->color;
        return result;
    };
    const Looks first = looks(417);
    const Looks again = looks(417);
    const Looks other = looks(418);
    EXPECT_EQ(first.jetSize, again.jetSize);
    EXPECT_EQ(first.jetLifetime, again.jetLifetime);
    EXPECT_EQ(first.ringOuter, again.ringOuter);
    EXPECT_EQ(first.twist, again.twist);
    EXPECT_EQ(first.flowStrength, again.flowStrength);
    EXPECT_EQ(first.flowSpeed, again.flowSpeed);
    EXPECT_EQ(first.tint, again.tint);
    // Only one value is required to differ, which is enough to show that the millisecond reaches
    // the seed.
    EXPECT_NE(first.jetSize, other.jetSize) << "another millisecond, another seed";
}

class RebuildTest : public BuilderTest {};

// The replacement is created at once but stays inactive behind the fake shield, with the refresh
// button hidden. When the wait ends, the star and button come back and the shield goes.
TEST_F(RebuildTest, ARebuildReplacesTheStarAndShowsItAfterASecond) {
    const ComponentPtr star = Body("Vega", "Star");
    // RecreateObject works on the object stored here, so the result of the first build has to be
    // assigned before the call.
    Scene3Globals::go = Build(star);
    // The reference turns false once its object is destroyed, which a plain pointer could not
    // show.
    const engine::Ref<engine::GameObject> previous = Scene3Globals::go;
    ASSERT_TRUE(previous);
    builder->lastMoonOrbitAngle = 123.5;
    // Switched on first, so that finding it off after the rebuild proves the rebuild did it.
    builder->RefreshButton->SetActive(true);

    builder->RecreateObject();
    EXPECT_FALSE(previous) << "the old star is gone, not left in the scene";
    // Exactly one entry: the destroyed star must leave the list when the new one joins it.
    ASSERT_EQ(Scene3Globals::RocketStarVisuals.size(), 1u);
    engine::GameObject* rebuilt = Scene3Globals::go.get();
    ASSERT_NE(rebuilt, nullptr);
    EXPECT_EQ(Scene3Globals::RocketStarVisuals[0], rebuilt);
    EXPECT_EQ(rebuilt->name, "Vega");
    EXPECT_FALSE(rebuilt->activeSelf());
    EXPECT_TRUE(builder->FakeShield->activeSelf());
    EXPECT_FALSE(builder->RefreshButton->activeSelf());
    EXPECT_TRUE(builder->useSameMoonOrbitAngle);
    EXPECT_EQ(builder->lastMoonOrbitAngle, 123.5) << "the moons keep their last angle";

    // The moment of showing is bracketed, not pinned: still hidden after 6, visible once 4 more
    // have run.
    engine::Loop::Run(6);
    EXPECT_FALSE(rebuilt->activeSelf()) << "still within the second";
    engine::Loop::Run(4);
    EXPECT_TRUE(rebuilt->activeSelf());
    EXPECT_TRUE(builder->RefreshButton->activeSelf());
    EXPECT_FALSE(builder->FakeShield->activeSelf());
}

// A lone giant is dispatched as a star, yet its visual is kept in RocketVisuals, not in
// RocketStarVisuals. A rebuild that emptied just the star list would leave the old giant behind.
TEST_F(RebuildTest, ARebuildOfAGiantDestroysThePlanetVisualsToo) {
    system->SYSTEMTYPE = "Single Planet";
    Scene3Globals::go = Build(Body("PSO J318.5-22", "Planet"));
    ASSERT_EQ(Scene3Globals::RocketVisuals.size(), 1u);
    // Taken from the list before the rebuild, because the entry at index 0 belongs to the new
    // giant afterwards.
    const engine::Ref<engine::GameObject> giant = Scene3Globals::RocketVisuals[0];
    builder->RecreateObject();
    EXPECT_FALSE(giant);
    ASSERT_EQ(Scene3Globals::RocketVisuals.size(), 1u);
    EXPECT_TRUE(Scene3Globals::RocketVisuals[0]);
}

// The component's start, as the scene starts it.
TEST_F(RebuildTest, StartingLogsAndUpgradesTheShipSpeed) {
    // Nothing is triggered here: the signal was sent during the loop step in SetUp, when the
    // builder started.
    EXPECT_TRUE(ui::Signals::WasSent(appsignals::UpgradeShipSpeed));
}

}  // namespace
