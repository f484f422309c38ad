/*
 * Checks how CreateSatelliteObjects turns a planet's moon list into pivots, each with a body and
 * an orbit, and how GetRadiusScale works out the scale used for it. Most tests go through
 * BuildMoons, which stores the list, measures the scale and builds; others pass a scale directly
 * to isolate one rule. Results are read back through Pivots, Body and OrbitOf. Globals such as
 * isSolCenter and ParentSize must be set before building, and RocketVisuals must be cleared before
 * building again within a test, or the earlier pivots are counted too.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "PlanetBuilderTest.h"
#include "core/CommonGlobals.h"
#include "extras/ScalableText.h"
#include "model/HalcyraGlobals.h"
#include "platform/input/PitchYaw.h"
#include "platform/space/Collider.h"
#include "platform/space/Effects.h"
#include "platform/space/FloatingOrbit.h"
#include "platform/space/FloatingOrbitVisual.h"
#include "platform/space/FloatingTarget.h"
#include "platform/space/Planet.h"
#include "platform/space/Renderer.h"

namespace {

using engine::GameObject;

// Body has two uses in these tests: given a name and a kind it makes a catalogue component, and
// given a pivot it returns the moon's object under it.
class MoonsTest : public PlanetBuilderTest {
protected:
    // Makes a new component for each moon, so fields changed during a build do not reach the
    // shipped catalogue entries. The planet must have a moon list, as it is dereferenced
    // unchecked.
    static std::vector<ComponentPtr> Moons(const SystemComponent& planet) {
        std::vector<ComponentPtr> copies;
        for (const ComponentPtr& moon : *planet.MOONCHILDREN) {
            copies.push_back(std::make_shared<SystemComponent>(*moon));
        }
        return copies;
    }
    // A moon with main set to false is left out of an ordinary build. The tests that use one
    // either put the Sun in the centre or name that moon as the one visited.
    static ComponentPtr Moon(const std::string& name, float radiusKm, float smaxisKm,
                             bool main = true) {
        ComponentPtr moon = Body(name, "Natural");
        moon->RADIUS_KM = radiusKm;
        moon->SMAXIS_KM = smaxisKm;
        moon->MAIN = main;
        return moon;
    }
    // Builds the moons of planet as the planet branch does, measured against its largest.
    void BuildMoons(SystemComponent& planet, std::vector<ComponentPtr> moons,
                    NullableString specificMoon = std::nullopt) {
        // The list has to be stored first, because GetRadiusScale measures the planet against the
        // largest moon found in it.
        planet.MOONCHILDREN = moons;
        HalcyraGlobals::ParentScale = Builder::GetRadiusScale(planet);
        builder->CreateSatelliteObjects(moons, planet, specificMoon, HalcyraGlobals::ParentScale);
    }
};

TEST_F(MoonsTest, JupitersMainMoonsAreSizedAgainstGanymedeAndOrbitInOrder) {
    ComponentPtr jupiter = ShippedPlanet("Jupiter");
    ASSERT_NE(jupiter, nullptr);
    // No planet object is built in this test, so the size that the moons' orbits are measured from
    // is supplied by hand.
    HalcyraGlobals::ParentSize = HalcyraGlobals::TerrestrialScale * 10.0f;
    BuildMoons(*jupiter, Moons(*jupiter));

    const std::vector<GameObject*> pivots = Pivots();
    std::vector<std::string> names;
    for (GameObject* pivot : pivots) {
        names.push_back(pivot->name);
    }
    // Must stop the test on a mismatch, since the code below indexes pivots and radii by these
    // four positions.
    ASSERT_EQ(names, (std::vector<std::string>{"Io", "Europa", "Ganymede", "Callisto"}))
        << "only the main moons, in catalogue order";
    const float ganymede = Body(pivots[2])->transform()->localScale.x;
    EXPECT_NEAR(ganymede, HalcyraGlobals::TerrestrialScale, 1.0f)
        << "the largest moon is one terrestrial scale across in the Solar System";
    const float radii[] = {1821.5f, 1560.8f, 2631.2f, 2410.3f};
    double lastOrbit = 0.0;
    for (std::size_t i = 0; i < pivots.size(); ++i) {
        SCOPED_TRACE(names[i]);
        GameObject* pivot = pivots[i];
        GameObject* body = Body(pivot);
        EXPECT_FALSE(pivot->activeSelf());
        EXPECT_EQ(pivot->GetComponent<input::PitchYawAutoRotate>(), nullptr);
        EXPECT_NE(body->GetComponent<space::Planet>(), nullptr) << "a main moon is a sphere";
        EXPECT_EQ(body->layer, 3);
        EXPECT_EQ(body->GetComponent<space::Collider>()->radius, 1.005f);
        // Sizes keep the true proportions to Ganymede: Io should come out at 1821.5 / 2631.2,
        // about 0.692 of its width.
        EXPECT_NEAR(body->transform()->localScale.x / ganymede, radii[i] / radii[2], 1e-3);
        // Io's haze is left on by the moon builder, then its own look from orbit, which
        // has no air, switches it off; the others have no haze.
        EXPECT_FALSE(ChildAt(body, 0)->activeSelf());
        const double orbit = OrbitOf(pivot);
        // Strictly greater than the previous orbit, so two moons at the same distance fail as well
        // as two in the wrong order.
        EXPECT_GT(orbit, lastOrbit);
        lastOrbit = orbit;
        EXPECT_NE(pivot->GetComponent<space::FloatingOrbitVisual>(), nullptr);
        EXPECT_EQ(pivot->GetComponent<space::FloatingTarget>()->warpName, names[i]);
        ASSERT_NE(CommonGlobals::ObjectTypes.Find(names[i]), nullptr);
        EXPECT_EQ(*CommonGlobals::ObjectTypes.Find(names[i]), "moon");
    }
    // Io's distance in kilometres is divided by the planet's scale and then quartered; at a scale
    // of 10 that would be 421800 / 10 * 0.25 = 10545.
    EXPECT_NEAR(OrbitOf(pivots[0]), 421800.0 / HalcyraGlobals::ParentScale * 0.25, 1.0);
    EXPECT_EQ(Scene3Globals::FlightModeTexts.size(), 4u);
    auto* label = dynamic_cast<ScalableText*>(Scene3Globals::FlightModeTexts[0].get());
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->objectName, "Io");
    // Here the label component itself is disabled, so checking whether its object is active would
    // not tell the same thing.
    EXPECT_FALSE(label->enabled());
}

// None of the three moons is a main one, yet all are built because isSolCenter is set. They cover
// three kinds of body: a hand-made model, a sphere with a Planet component, and a rock wearing the
// asteroid material.
TEST_F(MoonsTest, WithTheSunInTheCentreEveryMoonIsBuiltByItsKind) {
    Scene3Globals::isSolCenter = true;
    ComponentPtr mars = ShippedPlanet("Mars");
    ASSERT_NE(mars, nullptr);
    std::vector<ComponentPtr> moons = {Moon("Phobos", 11.3f, 9376, false),
                                       Moon("Miranda", 235.8f, 129390, false),
                                       Moon("Small rock", 3.0f, 23460, false)};
    BuildMoons(*mars, moons);
    const std::vector<GameObject*> pivots = Pivots();
    ASSERT_EQ(pivots.size(), 3u);

    GameObject* handMade = Body(pivots[0]);
    EXPECT_EQ(handMade->name, "Phobos");
    EXPECT_EQ(handMade->GetComponent<space::Planet>(), nullptr);
    EXPECT_EQ(handMade->GetComponent<input::PitchYawAutoRotate>()->speed, -5.0f);
    EXPECT_NE(Body(pivots[1])->GetComponent<space::Planet>(), nullptr)
        << "Miranda takes the main-moon look";
    GameObject* rock = Body(pivots[2]);
    EXPECT_EQ(rock->layer, 3);
    auto* rockRenderer = rock->GetComponent<space::MeshRenderer>();
    ASSERT_NE(rockRenderer, nullptr);
    const engine::MaterialPtr before = rockRenderer->material();
    // Gives work deferred to later frames time to land. The rock must still hold the very same
    // material object afterwards, not merely a similar one.
    for (int frame = 0; frame < 4; ++frame) {
        engine::Loop::Step();
    }
    EXPECT_EQ(rockRenderer->material(), before);
    EXPECT_FLOAT_EQ(before->GetFloat("_Glossiness"), 0.1f) << "the rock took the asteroid material";
    // Inside the Solar System the moons of Mars sit at their own distances.
    EXPECT_NE(OrbitOf(pivots[0]), OrbitOf(pivots[2]));
}

// Deimos is passed as a main moon, so it is built without putting the Sun in the centre.
TEST_F(MoonsTest, APlainHandMadeModelGetsItsOwnSandyTint) {
    ComponentPtr mars = ShippedPlanet("Mars");
    BuildMoons(*mars, {Moon("Deimos", 6.2f, 23460, true)});
    // Using at(0) throws if no moon was built, where plain indexing would be undefined behaviour.
    GameObject* body = Body(Pivots().at(0));
    const engine::MaterialPtr material = body->GetComponent<space::MeshRenderer>()->material();
    EXPECT_NE(material, builder->defaultMoonMaterial) << "the scene's material stays as it was";
    const engine::Color tint = material->GetColor("_Color");
    float h = 0, s = 0, v = 0;
    engine::Color::RGBToHSV(tint, h, s, v);
    // The hue is fixed at 33 degrees, 33 / 360 = 0.0916667, while saturation and brightness are
    // only held to limits: at most 0.42 and at least 0.5.
    EXPECT_NEAR(h, 0.09166667f, 1e-3f);
    EXPECT_LE(s, 0.42f + 1e-3f);
    EXPECT_GE(v, 0.5f - 1e-3f);
}

TEST_F(MoonsTest, AMoonVisitBuildsThatMoonAloneAndItsWalkableVersion) {
    struct Case {
        const char* moon;
        bool terrain;
        bool walkable;  // what SpecificMoon is
        bool label;
    };
    const Case cases[] = {
        {"Europa", true, true, false},
        {"Europa", false, false, false},
        // A hand-made moon has no walkable version and keeps its label.
        {"Phobos", true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.moon) + (c.terrain ? " with terrain" : ""));
        // Both lists are emptied for each case, because the pivot and label counts below must
        // cover this visit alone.
        Scene3Globals::RocketVisuals.clear();
        Scene3Globals::FlightModeTexts.clear();
        HalcyraGlobals::useTerrainPlanets = c.terrain;
        ComponentPtr jupiter = ShippedPlanet("Jupiter");
        std::vector<ComponentPtr> moons = Moons(*jupiter);
        // Added as a moon that is not a main one, so its being built shows that naming a moon for
        // a visit is enough.
        moons.push_back(Moon("Phobos", 11.3f, 9376, false));
        BuildMoons(*jupiter, moons, c.moon);
        ASSERT_EQ(Pivots().size(), 1u);
        GameObject* pivot = Pivots()[0];
        EXPECT_EQ(pivot->name, c.moon);
        GameObject* specific = builder->SpecificMoon.get();
        ASSERT_NE(specific, nullptr);
        EXPECT_EQ(specific->name, c.moon);
        EXPECT_EQ(specific->transform()->parent(), pivot->transform());
        // A walkable moon is recognised by having no Planet component. Phobos has none either,
        // being hand-made, so it is excluded by name. Europa without terrain still has the
        // component, which gives false.
        EXPECT_EQ(
            specific->GetComponent<space::Planet>() == nullptr && c.moon != std::string("Phobos"),
            c.walkable);
        if (c.walkable) {
            // The sphere is still under the pivot and only switched off; SpecificMoon is a
            // separate object beside it.
            EXPECT_FALSE(Body(pivot)->activeSelf()) << "the sphere gives way to the walkable moon";
        }
        EXPECT_EQ(Scene3Globals::FlightModeTexts.size(), c.label ? 1u : 0u);
    }
}

TEST_F(MoonsTest, OrbitRadiiFollowTheScaleThePlanetAndTheSystem) {
    struct Case {
        const char* system;
        const char* planet;
        float smaxis;
        double radius;
    };
    // With a scale of 1 and a ParentSize of 1000000 the rules can be read off directly. Saturn's
    // 900000 is below that size and becomes 900000 + 1000000. Above it, 1200000 / 3 = 400000 for
    // Saturn, 1700000 / 1.7 = 1000000 for Mars, 3000000 / 2 = 1500000 for Neptune and 4000000 / 4
    // = 1000000 for Jupiter.
    const Case cases[] = {
        // Below the planet's size a moon is pushed out by it.
        {"The Solar System", "Saturn", 900000, 1900000},
        {"The Solar System", "Saturn", 1200000, 400000},
        {"The Solar System", "Mars", 1700000, 1000000},
        {"The Solar System", "Neptune", 3000000, 1500000},
        {"The Solar System", "Jupiter", 4000000, 1000000},
        // Elsewhere every moon orbits at the same distance.
        {"Fixture", "Kepler-1625 b", 3000000, 2000000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.planet) + " " + std::to_string(c.smaxis));
        Scene3Globals::RocketVisuals.clear();
        // The name selects between the Solar System's rules and the single distance used
        // elsewhere, so it is set, and objInfo pointed at this system, before the moon is built.
        system->NAME = c.system;
        Scene3Globals::objInfo = system;
        HalcyraGlobals::ParentSize = 1000000.0f;
        ComponentPtr planet = Body(c.planet, "Planet");
        ComponentPtr moon = Moon("M", 100, c.smaxis);
        planet->MOONCHILDREN = std::vector<ComponentPtr>{moon};
        // Called directly instead of through BuildMoons, so that the scale stays exactly 1 and
        // GetRadiusScale has no part in the result.
        builder->CreateSatelliteObjects({moon}, *planet, std::nullopt, 1.0f);
        GameObject* pivot = Pivots().at(0);
        EXPECT_NEAR(OrbitOf(pivot), c.radius, 1.0);
        EXPECT_EQ(pivot->GetComponent<space::FloatingOrbit>()->degreesPerSecond, 0.0);
    }
}

TEST_F(MoonsTest, AMoonWithoutADistanceKeepsTheDefaultOrbitAndNoLine) {
    ComponentPtr planet = Body("Planet X", "Planet");
    ComponentPtr moon = Moon("Unplaced", 100, 0);
    // The expected values come from a default-constructed orbit, so the test keeps holding if
    // those defaults are changed. A semi-major axis of 0 counts as having no distance.
    const space::FloatingOrbit defaults;
    builder->CreateSatelliteObjects({moon}, *planet, std::nullopt, 1.0f);
    GameObject* pivot = Pivots().at(0);
    EXPECT_EQ(OrbitOf(pivot), defaults.radius.meters());
    EXPECT_EQ(pivot->GetComponent<space::FloatingOrbit>()->angle, defaults.angle);
    EXPECT_EQ(pivot->GetComponent<space::FloatingOrbitVisual>(), nullptr);
}

TEST_F(MoonsTest, OutsideTheSolarSystemTheLineWaitsForTheRefreshButton) {
    ComponentPtr planet = Body("Far giant", "Planet");
    ComponentPtr moon = Moon("Far moon", 100, 900000);
    // The button's state has to be set before the build, which decides then whether the orbit line
    // starts enabled.
    builder->RefreshButton->SetActive(false);
    builder->CreateSatelliteObjects({moon}, *planet, std::nullopt, 1.0f);
    // The line exists but is disabled, unlike that of a moon without a distance, which gets no
    // FloatingOrbitVisual at all.
    EXPECT_FALSE(Pivots().at(0)->GetComponent<space::FloatingOrbitVisual>()->enabled());
}

TEST_F(MoonsTest, AfterARebuildEveryMoonReusesTheLastOrbitAngle) {
    ComponentPtr jupiter = ShippedPlanet("Jupiter");
    BuildMoons(*jupiter, Moons(*jupiter));
    // Holds one angle, not one per moon. After the flag is set, the whole rebuilt set therefore
    // lines up on this value, and exact equality is right because it is reused unchanged. It lies
    // in the second turn, from 360 up to but not including 720.
    const double last = builder->lastMoonOrbitAngle;
    EXPECT_GE(last, 360.0);
    EXPECT_LT(last, 720.0);
    Scene3Globals::RocketVisuals.clear();
    builder->useSameMoonOrbitAngle = true;
    BuildMoons(*jupiter, Moons(*jupiter));
    for (GameObject* pivot : Pivots()) {
        EXPECT_EQ(pivot->GetComponent<space::FloatingOrbit>()->angle, last) << pivot->name;
    }
}

TEST_F(MoonsTest, RadiusScaleMeasuresThePlanetAgainstItsLargestMoon) {
    system->NAME = "Fixture";
    struct Case {
        const char* what;
        std::vector<ComponentPtr> moons;
        float expected;
    };
    // Sets only the radius in Earth radii, so the scale has to be worked out from that unit.
    auto earthRadius = [](float r) {
        ComponentPtr moon = Body("m", "Natural");
        moon->RADIUS_EARTH = r;
        return moon;
    };
    const Case cases[] = {
        {"no radius anywhere", {Body("a", "Natural"), Body("b", "Natural")}, 10.0f},
        {"an Earth radius becomes the moon's",
         {earthRadius(0.5f), earthRadius(0.2f)},
         63710.0f / (0.5f * 6371.0f)},
        // A moon list whose largest radius is 0 cannot divide: the planet keeps scale 1.
        {"radius 0", {Moon("zero", 0, 100)}, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ComponentPtr planet = Body("P", "Planet");
        planet->RADIUS_KM = 63710.0f;
        planet->MOONCHILDREN = c.moons;
        EXPECT_FLOAT_EQ(Builder::GetRadiusScale(*planet), c.expected);
    }
}

TEST_F(MoonsTest, MoonsOfAPlanetThatCannotBeMeasuredTakeTheirOwnRadius) {
    // Dividing a radius of 7 by these would give infinity, NaN and 0 in turn. NaN compares unequal
    // even to itself, so a plain comparison with 0 would not catch it.
    for (float scale : {0.0f, std::nanf(""), INFINITY}) {
        SCOPED_TRACE(scale);
        Scene3Globals::RocketVisuals.clear();
        ComponentPtr planet = Body("P", "Planet");
        ComponentPtr moon = Moon("Rock", 7.0f, 5000, false);
        // The rock is not a main moon, so without this it would not be built and at(0) would
        // throw.
        Scene3Globals::isSolCenter = true;
        builder->CreateSatelliteObjects({moon}, *planet, std::nullopt, scale);
        GameObject* pivot = Pivots().at(0);
        EXPECT_EQ(Body(pivot)->transform()->localScale, engine::Vector3::one() * 7.0f);
        // The orbit needs the same fallback as the size, since 5000 divided by a scale of 0 would
        // place the moon at infinity.
        EXPECT_TRUE(std::isfinite(OrbitOf(pivot)));
    }
}

}  // namespace
