/*
 * Checks how many fixed steps the loop runs in a frame, when they run and which time they see. A
 * counting component is placed in an empty scene; tests choose the frame length through
 * Loop::UseFixedStep and compare the count with frame time divided by a step of 1/64 s. Time is
 * static state shared by the whole loop, so cases that follow one another in one test start from a
 * reset clock.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Loop.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "support/platform/EngineTest.h"

namespace {

using engine::Loop;
using engine::Time;

// Counts fixed steps and records the order of the callbacks of one frame.
class StepCounter : public engine::Component {
public:
    void Start() override { calls.push_back("Start"); }
    void FixedUpdate() override {
        ++fixedSteps;
        // The same Time::deltaTime() is read here and in Update; it must give the fixed step here
        // and the frame's time there.
        fixedDelta = Time::deltaTime();
        insideFixedStep = Time::inFixedTimeStep();
        calls.push_back("FixedUpdate");
    }
    void Update() override {
        updateDelta = Time::deltaTime();
        calls.push_back("Update");
    }

    int fixedSteps = 0;
    float fixedDelta = 0;
    float updateDelta = 0;
    bool insideFixedStep = false;
    std::vector<std::string> calls;
};

class FixedStepTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::SceneManager::RegisterScene("Fixed", [](engine::Scene&) {});
        engine::SceneManager::LoadSceneNow("Fixed", engine::LoadSceneMode::Single);
        counter = engine::GameObject::Create("Counter")->AddComponent<StepCounter>();
        // A binary fraction, so the expected step counts are exact.
        ASSERT_TRUE(Time::SetFixedDeltaTime(1.0f / 64.0f));
    }

    // A fresh clock with the fixture's step, and a fresh count.
    void ResetClocks() {
        Time::ResetStatics();
        ASSERT_TRUE(Time::SetFixedDeltaTime(1.0f / 64.0f));
        counter->fixedSteps = 0;
    }

    StepCounter* counter = nullptr;
};

TEST_F(FixedStepTest, RunsAsManyStepsAsTheFrameTimeAsksAndNeverMoreThanTheCap) {
    struct Case {
        const char* what;
        double frameSeconds;
        int frames;
        int expectedSteps;
    };
    // The cap is the engine's maximum frame time: 0.3333 s is 21 steps of 1/64 s.
    const int cap = static_cast<int>(Time::maximumDeltaTime * 64.0f);
    for (const Case& c : {
             Case{"exactly one step per frame", 1.0 / 64.0, 10, 10},
             Case{"a frame of half a step runs one step every second frame", 1.0 / 128.0, 10, 5},
             Case{"a frame of four steps", 4.0 / 64.0, 3, 12},
             Case{"a ten-second frame is capped", 10.0, 1, cap},
             Case{"three long frames, each capped", 10.0, 3, 3 * cap},
         }) {
        ResetClocks();
        Loop::UseFixedStep(c.frameSeconds);
        Loop::Run(c.frames);
        EXPECT_EQ(counter->fixedSteps, c.expectedSteps) << c.what;
    }
}

TEST_F(FixedStepTest, FixedStepsRunAfterStartAndBeforeUpdateWithTheFixedDelta) {
    Loop::UseFixedStep(2.0 / 64.0);
    Loop::Step();
    EXPECT_EQ(counter->calls,
              (std::vector<std::string>{"Start", "FixedUpdate", "FixedUpdate", "Update"}));
    EXPECT_FLOAT_EQ(counter->fixedDelta, 1.0f / 64.0f);
    EXPECT_TRUE(counter->insideFixedStep);
    EXPECT_FLOAT_EQ(counter->updateDelta, 2.0f / 64.0f);
    EXPECT_FALSE(Time::inFixedTimeStep());
}

TEST_F(FixedStepTest, ScaledTimeDrivesTheStepsAndAPauseStopsThem) {
    Time::SetTimeScale(0.0f);
    Loop::UseFixedStep(1.0 / 64.0);
    Loop::Run(5);
    EXPECT_EQ(counter->fixedSteps, 0);
    Time::SetTimeScale(2.0f);
    Loop::Run(5);
    // Five frames at double speed are 10/64 s, thus 10 steps. A higher count would mean that the
    // paused frames had been saved up.
    EXPECT_EQ(counter->fixedSteps, 10);
}

TEST_F(FixedStepTest, ADisabledComponentGetsNoFixedStep) {
    counter->SetEnabled(false);
    // At the base fixture's 0.125 s a frame, an enabled counter would get 4 x 8 = 32 steps.
    Loop::Run(4);
    EXPECT_EQ(counter->fixedSteps, 0);
}

TEST_F(FixedStepTest, BadStepsAreRefusedAndTheOldStepStays) {
    // 1e-6 is positive and finite but still refused, so there is a lower limit above zero.
    for (float bad : {0.0f, -0.02f, 1e-6f, std::numeric_limits<float>::quiet_NaN(),
                      std::numeric_limits<float>::infinity()}) {
        EXPECT_FALSE(Time::SetFixedDeltaTime(bad)) << bad;
        EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 1.0f / 64.0f) << bad;
    }
    EXPECT_TRUE(log.Contains("Fixed time step refused"));
}

}  // namespace
