#include <gtest/gtest.h>

#include <vector>

#include "core/CommonGlobals.h"
#include "core/FrameClock.h"
#include "platform/engine/Component.h"
#include "platform/engine/Destroy.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Loop.h"
#include "support/AppTest.h"

namespace {

// Real time on a fake clock: every read costs a little time, as a spinning loop does, and a
// sleep moves the clock on by its length.
struct FakeClock {
    double now = 0;
    double readCost = 0.0001;
    int reads = 0;
    struct Sleep {
        double start;
        int milliseconds;
        float target;
    };
    std::vector<Sleep> sleeps;
};

// Takes `work` seconds of real time in every Update, before the limiter runs at the end
// of the frame.
class Worker : public engine::Component {
public:
    FakeClock* clock = nullptr;
    double work = 0;
    void Update() override { clock->now += work; }
};

class FrameLimiterTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        FrameClock::Set(
            [this] {
                ++clock.reads;
                const double t = clock.now;
                clock.now += clock.readCost;
                return t;
            },
            [this](int milliseconds) {
                clock.sleeps.push_back({clock.now, milliseconds, CommonGlobals::currentFrameTime});
                clock.now += milliseconds / 1000.0;
            });
    }

    Worker* StartLimiter(int rate, double work) {
        auto* object = engine::GameObject::Create("Limiter");
        auto* worker = object->AddComponent<Worker>();
        worker->clock = &clock;
        worker->work = work;
        CommonGlobals::coroutine = worker->StartCoroutine(CommonGlobals::WaitForNextFrame(rate));
        return worker;
    }

    FakeClock clock;
};

TEST_F(FrameLimiterTest, FastFramesAreHeldAndSleepNeverPassesTheTarget) {
    StartLimiter(60, 0.001);
    for (int frame = 1; frame <= 120; ++frame) {
        engine::Loop::Step();
        const double target = CommonGlobals::currentFrameTime;
        EXPECT_NEAR(target, frame / 60.0, 1e-4);
        // The frame ends once the clock has reached the target, within one spin read.
        EXPECT_GE(clock.now, target);
        EXPECT_LT(clock.now, target + 2 * clock.readCost);
    }
    ASSERT_FALSE(clock.sleeps.empty());
    for (const auto& sleep : clock.sleeps) {
        EXPECT_GT(sleep.milliseconds, 0);
        // Sleep wakes at least 10 ms before the target; the rest is spun.
        EXPECT_LE(sleep.start + sleep.milliseconds / 1000.0, sleep.target - 0.01 + 1e-9);
    }
}

TEST_F(FrameLimiterTest, FramesAtTheRateOrSlowerNeverSleepOrSpin) {
    for (const double work : {0.0167, 0.02, 0.25}) {
        clock = FakeClock{};
        CommonGlobals::currentFrameTime = 0;
        Worker* worker = StartLimiter(60, work);
        engine::Loop::Run(120);
        EXPECT_TRUE(clock.sleeps.empty()) << work;
        // One read before the sleep test and one that ends the spin, every frame.
        EXPECT_EQ(clock.reads, 2 * 120) << work;
        CommonGlobals::coroutine.Stop();
        engine::DestroyImmediate(worker->gameObject());
    }
}

TEST_F(FrameLimiterTest, TargetStartsAtLoadAndIsKeptByANewLimiter) {
    StartLimiter(60, 0.02);
    engine::Loop::Run(30);
    EXPECT_NEAR(CommonGlobals::currentFrameTime, 0.5f, 1e-4f);
    // A new rate replaces the limiter; the target goes on from where it was.
    CommonGlobals::coroutine.Stop();
    StartLimiter(30, 0.04);
    engine::Loop::Run(15);
    EXPECT_NEAR(CommonGlobals::currentFrameTime, 1.0f, 1e-4f);
}

TEST_F(FrameLimiterTest, RateOfZeroOrLessHoldsNothing) {
    for (const int rate : {0, -30}) {
        StartLimiter(rate, 0.001);
        engine::Loop::Run(3);
        EXPECT_FALSE(CommonGlobals::coroutine.IsRunning()) << rate;
        EXPECT_EQ(CommonGlobals::currentFrameTime, 0.0f) << rate;
        EXPECT_TRUE(clock.sleeps.empty()) << rate;
    }
}

}  // namespace
