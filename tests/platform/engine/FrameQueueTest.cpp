/*
 * Checks a queue of callbacks that run on later frames: a callback that returns true is finished,
 * and one that returns false stays queued for the next frame. The tests post lambdas that append
 * to a shared list, move the loop and the queue on together, then compare the list's order and the
 * number still pending.
 */
#include "platform/engine/FrameQueue.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/Loop.h"
#include "support/platform/EngineTest.h"

namespace {

using engine::FrameQueue;
using engine::Loop;

// The queue is stepped after each frame's clock moved on, as its owners' hooks do.
class FrameQueueTest : public EngineTest {
protected:
    void Frame() {
        // The clock has to move first: work is held back while the frame is still the one that
        // posted it.
        Loop::Step();
        queue.Run("a test step");
    }

    FrameQueue queue;
    std::vector<std::string> ran;
};

TEST_F(FrameQueueTest, WorkRunsOnALaterFrameNeverOnTheOneThatQueuedIt) {
    queue.Post([&] {
        ran.push_back("once");
        return true;
    });
    // No Loop::Step comes before this Run, so the frame has not changed since the Post.
    queue.Run("a test step");
    EXPECT_TRUE(ran.empty());
    Frame();
    Frame();
    EXPECT_EQ(ran, (std::vector<std::string>{"once"}));
    EXPECT_EQ(queue.Pending(), 0u);
}

TEST_F(FrameQueueTest, UnfinishedWorkRunsAgainAheadOfWorkQueuedWhileRunning) {
    int polls = 0;
    queue.Post([&] {
        ran.push_back("poll");
        return ++polls == 2;
    });
    queue.Post([&] {
        ran.push_back("chain");
        queue.Post([&] {
            ran.push_back("chained");
            return true;
        });
        return true;
    });
    Frame();
    EXPECT_EQ(ran, (std::vector<std::string>{"poll", "chain"}));
    // The unfinished poll and the newly posted chained work are waiting, in that order.
    EXPECT_EQ(queue.Pending(), 2u);
    Frame();
    EXPECT_EQ(ran, (std::vector<std::string>{"poll", "chain", "poll", "chained"}));
    EXPECT_EQ(queue.Pending(), 0u);
}

// The queue keeps its lists from run to run; a step that runs the queue again, or queues and
// clears work, must leave the waiting work whole and in order.
TEST_F(FrameQueueTest, AStepRunningOrClearingTheQueueLeavesTheWaitingWorkInOrder) {
    int polls = 0;
    queue.Post([&] {
        ran.push_back("poll");
        return ++polls == 3;
    });
    queue.Post([&] {
        ran.push_back("nested");
        // Adds nothing to the list: the waiting poll is not run a second time in this frame.
        queue.Run("a test step");
        queue.Post([&] {
            ran.push_back("cleared");
            return true;
        });
        // Drops "cleared" but not the poll that already returned false this frame, which runs
        // again in frames two and three.
        queue.Clear();
        queue.Post([&] {
            ran.push_back("kept");
            return true;
        });
        return true;
    });
    Frame();
    EXPECT_EQ(ran, (std::vector<std::string>{"poll", "nested"}));
    EXPECT_EQ(queue.Pending(), 2u);
    Frame();
    Frame();
    EXPECT_EQ(ran, (std::vector<std::string>{"poll", "nested", "poll", "kept", "poll"}));
    EXPECT_EQ(queue.Pending(), 0u);
}

TEST_F(FrameQueueTest, ThrowingWorkIsLoggedAndDroppedAndTheRestGoesOn) {
    // The return type is spelled out because a lambda that just throws would deduce void.
    queue.Post([]() -> bool { throw std::runtime_error("broken"); });
    queue.Post([&] {
        ran.push_back("after");
        return true;
    });
    Frame();
    Frame();
    EXPECT_EQ(ran, (std::vector<std::string>{"after"}));
    EXPECT_EQ(log.Count("Exception in a test step: broken"), 1u);
    EXPECT_EQ(queue.Pending(), 0u);
}

TEST_F(FrameQueueTest, ClearDropsWaitingWork) {
    queue.Post([&] {
        ran.push_back("dropped");
        return true;
    });
    queue.Clear();
    Frame();
    EXPECT_TRUE(ran.empty());
}

}  // namespace
