/*
 * Checks how one member of a system view is brought to the centre, what is hidden meanwhile, how
 * far the view zooms and how the exit puts everything back. The fixture builds the system twice,
 * as orbiting scene objects and as a tree of records, and the two are matched by name.
 * CenterSystemObject changes parents and visibility at once, then a timed glide finishes the orbit
 * and zoom while the shield is up; ExitCenterSystemObject runs the same course backwards. The last
 * two tests call the record searches directly, without a glide. Orbits, scalers, lights and
 * records are reached through Scene3Globals, so SetUp fills these before any test runs.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "WarpPinFixture.h"
#include "builder/BodyKinds.h"
#include "core/CommonGlobals.h"
#include "platform/engine/Time.h"
#include "platform/input/MaintainDistance.h"
#include "platform/space/FloatingOrbit.h"
#include "platform/space/FloatingScaler.h"
#include "platform/space/Light.h"
#include "sector/Scene3Globals.h"

namespace {

using engine::GameObject;

// Turns the expected zoom of the last test, given in AU, into the metres that the pin stores.
constexpr double kMetersPerAU = 1.49598e11;
constexpr const char* kTernary = "Ternary system";

// Children are assigned only when there are some, so a leaf keeps whatever a fresh record holds.
// An axis of 0 stands for a record without a value.
ComponentPtr CentreBody(const std::string& name, const char* type, float axisAu = 0.0f,
                        std::vector<ComponentPtr> children = {}) {
    auto body = std::make_shared<SystemComponent>();
    body->NAME = name;
    body->TYPE = type;
    body->SMAXIS_AU = axisAu;
    if (!children.empty()) {
        body->CHILDREN = std::move(children);
    }
    return body;
}

// The axis given here belongs to the system as a whole, and the zoom falls back on it when the
// member's planets have none.
std::shared_ptr<ObjectInfo> System(const char* systemType, float axisAu,
                                   std::vector<ComponentPtr> roots) {
    auto system = std::make_shared<ObjectInfo>();
    system->NAME = "Test";
    system->SYSTEMTYPE = systemType;
    system->SMAXIS_AU = axisAu;
    system->COMPONENT = std::move(roots);
    return system;
}

// A system view of four members laid out as the system spawner lays them out: "Test AB MC" round
// the centre "MC", the stars "Test A" and "Test B" round it, "Test A b" round its star and
// "Test C" round the centre; every orbit has an orbit visual and a third child.
class WarpPinCentreTest : public WarpPinFixture {
protected:
    void SetUp() override {
        WarpPinFixture::SetUp();
        // The fields are filled through their addresses, and each object starts inactive, so a
        // test that finds one active knows that the pin switched it on.
        for (auto [field, name] : {std::pair{&pin->FakeShield, "FakeShield"},
                                   {&pin->CenterSystem, "CenterSystem"},
                                   {&pin->ExitSubSystemButton, "ExitSubSystemButton"},
                                   {&pin->LoadingCircle, "LoadingCircle"}}) {
            *field = GameObject::Create(name);
            (*field)->SetActive(false);
        }
        // The scene's globals publish their references when they start; ours come after.
        Scene3Globals::Instance();
        engine::Loop::Step();
        // The list has to exist before the first Member call, which pushes its orbit into it.
        Scene3Globals::FloatingOrbits.emplace();
        GameObject* view = GameObject::Create("Scene3");
        keeper = view->AddComponent<input::MaintainDistance>();
        keeper->distance = kSystemDistance;
        keeper->clamp = false;
        Scene3Globals::Scene3 = view;

        // Behind the camera, so that only the extra target below is under a tap.
        centre = AddTarget("MC", 0.0, 0.0, -1.0e13);
        Scene3Globals::MC = centre->GetComponent<space::FloatingPoint>();
        // Parents come before what circles them, since Member reads the parent's FloatingPoint at
        // once.
        pairCentre = Member("Test AB MC", centre, 1.0e12, 10.0);
        starA = Member("Test A", pairCentre, kStarRadius, kStarAngle);
        starB = Member("Test B", pairCentre, kStarRadius, kStarAngle + 180.0);
        planet = Member("Test A b", starA, 1.0e10, 0.0);
        starC = Member("Test C", centre, 5.0e12, 200.0);
        // Only this star gets an offset and a speed. Both must be zero once it is centred and back
        // to these values after the exit, which zeros from the start could not show.
        OrbitOf(starA)->offset = kStarOffset;
        OrbitOf(starA)->degreesPerSecond = kStarSpeed;

        for (space::FloatingTarget* star : {starA, starB, starC}) {
            auto* scaler = star->gameObject()->AddComponent<space::FloatingScaler>();
            scaler->range = space::FloatingLength(kScalerRangeAU, space::LengthUnit::AU);
            Scene3Globals::StellarObjectFloatingScalers.push_back(scaler);
        }
        light = starA->gameObject()->AddComponent<space::Light>();
        Scene3Globals::Lights = std::vector<engine::Ref<space::Light>>{light};
        Scene3Globals::topSystemPeriod = kPeriod;

        // The pair's record is called "Test AB" while its scene object is "Test AB MC", so a
        // lookup between the two has to allow for the suffix. Test A has one planet at 0.5 AU,
        // which decides the zoom when that star is centred.
        auto system =
            System(kTernary, 30.0f,
                   {CentreBody("Test AB", "Mass Center", 20.0f,
                               {CentreBody("Test A", "Star", 0.0f,
                                           {CentreBody("Test A b", bodykinds::kPlanet, 0.5f)}),
                                CentreBody("Test B", "Star")}),
                    CentreBody("Test C", "Star", 300.0f)});
        Scene3Globals::objInfo = system;
        CommonGlobals::currentObjectInfo = system;
    }

    // Adds one orbiting member and enters its orbit in the shared list. The three children are
    // created in a fixed order because ThirdChild finds its object by index, not by name. The
    // orbit stands still unless a test gives it a speed.
    space::FloatingTarget* Member(const std::string& name, space::FloatingTarget* parent,
                                  double radius, double angle) {
        space::FloatingTarget* target = AddTarget(name, 0.0, 0.0, -1.0e13);
        GameObject* object = target->gameObject();
        GameObject::Create("Model", object->transform());
        GameObject::Create("Orbit Visual", object->transform());
        GameObject::Create("Label", object->transform());
        auto* orbit = object->AddComponent<space::FloatingOrbit>();
        orbit->parentPoint = parent->GetComponent<space::FloatingPoint>();
        orbit->radius = space::FloatingLength(radius);
        orbit->angle = angle;
        orbit->degreesPerSecond = 0.0;
        Scene3Globals::FloatingOrbits->push_back(orbit);
        return target;
    }

    static space::FloatingOrbit* OrbitOf(space::FloatingTarget* target) {
        return target->GetComponent<space::FloatingOrbit>();
    }

    // Index 2 is the child that is hidden during a glide.
    static GameObject* ThirdChild(space::FloatingTarget* target) {
        return target->transform()->GetChild(2)->gameObject();
    }

    // Game seconds until the shield comes down again.
    double SecondsUntilTheGlideEnds() {
        const double start = engine::Time::time();
        // The shield is up from the moment centring or exiting begins, so call this straight after
        // either. The limit of 600 keeps a glide that never ends from hanging the test.
        engine::Loop::RunUntil([this] { return !pin->FakeShield->activeSelf(); }, 600);
        return engine::Time::time() - start;
    }

    static constexpr double kSystemDistance = 4.0e13;
    static constexpr double kStarRadius = 3.0e11;
    // More than a full turn on purpose: the exit brings the angle back within one turn, 400 - 360
    // = 40.
    static constexpr double kStarAngle = 400.0;
    static constexpr double kStarSpeed = 5.0;
    static constexpr double kScalerRangeAU = 7.0;
    static constexpr float kPeriod = 100.0f;
    static inline const engine::Vector3d kStarOffset{1.0, 2.0, 3.0};

    input::MaintainDistance* keeper = nullptr;
    space::Light* light = nullptr;
    space::FloatingTarget* centre = nullptr;
    space::FloatingTarget* pairCentre = nullptr;
    space::FloatingTarget* starA = nullptr;
    space::FloatingTarget* starB = nullptr;
    space::FloatingTarget* starC = nullptr;
    space::FloatingTarget* planet = nullptr;
};

// The pick is a planet, but what gets centred is the star it circles, together with that planet.
// The test goes through both glides, checking first what changes at once and then what has to wait
// for the end.
TEST_F(WarpPinCentreTest, APickedPlanetCentresItsStarAndTheExitPutsItBackWhereItWas) {
    pin->currentTarget = planet;
    pin->CenterSystemObject();

    // At once: the star leaves its pair for the system centre, the others are hidden.
    EXPECT_TRUE(Scene3Globals::subSystemEntered);
    EXPECT_EQ(pin->warping, 1);
    EXPECT_TRUE(pin->FakeShield->activeSelf());
    EXPECT_FALSE(pin->group->gameObject()->activeSelf());
    EXPECT_EQ(pin->CloneWarpTarget, starA);
    // The star now circles the system centre directly. Its radius is still to shrink to 0 during
    // the glide.
    EXPECT_EQ(OrbitOf(starA)->parentPoint.get(), Scene3Globals::MC.get());
    EXPECT_FALSE(starB->gameObject()->activeSelf());
    EXPECT_FALSE(starC->gameObject()->activeSelf());
    EXPECT_TRUE(pairCentre->gameObject()->activeSelf());
    EXPECT_TRUE(planet->gameObject()->activeSelf());
    EXPECT_FALSE(ThirdChild(starA)->activeSelf());
    // Half of the 0.3 that the exit restores, and applied to the hidden stars' scalers as well as
    // to the centred one's.
    for (const auto& scaler : Scene3Globals::StellarObjectFloatingScalers) {
        EXPECT_DOUBLE_EQ(scaler->multiplier, 0.15);
    }
    // The range is kept in AU for the exit, which has to put back both the number and the unit.
    EXPECT_DOUBLE_EQ(WarpPinExtra::tempScalerRange, kScalerRangeAU);

    // The 2 s glide, then 1 s and 1 s.
    EXPECT_NEAR(SecondsUntilTheGlideEnds(), 4.0, 0.1);
    // Radius, speed and offset all end at zero, so the star sits exactly on the centre and stays
    // there.
    EXPECT_DOUBLE_EQ(OrbitOf(starA)->radius.meters(), 0.0);
    EXPECT_DOUBLE_EQ(OrbitOf(starA)->angle, -90.0);
    EXPECT_DOUBLE_EQ(OrbitOf(starA)->degreesPerSecond, 0.0);
    EXPECT_EQ(OrbitOf(starA)->offset, engine::Vector3d());
    EXPECT_EQ(pin->warping, 0);
    EXPECT_TRUE(pin->ExitSubSystemButton->activeSelf());
    EXPECT_FALSE(pin->CenterSystem->activeSelf());
    EXPECT_TRUE(pin->group->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(Scene3Globals::topSystemPeriod, 99999.0f);
    // Zoomed to three times the star's own planetary scale.
    EXPECT_GT(pin->smallestSMAxis, 0.0f);
    // The single planet at 0.5 AU gives a basis of 1 AU, about 1.496e11 m, so the view settles
    // near 4.488e11 m. The tolerance is relative because the basis is a float.
    EXPECT_NEAR(keeper->distance, 3.0f * pin->smallestSMAxis, 1.0e-5f * pin->smallestSMAxis);

    pin->ExitCenterSystemObject();
    EXPECT_FALSE(Scene3Globals::subSystemEntered);
    // The old parent returns at once, but radius, offset, speed and angle are read only after the
    // second glide, when they have reached their old values.
    EXPECT_EQ(OrbitOf(starA)->parentPoint.get(), pairCentre->GetComponent<space::FloatingPoint>());
    EXPECT_EQ(light->type, space::LightType::Directional);
    for (const auto& scaler : Scene3Globals::StellarObjectFloatingScalers) {
        EXPECT_DOUBLE_EQ(scaler->multiplier, 0.3);
        EXPECT_DOUBLE_EQ(scaler->range.value, kScalerRangeAU);
        EXPECT_EQ(scaler->range.unit, space::LengthUnit::AU);
    }
    EXPECT_NEAR(SecondsUntilTheGlideEnds(), 4.0, 0.1);
    space::FloatingOrbit* back = OrbitOf(starA);
    EXPECT_DOUBLE_EQ(back->radius.meters(), kStarRadius);
    EXPECT_EQ(back->offset, kStarOffset);
    EXPECT_DOUBLE_EQ(back->degreesPerSecond, kStarSpeed);
    // 400 degrees comes back as 40, and the star moves on for the last second.
    EXPECT_NEAR(back->angle, 40.0 + kStarSpeed, 0.5);
    EXPECT_TRUE(starB->gameObject()->activeSelf());
    EXPECT_TRUE(starC->gameObject()->activeSelf());
    EXPECT_TRUE(ThirdChild(starA)->activeSelf());
    EXPECT_FALSE(pin->ExitSubSystemButton->activeSelf());
    EXPECT_FLOAT_EQ(Scene3Globals::topSystemPeriod, kPeriod);
    // Back to the distance held before centring, within a relative error that a float on the way
    // would cause.
    EXPECT_NEAR(keeper->distance, kSystemDistance, 1.0e-6 * kSystemDistance);
}

// The same tap is made twice, during the glide and after it. The second one has to pick the
// target, which proves that the first was refused and did not simply miss.
TEST_F(WarpPinCentreTest, ATapDuringTheGlidePicksNothing) {
    // In front of the camera, unlike the members, which all lie far behind it.
    space::FloatingTarget* other = AddTarget("Elsewhere", 0.0, 0.0, 1000.0);
    pin->currentTarget = starC;
    pin->CenterSystemObject();
    ASSERT_EQ(pin->warping, 1);
    const double start = engine::Time::time();
    // One second in, the 2 s glide is only half done, so the pin must still be warping.
    engine::Loop::RunUntil([start] { return engine::Time::time() - start >= 1.0; }, 100);
    ASSERT_EQ(pin->warping, 1);
    Tap(ScreenOf(other));
    EXPECT_NE(Picked(), "Elsewhere");

    SecondsUntilTheGlideEnds();
    Tap(ScreenOf(other));
    EXPECT_EQ(Picked(), "Elsewhere");
}

// Test C circles the centre directly, so there is no pair to leave and the pick itself is the
// member. The whole pair is hidden, its centre included, whereas centring Test A keeps that centre
// active.
TEST_F(WarpPinCentreTest, AStarRoundTheCentreIsItselfTheMemberAndItsThirdChildStaysUntilTheEnd) {
    // Radius 0 from the start: the third child goes away for the glide and comes back.
    OrbitOf(starC)->radius = space::FloatingLength(0.0);
    pin->currentTarget = starC;
    pin->CenterSystemObject();
    EXPECT_EQ(pin->CloneWarpTarget, starC);
    EXPECT_FALSE(ThirdChild(starC)->activeSelf());
    EXPECT_FALSE(starA->gameObject()->activeSelf());
    EXPECT_FALSE(pairCentre->gameObject()->activeSelf());
    SecondsUntilTheGlideEnds();
    EXPECT_TRUE(ThirdChild(starC)->activeSelf());
}

TEST_F(WarpPinCentreTest, TheMembersToHideAreEverythingOutsideTheCentredOne) {
    struct Case {
        const char* name;
        std::vector<std::string> hidden;
    };
    const Case cases[] = {
        // The star keeps its planet; its pair centre holds its name and stays.
        {"Test A", {"Test C", "Test B"}},
        // A pair centre keeps both stars and their planets.
        {"Test AB MC", {"Test C"}},
        // A star round the centre hides the pair with everything in it.
        {"Test C", {"Test AB", "Test A", "Test B", "Test A b"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // CheckChildren adds to the list, so names from the case before would otherwise remain.
        pin->foundChildren.clear();
        pin->CheckChildren(c.name, *Scene3Globals::objInfo->COMPONENT);
        // The order counts too. A level of the tree is listed before the children below it, which
        // is why Test C precedes Test B in the first case and Test A b comes last in the third.
        EXPECT_EQ(pin->foundChildren, c.hidden);
    }
}

// Each case sets axes on the planet, the star and the system, and names the member either plainly
// or as a mass centre. A plain name takes its planets first and then the system; a mass centre
// takes its record's own axis, then the calculated one, and ignores both planets and system.
TEST_F(WarpPinCentreTest, TheZoomBasisComesFromTheMemberItsMassCentreOrTheSystem) {
    struct Case {
        const char* label;
        const char* name;
        float childAxis;
        float starAxis;
        float starCalculatedAxis;
        float systemAxis;
        double expectedAU;
    };
    const Case cases[] = {
        // One planet at 0.5 AU: twice nothing spreads, so its axis plus itself.
        {"the member's planets", "Star", 0.5f, 0.0f, 0.0f, 30.0f, 1.0},
        {"no axis among the planets: the system's", "Star", 0.0f, 0.0f, 0.0f, 30.0f, 30.0},
        {"no axis anywhere: zero", "Star", 0.0f, 0.0f, 0.0f, 0.0f, 0.0},
        {"a mass centre by its record's axis", "Star MC", 0.5f, 4.0f, 0.0f, 30.0f, 4.0},
        {"or by its calculated axis", "Star MC", 0.5f, 0.0f, 5.0f, 30.0f, 5.0},
        {"a mass centre without either keeps the default", "Star MC", 0.5f, 0.0f, 0.0f, 30.0f,
         2.0056e11 / kMetersPerAU},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ComponentPtr star = CentreBody("Star", "Star", c.starAxis,
                                       {CentreBody("Star b", bodykinds::kPlanet, c.childAxis)});
        star->CALC_SMAXIS_AU = c.starCalculatedAxis;
        // The star lies one level down, under another body, so the search has to descend to find
        // it.
        Scene3Globals::objInfo =
            System(kTernary, c.systemAxis, {CentreBody("Other", "Star", 0.0f, {star})});
        // Set again for each case, as the search leaves the field alone when a mass centre has no
        // axis. The last case expects just this value, about 1.34 AU.
        pin->smallestSMAxis = 2.0056e11f;
        pin->FindComponent(c.name, *Scene3Globals::objInfo->COMPONENT);
        // A float in metres.
        EXPECT_NEAR(pin->smallestSMAxis, c.expectedAU * kMetersPerAU,
                    1.0e-6 * c.expectedAU * kMetersPerAU);
    }
}

}  // namespace
