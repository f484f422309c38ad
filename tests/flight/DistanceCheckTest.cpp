/*
 * Flies a ship in single frames around a rocky planet and its moon and checks what distance sets
 * off: the near layer, the landing offer, the swap of the moon's orbit view for a walkable copy,
 * and the label sizes. It also covers how the saved record sorts bodies into kinds and what
 * leaving the visit restores. Tests that need a record call Fly before placing the ship, since it
 * saves the record and then enables the check. The orbit view is hidden a second after the swap,
 * so some tests step twelve more frames.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "flight/DistanceCheckFixture.h"
#include "platform/engine/Destroy.h"
#include "platform/engine/Loop.h"

namespace {

using engine::GameObject;
using engine::Vector3;

class DistanceCheckTest : public DistanceCheckFixture {};

// Each threshold is strict and holds both ways: the ship meets it exactly (nothing changes),
// crosses it by a metre (the change), meets it again on the way back, and leaves by a metre.
TEST_F(DistanceCheckTest, EveryThresholdIsStrictAndHoldsOnTheWayInAndOut) {
    // One distance rule: place puts the ship at a distance in metres and runs a frame, and near
    // reads back whether the rule's effect is on.
    struct Crossing {
        const char* what;
        float threshold;  // in terrestrial scales
        std::function<void(float)> place;
        std::function<bool()> near;
        // The swap is undone at the threshold itself ("15 or more").
        bool undoneAtThreshold;
    };
    const auto aboveGround = [this](float metres) { AboveGround(metres); };
    const Crossing crossings[] = {
        {"near layer", 1.0f / 20.0f, aboveGround, [this] { return check->flipLayer; }, false},
        {"landing offer", 0.004f, aboveGround, [this] { return WalkButtonShown(); }, false},
        {"walkable swap", 15.0f, [this](float metres) { FromMoon(metres); },
         [this] { return LiveCopies() == 1; }, true},
    };
    Fly();
    for (const Crossing& crossing : crossings) {
        SCOPED_TRACE(crossing.what);
        const float at = crossing.threshold * ts;
        // Starts well outside, so that the effect is known to be off before the first approach.
        crossing.place(at + 1000.0f);
        ASSERT_FALSE(crossing.near());
        crossing.place(at);
        EXPECT_FALSE(crossing.near()) << "met exactly on the way in";
        crossing.place(at - 1.0f);
        EXPECT_TRUE(crossing.near()) << "a metre inside";
        crossing.place(at);
        // The layer and the landing offer are still on here and go off a metre further out; the
        // walkable copy is already gone at exactly 15 scales.
        EXPECT_EQ(crossing.near(), !crossing.undoneAtThreshold) << "met exactly on the way out";
        crossing.place(at + 1.0f);
        EXPECT_FALSE(crossing.near()) << "a metre outside";
    }
}

TEST_F(DistanceCheckTest, TheNearLayerHoldsEveryVisualWhileTheShipIsCloseToASurface) {
    GameObject* visual = GameObject::Create("Planet");
    GameObject* child = GameObject::Create("Clouds", visual->transform());
    GameObject* prominence = GameObject::Create("Prominence", visual->transform());
    GameObject* flame = GameObject::Create("Flame", prominence->transform());
    Scene3Globals::RocketVisuals.emplace_back(visual);
    // A value set by hand on the object below the prominence, so that a flip reaching that far
    // down would be noticed.
    flame->layer = 5;
    Fly();
    AboveGround(100.0f);
    EXPECT_EQ(visual->layer, DistanceCheck::kNearLayer);
    EXPECT_EQ(child->layer, DistanceCheck::kNearLayer);
    EXPECT_EQ(flame->layer, 5) << "what hangs under a prominence keeps its own layer";
    AboveGround(-50.0f);
    EXPECT_EQ(visual->layer, DistanceCheck::kNearLayer) << "a ship under the ground is close";
    // One whole scale above the ground is twenty times the near layer's limit of a twentieth.
    AboveGround(ts);
    EXPECT_EQ(visual->layer, DistanceCheck::kFarLayer);
    EXPECT_EQ(child->layer, DistanceCheck::kFarLayer);

    // Without walkable terrain the layers stay as they are.
    HalcyraGlobals::useTerrainPlanets = false;
    AboveGround(100.0f);
    EXPECT_EQ(visual->layer, DistanceCheck::kFarLayer);
}

TEST_F(DistanceCheckTest, TheSwapBuildsTheWalkableMoonOnceAndUndoesItOnce) {
    Fly();
    // One entry for the planet and one for its main moon.
    ASSERT_EQ(check->PlanetFlips.size(), 2u);
    FromMoon(ts);
    ASSERT_EQ(LiveCopies(), 1);
    GameObject* copy = check->instantiatedTerrainPlanets.front().get();
    EXPECT_EQ(copy->name, "Luna");
    EXPECT_EQ(copy->transform()->parent(), moonBody->transform());
    EXPECT_EQ(copy->layer, DistanceCheck::kFarLayer);
    // The orbit view was created with the moon, so it stays child 0 and the copy comes after it.
    // The child count is therefore 2 while the copy lives and 1 once it is gone.
    GameObject* orbitView = moonBody->transform()->GetChild(0)->gameObject();
    EXPECT_TRUE(orbitView->activeSelf()) << "the orbit view stays for a second";

    // Staying close builds nothing more; a second later the orbit view is hidden.
    for (int frame = 0; frame < 12; ++frame) {
        FromMoon(ts / 2.0f);
    }
    EXPECT_EQ(moonBody->transform()->childCount(), 2);
    EXPECT_EQ(check->instantiatedTerrainPlanets.size(), 1u);
    EXPECT_FALSE(orbitView->activeSelf());

    // Leaving destroys the copy at once and shows the orbit view; flying on undoes nothing more.
    FromMoon(20.0f * ts);
    EXPECT_EQ(moonBody->transform()->childCount(), 1);
    EXPECT_TRUE(check->instantiatedTerrainPlanets.empty());
    EXPECT_TRUE(orbitView->activeSelf());
    // Hidden by hand as a probe: if the departure ran again on the next frame, it would show the
    // orbit view and the check below would fail.
    orbitView->SetActive(false);
    FromMoon(30.0f * ts);
    EXPECT_FALSE(orbitView->activeSelf()) << "the departure ran once";
}

// The hiding of the orbit view is still pending when the copy is destroyed. Twelve more frames let
// that second run out, and it must not hide the view then, or the moon would have nothing left to
// show.
TEST_F(DistanceCheckTest, TurningBackWithinASecondLeavesTheMoonItsOrbitView) {
    Fly();
    FromMoon(ts);
    ASSERT_EQ(LiveCopies(), 1);
    FromMoon(20.0f * ts);
    ASSERT_EQ(LiveCopies(), 0);
    for (int frame = 0; frame < 12; ++frame) {
        FromMoon(20.0f * ts);
    }
    EXPECT_TRUE(moonBody->transform()->GetChild(0)->gameObject()->activeSelf());
}

TEST_F(DistanceCheckTest, AMoonWithoutARecordKeepsItsOrbitViewAndQualifiesAgain) {
    ComponentPtr planet = Planet();
    (*planet->MOONCHILDREN)[0]->NAME = "Somebody else";
    Fly(planet);
    // Added after Fly, whose enable fills the list from the record. The scene's Luna now has a
    // kind but no record of that name to build from.
    check->PlanetFlips.emplace_back("Luna", DistanceCheck::kTerrestrial);
    FromMoon(ts);
    // The second frame repeats the attempt. An empty closestGO afterwards means the failed moon is
    // not held as the current one.
    FromMoon(ts);
    EXPECT_EQ(moonBody->transform()->childCount(), 1);
    EXPECT_EQ(LiveCopies(), 0);
    EXPECT_EQ(check->closestGO.get(), nullptr);
}

// MakeMoon creates the visual before the label, so the label starts as the second child and gets
// the plain distance. Moved to first place under a parent of scale 8, it gets the distance times
// 400 / 8: two scales away gives 100 scales.
TEST_F(DistanceCheckTest, LabelsAreSizedByTheirDistanceAndTheFirstChildByItsParentsScale) {
    Fly();
    FromMoon(ts);
    EXPECT_FLOAT_EQ(moonLabel->distance, ts) << "a later sibling gets the plain distance";

    moonLabel->transform()->SetAsFirstSibling();
    engine::Transform* orbitView = moonLabel->transform()->parent();
    orbitView->localScale = Vector3::one() * 8.0f;
    FromMoon(2.0f * ts);
    EXPECT_FLOAT_EQ(moonLabel->distance, 2.0f * ts * 400.0f / 8.0f);
}

TEST_F(DistanceCheckTest, AMissingRecordLeavesTheCheckIdleWithOneLogLine) {
    // Names a body without saving a record, which is why Fly is not used here.
    CommonGlobals::CurrentName = "Fixture b";
    check->SetEnabled(true);
    EXPECT_TRUE(check->PlanetFlips.empty());
    EXPECT_EQ(check->sysComp, nullptr);
    EXPECT_EQ(log.Count("DistanceCheck"), 1u) << testing::PrintToString(log.Lines());

    // No sizing, no swap, no landing offer; the layer flip still works.
    const float untouched = moonLabel->distance;
    FromMoon(ts);
    EXPECT_FLOAT_EQ(moonLabel->distance, untouched);
    EXPECT_EQ(moonBody->transform()->childCount(), 1);
    AboveGround(10.0f);
    EXPECT_TRUE(check->flipLayer);
    EXPECT_FALSE(WalkButtonShown());
    EXPECT_FALSE(Scene3Globals::showPlayerButton);
}

TEST_F(DistanceCheckTest, TheLandingOfferSwitchesTheShieldAndWaitsForTheUi) {
    Fly();
    // Hiding the UI holds the offer back without losing it: the next frame at the same 10 metres
    // makes it as soon as the UI is shown.
    Scene3Globals::isUIShown = false;
    AboveGround(10.0f);
    EXPECT_FALSE(WalkButtonShown()) << "no offer while the UI is hidden";
    Scene3Globals::isUIShown = true;
    AboveGround(10.0f);
    EXPECT_TRUE(WalkButtonShown());
    EXPECT_TRUE(Scene3Globals::showPlayerButton);
    EXPECT_EQ(signals, (std::vector<std::string>{"ShieldOff", "ShakeOff"}));
    AboveGround(5.0f);
    EXPECT_EQ(signals.size(), 2u) << "the offer is made once";
    AboveGround(ts);
    EXPECT_FALSE(WalkButtonShown());
    EXPECT_EQ(signals, (std::vector<std::string>{"ShieldOff", "ShakeOff", "ShieldOn", "ShakeOn"}));
}

// For an unknown planet type either number alone is enough for a giant: mass 0.05 with radius 0.1,
// or radius 0.36 with mass 0.01. Just under both, 0.049 and 0.359, the body is terrestrial. A
// stated type wins over the numbers, as the rocky case with 1.0 for both shows.
TEST_F(DistanceCheckTest, TheVisitedBodyIsSortedByItsKind) {
    struct Case {
        const char* what;
        const char* planetType;
        const char* type;
        float massJupiter;
        float radiusJupiter;
        const char* kind;  // null: none
    };
    const Case cases[] = {
        {"giant planet", "Giant planet", "Planet", 1.0f, 1.0f, DistanceCheck::kGiant},
        {"brown dwarf", nullptr, "Brown Dwarf", 1.0f, 1.0f, DistanceCheck::kGiant},
        {"heavy unknown", "Unknown", "Planet", 0.05f, 0.1f, DistanceCheck::kGiant},
        {"wide unknown", "Unknown", "Planet", 0.01f, 0.36f, DistanceCheck::kGiant},
        {"small unknown", "Unknown", "Planet", 0.049f, 0.359f, DistanceCheck::kTerrestrial},
        {"rocky", "Terrestrial", "Planet", 1.0f, 1.0f, DistanceCheck::kTerrestrial},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ComponentPtr body = Body("Fixture b", c.type);
        // A null type leaves the record as Body made it, so the brown dwarf is recognised by its
        // TYPE argument.
        if (c.planetType != nullptr) {
            body->PLANETTYPE = c.planetType;
        }
        body->MASS_JUPITER = c.massJupiter;
        body->RADIUS_JUPITER = c.radiusJupiter;
        body->MOONCHILDREN = std::nullopt;
        // Empties the kinds of the previous case, so that the single entry checked below comes
        // from this record.
        check->PlanetFlips.clear();
        Fly(body);
        ASSERT_EQ(check->PlanetFlips.size(), 1u);
        EXPECT_EQ(check->PlanetFlips[0].second, c.kind);
        // Switched off so that the next Fly really enables the check again and reads the new
        // record.
        check->SetEnabled(false);
    }
}

TEST_F(DistanceCheckTest, OnlyMainMoonsAndTheTwoNamedSmallOnesGetWalkableCopies) {
    ComponentPtr planet = Planet();
    for (const char* name : {"Mimas", "Tiny"}) {
        // Neither moon is marked as main here; Mimas gets in by its name and Tiny is left out.
        ComponentPtr moon = Body(name, "Natural");
        planet->MOONCHILDREN->push_back(moon);
    }
    Fly(planet);
    std::vector<std::string> names;
    for (const auto& [name, kind] : check->PlanetFlips) {
        names.push_back(name + "/" + kind);
    }
    // The visited planet comes first, then its moons in the order of the record.
    EXPECT_EQ(names, (std::vector<std::string>{"Fixture b/Terrestrial", "Luna/Terrestrial",
                                               "Mimas/Terrestrial"}));
}

TEST_F(DistanceCheckTest, LeavingTheVisitPutsBackEveryBodyAndKeepsAPairsCopiesOnTheNearLayer) {
    // The single star goes first because PAIRTYPE, once set on the shared objInfo, is not reset in
    // the loop.
    for (const bool pair : {false, true}) {
        SCOPED_TRACE(pair ? "pair system" : "single star");
        if (pair) {
            Scene3Globals::objInfo->PAIRTYPE = "Binary";
        }
        check->PlanetFlips.clear();
        Fly();
        FromMoon(ts);
        for (int frame = 0; frame < 12; ++frame) {
            FromMoon(ts);
        }
        ASSERT_EQ(LiveCopies(), 1);
        // Kept as a Ref so that it can still be asked after the exit, when the copy may have been
        // destroyed.
        const engine::Ref<GameObject> copy = check->instantiatedTerrainPlanets.front();
        GameObject* orbitView = moonBody->transform()->GetChild(0)->gameObject();
        ASSERT_FALSE(orbitView->activeSelf());
        // Differs from the 1.0 in force at enable, so that the restored speed can be told from one
        // left alone. The second round starts from that restored 1.0.
        move->speedMin = 5.0f;
        check->OnExit();
        EXPECT_TRUE(orbitView->activeSelf());
        EXPECT_EQ(static_cast<bool>(copy), pair);
        if (pair) {
            EXPECT_EQ(copy->layer, DistanceCheck::kNearLayer);
        }
        EXPECT_TRUE(check->PlanetFlips.empty());
        EXPECT_FLOAT_EQ(move->speedMin, 1.0f) << "the speed saved at enable";
        EXPECT_EQ(check->ringMat->renderQueue, 3002);
        EXPECT_FALSE(Scene3Globals::showPlayerButton);
        check->SetEnabled(false);
        if (pair) {
            // The exit leaves a pair's copy alive, so the test removes it itself.
            engine::DestroyImmediate(copy.get());
        }
    }
}

// The check was never enabled, so it has saved no speed to put back, and the exit must not
// overwrite the 7.0.
TEST_F(DistanceCheckTest, AnExitWithoutFlightLeavesTheShipsSpeedAlone) {
    move->speedMin = 7.0f;
    check->OnExit();
    EXPECT_FLOAT_EQ(move->speedMin, 7.0f);
}

}  // namespace
