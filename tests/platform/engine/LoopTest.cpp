/*
 * Checks the hooks that run at set stages of a frame: their order, and what happens when one is
 * added, is removed or throws while a pass is running. Each test installs named hooks that append
 * to a shared list, steps the loop, and compares the list.
 */
#include "platform/engine/Loop.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "support/platform/EngineTest.h"

namespace {

using engine::Loop;

// Hooks outlive engine resets, so each test removes the ones it installed.
class LoopHooksTest : public EngineTest {
protected:
    void TearDown() override {
        // The hooks capture the fixture, and some capture a test's locals by reference, so none
        // may stay installed after the test. Ids that a test removed itself are still in this list
        // and are passed to RemoveHook again.
        for (int id : installed) {
            Loop::RemoveHook(id);
        }
        EngineTest::TearDown();
    }

    int Install(Loop::Stage stage, std::string name, std::function<void()> extra = {}) {
        int id = Loop::AddHook(stage, [this, name, extra] {
            // Recorded before the extra action, so a hook that throws still shows up in the list.
            ran.push_back(name);
            if (extra) {
                extra();
            }
        });
        installed.push_back(id);
        return id;
    }

    std::vector<int> installed;
    std::vector<std::string> ran;
};

TEST_F(LoopHooksTest, HooksRunByStageInTheOrderAdded) {
    // Installed first but expected last: the stage decides before the order of adding does.
    Install(Loop::Stage::EndOfFrame, "end");
    Install(Loop::Stage::BeforeUpdate, "a");
    Install(Loop::Stage::BeforeUpdate, "b");
    Loop::Step();
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "b", "end"}));
}

TEST_F(LoopHooksTest, AHookAddedByAHookRunsFromTheNextPass) {
    bool added = false;
    Install(Loop::Stage::BeforeUpdate, "first", [&] {
        // The hook runs on every pass; without the flag it would add another hook each time.
        if (!added) {
            added = true;
            Install(Loop::Stage::BeforeUpdate, "added");
        }
    });
    Install(Loop::Stage::BeforeUpdate, "second");
    Loop::Step();
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
    ran.clear();
    Loop::Step();
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second", "added"}));
}

TEST_F(LoopHooksTest, ARemovedHookStopsAtOnceEvenMidPass) {
    int later = 0;
    // Captures the variable by reference, because the id is not known until the next line installs
    // that hook.
    Install(Loop::Stage::BeforeUpdate, "remover", [&] { Loop::RemoveHook(later); });
    later = Install(Loop::Stage::BeforeUpdate, "later");
    int gone = Install(Loop::Stage::BeforeUpdate, "gone");
    Install(Loop::Stage::BeforeUpdate, "last");
    Loop::RemoveHook(gone);
    Loop::Run(2);
    EXPECT_EQ(ran, (std::vector<std::string>{"remover", "last", "remover", "last"}));
}

TEST_F(LoopHooksTest, AThrowingHookIsLoggedAndTheOthersStillRun) {
    Install(Loop::Stage::BeforeUpdate, "thrower", [] { throw std::runtime_error("broken"); });
    Install(Loop::Stage::BeforeUpdate, "next");
    Loop::Run(2);
    EXPECT_EQ(ran, (std::vector<std::string>{"thrower", "next", "thrower", "next"}));
    EXPECT_EQ(log.Count("Exception in a frame hook: broken"), 2u);
}

}  // namespace
