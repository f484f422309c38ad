/*
 * Exercises the dive into a gas giant: which row of the stage table is picked for a distance, and
 * what the rows do to the starfield, the ship's speed, the ring and the walkable core. The fixture
 * adds the giant, its starfield and the inner view to the scene with the planet and moon. A test
 * that flies calls FlyIntoGiant first, which saves the record and enables the check, then Inside,
 * which places the ship and runs one frame. Since a frame applies one row, tests repeat the same
 * Inside until the stage they need is reached.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "builder/TerrainPlanetParts.h"
#include "flight/DistanceCheckFixture.h"
#include "platform/engine/Destroy.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Ref.h"
#include "platform/space/GravitySource.h"

namespace {

// A gas giant of one million metres far down the y axis, with the hidden label the builder
// gives it and the interior starfield (dust, outer layer, inner layer).
class DistanceCheckGiantTest : public DistanceCheckFixture {
protected:
    // Floats between 2^23 and 2^24 are one metre apart, so a position such as -10000000 + 100700 =
    // -9899300 is exact, and the ship can be put right on a limit or one metre to either side.
    static constexpr float kGiantDepth = -10000000.0f;
    // Height of the cloud tops above the centre. Two deeper limits follow from it: 0.4 of it is
    // 400000 metres, and a tenth plus 3000 is 103000.
    static constexpr double kOm = 1000000.0;

    void SetUp() override {
        DistanceCheckFixture::SetUp();
        giant = GameObject::Create("Jove");
        giant->transform()->localPosition = {0.0f, kGiantDepth, 0.0f};
        GameObject* text = GameObject::Create("HiddenText", giant->transform());
        auto* label = text->AddComponent<ScalableText>();
        label->objectName = "Jove";
        label->parent = giant;
        text->SetActive(false);
        Scene3Globals::FlightModeTexts.emplace_back(label);
        starfield = GameObject::Create("JovianStarfield");
        // The order of creation is the child index that Layer uses: 0 dust, 1 outer, 2 inner.
        for (const char* layer : {"Dust", "Outer", "Inner"}) {
            GameObject::Create(layer, starfield->transform());
        }
        starfield->SetActive(false);
        Scene3Globals::JovianStarfield = starfield;
        // Matches kOm, so that distances given as parts of kOm fit the giant's size in the scene.
        Scene3Globals::oblateMedian = static_cast<float>(kOm);
        inner = GameObject::Create("InnerCore");
        inner->SetActive(false);
        check->innerCore = inner;
    }

    static ComponentPtr Giant() {
        ComponentPtr body = Body("Jove", "Planet");
        body->PLANETTYPE = "Giant planet";
        // Without moons the visit yields a single PlanetFlips entry, the giant's own.
        body->MOONCHILDREN = std::nullopt;
        return body;
    }

    // Spends one frame at 2000000 metres from the centre, twice the cloud-top height, so that a
    // dive starts from outside with no core built.
    void FlyIntoGiant() {
        Fly(Giant());
        At({0.0f, kGiantDepth + 2.0f * static_cast<float>(kOm), 0.0f});
    }
    // The ship dl metres above the giant's centre, then one frame.
    void Inside(double dl) { At({0.0f, kGiantDepth + static_cast<float>(dl), 0.0f}); }

    GameObject* Layer(int index) const {
        return starfield->transform()->GetChild(index)->gameObject();
    }
    // Counts by name among the giant's children instead of asking the check for its core, so that
    // a second core would show up. The hidden label is a child too and is passed over.
    int Cores() const {
        int cores = 0;
        for (int i = 0; i < giant->transform()->childCount(); ++i) {
            cores += giant->transform()->GetChild(i)->gameObject()->name == "Jove Core" ? 1 : 0;
        }
        return cores;
    }

    GameObject* giant = nullptr;
    GameObject* starfield = nullptr;
    GameObject* inner = nullptr;
};

// Calls the chooser directly, with no frame run. Order matters where conditions overlap: 102999
// metres is closer than the 109999 that gives NearCore, yet InnerLayerOff wins while
// flipLastStarfield is unset; at 1000001 BackUp wins over ClimbOut while flipStarfields is set.
TEST_F(DistanceCheckGiantTest, TheFirstRowWhoseConditionHoldsIsChosen) {
    struct Case {
        const char* what;
        DistanceCheck::GiantState state;  // core mode, flipStarfields, flipLastStarfield
        double dl;
        GiantRow row;
    };
    const Case cases[] = {
        {"just under the cloud tops", {false, false, false}, kOm - 1, GiantRow::DiveIn},
        {"at the cloud tops", {false, false, false}, kOm, GiantRow::Rings},
        {"far out", {false, false, false}, 5e6, GiantRow::Rings},
        {"below 0.4 of the size", {true, false, false}, 0.4 * kOm - 1, GiantRow::Deeper},
        {"at 0.4 of the size", {true, false, false}, 0.4 * kOm, GiantRow::BetweenCoreAndClouds},
        {"back above 0.4", {true, true, false}, 0.4 * kOm + 1, GiantRow::BackUp},
        {"below the last layer", {true, true, false}, kOm / 10 + 2999, GiantRow::InnerLayerOff},
        {"back above the last layer", {true, true, true}, kOm / 10 + 3001, GiantRow::InnerLayerOn},
        {"near the core", {true, true, false}, 109999, GiantRow::NearCore},
        {"above the cloud tops", {true, false, false}, kOm + 1, GiantRow::ClimbOut},
        {"above the cloud tops, inner view on", {true, true, false}, kOm + 1, GiantRow::BackUp},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DistanceCheck::ChooseGiantRow(c.state, c.dl, kOm), c.row) << c.what;
    }
}

// Straight down to the core in one frame, then straight out: every stage takes a frame of its
// own, in the table's order.
TEST_F(DistanceCheckGiantTest, ADiveAppliesOneRowPerFrameFromTheTopOfTheTable) {
    FlyIntoGiant();
    ASSERT_EQ(check->PlanetFlips.size(), 1u);
    std::vector<GiantRow> rows;
    // Compares the counter before and after, so a frame that applies no row fails just like one
    // that applies two.
    const auto frame = [&](double dl) {
        const int before = check->giantRowsApplied();
        Inside(dl);
        EXPECT_EQ(check->giantRowsApplied(), before + 1) << "one row per frame";
        rows.push_back(check->lastGiantRow());
    };
    for (int i = 0; i < 5; ++i) {
        // 100000 metres lies below the limits at 1000000, 400000 and 103000 at once, but the flags
        // turn one frame at a time. With none left to turn, NearCore repeats.
        frame(100000.0);
    }
    EXPECT_EQ(rows,
              (std::vector<GiantRow>{GiantRow::DiveIn, GiantRow::Deeper, GiantRow::InnerLayerOff,
                                     GiantRow::NearCore, GiantRow::NearCore}));
    EXPECT_EQ(Cores(), 1) << "the core is built once";
    EXPECT_FALSE(Layer(0)->activeSelf());
    EXPECT_FALSE(Layer(1)->activeSelf());
    EXPECT_FALSE(Layer(2)->activeSelf()) << "the last inner layer is off near the core";
    EXPECT_TRUE(inner->activeSelf()) << "the inner view deep inside";

    rows.clear();
    for (int i = 0; i < 4; ++i) {
        // 1200000 metres is above the same limits, so flipStarfields, flipLastStarfield and core
        // mode are undone in that order, and Rings remains for a ship outside.
        frame(1.2 * kOm);
    }
    EXPECT_EQ(rows, (std::vector<GiantRow>{GiantRow::BackUp, GiantRow::InnerLayerOn,
                                           GiantRow::ClimbOut, GiantRow::Rings}));
    EXPECT_EQ(Cores(), 0) << "climbing out destroys the core";
    EXPECT_FALSE(Scene3Globals::isJovianCore);
    EXPECT_FALSE(HalcyraGlobals::isInsideJovian);
    EXPECT_FALSE(starfield->activeSelf());
    EXPECT_FALSE(inner->activeSelf());
}

TEST_F(DistanceCheckGiantTest, TheCoreIsAWalkableDarkWorldNamedAfterTheGiant) {
    FlyIntoGiant();
    // Drops what was signalled on the approach, so that the list checked below holds the dive's
    // signals alone.
    signals.clear();
    const size_t sources = CommonGlobals::GravitySources.size();
    // 900000 metres is under the cloud tops but above 0.4 of the size, so this frame is DiveIn and
    // the deeper stages stay unturned.
    Inside(0.9 * kOm);
    GameObject* core = check->jovianCoreGO.get();
    ASSERT_NE(core, nullptr);
    EXPECT_EQ(core->name, "Jove Core");
    EXPECT_EQ(core->transform()->parent(), giant->transform());
    EXPECT_TRUE(core->activeSelf());
    EXPECT_EQ(signals, (std::vector<std::string>{"ShieldOn", "ShakeOn"}));
    EXPECT_TRUE(HalcyraGlobals::isInsideJovian);
    EXPECT_TRUE(Scene3Globals::isJovianCore);
    EXPECT_FLOAT_EQ(move->speedMin, move->speedMax) << "a fast descent to the core";
    EXPECT_TRUE(starfield->activeSelf());
    EXPECT_EQ(check->ringMat->renderQueue, 3000);

    const Parts parts = Parts::Of(core);
    EXPECT_EQ(parts.cloudObject, nullptr);
    EXPECT_EQ(parts.extraLayer, nullptr);
    EXPECT_EQ(parts.underAtmosphereObject, nullptr);
    ASSERT_NE(parts.terrainObject, nullptr);
    ASSERT_NE(parts.secondOceanObject, nullptr) << "template child 6 is found by its index";
    ASSERT_NE(parts.haze, nullptr);
    EXPECT_TRUE(parts.terrainObject->GetComponents<space::TerrainObjectScatterer>().empty())
        << "no rocks or plants";
    EXPECT_TRUE(parts.secondOceanObject->activeSelf());
    EXPECT_FALSE(parts.atmosphereObject->activeSelf());
    EXPECT_FALSE(parts.haze->activeSelf()) << "graphics profile 1 hides the haze until deep";
    EXPECT_TRUE(parts.simplex->ridged);
    // The shape varies from core to core, so frequency and displacement are held to a range rather
    // than a value.
    EXPECT_GE(parts.simplex->frequency, 150.0f);
    EXPECT_LE(parts.simplex->frequency, 199.0f);
    EXPECT_GE(parts.heightMap->displacement, 1200.0f);
    EXPECT_LE(parts.heightMap->displacement, 1700.0f);
    const engine::Color sea(12 / 255.0f, 15 / 255.0f, 51 / 255.0f, 1.0f);
    for (const space::TerrainOcean* ocean : {parts.ocean, parts.secondOcean}) {
        EXPECT_DOUBLE_EQ(ocean->radius, 4.0 * ts);
        // One step of a byte channel is 1/255, about 0.0039, so a tolerance of 0.001 still tells
        // neighbouring blues apart.
        EXPECT_NEAR(ocean->material->GetColor("_Color").b, sea.b, 1e-3f);
    }
    EXPECT_EQ(parts.secondOcean->ground.get(), parts.terrain);
    EXPECT_EQ(parts.depth->outerColor, engine::Color::black());
    ASSERT_EQ(CommonGlobals::GravitySources.size(), sources + 1);
    EXPECT_EQ(CommonGlobals::GravitySources.back()->gameObject(), core);

    // Deep inside, the first profile shows the core's sky.
    Inside(0.3 * kOm);
    // 300000 metres is below 0.4 of the size, which makes this frame Deeper. The core is not
    // rebuilt, so the parts looked up after the dive are still the ones to read.
    EXPECT_TRUE(parts.atmosphereObject->activeSelf());
    EXPECT_TRUE(parts.haze->activeSelf());
}

// Staying above 400000 metres leaves flipStarfields unset, so a single frame at 1500000 is already
// ClimbOut and removes the core. The amplitude is copied out before that, since it goes with the
// core.
TEST_F(DistanceCheckGiantTest, TwoDivesGiveTwoDifferentCores) {
    FlyIntoGiant();
    std::vector<float> amplitudes;
    for (int dive = 0; dive < 2; ++dive) {
        Inside(0.9 * kOm);
        ASSERT_NE(check->jovianCoreGO.get(), nullptr);
        amplitudes.push_back(Parts::Of(check->jovianCoreGO.get()).simplex->amplitude);
        Inside(1.5 * kOm);
        EXPECT_EQ(check->jovianCoreGO.get(), nullptr);
    }
    EXPECT_NE(amplitudes[0], amplitudes[1]);
}

TEST_F(DistanceCheckGiantTest, TheCoreLandingOfferIsStrictAt100700BothWays) {
    FlyIntoGiant();
    for (int i = 0; i < 4; ++i) {
        // Four frames pass through DiveIn, Deeper and InnerLayerOff to NearCore, one metre outside
        // the landing limit.
        Inside(100701.0);
    }
    ASSERT_TRUE(Scene3Globals::isJovianCore);
    const struct {
        double dl;
        // Exactly at 100700 nothing changes: the offer stays off on the way in, and stays on once
        // 100699 has turned it on.
        bool shown;
    } steps[] = {{100700.0, false}, {100699.0, true}, {100700.0, true}, {100701.0, false}};
    for (const auto& step : steps) {
        Inside(step.dl);
        EXPECT_EQ(WalkButtonShown(), step.shown) << step.dl;
        EXPECT_EQ(check->showLandingButton, step.shown) << step.dl;
        EXPECT_EQ(Scene3Globals::showPlayerButton, step.shown) << step.dl;
    }
}

TEST_F(DistanceCheckGiantTest, NearTheCoreTheShipSlowsAndBetweenItAndTheCloudsItHurries) {
    FlyIntoGiant();
    for (int i = 0; i < 4; ++i) {
        Inside(100000.0);
    }
    EXPECT_FLOAT_EQ(move->speedMin, 1.0f) << "the speed from before the dive";
    // The first frame goes to InnerLayerOn, because 200000 is back above 103000; the second
    // reaches BetweenCoreAndClouds with its fast speed.
    Inside(200000.0);
    Inside(200000.0);
    EXPECT_FLOAT_EQ(move->speedMin, move->speedMax);
    // Three frames for BackUp, ClimbOut and Rings; InnerLayerOn was already applied on the way up.
    Inside(3.0 * kOm);
    Inside(3.0 * kOm);
    Inside(3.0 * kOm);
    EXPECT_FLOAT_EQ(move->speedMin, 1.0f);
}

// The stage flags must turn even with no layers to switch. Otherwise the same row would be picked
// again in the next frame and the dive would never get past it.
TEST_F(DistanceCheckGiantTest, WithoutAStarfieldTheStagesStillTurn) {
    engine::DestroyImmediate(starfield);
    FlyIntoGiant();
    Inside(100000.0);
    Inside(100000.0);
    EXPECT_TRUE(check->flipStarfields);
    Inside(100000.0);
    EXPECT_TRUE(check->flipLastStarfield);
}

TEST_F(DistanceCheckGiantTest, TheRingMovesInFrontFarOutAndBehindCloserIn) {
    FlyIntoGiant();
    // The approach frame at 2000000 metres was already nearer than the 3000000 limit and still
    // left 3001 in place; 3002 appears below after a frame far out.
    EXPECT_EQ(check->ringMat->renderQueue, 3001) << "the enable's queue";
    Inside(3000000.0);
    EXPECT_EQ(check->ringMat->renderQueue, 3000);
    Inside(2999999.0);
    EXPECT_EQ(check->ringMat->renderQueue, 3002);
}

TEST_F(DistanceCheckGiantTest, AnEnableKeepsALiveCoreAndTheExitRemovesIt) {
    FlyIntoGiant();
    Inside(0.9 * kOm);
    // A separate handle to the same core. It reads false once the object is destroyed, whatever
    // the check does with its own member.
    const engine::Ref<GameObject> core = check->jovianCoreGO;
    ASSERT_TRUE(core);
    check->SetEnabled(false);
    check->SetEnabled(true);
    EXPECT_TRUE(core);
    EXPECT_TRUE(Scene3Globals::isJovianCore);
    EXPECT_EQ(check->PlanetFlips.size(), 1u) << "the kinds are not read again";
    EXPECT_FALSE(Layer(0)->activeSelf());
    EXPECT_FALSE(Layer(1)->activeSelf());
    EXPECT_TRUE(Layer(2)->activeSelf());

    check->OnExit();
    EXPECT_FALSE(core);
    EXPECT_FALSE(Scene3Globals::isJovianCore);
    EXPECT_FALSE(HalcyraGlobals::isInsideJovian);
    EXPECT_FALSE(starfield->activeSelf());
}

}  // namespace
