/*
 * Checks how the sector scene turns its time slider into motion, and how its show and hide toggles
 * treat trails, targets, billboards and lights. A speed test opens a system, sets the slider
 * silently and calls RVScriptsSpeed, then reads the result off a wobble script, the label, the
 * belts or the rotators. The inputs and lists are static members of Scene3Globals and
 * CommonGlobals, so a test fills what it needs before the call.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <memory>
#include <string>
#include <vector>

#include "core/CommonGlobals.h"
#include "extras/TextFadeOut.h"
#include "model/ObjectInfo.h"
#include "platform/engine/Destroy.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Loop.h"
#include "platform/input/PitchYaw.h"
#include "platform/space/FloatingOrbit.h"
#include "platform/space/FloatingTarget.h"
#include "platform/space/Ring.h"
#include "platform/space/Starfield.h"
#include "scenes/SectorGlobalsTemplate.h"
#include "sector/RadialVelocitySine.h"
#include "sector/Scene3Globals.h"
#include "sector/globals/SectorTest.h"

namespace {

using engine::GameObject;

// A system of that type opened and selected, as the spawner leaves it.
void Open(const char* systemType) {
    // Both pointers share one record. Clearing only currentObjectInfo later stands for having no
    // selection.
    Scene3Globals::objInfo = std::make_shared<ObjectInfo>();
    Scene3Globals::objInfo->SYSTEMTYPE = systemType;
    CommonGlobals::currentObjectInfo = Scene3Globals::objInfo;
}

class SpeedTest : public SectorTest {
protected:
    // BuildSectorGlobals needs the scene made by the base SetUp, and the step runs scene start
    // before a test touches the slider or the label.
    void SetUp() override {
        SectorTest::SetUp();
        globals = scenes::BuildSectorGlobals(*scene);
        engine::Loop::Step();
    }

    // The factor the wobble scripts receive for slider value v.
    float FactorFor(float v) {
        // The silent setter leaves the recalculation to the explicit call below, so one slider
        // value means one pass.
        Scene3Globals::TimeSlider->SetValueWithoutNotify(v);
        Scene3Globals::RVScriptsSpeed();
        return script->objectDefaultVelocity;
    }

    // Must run before FactorFor, which reads its result through script. The list is replaced, not
    // extended, so it holds just this one script.
    void AddScript() {
        script = GameObject::Create("Star", scene)->AddComponent<RadialVelocitySine>();
        Scene3Globals::RVScripts = std::vector<engine::Ref<RadialVelocitySine>>{script};
    }

    // Appends to the static belt list, so a test can add several belts and have one pass reach
    // them.
    space::SimpleBelt* AddBelt(const std::string& name, float innerRadius) {
        auto* belt = GameObject::Create(name, scene)->AddComponent<space::SimpleBelt>();
        belt->innerRadius = innerRadius;
        Scene3Globals::BeltScripts.push_back(belt);
        return belt;
    }

    Scene3Globals* globals = nullptr;
    RadialVelocitySine* script = nullptr;
};

struct FactorCase {
    float v;
    float expected;
};

// The mapping is a table, not one formula: 10 gives 1 and 20 gives 10, but 30 gives 15 and 95
// gives 500. A value of 0.5, which is under 1, gives 50.
TEST_F(SpeedTest, SingleStarsMapTheSliderByTheirTable) {
    AddScript();
    Open("Single Star");
    const std::vector<FactorCase> cases = {
        {1, 0.1f},   {5, 0.5f},   {10, 1.0f},  {15, 5.0f},   {20, 10.0f}, {30, 15.0f},
        {50, 50.0f}, {75, 75.0f}, {90, 90.0f}, {95, 500.0f}, {100, 1e4f}, {0.5f, 50.0f},
    };
    for (const FactorCase& c : cases) {
        EXPECT_FLOAT_EQ(FactorFor(c.v), c.expected) << "v = " << c.v;
    }
}

TEST_F(SpeedTest, PairsScaleTheSliderByTheirPeriod) {
    AddScript();
    Open("Binary system");
    Scene3Globals::topSystemPeriod = 365.25f;
    // P 365, D 3, B 0: E = 10^4 and L = 36.
    const std::vector<FactorCase> cases = {
        {30, 0.003f}, {59, 0.0059f},          {60, 0.006f * 36.0f},
        {70, 2.772f}, {100, 0.01f * 41 * 36}, {0.5f, 0.5f},
    };
    for (const FactorCase& c : cases) {
        EXPECT_FLOAT_EQ(FactorFor(c.v), c.expected) << "v = " << c.v;
    }
    // Cutting the period to whole days must not touch the shared value, which keeps its fraction.
    EXPECT_EQ(Scene3Globals::topSystemPeriod, 365.25f);
}

// A period of 0 is replaced by 25 in the shared field itself, unlike 365.25 above, which is only
// read. With B at -2 the exponent is 7 - 2 - 2 = 3, so 30 gives 30 / 1000 = 0.03.
TEST_F(SpeedTest, ShortOrMissingPeriodsCountAsTwentyFiveDays) {
    AddScript();
    Open("Binary system");
    Scene3Globals::topSystemPeriod = 0.0f;
    // P 25, D 2, B -2: E = 10^3.
    EXPECT_FLOAT_EQ(FactorFor(30), 0.03f);
    EXPECT_EQ(Scene3Globals::topSystemPeriod, 25.0f);
    EXPECT_FLOAT_EQ(FactorFor(70), 0.07f * 11 * 25);

    // 19.9 is still too short, so the replacement is not limited to a missing period of 0.
    Scene3Globals::topSystemPeriod = 19.9f;
    FactorFor(30);
    EXPECT_EQ(Scene3Globals::topSystemPeriod, 25.0f);
}

// Seven digits push the exponent to 7 - 7 - 2 = -2, so dividing by E multiplies by 100 and 30
// gives 3000. At 60 the term v - 59 is 1, which leaves 6000 * 12 = 72000.
TEST_F(SpeedTest, LongPeriodsUseTheirFirstTwoDigits) {
    AddScript();
    Open("Binary system");
    // P 1234567, D 7, B -2: E = 10^-2 and L = 12.
    Scene3Globals::topSystemPeriod = 1234567.0f;
    EXPECT_FLOAT_EQ(FactorFor(30), 3000.0f);
    EXPECT_FLOAT_EQ(FactorFor(60), 6000.0f * 12.0f);
}

// The period is replaced by 25 as for a pair, but B stays 0, so the exponent is 7 - 2 = 5 and 30
// gives 0.0003.
TEST_F(SpeedTest, SinglePlanetsTakeThePairColumnWithoutThePeriodShift) {
    AddScript();
    Open("Single Planet");
    Scene3Globals::topSystemPeriod = 0.0f;
    // P 25, D 2, B 0 (single): E = 10^5.
    EXPECT_FLOAT_EQ(FactorFor(30), 30.0f / 1e5f);
}

TEST_F(SpeedTest, TheLabelShowsTheFactorAndRestartsItsFade) {
    AddScript();
    // The fade component goes on the label's own object before FactorFor runs, so that the pass
    // finds it there to restart.
    auto* fade = Scene3Globals::CurrentOptionText->gameObject()->AddComponent<TextFadeOut>();
    Open("Single Star");
    struct LabelCase {
        float v;
        const char* expected;
    };
    for (const LabelCase& c : std::vector<LabelCase>{{5, "0.5 x"}, {100, "10000 x"}}) {
        FactorFor(c.v);
        EXPECT_EQ(Scene3Globals::CurrentOptionText->text, c.expected);
    }
    // The fade restarted from the start colour and has taken its first step.
    EXPECT_TRUE(fade->IsFading());
    // One step takes 0.01 / 8 = 0.00125 off, leaving 0.99875. Green shrinks by the same share as
    // alpha, so the colour darkens while it turns transparent.
    EXPECT_NEAR(Scene3Globals::CurrentOptionText->color.a, 1.0f - 0.01f / 8.0f, 1e-6f);
    EXPECT_NEAR(Scene3Globals::CurrentOptionText->color.g, 0.92156863f * (1.0f - 0.01f / 8.0f),
                1e-6f);

    // With no selection the slider value has no effect on the factor, and the label still updates,
    // to 0.
    CommonGlobals::currentObjectInfo = nullptr;
    EXPECT_EQ(FactorFor(50), 0.0f);
    EXPECT_EQ(Scene3Globals::CurrentOptionText->text, "0 x");
}

TEST_F(SpeedTest, NegativeFactorsBecomeTheLargestFloat) {
    AddScript();
    Open("Single Star");
    // The minimum is lowered so that the slider can hold -1.
    Scene3Globals::TimeSlider->SetMinValue(-10.0f);
    EXPECT_EQ(FactorFor(-1.0f), FLT_MAX);
    // The label writes the number out in full, without an exponent. Only the first ten characters
    // are compared: seven significant digits and the zeros that follow.
    EXPECT_EQ(Scene3Globals::CurrentOptionText->text.substr(0, 10), "3402823000");
}

// This test adds no wobble script, so the belts, rotators and funnel get their speeds without one.
TEST_F(SpeedTest, BeltsPairsAndTheFunnelFollowTheSlider) {
    Open("Single Star");
    // The three radii give an ordinary speed of about 0.011, one of about 1.1e10 that is far above
    // the cap of 1000, and a division by 0, which is infinite in floating point.
    space::SimpleBelt* wide = AddBelt("Wide", 1e12f);
    space::SimpleBelt* tight = AddBelt("Tight", 1.0f);
    space::SimpleBelt* zero = AddBelt("Zero", 0.0f);

    auto* forward = GameObject::Create("Pair", scene)->AddComponent<input::PitchYawAutoRotate>();
    forward->delay = 0.0f;
    forward->acceleration = 5.0f;
    auto* reversed = GameObject::Create("Disk", scene)->AddComponent<input::PitchYawAutoRotate>();
    // A delay of -1 makes the rotator turn backwards: 30 * 20 becomes -600, while the forward one
    // gets 30 * 5 = 150.
    reversed->delay = -1.0f;
    reversed->acceleration = 20.0f;
    Scene3Globals::PairAutoRotateScripts = {forward, reversed};

    auto* funnel = GameObject::Create("Funnel", scene)->AddComponent<space::StarfieldNebula>();
    funnel->sourceMaterial = engine::MakeMaterial("Nebula");
    Scene3Globals::FunnelPulse = funnel;

    GameObject* pceb = GameObject::Create("PCEB", scene);
    auto* pcebRotate = pceb->AddComponent<input::PitchYawAutoRotate>();
    Scene3Globals::PCEB = pceb;

    // The rebuild count of 1 checked below depends on a single pass, so the slider is set without
    // its callback.
    Scene3Globals::TimeSlider->SetValueWithoutNotify(30.0f);
    Scene3Globals::RVScriptsSpeed();
    // Factor 15 for a single star at 30.
    EXPECT_FLOAT_EQ(wide->innerSpeed, 15.0f * 149597995008.0f / (1e12f * 200.0f));
    EXPECT_EQ(tight->innerSpeed, 1000.0f);
    EXPECT_EQ(zero->innerSpeed, 1000.0f);
    for (space::SimpleBelt* belt : {wide, tight, zero}) {
        EXPECT_EQ(belt->meshRebuiltCount(), 1);
    }
    EXPECT_FLOAT_EQ(forward->speed, 150.0f);
    EXPECT_FLOAT_EQ(reversed->speed, -600.0f);
    // The pulse speed is the slider value times 40: 30 * 40 = 1200.
    EXPECT_FLOAT_EQ(funnel->sourceMaterial->GetFloat("_PulseSpeed"), 1200.0f);
    EXPECT_FLOAT_EQ(pcebRotate->speed, -150.0f);

    // No selection: factor 0, and a belt at radius 0 meets 0 / 0.
    CommonGlobals::currentObjectInfo = nullptr;
    Scene3Globals::RVScriptsSpeed();
    // The NaN from 0 / 0 ends at the cap, just as an infinite speed does. A belt with a real
    // radius gets 0 and stops.
    EXPECT_EQ(zero->innerSpeed, 1000.0f);
    EXPECT_EQ(wide->innerSpeed, 0.0f);
    // The pair rotators and the funnel take the slider, whatever the system.
    EXPECT_FLOAT_EQ(forward->speed, 150.0f);
    EXPECT_FLOAT_EQ(funnel->sourceMaterial->GetFloat("_PulseSpeed"), 1200.0f);
}

TEST_F(SpeedTest, ToggleRVScriptsRebuildsEachBeltOnceAndStopsThemWhenOff) {
    AddScript();
    Open("Single Star");
    Scene3Globals::TimeSlider->SetValueWithoutNotify(5.0f);
    // With three belts, rebuilding the whole list once per belt would show as a count of 3 instead
    // of 1.
    std::vector<space::SimpleBelt*> belts = {AddBelt("A", 1e12f), AddBelt("B", 2e12f),
                                             AddBelt("C", 3e12f)};
    auto* orbit = GameObject::Create("Orbit", scene)->AddComponent<space::FloatingOrbit>();
    Scene3Globals::FloatingOrbits = std::vector<engine::Ref<space::FloatingOrbit>>{orbit};

    globals->ToggleRVScripts(false);
    EXPECT_FALSE(script->enabled());
    EXPECT_FALSE(orbit->enabled());
    for (space::SimpleBelt* belt : belts) {
        EXPECT_EQ(belt->innerSpeed, 0.0f);
        EXPECT_EQ(belt->meshRebuiltCount(), 1);
    }

    // Turning the scripts on recalculates from the slider, so 5 comes back as a factor of 0.5 and
    // the belts leave 0. The counts are running totals: one rebuild for off and one for on.
    globals->ToggleRVScripts(true);
    EXPECT_TRUE(script->enabled());
    EXPECT_TRUE(orbit->enabled());
    EXPECT_FLOAT_EQ(script->objectDefaultVelocity, 0.5f);
    for (space::SimpleBelt* belt : belts) {
        EXPECT_GT(belt->innerSpeed, 0.0f);
        EXPECT_EQ(belt->meshRebuiltCount(), 2) << belt->name();
    }
}

// Trails are told apart by the name of their parent body, since each trail object is itself called
// Orbit. A test must emplace OrbitTrails before it calls Trail, which appends to that list.
class TogglesTest : public SpeedTest {
protected:
    // A trail object under a body named parentName.
    GameObject* Trail(const std::string& parentName, bool shown) {
        GameObject* body = GameObject::Create(parentName, scene);
        GameObject* trail = GameObject::Create("Orbit", body->transform());
        trail->SetActive(shown);
        Scene3Globals::OrbitTrails->push_back(trail);
        return trail;
    }
};

// Hiding records which trails were visible, and showing brings back those. The second hide must
// add C and keep A and B, although both are already hidden by then; replacing the record would
// bring back C alone.
TEST_F(TogglesTest, TrailsHiddenTwiceComeBackAsTheUnion) {
    Scene3Globals::OrbitTrails.emplace();
    GameObject* a = Trail("A", true);
    GameObject* b = Trail("B", true);
    GameObject* c = Trail("C", false);
    GameObject* d = Trail("D", false);

    Scene3Globals::ToggleAllTrails(false);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_FALSE(b->activeSelf());
    EXPECT_EQ(Scene3Globals::TemporaryTrails, (std::vector<std::string>{"A", "B"}));

    // The pin shows one more trail, then everything is hidden again.
    c->SetActive(true);
    Scene3Globals::ToggleAllTrails(false);
    EXPECT_EQ(Scene3Globals::TemporaryTrails, (std::vector<std::string>{"A", "B", "C"}));

    Scene3Globals::ToggleAllTrails(true);
    EXPECT_TRUE(a->activeSelf());
    EXPECT_TRUE(b->activeSelf());
    EXPECT_TRUE(c->activeSelf());
    EXPECT_FALSE(d->activeSelf());
    // Showing leaves the record in place, so it still holds the three names.
    EXPECT_EQ(Scene3Globals::TemporaryTrails.size(), 3u);

    // With nothing recorded every trail is shown.
    Scene3Globals::TemporaryTrails.clear();
    Scene3Globals::ToggleAllTrails(true);
    EXPECT_TRUE(d->activeSelf());
}

// While the flag is set, nothing is hidden and nothing is recorded. Clearing it lets the same
// target call take effect, which proves that the flag held it back and not the setup.
TEST_F(TogglesTest, InsideASubSystemTrailsAndTargetsAreLeftAlone) {
    Scene3Globals::OrbitTrails.emplace();
    GameObject* a = Trail("A", true);
    auto* target = GameObject::Create("T", scene)->AddComponent<space::FloatingTarget>();
    CommonGlobals::FloatingTargets = std::vector<engine::Ref<space::FloatingTarget>>{target};
    Scene3Globals::subSystemEntered = true;

    Scene3Globals::ToggleAllTrails(false);
    globals->ToggleAllTargets(false);
    EXPECT_TRUE(a->activeSelf());
    EXPECT_TRUE(Scene3Globals::TemporaryTrails.empty());
    EXPECT_TRUE(target->enabled());

    Scene3Globals::subSystemEntered = false;
    globals->ToggleAllTargets(false);
    EXPECT_FALSE(target->enabled());
    globals->ToggleAllTargets(true);
    EXPECT_TRUE(target->enabled());
}

TEST_F(TogglesTest, BillboardsAndSystemLightsShowAndHideTogether) {
    GameObject* billboard = GameObject::Create("Billboard", scene);
    GameObject* light = GameObject::Create("Light", scene);
    GameObject* gone = GameObject::Create("Gone", scene);
    Scene3Globals::Billboards = std::vector<engine::Ref<GameObject>>{billboard, gone};
    Scene3Globals::SystemLights = std::vector<engine::Ref<GameObject>>{light};
    // The list keeps its entry for the destroyed object, so the toggle has to skip dead references
    // and still reach the billboard and the light.
    engine::DestroyImmediate(gone);

    Scene3Globals::ToggleAllBillboards(false);
    EXPECT_FALSE(billboard->activeSelf());
    EXPECT_FALSE(light->activeSelf());
    Scene3Globals::ToggleAllBillboards(true);
    EXPECT_TRUE(billboard->activeSelf());
    EXPECT_TRUE(light->activeSelf());

    // Without lists there is nothing to do.
    Scene3Globals::Billboards.reset();
    Scene3Globals::SystemLights.reset();
    // A reset list is absent, not merely empty. The billboard is active from the toggle before and
    // must stay so.
    Scene3Globals::ToggleAllBillboards(false);
    EXPECT_TRUE(billboard->activeSelf());
}

}  // namespace
