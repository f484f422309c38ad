/*
 * Checks what the spawner builds for bodies that circle a parent: planets, belts and a star round
 * a black hole. Build calls CreateSubStellarObject and then finds the result by name, after SetUp
 * has called ResetScene in place of opening a system. Tests that depend on system-wide data set
 * the Scene3Globals statics themselves before they call Build. The parent is a bare floating
 * point, and it steers the result: round Sun the calendar places a body, while a planet round Kelo
 * gets a random phase. The expectations cover orbit phase and shape, belts, surface looks, scaling
 * and the shared lists.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "SpawnerTest.h"
#include "platform/input/PitchYaw.h"
#include "platform/maths/ColorUtility.h"
#include "platform/space/Atmosphere.h"
#include "platform/space/Effects.h"
#include "platform/space/FloatingOrbitVisual.h"
#include "platform/space/FloatingScaler.h"
#include "platform/space/Planet.h"
#include "platform/space/Renderer.h"
#include "platform/space/Ring.h"

namespace {

class SubStellarTest : public SpawnerTest {
protected:
    void SetUp() override {
        SpawnerTest::SetUp();
        // The lists a system opening makes.
        spawner->ResetScene();
    }

    // The lookup returns the first instance of that name, so a test that builds several bodies
    // must give them different names; that is why the loops below number theirs. The result is
    // null if nothing was spawned.
    engine::GameObject* Build(const ComponentPtr& sc, space::FloatingObject* parent,
                              const std::string& parentType = "Star") {
        spawner->CreateSubStellarObject(sc, parent, parentType);
        return Spawned(sc->NAME.value_or(""));
    }

    // The planet model under the holder.
    static engine::GameObject* Model(engine::GameObject* body) {
        engine::Transform* holder = body->transform()->GetChild(0);
        return holder->childCount() > 0 ? holder->GetChild(0)->gameObject() : nullptr;
    }

    // An empty string means no material or no texture. The model must have a Planet component.
    static std::string SurfaceTexture(engine::GameObject* model) {
        auto* planet = model->GetComponent<space::Planet>();
        return planet->material && planet->material->mainTexture()
                   ? planet->material->mainTexture()->name
                   : "";
    }

    // Inclination and node are set so that tests can tell whether they reach the orbit, where they
    // appear as tilt.x and tilt.y.
    static ComponentPtr SolarBody(const std::string& name, float period) {
        ComponentPtr body = Planet(name, 1.5f);
        body->PERIOD_DAYS = period;
        body->INCLINATION_DEG = 1.85f;
        body->NODE_DEG = 49.5f;
        return body;
    }

    // The list is static and may hold null entries, so these are skipped. Belts have to be looked
    // up here because they hang under the parent, not under the spawned body.
    static engine::GameObject* Belt(const std::string& name) {
        for (const auto& belt : FloatingSpawnerSystem::Belts) {
            if (belt && belt->name == name) {
                return belt.get();
            }
        }
        return nullptr;
    }
};

// A text that does not parse fails the test but does not stop it; the colour is returned all the
// same.
engine::Color Hex(const char* text) {
    engine::Color color;
    EXPECT_TRUE(engine::ColorUtility::TryParseHtmlString(text, color));
    return color;
}

TEST_F(SubStellarTest, SolarSystemBodiesStandWhereTheCalendarPutsThem) {
    space::FloatingObject* sun = ParentPoint("Sun");
    SetToday(2019, 5, 3);  // ten days after Mars's reference date
    engine::GameObject* mars = Build(SolarBody("Mars", 686.98f), sun);
    // The phase is the days since the reference date times 360 over the period, plus one full
    // turn: ten days of 686.98 give about 5.24, so about 365.24 degrees.
    EXPECT_FLOAT_EQ(static_cast<float>(OrbitOf(mars)->angle), 3600.0f / 686.98f + 360.0f);
    EXPECT_FLOAT_EQ(OrbitOf(mars)->tilt.x, 1.85f);
    EXPECT_FLOAT_EQ(OrbitOf(mars)->tilt.y, 49.5f);
    // The calendar alone sets the place, so the orbit must not advance by itself.
    EXPECT_EQ(OrbitOf(mars)->degreesPerSecond, 0.0);

    SetToday(2019, 7, 19);  // Venus's reference date
    // Zero days have passed, which leaves just the added full turn.
    EXPECT_FLOAT_EQ(static_cast<float>(OrbitOf(Build(SolarBody("Venus", 224.7f), sun))->angle),
                    360.0f);
    // Sedna stands at 269 degrees. Day 200 over its period would give about 360.02 instead, so it
    // does not take the day-of-year path that Vesta does below.
    EXPECT_FLOAT_EQ(static_cast<float>(OrbitOf(Build(SolarBody("Sedna", 4e6f), sun))->angle),
                    269.0f);
    // Outside the table the day of the year counts: 19 July is day 200.
    EXPECT_FLOAT_EQ(static_cast<float>(OrbitOf(Build(SolarBody("Vesta", 360.0f), sun))->angle),
                    200.0f + 360.0f);

    // Eris's date lies four centuries back, farther than a clock tick count reaches: exactly
    // 146097 days (and half a day) before noon on 1 January 2000.
    SetToday(2000, 1, 1);
    // The period equals the whole days elapsed, so the body has made exactly one turn. The half
    // day must be dropped: it would add about 0.0012 degrees, more than EXPECT_FLOAT_EQ accepts at
    // 720.
    EXPECT_FLOAT_EQ(static_cast<float>(OrbitOf(Build(SolarBody("Eris", 146097.0f), sun))->angle),
                    360.0f + 360.0f);
}

TEST_F(SubStellarTest, ABodyWithoutAPeriodTakesPhaseZero) {
    space::FloatingObject* sun = ParentPoint("Sun");
    ComponentPtr belt = Body("Belt", "Asteroid field");
    belt->SMAXISAVG_AU = 3.0f;
    belt->PERIOD_DAYS = 0.0f;
    // Three ways to a phase are covered: a body with a reference date, one that uses the day of
    // the year, and a belt. Dividing by the zero period would give an infinite or undefined angle
    // in place of the plain full turn.
    for (const ComponentPtr& sc : {SolarBody("Mars", 0.0f), SolarBody("Vesta", 0.0f), belt}) {
        SCOPED_TRACE(*sc->NAME);
        engine::GameObject* body = Build(sc, sun);
        ASSERT_NE(body, nullptr);
        const space::FloatingOrbit* orbit = OrbitOf(body);
        EXPECT_DOUBLE_EQ(orbit->angle, 360.0);
        space::FloatingPosition place = orbit->GetPosition();
        // A phase that is not finite would spread into the position through the sine and cosine,
        // so the place is checked as well as the angle.
        EXPECT_TRUE(std::isfinite(place.ToMeters().x) && std::isfinite(place.ToMeters().z));
    }
}

TEST_F(SubStellarTest, AnExoplanetGetsARandomPhaseAndNoTilt) {
    space::FloatingObject* star = ParentPoint("Kelo");
    for (int i = 0; i < 20; ++i) {
        ComponentPtr planet = SolarBody("Kelo b" + std::to_string(i), 10.0f);
        const space::FloatingOrbit* orbit = OrbitOf(Build(planet, star));
        // The phase is a full turn plus a whole number of degrees from 0 to 359, hence 360 to 719.
        EXPECT_GE(orbit->angle, 360.0);
        EXPECT_LE(orbit->angle, 719.0);
        EXPECT_EQ(orbit->angle, std::floor(orbit->angle));
        // SolarBody did set an inclination and a node, so a zero tilt shows that they are ignored
        // for this planet.
        EXPECT_EQ(orbit->tilt, engine::Vector3::zero());
    }
}

TEST_F(SubStellarTest, BeltAsteroidsFollowTheRingSizeAndTheDeviceLimit) {
    space::FloatingObject* star = ParentPoint("Kelo");
    struct Case {
        float averageAxis;
        int limit;
        int asteroids;
    };
    // The counts fit 100 rocks per AU of average axis, with at least 30 and at most the device
    // limit. An axis of 200 asks for 20000 and is cut to 10000, while 0.2 asks for 20 and is
    // raised to 30. The last row shows that the minimum wins over a limit of 10.
    const Case cases[] = {{0.5f, 10000, 50},
                          {0.2f, 10000, 30},
                          {200.0f, 10000, 10000},
                          {200.0f, 50000, 20000},
                          {0.2f, 10, 30}};
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.averageAxis);
        Scene3Globals::maxNoAsteroids = c.limit;
        ComponentPtr sc = Body("Belt " + std::to_string(index++), "Debris disk");
        sc->SMAXISAVG_AU = c.averageAxis;
        engine::GameObject* body = Build(sc, star);
        engine::GameObject* belt = Belt(*sc->NAME);
        ASSERT_NE(belt, nullptr);
        // The belt is centred on the star, so it belongs to the parent and not to the body that
        // moves along the orbit.
        EXPECT_EQ(belt->transform()->parent(), star->transform());
        auto* rocks = belt->GetComponent<space::SimpleBelt>();
        EXPECT_EQ(rocks->asteroidCount, c.asteroids);
        // The ring reaches a tenth of the average axis to either side: 200 AU gives 180 to 220 AU.
        // The tolerance grows with the axis because float rounding does too.
        EXPECT_NEAR(rocks->innerRadius, 0.9f * c.averageAxis * AU, 1e-4 * c.averageAxis * AU);
        EXPECT_NEAR(rocks->outerRadius, 1.1f * c.averageAxis * AU, 1e-4 * c.averageAxis * AU);
        EXPECT_NEAR(OrbitRadius(body), c.averageAxis * AU, 1e-4 * c.averageAxis * AU);
        // Above 1 AU the rock size follows the natural logarithm, so wide belts do not get huge
        // rocks: 200 AU counts as about 5.3 AU, and a fortieth of that is about 0.13 AU. At or
        // below 1 AU the logarithm would be zero or negative, so the axis itself is used.
        double sizeBase = c.averageAxis > 1.0f ? std::log(c.averageAxis) * AU : c.averageAxis * AU;
        EXPECT_NEAR(rocks->radiusMax, sizeBase / 40.0, sizeBase * 1e-4);
        EXPECT_EQ(*CommonGlobals::ObjectTypes.Find(*sc->NAME), "Debris");
        EXPECT_DOUBLE_EQ(body->GetComponent<space::FloatingScaler>()->range.value,
                         c.averageAxis * 15.0);
    }
}

TEST_F(SubStellarTest, ABeltWithoutAxesGetsAWholeRadiusFromTenToTwentyNine) {
    space::FloatingObject* star = ParentPoint("Kelo");
    for (int i = 0; i < 20; ++i) {
        ComponentPtr sc = Body("Belt " + std::to_string(i), "Dust disk");
        engine::GameObject* body = Build(sc, star);
        double radiusAU = OrbitRadius(body) / AU;
        // Rounded and then compared with the unrounded value, which proves that the radius is a
        // whole number of AU.
        int c = static_cast<int>(std::lround(radiusAU));
        EXPECT_NEAR(radiusAU, c, 1e-4);
        EXPECT_GE(c, 10);
        EXPECT_LE(c, 29);
        auto* rocks = Belt(*sc->NAME)->GetComponent<space::SimpleBelt>();
        // The tenth is an integer division: a radius of 29 gives a margin of 2, so the ring runs
        // from 27 to 31 AU, and a radius of 10 gives 9 to 11.
        EXPECT_NEAR(rocks->innerRadius / AU, c - c / 10, 1e-4);
        EXPECT_NEAR(rocks->outerRadius / AU, c + c / 10, 1e-4);
    }
}

TEST_F(SubStellarTest, SolarSystemLooks) {
    space::FloatingObject* sun = ParentPoint("Sun");
    ComponentPtr earth = SolarBody("Earth", 365.256f);
    ComponentPtr mars = SolarBody("Mars", 686.98f);
    ComponentPtr mercury = SolarBody("Mercury", 87.97f);
    ComponentPtr saturn = SolarBody("Saturn", 10759.0f);
    saturn->PLANETTYPE = "Giant planet";
    saturn->AXIALTILT = 26.73f;
    ComponentPtr uranus = SolarBody("Uranus", 30688.5f);
    uranus->PLANETTYPE = "Giant planet";

    engine::GameObject* earthModel = Model(Build(earth, sun));
    // Earth uses the spawner's own material object, so identity is compared here and not a texture
    // name.
    EXPECT_EQ(earthModel->GetComponent<space::Planet>()->material, spawner->Earth);
    auto* earthAir =
        earthModel->transform()->GetChild(0)->gameObject()->GetComponent<space::Atmosphere>();
    EXPECT_EQ(earthAir->tintColor, Hex("#66B6FF"));
    EXPECT_FLOAT_EQ(earthAir->height, 0.05f);

    engine::GameObject* marsModel = Model(Build(mars, sun));
    EXPECT_EQ(SurfaceTexture(marsModel), "Mars");
    auto* glow =
        marsModel->transform()->GetChild(1)->gameObject()->GetComponent<space::SpriteRenderer>();
    ASSERT_NE(glow, nullptr);
    EXPECT_EQ(glow->color, Hex("#FFD1CC"));

    // Mercury has no glow: the model keeps only its atmosphere.
    EXPECT_EQ(Model(Build(mercury, sun))->transform()->childCount(), 1);

    engine::GameObject* saturnBody = Build(saturn, sun);
    // Searched from the holder downwards, because the ring sits somewhere below it and not on the
    // body itself.
    auto* ring =
        saturnBody->transform()->GetChild(0)->gameObject()->GetComponentInChildren<space::Ring>();
    ASSERT_NE(ring, nullptr);
    EXPECT_FLOAT_EQ(ring->radiusInner, 1.5f);
    EXPECT_FLOAT_EQ(ring->radiusOuter, 2.5f);
    EXPECT_EQ(ring->gameObject()->layer, 0);

    double saturnMultiplier = saturnBody->GetComponent<space::FloatingScaler>()->multiplier;
    double uranusMultiplier = Build(uranus, sun)->GetComponent<space::FloatingScaler>()->multiplier;
    // Both planets share radius, mass and axis here, so the factor of 0.8 does not come from a
    // difference in size.
    EXPECT_NEAR(uranusMultiplier, saturnMultiplier * 0.8, 1e-9);
    EXPECT_EQ(*CommonGlobals::ObjectTypes.Find("Earth"), "planet, saturn, astronomy, galaxy");
}

TEST_F(SubStellarTest, ExoplanetLooksFromTheirClass) {
    space::FloatingObject* star = ParentPoint("Kelo");
    struct Case {
        const char* planetType;
        const char* subtype;
        const char* color;
        bool tidalLock;
        const char* texture;  // empty: the template's material
        bool glows;
    };
    // The rows show which field decides. For a hot Jupiter the colour picks the numbered texture,
    // and Green leaves the template's material in place. For an earthlike planet the tidal lock
    // picks the variant. The giants and the chthonian planet have no glow, and an unknown type
    // still gets a texture.
    const Case cases[] = {
        {"Giant planet", "Hot Jupiter", "Pink", false, "Hot Jupiter 5", false},
        {"Giant planet", "Hot Jupiter", "Green", false, "", false},
        {"Giant planet", "Hot Jupiter", nullptr, false, "Hot Jupiter 2", false},
        {"Giant planet", "Ultra hot Neptune", nullptr, false, "Hot Jupiter 4", false},
        {"Giant planet", "Ice giant", nullptr, false, "Cold Jovian 3", false},
        {"Terrestrial", "Earthlike", nullptr, true, "earthlike_tidallock", true},
        {"Terrestrial", "Earthlike", nullptr, false, "earthlike", true},
        {"Terrestrial", "Chthonian planet", nullptr, false, "chthonian", false},
        {"Terrestrial", "Rocky", nullptr, false, "hotbarren", true},
        {"Unknown", nullptr, nullptr, false, "haumea", true},
    };
    // Read from the prefab, so the expectation follows the template if its texture changes.
    const std::string templateTexture = SurfaceTexture(spawner->TerrestrialPrefab.get());
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.planetType) + " " + (c.subtype ? c.subtype : "") + " " +
                     (c.color ? c.color : ""));
        ComponentPtr sc = Planet("Kelo " + std::to_string(index++), 0.5f);
        sc->PLANETTYPE = c.planetType;
        // A null pointer must not be turned into a string, so the field keeps its default for rows
        // without a subtype; the colour below is handled the same way.
        if (c.subtype) {
            sc->PLANETSUBTYPE = c.subtype;
        }
        if (c.color) {
            sc->COLOR = c.color;
        }
        sc->TIDALLOCK = c.tidalLock;
        engine::GameObject* model = Model(Build(sc, star));
        EXPECT_EQ(SurfaceTexture(model), *c.texture ? std::string(c.texture) : templateTexture);
        // Two children are the atmosphere and the glow; one is the atmosphere alone.
        EXPECT_EQ(model->transform()->childCount(), c.glows ? 2 : 1);
    }
}

TEST_F(SubStellarTest, ATidallyLockedPlanetDoesNotSpinAndFacesItsStar) {
    space::FloatingObject* star = ParentPoint("Kelo");
    ComponentPtr sc = Planet("Kelo b", 0.05f);
    sc->PLANETSUBTYPE = "Water world";
    sc->TIDALLOCK = true;
    engine::GameObject* body = Build(sc, star);
    engine::GameObject* model = Model(body);
    // With neither component on the model, nothing of that kind turns it away from the star.
    EXPECT_EQ(model->GetComponent<input::PitchYaw>(), nullptr);
    EXPECT_EQ(model->GetComponent<input::PitchYawAutoRotate>(), nullptr);
    auto* wobble = body->GetComponent<RadialVelocitySine>();
    ASSERT_NE(wobble, nullptr);
    // The wobble component sits on the body but holds the model, and it takes its period and axis
    // from the catalogue entry; the 100 days come from Planet.
    EXPECT_EQ(wobble->Sphere.get(), model->transform());
    EXPECT_FLOAT_EQ(wobble->period, 100.0f);
    EXPECT_FLOAT_EQ(wobble->smaxis, 0.05f);
}

TEST_F(SubStellarTest, APlanetTooCloseToAPairMovesOutToSevenTenthsOfAnAU) {
    auto info = System("Pair", "Binary system", {Star("A"), Star("B")});
    info->PAIRTYPE = "Contact binary";
    // Build skips the opening of a system, so the pair has to be made current by hand before the
    // first planet is built.
    Scene3Globals::objInfo = info;
    space::FloatingObject* mc = ParentPoint("MC");
    // The expected value is 0.7 of 1.49598e11 scene units. At 0.1 AU the planet is moved out,
    // while the next one at 0.3 AU stays, so the limit lies between the two. The tolerance of 1e4
    // leaves room for float steps of up to 8192 units at this size.
    EXPECT_NEAR(OrbitRadius(Build(Planet("Pair b", 0.1f), mc)), 1.047186e11, 1e4);
    EXPECT_NEAR(OrbitRadius(Build(Planet("Pair c", 0.3f), mc)), 0.3 * AU, 1e4);
    // Round a star of the pair the planet keeps its orbit.
    EXPECT_NEAR(OrbitRadius(Build(Planet("Pair d", 0.1f), ParentPoint("A"))), 0.1 * AU, 1e4);
}

TEST_F(SubStellarTest, NearlyCircularOrbitsAreDrawnRound) {
    space::FloatingObject* star = ParentPoint("Kelo");
    struct Case {
        float eccentricity;
        double oblateness;
    };
    // The flattening is 1 - sqrt(1 - e * e): an eccentricity of 0.1 gives about 0.005 and 0.5
    // gives about 0.134.
    const Case cases[] = {{0.0f, 0.0},
                          {0.001f, 0.0},
                          {0.1f, 1.0 - std::sqrt(1.0 - 0.01)},
                          {0.5f, 1.0 - std::sqrt(0.75)}};
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.eccentricity);
        ComponentPtr sc = Planet("Kelo " + std::to_string(index++), 2.0f);
        sc->ECCENTRICITY = c.eccentricity;
        const space::FloatingOrbit* orbit = OrbitOf(Build(sc, star));
        EXPECT_NEAR(orbit->oblateness, c.oblateness, 1e-6);
        // The centre moves from the parent by axis times eccentricity, so 2 AU at 0.5 gives 1 AU.
        // This holds for 0.001 too, where the orbit is drawn round but still shifted by 0.002 AU.
        EXPECT_NEAR(orbit->offset.x, 2.0 * c.eccentricity * AU, 2.0 * AU * 1e-6);
    }
}

TEST_F(SubStellarTest, AStarRoundASupermassiveBlackHoleIsDrawnOnItsBillboard) {
    globals->defaultStarSprite = engine::MakeSprite("DefaultStar");
    space::FloatingObject* hole = ParentPoint("Sagittarius A*");
    ComponentPtr sc = Body("S2", "Star");
    sc->BASE1 = "B";
    sc->SMAXIS_AU = 1000.0f;
    sc->INCLINATION_DEG = 134.0f;
    sc->NODE_DEG = 228.0f;
    // The parent type is passed explicitly because the default Star would not describe a black
    // hole.
    engine::GameObject* body = Build(sc, hole, "Supermassive black hole");
    ASSERT_NE(body, nullptr);
    const engine::Color colour = CommonGlobals::GetColor(std::string("B"));

    // The star layout: light, billboard, orbit visual, system light.
    engine::GameObject* billboard = body->transform()->GetChild(1)->gameObject();
    EXPECT_NE(billboard->transform()->Find("Star(Clone)"), nullptr);
    auto* sprite = billboard->GetComponent<space::SpriteRenderer>();
    EXPECT_EQ(sprite->sprite, Scene3Globals::DefaultStarSprite);
    EXPECT_EQ(sprite->color, colour);
    auto* flare =
        billboard->transform()->GetChild(0)->gameObject()->GetComponent<space::LensFlare>();
    ASSERT_NE(flare, nullptr);
    EXPECT_EQ(flare->material->color(), colour);
    auto* templateFlare = spawner->prefabs.front()
                              ->transform()
                              ->GetChild(1)
                              ->GetChild(0)
                              ->gameObject()
                              ->GetComponent<space::LensFlare>();
    // The flare needs a material of its own: colouring a shared one would also recolour the
    // template and the stars copied from it later.
    EXPECT_NE(flare->material, templateFlare->material);
    // The star must enter its parts in the shared lists that ResetScene made. It is the one body
    // built in this test, so its billboard comes first.
    EXPECT_EQ(Scene3Globals::Billboards->front().get(), billboard);
    EXPECT_EQ(Scene3Globals::SystemLights->back().get(),
              body->transform()->GetChild(3)->gameObject());
    EXPECT_EQ(Scene3Globals::RVScripts->back()->gameObject(), body);
    EXPECT_EQ(*CommonGlobals::ObjectTypes.Find("S2"), "singleStar");

    // Its orbit keeps the catalogue's phase plane, is not drawn, and scales from far away.
    EXPECT_FLOAT_EQ(OrbitOf(body)->tilt.x, 134.0f);
    EXPECT_FLOAT_EQ(OrbitOf(body)->tilt.y, 228.0f);
    EXPECT_FALSE(body->transform()
                     ->GetChild(2)
                     ->gameObject()
                     ->GetComponent<space::FloatingOrbitVisual>()
                     ->enabled());
    auto* scaler = body->GetComponent<space::FloatingScaler>();
    EXPECT_DOUBLE_EQ(scaler->range.value, 1000000.0);
    EXPECT_DOUBLE_EQ(scaler->multiplier, 0.1);
}

TEST_F(SubStellarTest, AnOrbitLineReplacesTheTrailOfARoundOrbitInPortrait) {
    auto info = System("Kelo", "Single Star", {Star("Kelo")});
    info->SYSTEMSUMMARY = save::OrderedMap<std::string, int>{{"Star", 1}, {"Planet", 2}};
    Scene3Globals::objInfo = info;
    // Orientation and summary are set before Build, since the choice between line and trail is
    // made while the body is created.
    Scene3Globals::currentOrientation = engine::ScreenOrientation::Portrait;
    space::FloatingObject* star = ParentPoint("Kelo");
    ComponentPtr round = Planet("Kelo b", 2.0f);
    round->ZONECLASS = "Warm";
    ComponentPtr eccentric = Planet("Kelo c", 3.0f);
    eccentric->ECCENTRICITY = 0.3f;
    engine::GameObject* roundBody = Build(round, star);
    engine::GameObject* eccentricBody = Build(eccentric, star);

    engine::Transform* line = star->transform()->Find("Kelo b_OrbitLine");
    ASSERT_NE(line, nullptr);
    // The line is a child of the star and gets its size by scaling, so the scale has to follow the
    // orbit radius.
    EXPECT_FLOAT_EQ(line->localScale.x, 2.0f * AU / 3.36f);
    auto* renderer = line->gameObject()->GetComponent<space::MeshRenderer>();
    EXPECT_EQ(renderer->material()->color(), Hex("#60FF6E"));
    EXPECT_EQ(star->transform()->Find("Kelo c_OrbitLine"), nullptr);

    // In the planet layout child 0 is the holder and child 1 the orbit visual.
    engine::GameObject* roundTrail = roundBody->transform()->GetChild(1)->gameObject();
    engine::GameObject* eccentricTrail = eccentricBody->transform()->GetChild(1)->gameObject();
    EXPECT_FALSE(roundTrail->activeSelf());
    ASSERT_TRUE(Scene3Globals::OrbitTrails);
    const auto& trails = *Scene3Globals::OrbitTrails;
    auto holds = [&trails](engine::GameObject* object) {
        for (const auto& trail : trails) {
            if (trail.get() == object) {
                return true;
            }
        }
        return false;
    };
    // In the shared list the line takes the place of the round orbit's trail, so code that walks
    // the list does not meet the hidden trail. The eccentric orbit keeps its own entry.
    EXPECT_TRUE(holds(line->gameObject()));
    EXPECT_FALSE(holds(roundTrail));
    EXPECT_TRUE(holds(eccentricTrail));
    // The drawn orbit takes the zone's colour at 30% opacity.
    auto* visual = eccentricTrail->GetComponent<space::FloatingOrbitVisual>();
    EXPECT_FLOAT_EQ(visual->colors.Evaluate(0.5f).a, 0.3f);
}

}  // namespace
