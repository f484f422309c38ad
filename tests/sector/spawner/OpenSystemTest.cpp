/*
 * Opens whole system records through the spawner and checks what one opening leaves behind:
 * estimated values written back into the record, spawned bodies, global state, save entries and
 * signals. Several tests open a second system after the first, because the spawner and the globals
 * outlive an opening and anything not reset would leak into the next one. References to objects of
 * the first system are therefore taken before the second is opened. Most records set an axis of
 * their own to keep the axis estimate out of the way, while the table of fill cases leaves it at 0
 * to trigger that estimate.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "SpawnerTest.h"
#include "model/AppSignals.h"
#include "model/Favourites.h"
#include "model/SaveTypes.h"
#include "platform/maths/Quaternion.h"
#include "platform/save/SaveFile.h"
#include "platform/space/FloatingScaler.h"
#include "platform/space/FloatingTarget.h"
#include "platform/space/Starfield.h"

namespace {

using SpawnerOpenSystemTest = SpawnerTest;

// One row of the fill table. The components come from a function, so a row's records are created
// when its turn comes and are shared with no other row. A null pair type leaves the record's field
// as it was, and a given axis of 0 stands for a missing one.
struct FillCase {
    const char* what;
    const char* systemType;
    const char* pairType;
    std::function<std::vector<ComponentPtr>()> components;
    float givenAxis;
    float expectedAxis;
    float expectedPeriod;
};

// Changes the record itself and returns the same pointer, so that a call can sit inside a
// component list.
ComponentPtr WithAxis(ComponentPtr sc, float axis) {
    sc->SMAXIS_AU = axis;
    return sc;
}

ComponentPtr WithPeriod(ComponentPtr sc, float period) {
    sc->PERIOD_DAYS = period;
    return sc;
}

TEST_F(SpawnerOpenSystemTest, FillsAMissingAxisAndPeriodFromTheComponents) {
    const FillCase cases[] = {
        {"no axis at depth 1 of a single star: 10 x 25 = 250, read as 25", "Single Star", nullptr,
         [] {
             ComponentPtr star = Star("Kelo");
             // The planet one level down raises the factor from 5 to 25, and the expected period
             // grows with it from the usual 500 to 2500.
             star->CHILDREN = std::vector<ComponentPtr>{Body("Kelo b", "Planet")};
             return std::vector<ComponentPtr>{star};
         },
         0.0f, 25.0f, 2500.0f},
        {"no axis in a binary: 10 x 5", "Binary system", nullptr,
         [] {
             // Neither star has an axis or a period, so both results come from the defaults: 50
             // for the axis and 500 for the period.
             return std::vector<ComponentPtr>{Star("A"), Star("B")};
         },
         0.0f, 50.0f, 500.0f},
        {"no axis in a post-common-envelope pair: 3 x 5", "Binary system", "PCEB",
         [] {
             return std::vector<ComponentPtr>{Star("A"), Star("B")};
         },
         0.0f, 15.0f, 500.0f},
        {"a binary below 2 AU without a pair type gets 20", "Binary system", nullptr,
         [] {
             // The estimate is 0.1 x 5 = 0.5 AU, which is below 2, so 20 takes its place.
             return std::vector<ComponentPtr>{WithAxis(Star("A"), 0.1f), Star("B")};
         },
         0.0f, 20.0f, 500.0f},
        {"a pair type keeps the small axis", "Binary system", "Contact binary",
         [] {
             // The same 0.5 AU as in the row above survives here, because the record has a pair
             // type.
             return std::vector<ComponentPtr>{WithAxis(Star("A"), 0.1f), Star("B")};
         },
         0.0f, 0.5f, 500.0f},
        {"a single star keeps the small axis", "Single Star", nullptr,
         [] { return std::vector<ComponentPtr>{WithAxis(Star("A"), 0.1f)}; }, 0.0f, 0.5f, 500.0f},
        {"an average axis counts a tenth", "Binary system", nullptr,
         [] {
             // The average axis enters as 30 / 10 = 3, and 3 x 5 gives 15.
             ComponentPtr a = Star("A");
             a->SMAXISAVG_AU = 30.0f;
             return std::vector<ComponentPtr>{a, Star("B")};
         },
         0.0f, 15.0f, 500.0f},
        {"a circumbinary planet divides and leaves the period", "Binary system", nullptr,
         [] {
             // The planet's axis is divided by the factor, 0.7 / 5 = 0.14, and the period stays at
             // 0 instead of getting the usual 500. The (AB) in the name marks the body as circling
             // both stars.
             return std::vector<ComponentPtr>{Star("A"), Star("B"),
                                              WithAxis(Planet("Kepler-16 (AB) b", 0), 0.7f)};
         },
         0.0f, 0.14f, 0.0f},
        {"periods of 100 days or less do not count", "Binary system", nullptr,
         [] {
             // The second period sits exactly on the limit, and 100 itself does not count. With no
             // usable period the result is the default 500.
             return std::vector<ComponentPtr>{WithPeriod(Star("A"), 50.0f),
                                              WithPeriod(Star("B"), 100.0f)};
         },
         3.0f, 3.0f, 500.0f},
        {"the longest period above 100 days", "Binary system", nullptr,
         [] {
             // Both periods pass the limit and the longer one wins: 365 x 5 = 1825, where 150
             // would have given 750.
             return std::vector<ComponentPtr>{WithPeriod(Star("A"), 365.0f),
                                              WithPeriod(Star("B"), 150.0f)};
         },
         3.0f, 3.0f, 1825.0f},
        {"a period one level down", "Binary system", nullptr,
         [] {
             // A find one level down is multiplied by 25 instead of 5: 200 x 25 = 5000 for the
             // period, and 10 x 25 = 250 for the axis.
             ComponentPtr a = Star("A");
             a->CHILDREN = std::vector<ComponentPtr>{WithPeriod(Star("Aa"), 200.0f)};
             return std::vector<ComponentPtr>{a, Star("B")};
         },
         0.0f, 250.0f, 5000.0f},
        {"an Algol-type first member is not estimated", "Binary system", nullptr,
         [] {
             // The type of the first member stops the axis estimate, so the axis stays 0. The
             // period is still filled in with 500.
             return std::vector<ComponentPtr>{
                 Body("A", "Eclipsing binary of Algol type (detached)"), Star("B")};
         },
         0.0f, 0.0f, 500.0f},
    };
    for (const FillCase& c : cases) {
        SCOPED_TRACE(c.what);
        auto info = System("Filled", c.systemType, c.components());
        if (c.pairType != nullptr) {
            info->PAIRTYPE = c.pairType;
        }
        info->SMAXIS_AU = c.givenAxis;
        Open(info);
        EXPECT_FLOAT_EQ(info->SMAXIS_AU, c.expectedAxis);
        EXPECT_FLOAT_EQ(info->PERIOD_DAYS, c.expectedPeriod);
        // The global has to refer to the record that was opened, so that later readers see the
        // values just filled in.
        EXPECT_EQ(Scene3Globals::objInfo, info);
    }
}

TEST_F(SpawnerOpenSystemTest, APreviousCircumbinarySystemDoesNotKeepTheNextPeriodEmpty) {
    auto circumbinary =
        System("Kepler-16", "Binary system",
               {Star("A"), Star("B"), WithAxis(Planet("Kepler-16 (AB) b", 0), 0.7f)});
    Open(circumbinary);
    // The rest of the test means nothing unless the first system really left its period empty.
    ASSERT_FLOAT_EQ(circumbinary->PERIOD_DAYS, 0.0f);

    // An axis of its own: no estimate runs, so only the reset clears the previous finding.
    auto next = System("Next", "Binary system",
                       {WithPeriod(Star("A"), 50.0f), WithPeriod(Star("B"), 50.0f)});
    next->SMAXIS_AU = 3.0f;
    Open(next);
    // Periods of 50 days do not count, so the default 500 is expected. A circumbinary finding left
    // over from the first system would leave 0 here.
    EXPECT_FLOAT_EQ(next->PERIOD_DAYS, 500.0f);
    EXPECT_FALSE(spawner->foundCircumbinary);
}

TEST_F(SpawnerOpenSystemTest, BuildsTheComponentsInListOrder) {
    ComponentPtr disk = Body("Ring", "Debris disk");
    disk->SMAXISAVG_AU = 5.0f;
    // The axis of 0 makes this planet a body without an orbit of its own, and its place between
    // the two stars shows that the build order follows the list and not the type.
    ComponentPtr wanderer = Planet("Wanderer", 0.0f);
    auto info = System("Order", "Binary system", {Star("A"), wanderer, Star("B"), disk});
    info->SMAXIS_AU = 2.0f;
    Open(info);

    EXPECT_EQ(SpawnedNames(), (std::vector<std::string>{"A", "Wanderer", "B", "Ring"}));
    // A body without any axis goes outside the stars' orbit: from 2 + 1 to 2 + 4 AU.
    EXPECT_GE(wanderer->SMAXIS_AU, 3.0f);
    EXPECT_LE(wanderer->SMAXIS_AU, 6.0f);
    // The chosen distance is written to both axis fields, so code that reads either one gets the
    // same orbit.
    EXPECT_EQ(wanderer->SMAXISAVG_AU, wanderer->SMAXIS_AU);
    // The smallest axis is the system's own 2 AU; the disk at 5 AU and the placed planet lie
    // outside it.
    EXPECT_FLOAT_EQ(spawner->smallestSMAxis, 2.0f * AU);
}

TEST_F(SpawnerOpenSystemTest, ASemiDetachedBinaryBuildsOnlyItsCircumbinaryBodies) {
    // The two planets sit in the same list at similar distances. The (AB) mark in the second name
    // is what gets it built for this pair type.
    auto info = System("Pair", "Binary system",
                       {Star("A"), Star("B"), Planet("Pair b", 3.0f), Planet("Pair (AB) c", 4.0f)});
    info->PAIRTYPE = "Semi-detached disk";
    info->SMAXIS_AU = 1.0f;
    Open(info);
    EXPECT_EQ(Spawned("Pair b"), nullptr);
    EXPECT_NE(Spawned("Pair (AB) c"), nullptr);
    EXPECT_TRUE(spawner->firstStellarPair);
}

TEST_F(SpawnerOpenSystemTest, SavesTheVisitAndTheDefaultDistance) {
    auto info = System("Kelo", "Binary system", {Star("A"), Star("B")});
    info->SMAXIS_AU = 3.0f;
    // An absent pair type has to come back from the save as absent, not as an empty text.
    info->PAIRTYPE = std::nullopt;
    info->SYSTEMSUMMARY = save::OrderedMap<std::string, int>{{"Star", 2}};
    info->SPTYPES = save::OrderedMap<std::string, int>{{"G", 2}};
    info->SECTORX = -1;
    info->SECTORY = 4;
    info->SECTORZ = 2;
    Open(info);
    EXPECT_EQ(Scene3Globals::InfoPanelCurrentObject->text, "Kelo");
    EXPECT_EQ(Scene3Globals::sectorX, -1);
    EXPECT_EQ(Scene3Globals::sectorY, 4);
    EXPECT_EQ(Scene3Globals::sectorZ, 2);

    const auto visited = save::Load<Favourites>("LastVisited");
    EXPECT_EQ(visited.SYSTEMNAME, "Kelo");
    EXPECT_EQ(visited.SYSTEMTYPE, "Binary system");
    EXPECT_EQ(visited.PAIRTYPE, std::nullopt);
    // Opening a system records the system alone, so the fields for a single object stay empty.
    EXPECT_EQ(visited.OBJECTNAME, "");
    EXPECT_EQ(visited.PLANETTYPE, "");
    EXPECT_EQ(visited.SUMMARYTEXT, "");
    ASSERT_TRUE(visited.SYSTEMSUMMARY);
    EXPECT_EQ(*visited.SYSTEMSUMMARY->Find("Star"), 2);
    ASSERT_TRUE(visited.SPTYPES);
    EXPECT_EQ(*visited.SPTYPES->Find("G"), 2);
    EXPECT_TRUE(visited.VISITED);

    // A binary is viewed from twice its axis, here 6 AU. The saved value and the camera's target
    // distance must agree.
    EXPECT_FLOAT_EQ(save::Load<float>("SystemDefaultDistance"), 3.0f * AU * 2.0f);
    EXPECT_FLOAT_EQ(maintainDistance->distance, 3.0f * AU * 2.0f);
    EXPECT_EQ(CommonGlobals::CurrentName, "Kelo");
    EXPECT_TRUE(ui::Signals::WasSent(appsignals::GenerateBackground));
    EXPECT_TRUE(ui::Signals::WasSent(appsignals::JumpToScene3));
}

TEST_F(SpawnerOpenSystemTest, DefaultDistanceFollowsThePairTypeAndSystemType) {
    ComponentPtr star = Star("Kelo");
    ComponentPtr near = Planet("Kelo b", 0.5f);
    ComponentPtr far = Planet("Kelo c", 1.5f);
    // The planets hang below the star instead of in the system's own list, and the zoom of a
    // single star is taken from these children.
    star->CHILDREN = std::vector<ComponentPtr>{near, far};
    struct Case {
        const char* what;
        std::shared_ptr<ObjectInfo> info;
        float expected;
    };
    // This pair and the contact pair below have the same axis of 1 AU but expect 20 AU and 1 AU,
    // so the pair type decides between them.
    auto pceb = System("Pceb", "Binary system", {Star("A"), Star("B")});
    pceb->PAIRTYPE = "PCEB";
    pceb->SMAXIS_AU = 1.0f;
    auto contact = System("Contact", "Binary system", {Star("A"), Star("B")});
    contact->PAIRTYPE = "Contact binary";
    contact->SMAXIS_AU = 1.0f;
    auto binary = System("Binary", "Binary system", {Star("A"), Star("B")});
    // A given axis is used as it is: the replacement by 20 for values below 2 AU applies to
    // estimated ones, so this expects 2 x 0.5 = 1 AU.
    binary->SMAXIS_AU = 0.5f;
    auto lonely = System("Lonely", "Single Star", {Star("Lonely")});
    lonely->SMAXIS_AU = 1.0f;
    auto single = System("Kelo", "Single Star", {star});
    single->SMAXIS_AU = 1.0f;
    // A companion star without an axis: the children give no zoom of their own.
    ComponentPtr primary = Star("Rana");
    primary->CHILDREN = std::vector<ComponentPtr>{Star("Rana B")};
    auto companion = System("Rana", "Single Star", {primary});
    companion->SMAXIS_AU = 1.0f;
    // The expected zoom of the single star is worked out while this table is built, before any of
    // the systems is opened.
    const Case cases[] = {
        {"post-common-envelope pair: 20 AU", pceb, 2.9919598e12f},
        {"another pair type: 1 AU", contact, 1.49598e11f},
        {"a binary: twice its axis", binary, 0.5f * AU * 2.0f},
        {"a single star without children: the default", lonely, 2.0056e11f},
        {"a single star: the zoom of its planets", single,
         Scene3Globals::GetDefaultZoomSMAxis(*star->CHILDREN)},
        {"a single star whose children have no axis: the default", companion, 2.0056e11f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open(c.info);
        EXPECT_FLOAT_EQ(maintainDistance->distance, c.expected);
        EXPECT_FLOAT_EQ(save::Load<float>("SystemDefaultDistance"), c.expected);
    }
}

TEST_F(SpawnerOpenSystemTest, APostCommonEnvelopePairGetsItsNebulaAtTheMassCentre) {
    auto info = System("Pceb", "Binary system", {Star("A"), Star("B")});
    info->PAIRTYPE = "PCEB";
    info->SMAXIS_AU = 1.0f;
    info->SYSTEMSUMMARY = save::OrderedMap<std::string, int>{{"Planet", 1}};
    Open(info);
    // Held as an engine reference, which turns false once the object is destroyed. That is how the
    // end of the test can ask about it without touching a dead object.
    engine::Ref<engine::GameObject> nebula = Scene3Globals::PCEB;
    ASSERT_TRUE(nebula);
    EXPECT_EQ(nebula->transform()->parent(), Scene3Globals::MC->transform());
    auto* stars = nebula->GetComponentInChildren<space::StarfieldNebula>(true);
    ASSERT_NE(stars, nullptr);
    EXPECT_FLOAT_EQ(stars->size.x, 5e11f);
    EXPECT_FLOAT_EQ(stars->starRadiusMin, 8e10f);
    EXPECT_FLOAT_EQ(stars->starRadiusMax, 9e10f);

    // Opening the next system removes it at once.
    Open(System("Next", "Single Star", {Star("Next")}));
    EXPECT_FALSE(nebula);
}

TEST_F(SpawnerOpenSystemTest, OpeningASystemRemovesThePreviousOne) {
    ComponentPtr belt = Body("Belt", "Asteroid field");
    belt->SMAXISAVG_AU = 4.0f;
    auto first =
        System("First", "Binary system", {Star("A"), Star("B"), Planet("First b", 2.0f), belt});
    first->SMAXIS_AU = 1.0f;
    Open(first);
    ASSERT_NE(Spawned("First b"), nullptr);
    ASSERT_EQ(FloatingSpawnerSystem::Belts.size(), 1u);
    // Taken now, because the list of belts is emptied by the next opening and could no longer lead
    // to this object.
    engine::Ref<engine::GameObject> beltObject = FloatingSpawnerSystem::Belts.front();
    ASSERT_TRUE(CommonGlobals::ObjectTypes.Find("Belt"));

    auto second = System("Second", "Binary system", {Star("C"), Star("D")});
    second->SMAXIS_AU = 1.0f;
    Open(second);
    // One frame runs first, so the checks below also accept a removal that takes until the next
    // frame to finish.
    engine::Loop::Step();
    EXPECT_EQ(Spawned("First b"), nullptr);
    EXPECT_FALSE(beltObject);
    EXPECT_TRUE(FloatingSpawnerSystem::Belts.empty());
    EXPECT_EQ(CommonGlobals::ObjectTypes.Find("Belt"), nullptr);
    ASSERT_TRUE(CommonGlobals::FloatingTargets);
    for (const auto& target : *CommonGlobals::FloatingTargets) {
        EXPECT_NE(target->warpName, "First b");
    }
    // The system view shows, turned to its viewing angle, and the mass centre is not a target.
    EXPECT_TRUE(Scene3Globals::Scene3->activeSelf());
    EXPECT_TRUE(spawner->CenterSystem->activeSelf());
    EXPECT_FALSE(spawner->CenterSector->activeSelf());
    // The angle between the two rotations is compared rather than their components, since a
    // quaternion and its negative describe the same rotation.
    EXPECT_LT(engine::Quaternion::Angle(Scene3Globals::Scene3->transform()->localRotation,
                                        engine::Quaternion::Euler(-25.0f, 0.0f, 180.0f)),
              1e-2f);
    EXPECT_EQ(Scene3Globals::MC->GetComponent<space::FloatingTarget>(), nullptr);
}

TEST_F(SpawnerOpenSystemTest, OpeningASystemRemovesEveryStellarPairOfThePreviousOne) {
    // Builds a star that is itself a pair, with two stars below it and a pair type of its own.
    auto pairOf = [](const std::string& name) {
        ComponentPtr star = Star(name);
        star->PAIRTYPE = "Contact binary";
        star->CHILDREN = std::vector<ComponentPtr>{Star(name + " a"), Star(name + " b")};
        return star;
    };
    // Two pairs are needed here: with a single one, clearing just the last pair created would pass
    // as well.
    auto first = System("Two pairs", "Binary system", {pairOf("North"), pairOf("South")});
    first->SMAXIS_AU = 10.0f;
    Open(first);
    ASSERT_EQ(Scene3Globals::BinaryPairs.size(), 2u);
    // Both references are copied out of the list, which the next opening clears.
    engine::Ref<engine::GameObject> north = Scene3Globals::BinaryPairs[0];
    engine::Ref<engine::GameObject> south = Scene3Globals::BinaryPairs[1];
    ASSERT_TRUE(north);
    ASSERT_TRUE(south);

    Open(System("Next", "Single Star", {Star("Next")}));
    EXPECT_FALSE(north);
    EXPECT_FALSE(south);
    EXPECT_TRUE(Scene3Globals::BinaryPairs.empty());
}

TEST_F(SpawnerOpenSystemTest, WithoutWarpingAPlanetToGoToIsWarpedToAtOnce) {
    // Saved before opening, since the warp signal is expected as soon as Open returns.
    save::Save("ObjectNameToGO", std::string("Kelo b"));
    ui::Signals::ClearHistory();
    auto info = System("Kelo", "Single Star", {Star("Kelo")});
    info->SMAXIS_AU = 1.0f;
    Open(info);
    EXPECT_TRUE(ui::Signals::WasSent(appsignals::WarpToPlanet));
    // Away from the origin, in an edition with sectors: the way back is offered.
    CommonGlobals::scene = 1;
    Open(info);
    EXPECT_TRUE(Scene3Globals::ExitSystemButton->activeSelf());
    // The same record is opened again with X at 0, which is enough to hide the button that the
    // previous opening showed.
    info->X = 0.0f;
    Open(info);
    EXPECT_FALSE(Scene3Globals::ExitSystemButton->activeSelf());
}

TEST_F(SpawnerOpenSystemTest, ARecordWithoutComponentsLeavesTheSceneAlone) {
    auto info = System("Kelo", "Binary system", {Star("A"), Star("B"), Planet("Kelo b", 2.0f)});
    info->SMAXIS_AU = 1.0f;
    Open(info);
    // Proves that there is a body to lose before the empty record is tried.
    ASSERT_NE(Spawned("Kelo b"), nullptr);

    auto empty = System("Empty", "Single Star", {});
    Open(empty);
    EXPECT_NE(Spawned("Kelo b"), nullptr);
    EXPECT_TRUE(log.Contains("Empty has no components"));
    // A null record is turned away like an empty one, and the bodies of the open system stay.
    spawner->CreateSystem(nullptr);
    EXPECT_NE(Spawned("Kelo b"), nullptr);
}

}  // namespace
