/*
 * Builds planets straight from their records, without the loaded scene, and checks the objects and
 * global scales that result. Visit passes a record, and a moon's name if one is wanted, to the
 * builder and gets back a pivot whose first child is the planet's body. A rocky planet has its
 * walkable version as second child. Some results are read from HalcyraGlobals and Scene3Globals,
 * which the next visit writes again, so the loops check them right after each build. The builder
 * also writes to the record itself, as the checks on RADIUS_KM and TIDALLOCK show.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlanetBuilderTest.h"
#include "platform/input/PitchYaw.h"
#include "platform/space/Effects.h"
#include "platform/space/GasGiant.h"
#include "platform/space/Planet.h"
#include "platform/space/Ring.h"

namespace {

using engine::GameObject;
using engine::Vector3;

class VisitedPlanetTest : public PlanetBuilderTest {
protected:
    // Without a moon's name the planet is visited and its own pivot comes back; with one, the
    // pivot of that moon does.
    GameObject* Visit(const ComponentPtr& planet, NullableString moon = std::nullopt) {
        return builder->CreateObject({std::move(moon), planet}, std::nullopt, std::nullopt);
    }
    static ComponentPtr Planet(const std::string& name, const char* planetType) {
        ComponentPtr planet = Body(name, "Planet");
        planet->PLANETTYPE = planetType;
        // One astronomical unit is far enough to keep the planet turning; a distance of 0 would
        // count as close to the star and lock it.
        planet->SMAXIS_AU = 1.0f;
        return planet;
    }
};

TEST_F(VisitedPlanetTest, SaturnIsAGiantWithItsRingAndItsMainMoons) {
    ComponentPtr saturn = ShippedPlanet("Saturn");
    GameObject* pivot = Visit(saturn);
    ASSERT_NE(pivot, nullptr);
    EXPECT_EQ(pivot, builder->PlanetParent.get());
    EXPECT_TRUE(pivot->activeSelf());
    GameObject* giant = ChildAt(pivot, 0);
    ASSERT_NE(giant, nullptr);
    EXPECT_EQ(giant->name, "Saturn");
    EXPECT_NE(giant->GetComponent<space::GasGiant>(), nullptr);
    EXPECT_TRUE(giant->activeSelf()) << "a giant has no walkable version to give way to";
    EXPECT_EQ(Scene3Globals::JovianParent.get(), giant->transform());
    EXPECT_NE(giant->GetComponent<space::ShadowSphere>(), nullptr) << "its moons cast shadows";
    // The Solar System's giants are ten terrestrial scales across, flattened by their oblateness.
    const float size = HalcyraGlobals::TerrestrialScale * 10.0f;
    EXPECT_EQ(HalcyraGlobals::ParentSize, size);
    EXPECT_FLOAT_EQ(giant->transform()->localScale.x, size);
    // Oblateness shortens the y axis alone: a value of 0.1 would leave 90 percent of the size
    // there and the full size along x.
    EXPECT_FLOAT_EQ(giant->transform()->localScale.y, size * (1.0f - saturn->OBLATENESS));

    space::Ring* ring = nullptr;
    for (engine::Transform* child : giant->transform()->children()) {
        // Keeps the first ring found among the children and passes over later ones.
        ring = ring ? ring : child->gameObject()->GetComponent<space::Ring>();
    }
    ASSERT_NE(ring, nullptr);
    EXPECT_EQ(ring->radiusInner, 1.5f);
    EXPECT_EQ(ring->radiusOuter, 2.5f);

    std::vector<std::string> moons;
    for (GameObject* moon : Pivots()) {
        moons.push_back(moon->name);
    }
    // The comparison covers the order as well as the names, and a further moon with a pivot would
    // fail it.
    EXPECT_EQ(moons, (std::vector<std::string>{"Tethys", "Dione", "Rhea", "Titan", "Iapetus"}));
}

TEST_F(VisitedPlanetTest, APlanetWithoutMoonsOrRingsBuildsNone) {
    ComponentPtr planet = Planet("Kepler-22 b", "Giant planet");
    planet->MOONCHILDREN = std::nullopt;
    GameObject* pivot = Visit(planet);
    ASSERT_NE(pivot, nullptr);
    GameObject* giant = ChildAt(pivot, 0);
    for (engine::Transform* child : giant->transform()->children()) {
        EXPECT_EQ(child->gameObject()->GetComponent<space::Ring>(), nullptr) << child->name();
        EXPECT_EQ(child->gameObject()->GetComponent<space::SimpleBelt>(), nullptr);
    }
    EXPECT_EQ(giant->GetComponent<space::ShadowSphere>(), nullptr) << "no moons to cast one";
    EXPECT_TRUE(Pivots().empty());
    EXPECT_EQ(Scene3Globals::RocketVisuals.size(), 1u) << "the giant alone";
}

TEST_F(VisitedPlanetTest, AMoonVisitReturnsThatMoonsPivot) {
    ComponentPtr jupiter = ShippedPlanet("Jupiter");
    // With terrain off the moon's ordinary body is the one shown, so SpecificMoon can be expected
    // to be active.
    HalcyraGlobals::useTerrainPlanets = false;
    GameObject* built = Visit(jupiter, "Europa");
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(built->name, "Europa");
    EXPECT_NE(built, builder->PlanetParent.get());
    EXPECT_EQ(builder->SpecificMoon->transform()->parent(), built->transform());
    EXPECT_TRUE(builder->SpecificMoon->activeSelf());
    // The planet's other moons get no pivot when one moon is visited.
    EXPECT_EQ(Pivots().size(), 1u);
}

TEST_F(VisitedPlanetTest, ARebuildKeepsTheMoonsWhereTheyWere) {
    ComponentPtr jupiter = ShippedPlanet("Jupiter");
    // The visit is stored in Scene3Globals::go first, as the scene does, so that the rebuild finds
    // the object it has to replace.
    Scene3Globals::go = Visit(jupiter);
    std::vector<double> angles;
    for (GameObject* moon : Pivots()) {
        angles.push_back(moon->GetComponent<space::FloatingOrbit>()->angle);
    }
    ASSERT_EQ(angles.size(), 4u);
    // The clock is moved between the two builds, so equal angles cannot come from reading the same
    // millisecond twice.
    SetMillisecond(777);
    builder->RecreateObject();
    const std::vector<GameObject*> rebuilt = Pivots();
    ASSERT_EQ(rebuilt.size(), 4u);
    for (GameObject* moon : rebuilt) {
        // The rebuilt orbits are compared exactly with the last angle collected from the first
        // build.
        EXPECT_EQ(moon->GetComponent<space::FloatingOrbit>()->angle, angles.back()) << moon->name;
    }
}

TEST_F(VisitedPlanetTest, GiantSizesFollowTheScaleOfTheirMoons) {
    struct Case {
        const char* what;
        float moonRadius;  // 0: no moons
        float size;
    };
    // RADIUS_KM 5000 over a largest moon of 100000 km is a scale of 0.05: 5000, then ten times.
    const Case cases[] = {{"small scale", 100000.0f, 50000.0f},
                          {"no moons", 0.0f, HalcyraGlobals::TerrestrialScale * 10.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ComponentPtr planet = Planet("Far giant", "Giant planet");
        planet->RADIUS_KM = 5000.0f;
        // A radius of 0 leaves the planet without a moon to take a scale from, and the size is
        // then ten terrestrial scales, as for Saturn.
        if (c.moonRadius != 0.0f) {
            ComponentPtr moon = Body("Far moon", "Natural");
            moon->RADIUS_KM = c.moonRadius;
            planet->MOONCHILDREN = std::vector<ComponentPtr>{moon};
        }
        Visit(planet);
        EXPECT_FLOAT_EQ(HalcyraGlobals::ParentSize, c.size);
    }
}

TEST_F(VisitedPlanetTest, TheRecordDecidesGiantOrRockAndItsRadius) {
    struct Case {
        const char* type;
        float massJupiter;
        float radiusJupiter;
        float radiusEarth;
        bool giant;
        float radiusKm;
    };
    // The type settles the matter when it is known: "Terrestrial" stays rocky even at 1 Jupiter
    // mass. For "Unknown" the rows pair a Jupiter radius of 0.2 with rock and one of 1 with a
    // giant. The radius in km comes from the Jupiter figure, 2 * 69911 = 139822, unless the Earth
    // figure differs from 1, as in the last row, where 2 * 6371 = 12742 wins.
    const Case cases[] = {
        {"Unknown", 1.0f, 0.2f, 1.0f, false, 0.2f * 69911.0f},
        {"Unknown", 0.06f, 1.0f, 1.0f, true, 1.0f},
        {"Terrestrial", 1.0f, 2.0f, 1.0f, false, 139822.0f},
        {"Terrestrial", 1.0f, 2.0f, 2.0f, false, 12742.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + std::to_string(c.massJupiter));
        ComponentPtr planet = Planet("P", c.type);
        planet->MASS_JUPITER = c.massJupiter;
        planet->RADIUS_JUPITER = c.radiusJupiter;
        planet->RADIUS_EARTH = c.radiusEarth;
        GameObject* pivot = Visit(planet);
        GameObject* shown = ChildAt(pivot, 0);
        EXPECT_EQ(shown->GetComponent<space::GasGiant>() != nullptr, c.giant);
        // A body is either a GasGiant or a Planet, so the two checks must come out opposite.
        EXPECT_EQ(shown->GetComponent<space::Planet>() != nullptr, !c.giant);
        EXPECT_FLOAT_EQ(planet->RADIUS_KM, c.radiusKm);
    }
}

TEST_F(VisitedPlanetTest, ARockyPlanetShowsItsWalkableVersionWhenTerrainIsOn) {
    // Both versions are built whatever the option says; it only decides which of the two is
    // active.
    for (bool terrain : {true, false}) {
        SCOPED_TRACE(terrain);
        HalcyraGlobals::useTerrainPlanets = terrain;
        ComponentPtr planet = Planet("Rocky", "Terrestrial");
        planet->RADIUS_KM = 6371.0f;
        GameObject* pivot = Visit(planet);
        GameObject* low = ChildAt(pivot, 0);
        GameObject* walkable = ChildAt(pivot, 1);
        ASSERT_NE(walkable, nullptr);
        EXPECT_EQ(low->name, "Rocky");
        EXPECT_EQ(walkable->name, "Rocky");
        EXPECT_EQ(low->activeSelf(), !terrain);
        EXPECT_EQ(walkable->activeSelf(), terrain);
        EXPECT_EQ(low->transform()->localScale, Vector3::one() * HalcyraGlobals::TerrestrialScale);
        // ParentScale is the number of kilometres that one scene unit stands for, here the radius
        // of 6371 km spread over TerrestrialScale units.
        EXPECT_FLOAT_EQ(HalcyraGlobals::ParentScale, 6371.0f / HalcyraGlobals::TerrestrialScale);
    }
}

TEST_F(VisitedPlanetTest, SpinTidalLockAndOblateness) {
    struct Case {
        const char* what;
        float smaxis;
        bool retrograde;
        float oblateness;
        float speed;
        int inverse;
        bool locked;
    };
    // A retrograde planet keeps the speed of 5 and turns the other way through inverseOrbit of -1.
    // A locked one has speed 0 and its rotation component switched off.
    const Case cases[] = {
        {"turning", 1.0f, false, 0.0f, 5.0f, 1, false},
        {"retrograde", 1.0f, true, 0.0f, 5.0f, -1, false},
        // Without a known distance a planet counts as close to its star.
        {"locked without a distance", 0.0f, false, 0.1f, 0.0f, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ComponentPtr planet = Planet("Spinner", "Terrestrial");
        planet->SMAXIS_AU = c.smaxis;
        planet->RETROGRADE = c.retrograde;
        planet->OBLATENESS = c.oblateness;
        GameObject* pivot = Visit(planet);
        auto* spin = pivot->GetComponent<input::PitchYawAutoRotate>();
        EXPECT_EQ(spin->speed, c.speed);
        EXPECT_EQ(Scene3Globals::inverseOrbit, c.inverse);
        EXPECT_EQ(planet->TIDALLOCK, c.locked);
        EXPECT_EQ(spin->enabled(), !c.locked);
        if (c.locked) {
            EXPECT_NEAR(pivot->transform()->localEulerAngles().y, 90.0f, 1e-3f)
                << "no orbit in the system view: angle 0";
            const float s = HalcyraGlobals::TerrestrialScale;
            // A locked planet is flattened along z as well as y, so x stays the long axis. With an
            // oblateness of 0.1 that gives s, 0.9s and 0.9s.
            EXPECT_EQ(ChildAt(pivot, 0)->transform()->localScale, Vector3(s, s * 0.9f, s * 0.9f));
            // The median lies halfway between the long and the short axis: (s + 0.9s) / 2 = 0.95s.
            EXPECT_FLOAT_EQ(Scene3Globals::oblateMedian, s * 0.95f);
        }
    }
}

}  // namespace
