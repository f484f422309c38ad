/*
 * Checks what the spawner builds for one component: a star, dwarf, remnant, galactic nucleus,
 * planet or mass centre, alone or as a member of a multiple system. A test opens a system, builds
 * through the fixture, finds the body by name and then reads its children by index. Those indices
 * depend on the kind of body: an ordinary star has its light first and its billboard second, while
 * bodies without a star light have the billboard or a holder at 0. Some builds also add to or
 * empty the global lists, so the tests compare the newest entry with the object just built. Bodies
 * built in a loop stay in the same scene, which is why they get distinct names.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "platform/input/PitchYaw.h"
#include "platform/maths/ColorUtility.h"
#include "platform/space/Atmosphere.h"
#include "platform/space/Effects.h"
#include "platform/space/FloatingOrbit.h"
#include "platform/space/FloatingOrbitVisual.h"
#include "platform/space/FloatingScaler.h"
#include "platform/space/FloatingTarget.h"
#include "platform/space/Light.h"
#include "platform/space/Planet.h"
#include "platform/space/Renderer.h"
#include "platform/ui/RichText.h"
#include "platform/ui/SignalListener.h"
#include "sector/LookAtCamera.h"
#include "sector/RadialVelocitySine.h"
#include "sector/stars/StarsTest.h"

namespace {

using engine::GameObject;

// Returns null when no icon is registered under the name, so a test that dereferences the result
// relies on the body having been built.
const std::string* IconOf(const std::string& name) {
    return CommonGlobals::ObjectTypes.Find(name);
}

// A member's distance is the axis times the other member's share of the mass: with masses 1 and 3
// and an axis of 10, the first sits at 10 * 3 / 4 = 7.5 and the second at 10 * 1 / 4 = 2.5. The
// centre offset is that radius times the eccentricity, negative for an even index and positive for
// an odd one: 7.5 * 0.5 gives -3.75.
TEST_F(StarsTest, CalculateOrbitSplitsTheSeparationAroundTheBarycentre) {
    struct OrbitCase {
        int index;
        float smaxis, ecc, mass1, mass2;
        // Expected results, with the distances in AU; the comparison below turns them into metres.
        float angle, radiusAU, ctfAU;
    };
    const std::vector<OrbitCase> cases = {
        {0, 10, 0.5f, 1, 3, 90, 7.5f, -3.75f},
        {1, 10, 0.5f, 1, 3, -90, 2.5f, 1.25f},
        {2, 4, 0, 3, 1, 90, 1, 0},
        {3, 4, 0, 3, 1, -90, 3, 0},
        // Without masses the members share the separation equally.
        {0, 10, 0.5f, 0, 0, 90, 5, -2.5f},
        {1, 10, 0.5f, 0, 0, -90, 5, 2.5f},
    };
    for (const OrbitCase& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "index " << c.index << ", masses " << c.mass1 << "/" << c.mass2);
        auto [angle, radius, ctf] =
            spawner->CalculateOrbit(c.index, c.smaxis, c.ecc, c.mass1, c.mass2);
        EXPECT_EQ(angle, c.angle);
        // A mass share of 0 / 0 would be NaN, so the cases without masses are checked for a finite
        // result before any distance is compared.
        ASSERT_TRUE(std::isfinite(radius));
        ASSERT_TRUE(std::isfinite(ctf));
        EXPECT_FLOAT_EQ(radius, c.radiusAU * kAU);
        // The circular cases expect exactly 0, where a relative comparison leaves almost no room,
        // so the tolerance is an absolute millionth of an AU.
        EXPECT_NEAR(ctf, c.ctfAU * kAU, 1e-6 * kAU);
    }
}

// The result is the largest axis once 0 and 1 are skipped. The list {1, 0, 1} therefore gives 0
// and not 1, the same as an empty list, and 7.5 is found although a smaller 2 follows it.
TEST_F(StarsTest, FurthestCircumbinaryIgnoresAxesOfZeroAndOne) {
    auto withAxes = [](std::vector<float> axes) {
        std::vector<ComponentPtr> list;
        for (float axis : axes) {
            list.push_back(Body("b", "Planet"));
            list.back()->SMAXIS_AU = axis;
        }
        return list;
    };
    EXPECT_EQ(spawner->furthestCircumbinary(withAxes({0, 1, 3, 7.5f, 2})), 7.5f);
    EXPECT_EQ(spawner->furthestCircumbinary(withAxes({1, 0, 1})), 0.0f);
    EXPECT_EQ(spawner->furthestCircumbinary({}), 0.0f);
}

TEST_F(StarsTest, ASingleGalacticNucleusIsABlackHoleOnItsBillboard) {
    OpenSystem("Single Star", 1.0f);
    BuildSingle(Body("3C 273", "Quasar"));
    GameObject* body = GameObject::Find("3C 273");
    ASSERT_NE(body, nullptr);

    // The star light is gone, so the billboard is child 0.
    GameObject* billboard = Child(body, 0);
    ASSERT_NE(billboard, nullptr);
    // The billboard object stays as the parent of the hole but loses its sprite, and its
    // LookAtCamera stays attached while switched off.
    EXPECT_EQ(billboard->GetComponent<space::SpriteRenderer>(), nullptr);
    ASSERT_NE(billboard->GetComponent<LookAtCamera>(), nullptr);
    EXPECT_FALSE(billboard->GetComponent<LookAtCamera>()->enabled());
    GameObject* hole = Child(billboard, 1);
    ASSERT_NE(hole, nullptr);
    EXPECT_EQ(hole->name, "BlackHole(Clone)");
    EXPECT_FLOAT_EQ(hole->transform()->localScale.x, 0.4f);

    EXPECT_EQ(body->GetComponent<space::FloatingScaler>()->multiplier, 1.0);
    ASSERT_NE(IconOf("3C 273"), nullptr);
    EXPECT_EQ(*IconOf("3C 273"), "blackhole");
    // A nucleus leaves no entry in the scene's light list, in line with the missing star light.
    EXPECT_TRUE(Scene3Globals::Lights->empty());
    ui::RichText* label = LabelUnder(body, "3C 273");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->fontSize, 2.0f);
}

TEST_F(StarsTest, AGalacticNucleusInAMultipleSystemGetsTheSmallBlackHole) {
    OpenSystem("Binary system", 30.0f);
    BuildMember(Body("M87*", "Supermassive black hole"), 30.0f, 1000.0f);
    GameObject* body = GameObject::Find("M87*");
    ASSERT_NE(body, nullptr);
    // Child passes null on, so a missing billboard and a missing hole both end at the assertion
    // below.
    GameObject* hole = Child(Child(body, 0), 1);
    ASSERT_NE(hole, nullptr);
    EXPECT_FLOAT_EQ(hole->transform()->localScale.x, 1.0f);
    GameObject* core = Child(hole, 1);
    ASSERT_NE(core, nullptr);
    // In a multiple system the hole itself keeps scale 1 and its second child carries the
    // reduction to 0.2, so both scales have to be checked to tell this layout from the single one.
    EXPECT_FLOAT_EQ(core->transform()->localScale.x, 0.2f);
    EXPECT_EQ(core->GetComponent<space::BlackHole>()->sourceMaterial, spawner->FakeBH);
    ui::RichText* label = LabelUnder(body, "M87*");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->fontSize, 14.0f);
    // Read by position: adding or removing a child before index 3 would make this check a
    // different object.
    EXPECT_FLOAT_EQ(Child(body, 3)->transform()->localScale.x, 1e12f);
}

// With class "T" the body gets a planet model on a holder in place of a star on a billboard. The
// size sits on the holder, 0.3, and the label hangs directly under the body, whereas an ordinary
// star has its label under the billboard.
TEST_F(StarsTest, ATDwarfIsABrownDwarfModelOnItsHolder) {
    OpenSystem("Single Star", 5.0f);
    BuildSingle(Body("Luhman 16", "Brown Dwarf", std::string("T")));
    GameObject* body = GameObject::Find("Luhman 16");
    ASSERT_NE(body, nullptr);
    GameObject* holder = Child(body, 0);
    ASSERT_NE(holder, nullptr);
    EXPECT_FLOAT_EQ(holder->transform()->localScale.x, 0.3f);
    GameObject* model = Child(holder, 0);
    ASSERT_NE(model, nullptr);
    auto* planet = model->GetComponent<space::Planet>();
    ASSERT_NE(planet, nullptr);
    // The material and its texture are asserted one after the other, because the next line reads
    // through both and a null would crash the whole test program.
    ASSERT_NE(planet->material, nullptr);
    ASSERT_NE(planet->material->mainTexture(), nullptr);
    EXPECT_EQ(planet->material->mainTexture()->name, "Brown Dwarf 1");
    EXPECT_EQ(*IconOf("Luhman 16"), "singleStar");
    EXPECT_EQ(ChildNamed(body, "Billboard"), nullptr);
    ui::RichText* label = LabelUnder(body, "Luhman 16");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->fontSize, 4.0f);
}

TEST_F(StarsTest, ATerrestrialPrimaryIsAPulsarPlanetWithoutLabel) {
    OpenSystem("Single Star", 5.0f);
    // PLANETTYPE decides here, not TYPE: "Planet" and "Star" must both come out as the same
    // planet. The type is also part of the name, so the second lookup cannot find the first body.
    for (const char* type : {"Planet", "Star"}) {
        SCOPED_TRACE(type);
        std::string name = std::string("Rogue ") + type;
        ComponentPtr sc = Body(name, type);
        sc->PLANETTYPE = "Terrestrial";
        BuildSingle(sc);
        GameObject* body = GameObject::Find(name);
        ASSERT_NE(body, nullptr);
        GameObject* model = Child(Child(body, 0), 0);
        ASSERT_NE(model, nullptr);
        EXPECT_EQ(model->name, name);
        // The scale sits on the model here; the brown dwarf has its 0.3 on the holder.
        EXPECT_FLOAT_EQ(model->transform()->localScale.x, 0.3f);
        EXPECT_EQ(model->GetComponent<space::Planet>()->material->mainTexture()->name,
                  "pulsarplanet");
        auto* atmosphere = Child(model, 0)->GetComponent<space::Atmosphere>();
        engine::Color blue;
        // The parse must succeed before the comparison, otherwise the atmosphere would be compared
        // with a colour that was not filled in.
        ASSERT_TRUE(engine::ColorUtility::TryParseHtmlString("#6666FF", blue));
        EXPECT_EQ(atmosphere->tintColor, blue);
        EXPECT_FLOAT_EQ(atmosphere->height, 0.02f);
        EXPECT_EQ(ChildNamed(body, name + " Text"), nullptr);
        // Searches the whole hierarchy and not just the direct children, so a star model left at
        // any depth would be counted.
        EXPECT_EQ(CountNamed(body, "Star(Clone)"), 0);
    }
}

// Five types share three models: a soft gamma repeater is built like a magnetar and a neutron star
// like a pulsar. The black hole's holder keeps scale 1 while the others are halved.
TEST_F(StarsTest, RemnantsSitOnTheirHolderWithTheirIcon) {
    struct RemnantCase {
        const char* type;
        const char* model;
        const char* icon;
        float holderScale;
    };
    const std::vector<RemnantCase> cases = {
        {"Stellar black hole", "BlackHole(Clone)", "blackhole", 1.0f},
        {"Magnetar", "Magnetar(Clone)", "magnetar", 0.5f},
        {"Soft Gamma Repeater", "Magnetar(Clone)", "magnetar", 0.5f},
        {"Pulsar", "Pulsar(Clone)", "PSR", 0.5f},
        {"Neutron star", "Pulsar(Clone)", "PSR", 0.5f},
    };
    OpenSystem("Binary system", 10.0f);
    for (const RemnantCase& c : cases) {
        SCOPED_TRACE(c.type);
        // A star built first lights the system until the remnant empties the lights.
        BuildMember(Body(std::string("Star near ") + c.type, "Star", std::string("G")), 10, 50);
        // Without this the later check for an empty list would also pass if the star had added no
        // light, and would prove nothing about the remnant.
        ASSERT_FALSE(Scene3Globals::Lights->empty());
        std::string name = std::string("Remnant ") + c.type;
        BuildMember(Body(name, c.type), 10.0f, 50.0f, 1);
        GameObject* body = GameObject::Find(name);
        ASSERT_NE(body, nullptr);
        GameObject* holder = Child(body, 0);
        EXPECT_FLOAT_EQ(holder->transform()->localScale.x, c.holderScale);
        EXPECT_EQ(holder->transform()->localRotation, engine::Quaternion::identity());
        GameObject* model = Child(holder, 0);
        ASSERT_NE(model, nullptr);
        EXPECT_EQ(model->name, c.model);
        EXPECT_EQ(*IconOf(name), c.icon);
        EXPECT_TRUE(Scene3Globals::Lights->empty());
        ASSERT_NE(LabelUnder(body, name), nullptr);
        EXPECT_EQ(LabelUnder(body, name)->fontSize, 14.0f);
    }
    // Goes from the body through its holder to the model. The model's children 4 and 5 must be
    // switched off, and a jet object must hang under it.
    GameObject* pulsar = Child(Child(GameObject::Find("Remnant Pulsar"), 0), 0);
    EXPECT_FALSE(Child(pulsar, 4)->activeSelf());
    EXPECT_FALSE(Child(pulsar, 5)->activeSelf());
    EXPECT_NE(ChildNamed(pulsar, "PulsarJet(Clone)"), nullptr);
}

// Index 1 is the second member of the pair, which takes the inverse wobble. The test follows an
// ordinary star through its orbit, its wobble, the values it leaves on its component and its
// entries in the scene lists.
TEST_F(StarsTest, AStarOfAPairWobblesOnItsOrbitAndHandsItsAxisOn) {
    OpenSystem("Binary system", 2.0f);
    ComponentPtr sc = Body("Alpha A", "Star", std::string("G"));
    BuildMember(sc, 2.0f, 80.0f, 1);
    GameObject* body = GameObject::Find("Alpha A");
    ASSERT_NE(body, nullptr);

    auto* orbit = body->GetComponent<space::FloatingOrbit>();
    ASSERT_NE(orbit, nullptr);
    EXPECT_EQ(orbit->parentPoint.get(), mc);
    EXPECT_DOUBLE_EQ(orbit->oblateness, 0.0);
    auto* wobble = body->GetComponent<RadialVelocitySine>();
    ASSERT_NE(wobble, nullptr);
    EXPECT_EQ(wobble->inverse, -1.0f);
    EXPECT_EQ(wobble->smaxis, 2.0f);
    // The wobble is -100 divided by the period: -100 / 80 = -1.25. The script's own period field
    // stays 0.
    EXPECT_FLOAT_EQ(wobble->defaultVelocity, -1.25f);
    EXPECT_EQ(wobble->period, 0.0f);
    EXPECT_EQ(Scene3Globals::RVScripts->back().get(), wobble);

    // The numbers fit the star's own axis plus the one handed in from above, 2 + 2 = 4. The axis
    // kept for children is a fifth of its own, 2 / 5 = 0.4.
    EXPECT_FLOAT_EQ(sc->PARENT_SMAXIS_AU, 4.0f);
    EXPECT_FLOAT_EQ(sc->CALC_SMAXIS_AU, 0.4f);
    auto* scaler = body->GetComponent<space::FloatingScaler>();
    // The visible range equals the summed axis above, 4 AU.
    EXPECT_FLOAT_EQ(static_cast<float>(scaler->range.value), 4.0f);
    EXPECT_EQ(scaler->range.unit, space::LengthUnit::AU);
    EXPECT_DOUBLE_EQ(scaler->multiplier, 0.3);

    // Order of the children of an ordinary star: 0 the star light, 1 the billboard, 2 the orbit
    // visual, 3 the system light. The list checks below depend on it.
    GameObject* billboard = Child(body, 1);
    GameObject* orbitVisual = Child(body, 2);
    EXPECT_EQ(billboard->GetComponent<space::SpriteRenderer>()->sprite,
              Scene3Globals::DefaultStarSprite);
    EXPECT_EQ(Scene3Globals::Billboards->back().get(), billboard);
    EXPECT_EQ(Scene3Globals::SystemLights->back().get(), Child(body, 3));
    EXPECT_EQ(Scene3Globals::OrbitTrails->back().get(), orbitVisual);
    EXPECT_EQ(Scene3Globals::Lights->back().get(), Child(body, 0)->GetComponent<space::Light>());
    auto* visual = orbitVisual->GetComponent<space::FloatingOrbitVisual>();
    EXPECT_EQ(visual->points, 120);
    // 1 AU is the orbit radius: BuildMember halves the axis of 2 for equal masses.
    EXPECT_NEAR(visual->thickness.value, 1.0 * kAU / 4.48794e12, 1e-6);
    EXPECT_TRUE(orbitVisual->activeSelf());
    EXPECT_EQ(*IconOf("Alpha A"), "singleStar");
    EXPECT_NE(ChildNamed(billboard, "Star(Clone)"), nullptr);
    ui::RichText* label = LabelUnder(billboard, "Alpha A");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->fontSize, 10.0f);
    EXPECT_EQ(CommonGlobals::FloatingTargets->back().get(),
              body->GetComponent<space::FloatingTarget>());
}

// Covers a single body with children: the dwarf stands still, while its planets are built in the
// same call and orbit it. One planet brings its own axis and the other leaves it out, so both
// paths run.
TEST_F(StarsTest, ASingleWhiteDwarfKeepsStillAndBuildsItsPlanets) {
    OpenSystem("Single Star", 3.0f);
    ComponentPtr dwarf = Body("WD 1856+534", "White Dwarf", std::string("DA"));
    ComponentPtr known = Body("WD 1856+534 b", "Planet");
    known->SMAXIS_AU = 0.02f;
    known->PLANETTYPE = "Giant planet";
    ComponentPtr unknown = Body("WD 1856+534 c", "Planet");
    unknown->PLANETTYPE = "Giant planet";
    dwarf->CHILDREN = std::vector<ComponentPtr>{known, unknown};
    BuildSingle(dwarf);

    GameObject* body = GameObject::Find("WD 1856+534");
    ASSERT_NE(body, nullptr);
    GameObject* billboard = Child(body, 1);
    EXPECT_EQ(billboard->GetComponent<space::SpriteRenderer>()->sprite, spawner->WhiteDwarfSprite);
    GameObject* model = ChildNamed(billboard, "Star(Clone)");
    ASSERT_NE(model, nullptr);
    EXPECT_FLOAT_EQ(model->transform()->localScale.x, 0.1f);
    engine::Color pale;
    // The expected colour is compared with the entry stored under the dwarf's class in
    // SystemSpectrum; this test does not load the fixture's spectral colours.
    ASSERT_TRUE(engine::ColorUtility::TryParseHtmlString("#cfefff", pale));
    ASSERT_NE(Scene3Globals::SystemSpectrum.Find("DA"), nullptr);
    EXPECT_EQ(*Scene3Globals::SystemSpectrum.Find("DA"), pale);

    // A single body does not move and draws no orbit.
    auto* orbit = body->GetComponent<space::FloatingOrbit>();
    // A single star gets oblateness 1 and no angular speed; the star of a pair above has
    // oblateness 0.
    EXPECT_EQ(orbit->oblateness, 1.0);
    EXPECT_EQ(orbit->degreesPerSecond, 0.0);
    EXPECT_FALSE(Child(body, 2)->activeSelf());
    EXPECT_EQ(body->GetComponent<RadialVelocitySine>(), nullptr);

    GameObject* planetB = GameObject::Find("WD 1856+534 b");
    ASSERT_NE(planetB, nullptr);
    // The planet's parent is the dwarf's own floating object, not the mass centre that the dwarf
    // was given.
    EXPECT_EQ(planetB->GetComponent<space::FloatingOrbit>()->parentPoint.get(),
              body->GetComponent<space::FloatingObject>());
    ASSERT_NE(GameObject::Find("WD 1856+534 c"), nullptr);
    // The planet without an axis gets one from 1.25 to 3 times the star's axis of 1 AU.
    EXPECT_GE(unknown->SMAXIS_AU, 1.25f);
    EXPECT_LE(unknown->SMAXIS_AU, 3.0f);
    // The chosen axis is also written to the average, while an axis that was given stays as it
    // was, however small.
    EXPECT_EQ(unknown->SMAXISAVG_AU, unknown->SMAXIS_AU);
    EXPECT_EQ(known->SMAXIS_AU, 0.02f);
}

// The type of the first child decides for both children, so the second, a plain star of class K,
// must show the same axis and wobble as its sibling.
TEST_F(StarsTest, AnAlgolChildSetsTheAxisAndPeriodOfItsSiblings) {
    struct AlgolCase {
        const char* firstType;
        float axis;
        float velocity;
    };
    const std::vector<AlgolCase> cases = {
        // 5 AU and 50 days: a wobble of -100 / 50.
        {"Eclipsing binary of Algol type (detached)", 5.0f, -2.0f},
        // Else the parent's axis and period scaled down by 5: 20 / 5 AU and 700 / 5 days.
        {"Star", 4.0f, -100.0f / 140.0f},
    };
    OpenSystem("Triple system", 20.0f);
    int run = 0;
    for (const AlgolCase& c : cases) {
        SCOPED_TRACE(c.firstType);
        // Both runs build into one scene, so the run number keeps their names apart for
        // GameObject::Find.
        std::string prefix = "System " + std::to_string(run++);
        ComponentPtr top = Body(prefix, "Star", std::string("B"));
        ComponentPtr first = Body(prefix + " A", c.firstType, std::string("B"));
        ComponentPtr second = Body(prefix + " B", "Star", std::string("K"));
        top->CHILDREN = std::vector<ComponentPtr>{first, second};
        BuildMember(top, 20.0f, 700.0f);
        for (const ComponentPtr& child : {first, second}) {
            GameObject* body = GameObject::Find(*child->NAME);
            ASSERT_NE(body, nullptr);
            auto* wobble = body->GetComponent<RadialVelocitySine>();
            EXPECT_EQ(wobble->smaxis, c.axis);
            // Both members expect the same sign, so the index does not turn defaultVelocity round.
            EXPECT_FLOAT_EQ(wobble->defaultVelocity, c.velocity);
            EXPECT_EQ(body->GetComponent<space::FloatingOrbit>()->parentPoint.get(),
                      GameObject::Find(prefix)->GetComponent<space::FloatingObject>());
            // Equal masses: each member half the axis from the pair's centre.
            EXPECT_NEAR(body->GetComponent<space::FloatingOrbit>()->radius.value, c.axis / 2, 1e-4);
            // The parent carries 20 + 20 = 40 and a child adds its own axis: 5 + 40 = 45 in the
            // first case, 4 + 40 = 44 in the second.
            EXPECT_FLOAT_EQ(child->PARENT_SMAXIS_AU, c.axis + 40.0f);
        }
    }
}

// Two things bring the prominence up: the class "UKN", or a pair type on the call. The "Paired"
// case has the known class G, so there the pair type alone must do it.
TEST_F(StarsTest, AStarOutsideAPairShowsItsSecondProminenceOnlyWhenItsClassIsUnknown) {
    OpenSystem("Binary system", 10.0f);
    struct Case {
        const char* name;
        const char* base1;
        const char* pairtype;
        bool shown;
    };
    const Case cases[] = {
        {"Known", "G", "", false},
        {"Unknown", "UKN", "", true},
        // The catalogue's empty class is not "UKN".
        {"Unclassed", "", "", false},
        {"Paired", "G", "PCEB", true},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BuildMember(Body(c.name, "Star", std::string(c.base1)), 10.0f, 100.0f, index++, c.pairtype);
        // The path runs from the body to its billboard, then the star model, then that model's
        // first child, which holds the prominences.
        GameObject* model = ChildNamed(Child(GameObject::Find(c.name), 1), "Star(Clone)");
        ASSERT_NE(model, nullptr);
        GameObject* prominence = ChildNamed(Child(model, 0), "Prominence2");
        ASSERT_NE(prominence, nullptr);
        EXPECT_EQ(prominence->activeSelf(), c.shown);
    }
}

// A mass centre is built as a body with " MC" added to its name, so the lookup needs the suffix.
// Its job is to give its children a point to orbit.
TEST_F(StarsTest, AMassCentreIsInvisibleAndUnlabelled) {
    OpenSystem("Binary system", 10.0f);
    ComponentPtr centre = Body("Kepler-47 (AB)", "Mass Center");
    ComponentPtr a = Body("Kepler-47 A", "Star", std::string("G"));
    ComponentPtr b = Body("Kepler-47 B", "Star", std::string("M"));
    centre->CHILDREN = std::vector<ComponentPtr>{a, b};
    BuildMember(centre, 10.0f, 300.0f);

    GameObject* body = GameObject::Find("Kepler-47 (AB) MC");
    ASSERT_NE(body, nullptr);
    GameObject* light = Child(body, 0);
    // The light object stays in place as child 0, switched off and without its components, so the
    // billboard is still found at index 1.
    EXPECT_FALSE(light->activeSelf());
    EXPECT_EQ(light->GetComponent<space::Light>(), nullptr);
    EXPECT_EQ(light->GetComponent<space::LightPointer>(), nullptr);
    EXPECT_EQ(light->GetComponent<space::LightIntensity>(), nullptr);
    EXPECT_EQ(light->GetComponent<space::SpaceLight>(), nullptr);
    EXPECT_EQ(light->GetComponent<ui::SignalListener>(), nullptr);
    EXPECT_FALSE(Child(body, 1)->activeSelf());
    EXPECT_EQ(body->GetComponent<space::FloatingScaler>(), nullptr);
    EXPECT_EQ(LabelUnder(Child(body, 1), "Kepler-47 (AB)"), nullptr);
    // Its members orbit it.
    GameObject* member = GameObject::Find("Kepler-47 A");
    ASSERT_NE(member, nullptr);
    EXPECT_EQ(member->GetComponent<space::FloatingOrbit>()->parentPoint.get(),
              body->GetComponent<space::FloatingObject>());
}

}  // namespace

// Only the layouts that keep a system light hand one on; a remnant's halo sits where a brown
// dwarf's light would, and stays out of the list the billboard toggle shows and hides.
TEST_F(StarsTest, OnlyABodyWithASystemLightAddsOneToTheSystemLights) {
    struct LightCase {
        const char* name;
        const char* type;
        NullableString base1;
        bool addsLight;
    };
    const std::vector<LightCase> cases = {
        {"Luhman 16 A", "Brown Dwarf", std::string("T"), true},
        {"PSR B1913", "Pulsar", std::nullopt, false},
        {"Cyg X-1", "Stellar black hole", std::nullopt, false},
        {"SGR 1806", "Magnetar", std::nullopt, false},
    };
    OpenSystem("Binary system", 10.0f);
    for (const LightCase& c : cases) {
        SCOPED_TRACE(c.type);
        // A fresh list for each case, since the brown dwarf's light would otherwise still be there
        // when the remnants expect none.
        Scene3Globals::SystemLights.emplace();
        BuildMember(Body(c.name, c.type, c.base1), 10.0f, 50.0f, 1);
        GameObject* body = GameObject::Find(c.name);
        ASSERT_NE(body, nullptr);
        // The halo is present in all four cases, so it is the list and not the halo that tells
        // them apart.
        ASSERT_NE(ChildNamed(body, "Halo"), nullptr);
        if (c.addsLight) {
            // The size is asserted first because front() on an empty list is undefined.
            ASSERT_EQ(Scene3Globals::SystemLights->size(), 1u);
            EXPECT_EQ(Scene3Globals::SystemLights->front().get(), ChildNamed(body, "SystemLight"));
        } else {
            EXPECT_TRUE(Scene3Globals::SystemLights->empty());
        }
    }
}

// Of a post-common-envelope pair, only the member named as its second ("… B") goes dark.
TEST_F(StarsTest, ThePostCommonEnvelopeSecondTurnsItsStarLightOff) {
    OpenSystem("Binary system", 1.0f);
    BuildMember(Body("V471 Tau A", "Star", std::string("K")), 1.0f, 50.0f, 0, "PCEB");
    BuildMember(Body("V471 Tau B", "White Dwarf", std::string("DA")), 1.0f, 50.0f, 1, "PCEB");
    for (const auto& [name, lit] :
         {std::pair{"V471 Tau A", true}, std::pair{"V471 Tau B", false}}) {
        SCOPED_TRACE(name);
        GameObject* light = ChildNamed(GameObject::Find(name), "Light");
        ASSERT_NE(light, nullptr);
        EXPECT_EQ(light->activeSelf(), lit);
        // The object and its Light component are switched together, so both flags have to agree.
        EXPECT_EQ(light->GetComponent<space::Light>()->enabled(), lit);
    }
}
