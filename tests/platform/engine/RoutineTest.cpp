/*
 * Checks coroutines owned by a component: when they resume after waiting for a frame, a time, a
 * condition or another routine, and what ends them early. The routines note the frame number on
 * resuming, so a test starts one, runs some frames, and compares the numbers. The other tests
 * follow a handle through stopping, deactivation, destruction and an exception.
 */
#include <stdexcept>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Destroy.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Time.h"
#include "support/platform/EngineTest.h"

namespace {

using engine::GameObject;

// Not an engine type: it has just an IsDone method, which is enough for a routine to await it. It
// keeps a pointer, so the flag must outlive the wait.
struct Poll {
    const bool* flag;
    bool IsDone() const { return *flag; }
};

class Runner : public engine::Component {
public:
    std::vector<int> frames;

    // Notes one frame per turn of the loop and one more after it, so a count of 3 leaves four
    // entries.
    engine::Routine Frames(int count) {
        for (int i = 0; i < count; ++i) {
            frames.push_back(engine::Time::frameCount());
            co_await engine::NextFrame{};
        }
        frames.push_back(engine::Time::frameCount());
    }
    engine::Routine Seconds(float seconds) {
        co_await engine::WaitForSeconds{seconds};
        frames.push_back(engine::Time::frameCount());
    }
    engine::Routine Realtime(float seconds) {
        co_await engine::WaitForSecondsRealtime{seconds};
        frames.push_back(engine::Time::frameCount());
    }
    engine::Routine Until(const bool* flag) {
        co_await Poll{flag};
        frames.push_back(engine::Time::frameCount());
    }
    engine::Routine Parent() {
        // The inner routine leaves three entries before -1 is added, which makes four in the
        // finished list.
        co_await Frames(2);
        frames.push_back(-1);
    }
    engine::Routine Throws() {
        // The wait puts the throw into a later frame step instead of into the StartCoroutine call.
        co_await engine::NextFrame{};
        throw std::runtime_error("routine failed");
    }
};

class RoutineTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Created outside any step, so routines started by the tests begin at frame 0.
        runner = GameObject::Create("Runner")->AddComponent<Runner>();
    }
    Runner* runner = nullptr;
};

TEST_F(RoutineTest, NextFrameResumesOncePerFrame) {
    runner->StartCoroutine(runner->Frames(3));
    EXPECT_EQ(runner->frames, std::vector<int>{0}) << "runs at once up to its first wait";
    engine::Loop::Run(4);
    EXPECT_EQ(runner->frames, (std::vector<int>{0, 1, 2, 3}));
}

TEST_F(RoutineTest, TimedWaitsCountFramesOnTheFixedStep) {
    runner->StartCoroutine(runner->Seconds(0.5f));
    engine::Loop::Run(10);
    ASSERT_EQ(runner->frames.size(), 1u);
    // Ten frames are run but the wait of half a second ends on frame 4, and the routine resumes
    // just once.
    EXPECT_EQ(runner->frames[0], 4);
}

TEST_F(RoutineTest, ScaledWaitStretchesWithTimeScaleRealtimeDoesNot) {
    engine::Time::SetTimeScale(0.5f);
    runner->StartCoroutine(runner->Seconds(0.5f));
    runner->StartCoroutine(runner->Realtime(0.5f));
    engine::Loop::Run(12);
    // The realtime wait was started second but finishes first, on frame 4. At half speed the
    // scaled wait takes twice as many frames, so it ends on frame 8.
    EXPECT_EQ(runner->frames, (std::vector<int>{4, 8}));
}

TEST_F(RoutineTest, AwaitsAnythingThatReportsDone) {
    bool done = false;
    runner->StartCoroutine(runner->Until(&done));
    engine::Loop::Run(3);
    EXPECT_TRUE(runner->frames.empty());
    // Changed after three frames, so the routine sees it in the next step, which is frame 4.
    done = true;
    engine::Loop::Step();
    EXPECT_EQ(runner->frames, std::vector<int>{4});
}

TEST_F(RoutineTest, AwaitedRoutineFinishesBeforeItsCaller) {
    runner->StartCoroutine(runner->Parent());
    engine::Loop::Run(4);
    ASSERT_FALSE(runner->frames.empty());
    EXPECT_EQ(runner->frames.back(), -1);
    EXPECT_EQ(runner->frames.size(), 4u);
}

TEST_F(RoutineTest, StoppedWithItsComponentOrObject) {
    engine::RoutineHandle handle = runner->StartCoroutine(runner->Frames(100));
    engine::Loop::Run(2);
    EXPECT_TRUE(handle.IsRunning());
    engine::Destroy(runner->gameObject());
    engine::Loop::Step();
    // The handle can still be asked after its component is gone, while the runner pointer must not
    // be used any more.
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(engine::Routines::RunningCount(), 0u);
}

TEST_F(RoutineTest, StoppedWhenObjectDeactivatedAndRefusedWhileInactive) {
    engine::RoutineHandle handle = runner->StartCoroutine(runner->Frames(100));
    runner->gameObject()->SetActive(false);
    // No step comes in between: deactivating the object ends its routines at once.
    EXPECT_FALSE(handle.IsRunning());
    engine::RoutineHandle refused = runner->StartCoroutine(runner->Frames(1));
    // A refused start doesn't throw. The caller gets a handle that isn't running, and the reason
    // goes to the log.
    EXPECT_FALSE(refused.IsRunning());
    EXPECT_TRUE(log.Contains("Coroutine couldn't be started"));
}

TEST_F(RoutineTest, HandleStopsOneRoutine) {
    engine::RoutineHandle first = runner->StartCoroutine(runner->Frames(100));
    engine::RoutineHandle second = runner->StartCoroutine(runner->Frames(100));
    runner->StopCoroutine(first);
    EXPECT_FALSE(first.IsRunning());
    EXPECT_TRUE(second.IsRunning());
}

TEST_F(RoutineTest, ThrowingRoutineIsLoggedAndEnds) {
    auto handle = runner->StartCoroutine(runner->Throws());
    engine::Loop::Run(2);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_TRUE(log.Contains("Exception in a routine of Runner: routine failed"));
}

}  // namespace
