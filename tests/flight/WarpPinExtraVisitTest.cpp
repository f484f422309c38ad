/*
 * Follows a visit from the press of the button to the return to the system view: which record is
 * saved, how strongly the host star is dimmed, how long the shield stays up and what the globals
 * hold afterwards. Visit fills the globals and starts the sequence, which then runs over many
 * frames, so end states are read only after SecondsUntilTheVisitEnds has run the loop. The stage
 * is kept in warpIndex: 0 for the system view, 1 for an orbit, 2 for a moon entered from its
 * planet's orbit. The last group runs the star scaling coroutine on its own, with stars built by
 * hand.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "WarpPinFixture.h"
#include "builder/BodyKinds.h"
#include "core/CommonGlobals.h"
#include "model/SaveTypes.h"
#include "platform/engine/Time.h"
#include "platform/save/SaveFile.h"
#include "platform/space/Atmosphere.h"
#include "platform/space/FloatingScaler.h"
#include "platform/space/Light.h"
#include "sector/Scene3Globals.h"
#include "sector/SectorKeys.h"

namespace {

// Radius and axis default to 0, and the dimming cases use an axis of 0 to mean that none is known.
ComponentPtr Body(const std::string& name, const char* type, float radiusSol = 0.0f,
                  float axisAu = 0.0f) {
    auto body = std::make_shared<SystemComponent>();
    body->NAME = name;
    body->TYPE = type;
    body->RADIUS_SOL = radiusSol;
    body->SMAXIS_AU = axisAu;
    return body;
}

std::shared_ptr<ObjectInfo> System(const std::string& name, std::vector<ComponentPtr> roots) {
    auto system = std::make_shared<ObjectInfo>();
    system->NAME = name;
    system->COMPONENT = std::move(roots);
    return system;
}

// A visit with the pin of the fixture, no builder and no scene globals: what the visit decides
// from the records alone.
class WarpPinVisitTest : public WarpPinFixture {
protected:
    void SetUp() override {
        WarpPinFixture::SetUp();
        pin->FakeShield = engine::GameObject::Create("FakeShield");
        // The shield's state marks a running visit. It has to start hidden, or a check that a
        // visit raised it would prove nothing.
        pin->FakeShield->SetActive(false);
    }

    // Shows the system, picks the target of that name and presses visit.
    void Visit(const std::shared_ptr<ObjectInfo>& system, const std::string& name) {
        // The globals must be in place before VisitSystemObj, which reads the system from them.
        // The target is assigned directly, so the tap and its picking rules play no part here.
        Scene3Globals::objInfo = system;
        CommonGlobals::currentObjectInfo = system;
        pin->currentTarget = AddTarget(name, 0.0, 0.0, 1000.0);
        pin->VisitSystemObj();
    }

    // Tells three outcomes apart: no entry was saved, a record without a name was saved, or a
    // named record was saved.
    std::string SavedFound() const {
        if (!save::KeyExists(sectorkeys::FoundComponent)) {
            return "nothing";
        }
        return save::Load<SystemComponent>(sectorkeys::FoundComponent).NAME.value_or("empty");
    }

    // Seconds of game time until the shield comes down again.
    double SecondsUntilTheVisitEnds() {
        // Measured on the engine's clock, which the fixture advances in frames of 0.125 s. Such
        // steps add up without rounding, so callers can compare exactly: 2.75 s is 22 frames.
        const double start = engine::Time::time();
        engine::Loop::RunUntil([this] { return !pin->FakeShield->activeSelf(); }, 100);
        return engine::Time::time() - start;
    }
};

TEST_F(WarpPinVisitTest, TheHostStarIsDimmedByItsSizeOverTheOrbitWithinTheCaps) {
    struct Case {
        const char* label;
        float radiusSol;
        float planetAxis;
        float moonOrBodyAxis;
        bool moon;
        float previous;
        float expected;
    };
    // The factor is the star's radius over the planet's axis. For the first row 1 / 0.01 = 100,
    // cut to 50 for a moon; the third has the same quotient but is cut to 20 for a planet. In
    // between, 1 / 0.1 = 10 and 2 / 1 = 2 pass unchanged. With an axis of 0 there is no division
    // and the previous factor is returned.
    const Case cases[] = {
        {"moon of a close planet: capped at 50", 1.0f, 0.01f, 0.0f, true, 1.0f, 50.0f},
        {"moon of a far planet", 1.0f, 0.1f, 0.0f, true, 1.0f, 10.0f},
        {"close planet: capped at 20", 1.0f, 0.0f, 0.01f, false, 1.0f, 20.0f},
        {"planet at 1 AU", 2.0f, 0.0f, 1.0f, false, 1.0f, 2.0f},
        {"planet without an axis keeps the factor", 1.0f, 0.0f, 0.0f, false, 1.0f, 1.0f},
        {"moon of a planet without an axis keeps it", 1.0f, 0.0f, 0.0f, true, 3.0f, 3.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ComponentPtr star = Body("Star", "Star", c.radiusSol);
        // The planet's own axis counts in both kinds of row; it merely sits in a different column,
        // and the column not in use is 0.
        ComponentPtr planet =
            Body("Planet b", bodykinds::kPlanet, 0.0f, c.moon ? c.planetAxis : c.moonOrBodyAxis);
        star->CHILDREN = std::vector<ComponentPtr>{planet};
        auto system = System("Test", {star});
        if (c.moon) {
            ComponentPtr moon = Body("Moon", bodykinds::kNatural);
            planet->MOONCHILDREN = std::vector<ComponentPtr>{moon};
            // The second argument is the parent of the visited body. For a moon that is the
            // planet, so the star's radius has to be found through the system.
            EXPECT_FLOAT_EQ(WarpPinExtra::DimmingFactor(*system, planet, moon, c.previous),
                            c.expected);
        } else {
            EXPECT_FLOAT_EQ(WarpPinExtra::DimmingFactor(*system, star, planet, c.previous),
                            c.expected);
        }
    }
}

TEST_F(WarpPinVisitTest, AboveTheBodyCapTheSunsetBandNarrows) {
    struct Case {
        float multiplier;
        float start;
        float end;
    };
    // The limit is exclusive: 20.5 narrows the band and exactly 20 leaves it at 0.1 to 0.3.
    const Case cases[] = {{100.0f, 0.0f, 0.225f}, {20.5f, 0.0f, 0.225f}, {20.0f, 0.1f, 0.3f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.multiplier);
        engine::GameObject* planet = engine::GameObject::Create("Planet b");
        engine::GameObject* air = engine::GameObject::Create("Atmosphere", planet->transform());
        auto* lighting = air->AddComponent<space::AtmosphereLightingTex>();
        // The atmosphere is switched off before the call, so the lookup has to find components on
        // inactive children too.
        air->SetActive(false);
        WarpPinExtra::NarrowSunsetBand(planet, c.multiplier);
        EXPECT_FLOAT_EQ(lighting->sunsetStart, c.start);
        EXPECT_FLOAT_EQ(lighting->sunsetEnd, c.end);
    }
}

TEST_F(WarpPinVisitTest, AVisitSavesTheRecordTheProximityCheckNeeds) {
    struct Case {
        const char* label;
        const char* pairtype;
        std::vector<std::string> roots;
        const char* picked;
        const char* expected;
    };
    const Case cases[] = {
        {"a star without a pair saves itself", nullptr, {"Star"}, "Star", "Star"},
        {"a planet of a star saves the planet", nullptr, {"Star"}, "Planet b", "Planet b"},
        {"a moon saves its planet", nullptr, {"Star"}, "Moon", "Planet b"},
        {"two stars of a pair save the second", "Binary", {"A", "B"}, "A", "B"},
        {"a mass centre of a pair saves nothing", "Binary", {"MC", "B"}, "MC", "nothing"},
        {"three of a pair save the picked", "Binary", {"A", "B", "C"}, "A", "A"},
        {"an unknown name saves an empty record", nullptr, {"Star"}, "Nowhere", "empty"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The entry outlives a row. Without deleting it, the row that expects "nothing" would read
        // the record saved by the row before.
        save::DeleteKey(sectorkeys::FoundComponent);
        // Each visit leaves warpIndex at 1, and a visit that starts from 1 counts as one made from
        // a planet's orbit.
        pin->warpIndex = 0;
        std::vector<ComponentPtr> roots;
        for (const std::string& name : c.roots) {
            // The name "MC" only selects the type here; it is the mass centre type that makes the
            // record special.
            roots.push_back(Body(name, name == "MC" ? bodykinds::kMassCenter : "Star", 1.0f));
        }
        ComponentPtr planet = Body("Planet b", bodykinds::kPlanet, 0.0f, 1.0f);
        planet->MOONCHILDREN = std::vector<ComponentPtr>{Body("Moon", bodykinds::kNatural)};
        // The planet and its moon always hang under the first root, whichever body is picked.
        roots.front()->CHILDREN = std::vector<ComponentPtr>{planet};
        auto system = System("Test", roots);
        if (c.pairtype != nullptr) {
            system->PAIRTYPE = c.pairtype;
        }
        Visit(system, c.picked);
        EXPECT_EQ(SavedFound(), c.expected);
        // Lets the visit finish, so that none of its delayed steps run during the next row.
        SecondsUntilTheVisitEnds();
    }
}

TEST_F(WarpPinVisitTest, AMoonVisitTakesOneSecondLessThanAnyOther) {
    struct Case {
        const char* picked;
        double seconds;
    };
    // Steps 0 to 4 are 1 s, (1 s), 1 s and 0.75 s apart.
    const Case cases[] = {{"Moon", 2.75}, {"Planet b", 3.75}, {"Star", 3.75}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picked);
        pin->warpIndex = 0;
        ComponentPtr star = Body("Star", "Star", 1.0f);
        ComponentPtr planet = Body("Planet b", bodykinds::kPlanet, 0.0f, 1.0f);
        planet->MOONCHILDREN = std::vector<ComponentPtr>{Body("Moon", bodykinds::kNatural)};
        star->CHILDREN = std::vector<ComponentPtr>{planet};
        Visit(System("Test", {star}), c.picked);
        EXPECT_TRUE(pin->FakeShield->activeSelf());
        EXPECT_DOUBLE_EQ(SecondsUntilTheVisitEnds(), c.seconds);
        EXPECT_EQ(pin->warpIndex, 1);
        // The selection is gone by the end of the visit; the target that was visited survives in
        // SavedTarget.
        EXPECT_EQ(pin->currentTarget, nullptr);
        ASSERT_NE(pin->SavedTarget, nullptr);
        EXPECT_EQ(pin->SavedTarget->ObjectName(), c.picked);
    }
}

TEST_F(WarpPinVisitTest, WithTheSolarSystemCentredAMoonVisitGoesToItsPlanet) {
    ComponentPtr sun = Body("Sun", "Star", 1.0f);
    ComponentPtr earth = Body("Earth", bodykinds::kPlanet, 0.0f, 1.0f);
    earth->MOONCHILDREN = std::vector<ComponentPtr>{Body("Moon", bodykinds::kNatural)};
    sun->CHILDREN = std::vector<ComponentPtr>{earth};
    space::FloatingTarget* earthTarget = AddTarget("Earth", 0.0, 0.0, 2000.0);
    // The picked target is the moon, so the planet's target has to be available from this list for
    // the visit to switch to it.
    CommonGlobals::FloatingTargets = std::vector<engine::Ref<space::FloatingTarget>>{earthTarget};
    // Must be set before the visit starts, because it is what redirects the visit from the moon to
    // its planet.
    Scene3Globals::isSolCenter = true;
    Visit(System("The Solar System", {sun}), "Moon");
    // The warp goes to the planet, and the visit describes it.
    EXPECT_EQ(pin->SavedTarget, engine::Ref<space::FloatingTarget>(earthTarget));
    // Stops the test here if no record was found, since the next line dereferences it.
    ASSERT_NE(pin->foundComponent.second, nullptr);
    EXPECT_EQ(pin->foundComponent.second->NAME, "Earth");
    SecondsUntilTheVisitEnds();
    EXPECT_TRUE(Scene3Globals::isWarpingAfterSolCenter);
}

TEST_F(WarpPinVisitTest, AMoonVisitedFromItsPlanetsOrbitReusesTheMoonThePlanetBuilt) {
    ComponentPtr star = Body("Star", "Star", 1.0f);
    // An axis of 0.01 AU gives 1 / 0.01 = 100, well above the limit for a moon, hence the 50
    // expected at the end.
    ComponentPtr planet = Body("Planet b", bodykinds::kPlanet, 0.0f, 0.01f);
    planet->MOONCHILDREN = std::vector<ComponentPtr>{Body("Moon", bodykinds::kNatural)};
    star->CHILDREN = std::vector<ComponentPtr>{planet};
    // There is no builder in this fixture, so the objects that the planet's visit would have left
    // behind are made by hand. The moon is recognised among them by its name and the other one is
    // hidden.
    engine::GameObject* moon = engine::GameObject::Create("Moon");
    engine::GameObject* other = engine::GameObject::Create("Other moon");
    Scene3Globals::RocketVisuals = {moon, other};
    // In orbit around the planet already.
    pin->warpIndex = 1;
    Visit(System("Test", {star}), "Moon");
    EXPECT_EQ(pin->warpIndex, 2);
    EXPECT_EQ(Scene3Globals::go.get(), moon);
    EXPECT_FALSE(other->activeSelf());
    SecondsUntilTheVisitEnds();
    // The star is dimmed by its size over the planet's orbit, capped for a moon.
    EXPECT_FLOAT_EQ(pin->calculatedMultiplier, 50.0f);
    EXPECT_TRUE(moon->activeSelf());
}

TEST_F(WarpPinVisitTest, WithoutATargetTheVisitEndsAtOnceWithTheUiBack) {
    Scene3Globals::objInfo = System("Test", {Body("Star", "Star")});
    pin->currentTarget = nullptr;
    pin->VisitSystemObj();
    // No frame has run since the call, so the shield must already be down when it returns.
    EXPECT_FALSE(pin->FakeShield->activeSelf());
    EXPECT_EQ(pin->foundComponent.second, nullptr);
}

TEST_F(WarpPinVisitTest, LeavingAMoonVisitedFromItsPlanetReturnsToThePlanetAtOnce) {
    engine::GameObject* planet = engine::GameObject::Create("Planet b");
    engine::GameObject* moon = engine::GameObject::Create("Moon");
    space::FloatingTarget* centred = AddTarget("Planet b", 0.0, 0.0, 500.0);
    // Recreates by hand the stage in which a moon was entered from its planet's orbit: the moon is
    // the current object, while the planet and its target are remembered for the way back.
    Scene3Globals::go = moon;
    pin->parentPlanet = planet;
    pin->SavedCenteredTarget = centred;
    pin->warpIndex = 2;
    pin->ExitOrbit();
    // Checked without running the loop, because this way out has no waiting steps. It goes back
    // one stage only, from 2 to 1.
    EXPECT_EQ(pin->warpIndex, 1);
    EXPECT_EQ(Scene3Globals::go.get(), planet);
    // The planet's target is taken back and the selection then reset at once.
    EXPECT_EQ(pin->currentTarget, nullptr);
    EXPECT_TRUE(Scene3Globals::isWarpingAfterSolCenter);
}

TEST_F(WarpPinVisitTest, LeavingAnOrbitTakesFourSecondsAndRestoresTheSystemView) {
    ComponentPtr star = Body("Star", "Star", 1.0f);
    ComponentPtr planet = Body("Planet b", bodykinds::kPlanet, 0.0f, 1.0f);
    star->CHILDREN = std::vector<ComponentPtr>{planet};
    // A real visit comes first so that the records which the exit works from are filled in by the
    // code itself.
    Visit(System("Test", {star}), "Planet b");
    SecondsUntilTheVisitEnds();
    engine::GameObject* built = engine::GameObject::Create("Planet b");
    Scene3Globals::go = built;
    // A Ref turns false once its object is destroyed, which a plain pointer could not show. The
    // last check uses it to prove that the exit destroyed the built planet.
    engine::Ref<engine::GameObject> kept(built);
    pin->ExitOrbit();
    EXPECT_TRUE(pin->FakeShield->activeSelf());
    // Saved again for the proximity check: the parent record.
    EXPECT_EQ(SavedFound(), "Star");
    EXPECT_DOUBLE_EQ(SecondsUntilTheVisitEnds(), 4.0);
    EXPECT_EQ(pin->warpIndex, 0);
    EXPECT_EQ(pin->foundComponent.second, nullptr);
    EXPECT_EQ(pin->parentPlanet, nullptr);
    EXPECT_FALSE(kept);
}

TEST_F(WarpPinVisitTest, LeavingAnytimeFromAMoonGoesStraightToTheSystemView) {
    // A plain ExitOrbit from stage 2 would stop at the planet with warpIndex 1; this exit has to
    // reach 0.
    pin->warpIndex = 2;
    pin->ExitOrbitAnytime();
    SecondsUntilTheVisitEnds();
    EXPECT_EQ(pin->warpIndex, 0);
}

// The host star's scaler: its light child, its visual with a corona holding a nested child.
class StarScalingTest : public WarpPinVisitTest {
protected:
    // The order of creation matters, because children are found by index: the light is child 0 of
    // the star and the visual is child 1, and the corona is child 2 of the visual. A and B exist
    // to put the corona in that place.
    space::FloatingScaler* AddStar(const std::string& name) {
        engine::GameObject* star = engine::GameObject::Create(name);
        auto* scaler = star->AddComponent<space::FloatingScaler>();
        // A start value other than 1 lets the tests tell a restored multiplier from a default one.
        scaler->multiplier = 0.5;
        engine::GameObject* light = engine::GameObject::Create("Light", star->transform());
        light->AddComponent<space::LightIntensity>();
        engine::GameObject* visual = engine::GameObject::Create("Visual", star->transform());
        engine::GameObject::Create("A", visual->transform());
        engine::GameObject::Create("B", visual->transform());
        engine::GameObject* corona = engine::GameObject::Create("Corona", visual->transform());
        engine::GameObject* inner = engine::GameObject::Create("Inner", corona->transform());
        engine::GameObject::Create("Core", inner->transform());
        // Adds the star to the list of scalers that the coroutine works through.
        Scene3Globals::StellarObjectFloatingScalers.push_back(scaler);
        return scaler;
    }

    static float LightOf(space::FloatingScaler* scaler) {
        return scaler->transform()->GetChild(0)->GetComponent<space::LightIntensity>()->multiplier;
    }
    static float CoronaOf(space::FloatingScaler* scaler) {
        return scaler->transform()->GetChild(1)->GetChild(2)->localScale.x;
    }
};

TEST_F(StarScalingTest, AVisitDimsAndShrinksTheHostStarAndTheExitRestoresIt) {
    space::FloatingScaler* host = AddStar("Sol");
    // The name contains that of the host, so this star counts as part of the same system. Its
    // light drops only to 0.8, while the light of the unrelated star drops to 0.01.
    space::FloatingScaler* part = AddStar("Sol B");
    space::FloatingScaler* other = AddStar("Vega");
    pin->StartCoroutine(pin->ScaleStellarObjects(40.0f, "Sol", false));
    engine::Loop::Run(20);
    EXPECT_DOUBLE_EQ(host->multiplier, 40.0);
    EXPECT_FLOAT_EQ(host->scale.x, 0.25f);
    EXPECT_FLOAT_EQ(CoronaOf(host), 0.1f);
    EXPECT_FLOAT_EQ(LightOf(part), 0.8f);
    EXPECT_FLOAT_EQ(LightOf(other), 0.01f);
    // The host's multiplier from before the visit is kept in a static member, from which the
    // restore below takes it.
    EXPECT_DOUBLE_EQ(WarpPinExtra::currentMultiplier, 0.5);

    // The last argument selects the restore. Multiplier and scale return to their starting values,
    // whereas the corona ends at 0.3 and the unrelated light at 1.3.
    pin->StartCoroutine(pin->ScaleStellarObjects(40.0f, "Sol", true));
    engine::Loop::Run(20);
    EXPECT_DOUBLE_EQ(host->multiplier, 0.5);
    EXPECT_FLOAT_EQ(host->scale.x, 1.0f);
    EXPECT_FLOAT_EQ(CoronaOf(host), 0.3f);
    EXPECT_FLOAT_EQ(LightOf(other), 1.3f);
}

TEST_F(StarScalingTest, AWeakDimmingLeavesOtherLightsAndTheCoronaAlone) {
    space::FloatingScaler* host = AddStar("Sol");
    space::FloatingScaler* other = AddStar("Vega");
    // The second pass restores what the first one dimmed, so a factor of 10 is checked in both
    // directions. At 40, in the test above, the corona and the other lights do change.
    for (bool restore : {false, true}) {
        pin->StartCoroutine(pin->ScaleStellarObjects(10.0f, "Sol", restore));
        engine::Loop::Run(20);
        EXPECT_FLOAT_EQ(LightOf(other), 1.0f);
        EXPECT_FLOAT_EQ(CoronaOf(host), 1.0f);
    }
}

TEST_F(StarScalingTest, TheRestoreReturnsToTheMultiplierSavedByTheLatestVisit) {
    space::FloatingScaler* host = AddStar("Sol");
    pin->StartCoroutine(pin->ScaleStellarObjects(4.0f, "Sol", false));
    engine::Loop::Run(20);
    // A second visit before the first one's restore starts from the dimmed value.
    pin->StartCoroutine(pin->ScaleStellarObjects(8.0f, "Sol", false));
    engine::Loop::Run(20);
    // There is one slot for the saved multiplier. The first visit stores 0.5 and sets 4, the
    // second stores 4 and sets 8, so the restore ends at 4 and the original 0.5 is no longer
    // known.
    EXPECT_DOUBLE_EQ(WarpPinExtra::currentMultiplier, 4.0);
    pin->StartCoroutine(pin->ScaleStellarObjects(8.0f, "Sol", true));
    engine::Loop::Run(20);
    EXPECT_DOUBLE_EQ(host->multiplier, 4.0);
}

}  // namespace
