/*
 * Hands lists of moons to the spawner for one planet and checks which are built, how far out they
 * orbit, how large they are drawn and which model they wear. Orbit radii are a matter of display:
 * they follow a moon's rank among those built and the planet's own axis, with special cases for
 * very close moons and small planet ranges. The planet record is both input and output, because
 * building moons can write its radius in kilometres back. The planet and its parent point are made
 * once per test and shared by the builds in it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SpawnerTest.h"
#include "platform/space/FloatingScaler.h"
#include "platform/space/Planet.h"

namespace {

class SatelliteTest : public SpawnerTest {
protected:
    void SetUp() override {
        SpawnerTest::SetUp();
        // The moons are built without opening a system, so the scene is reset here first.
        spawner->ResetScene();
        planet = Planet("Kelo b", 2.0f);
        planet->RADIUS_EARTH = 2.0f;
        point = ParentPoint("Kelo b");
    }

    // The type is the same for all moons. The radius of 1000 km is a default that the size tests
    // overwrite or calculate with.
    static ComponentPtr Moon(const std::string& name, float axisKm, bool main = true) {
        ComponentPtr moon = Body(name, "Natural");
        moon->MAIN = main;
        moon->SMAXIS_KM = axisKm;
        moon->RADIUS_KM = 1000.0f;
        return moon;
    }

    // The 0.3 is the planet's size multiplier, from which the moons' own multipliers are derived
    // in the size tests below.
    void Build(const std::vector<ComponentPtr>& moons, float parentRange) {
        spawner->CreateSatelliteObject(moons, point, planet->SMAXIS_AU / 40.0f, parentRange, 0.3,
                                       planet, true);
    }

    ComponentPtr planet;
    space::FloatingObject* point = nullptr;
};

TEST_F(SatelliteTest, MoonOrbitsWidenWithTheirRankAndThePlanetsOrbit) {
    struct Case {
        const char* what;
        std::vector<ComponentPtr> moons;
        float parentRange;
        std::vector<double> radii;  // x 1e9 x the planet's axis
    };
    // A radius is rank x 5, and ranks start at 2, so three moons get 10, 15 and 20. The second
    // moon is by far the most distant yet stays in the middle, so list order counts and not
    // distance. For the close moon 2 x 5 x 10 = 100, for the small range 2 x 5 x 2 = 20, and for
    // Dysnomia 2 x 1 = 2.
    const Case cases[] = {
        {"three main moons: ranks 2 to 4",
         {Moon("One", 5000.0f), Moon("Two", 900000.0f), Moon("Three", 20000.0f)},
         20.0f,
         {10.0, 15.0, 20.0}},
        {"a moon closer than 1000 km goes ten times as far",
         {Moon("Close", 500.0f)},
         20.0f,
         {100.0}},
        {"a small planet range doubles every radius", {Moon("One", 5000.0f)}, 11.0f, {20.0}},
        {"Dysnomia is spaced by 1e9", {Moon("Dysnomia", 37300.0f)}, 20.0f, {2.0}},
        {"a moon without an axis takes 10000 km", {Moon("Far", 0.0f)}, 20.0f, {10.0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Rows reuse moon names, so the bodies of the row before must be gone before the lookup by
        // name.
        spawner->ResetScene();
        Build(c.moons, c.parentRange);
        ASSERT_EQ(c.moons.size(), c.radii.size());
        for (std::size_t i = 0; i < c.moons.size(); ++i) {
            engine::GameObject* moon = Spawned(*c.moons[i]->NAME);
            ASSERT_NE(moon, nullptr) << *c.moons[i]->NAME;
            double expected = c.radii[i] * 1e9 * planet->SMAXIS_AU;
            // The tolerance is a millionth of the radius, as the values reach beyond 1e11.
            EXPECT_NEAR(OrbitRadius(moon), expected, expected * 1e-6);
            EXPECT_EQ(OrbitOf(moon)->parentPoint.get(), point);
            // The moons do not move along their orbits, so the radius can be measured at any time.
            EXPECT_EQ(OrbitOf(moon)->degreesPerSecond, 0.0);
            EXPECT_DOUBLE_EQ(moon->GetComponent<space::FloatingScaler>()->range.value,
                             c.parentRange);
            // Building a moon marks its record as tidally locked.
            EXPECT_TRUE(c.moons[i]->TIDALLOCK);
            EXPECT_EQ(*CommonGlobals::ObjectTypes.Find(*c.moons[i]->NAME), "moon");
            EXPECT_FALSE(moon->transform()->GetChild(1)->gameObject()->activeSelf());
        }
    }
}

TEST_F(SatelliteTest, OnlyMainMoonsAreBuiltAndCounted) {
    // The minor moon comes first on purpose. If it used up a rank, the major one would get rank 3
    // and a radius of 15e9 instead of 10e9.
    std::vector<ComponentPtr> moons = {Moon("Minor", 5000.0f, false), Moon("Major", 5000.0f)};
    Build(moons, 20.0f);
    EXPECT_EQ(Spawned("Minor"), nullptr);
    EXPECT_EQ(CommonGlobals::ObjectTypes.Find("Minor"), nullptr);
    EXPECT_FALSE(moons[0]->TIDALLOCK);
    // The first built moon takes rank 2, whatever was skipped before it.
    engine::GameObject* major = Spawned("Major");
    ASSERT_NE(major, nullptr);
    EXPECT_NEAR(OrbitRadius(major), 10e9 * planet->SMAXIS_AU, 10e9 * planet->SMAXIS_AU * 1e-6);
}

TEST_F(SatelliteTest, WritesThePlanetRadiusBackAndSizesEachMoonByItsOwn) {
    ComponentPtr io = Moon("Io", 421700.0f);
    io->RADIUS_KM = 1821.6f;
    ComponentPtr tiny = Moon("Tiny", 5000.0f);
    tiny->RADIUS_KM = 1.0f;
    Build({io, tiny}, 20.0f);
    // The planet has a radius of 2 Earth radii and none in kilometres, so 2 x 6371 = 12742 is
    // written back.
    EXPECT_FLOAT_EQ(planet->RADIUS_KM, 12742.0f);

    // A terrestrial planet's moons are scaled by half the planet's multiplier, and by size.
    float k = (1821.6f + 1315.6f) / 3946.7998f;
    EXPECT_NEAR(Spawned("Io")->GetComponent<space::FloatingScaler>()->multiplier, 0.15 * k, 1e-6);
    EXPECT_NEAR(Spawned("Tiny")->GetComponent<space::FloatingScaler>()->multiplier, 0.15, 1e-9);
    // Io glows and wears its own surface.
    engine::Transform* holder = Spawned("Io")->transform()->GetChild(0);
    ASSERT_EQ(holder->childCount(), 1);
    auto* surface = holder->GetChild(0)->gameObject()->GetComponent<space::Planet>();
    ASSERT_TRUE(surface->material->mainTexture());
    EXPECT_EQ(surface->material->mainTexture()->name, "Io");
    EXPECT_GE(Spawned("Io")->transform()->childCount(), 4);  // holder, orbit, halo, glow
}

TEST_F(SatelliteTest, APlanetWithItsOwnKilometreRadiusKeepsIt) {
    // Differs from the 12742 that 2 Earth radii would give, so an overwritten value would show.
    planet->RADIUS_KM = 6371.0f;
    Build({Moon("Moon", 384400.0f)}, 20.0f);
    EXPECT_FLOAT_EQ(planet->RADIUS_KM, 6371.0f);
    // For a giant the planet's multiplier is divided by 5 instead of 2: 0.06 x 2315.6 / 3946.8 is
    // about 0.035. The 1000 km come from the Moon helper.
    planet->PLANETTYPE = "Giant planet";
    Build({Moon("Callisto", 1882700.0f)}, 20.0f);
    EXPECT_NEAR(Spawned("Callisto")->GetComponent<space::FloatingScaler>()->multiplier,
                0.3 / 5.0 * (1000.0f + 1315.6f) / 3946.7998f, 1e-6);
}

TEST_F(SatelliteTest, AMoonWithAHandMadeTemplateWearsItAtItsOwnScale) {
    auto* halcyra =
        engine::GameObject::Create("HalcyraGlobals", scene)->AddComponent<HalcyraGlobals>();
    engine::GameObject* phobos = engine::GameObject::CreateTemplate("Phobos");
    // A scale other than 1 on the template shows whether it is carried over; the built model must
    // end up at 1.
    phobos->transform()->localScale = engine::Vector3(7.0f, 7.0f, 7.0f);
    engine::GameObject::Create("Crater", phobos->transform());
    halcyra->CustomMoonPrefabs = {phobos};

    Build({Moon("Phobos", 9376.0f), Moon("Deimos", 23463.0f)}, 20.0f);
    engine::Transform* holder = Spawned("Phobos")->transform()->GetChild(0);
    ASSERT_EQ(holder->childCount(), 1);
    engine::GameObject* model = holder->GetChild(0)->gameObject();
    EXPECT_EQ(model->transform()->localScale, engine::Vector3::one());
    // The child proves that the model was copied from the template, contents included.
    ASSERT_EQ(model->transform()->childCount(), 1);
    EXPECT_EQ(model->transform()->GetChild(0)->gameObject()->name, "Crater");
    EXPECT_EQ(model->GetComponent<space::Planet>(), nullptr) << "not the generic model";

    // A moon without a template of its name gets the generic model.
    engine::Transform* generic = Spawned("Deimos")->transform()->GetChild(0);
    ASSERT_EQ(generic->childCount(), 1);
    EXPECT_NE(generic->GetChild(0)->gameObject()->GetComponent<space::Planet>(), nullptr);
}

}  // namespace
