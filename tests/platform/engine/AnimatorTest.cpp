/*
 * Checks the animator's parameters together with the history it keeps of their changes. Each test
 * sets values on an animator in an otherwise empty scene, then compares both the current values
 * and the recorded changes. A call that alters nothing, or that is refused, must leave no entry in
 * the history. Frames are advanced to see which frame a change is stamped with and whether a
 * trigger lasts.
 */
#include "platform/engine/Animator.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Loop.h"
#include "platform/engine/SceneManager.h"
#include "support/platform/EngineTest.h"

namespace {

using engine::Animator;

class AnimatorTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::SceneManager::RegisterScene("Animated", [](engine::Scene&) {});
        // Loaded before the walker is created, because loading in Single mode replaces the scenes
        // that were open.
        engine::SceneManager::LoadSceneNow("Animated", engine::LoadSceneMode::Single);
        animator = engine::GameObject::Create("Walker")->AddComponent<Animator>();
    }

    // Writes a change as name=value with the value cut to an integer, so 2.0 reads Blend=2; a
    // fraction would be lost.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const Animator::Change& change : animator->changes()) {
            names.push_back(change.name + "=" + std::to_string(static_cast<int>(change.value)));
        }
        return names;
    }

    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, EachChangeOfValueIsRecordedOnceInOrder) {
    animator->SetBool("Run", true);
    animator->SetBool("Run", true);    // no change
    animator->SetBool("Idle", false);  // a new flag that is false shows nothing new
    engine::Loop::Step();
    animator->SetFloat("Blend", 2.0f);
    animator->SetInteger("Look", 3);
    animator->SetBool("Run", false);
    EXPECT_EQ(Names(), (std::vector<std::string>{"Run=1", "Blend=2", "Look=3", "Run=0"}));
    // The Step lies between the first two recorded changes, so their frames differ by exactly one.
    EXPECT_EQ(animator->changes()[0].frame + 1, animator->changes()[1].frame);
    EXPECT_EQ(animator->ChangesOf("Run").size(), 2u);
    EXPECT_FALSE(animator->GetBool("Run"));
    EXPECT_FLOAT_EQ(animator->GetFloat("Blend"), 2.0f);
    EXPECT_EQ(animator->GetInteger("Look"), 3);
}

TEST_F(AnimatorTest, UnknownNamesReadAsNothingAndTriggersStayUntilReset) {
    EXPECT_FALSE(animator->GetBool("Swim"));
    EXPECT_FLOAT_EQ(animator->GetFloat("Swim"), 0.0f);
    EXPECT_FALSE(animator->IsTriggerSet("Jump"));
    animator->SetTrigger("Jump");
    animator->SetTrigger("Jump");
    engine::Loop::Run(3);
    EXPECT_TRUE(animator->IsTriggerSet("Jump"));
    animator->ResetTrigger("Jump");
    animator->ResetTrigger("Jump");
    EXPECT_FALSE(animator->IsTriggerSet("Jump"));
    // One set and one reset: the repeated calls add nothing.
    ASSERT_EQ(animator->changes().size(), 2u);
    EXPECT_EQ(animator->changes()[1].kind, Animator::Kind::ResetTrigger);
}

TEST_F(AnimatorTest, SpeedChangesAreRecordedAndNotANumberIsRefused) {
    animator->SetSpeed(0.2f);
    animator->SetSpeed(std::numeric_limits<float>::quiet_NaN());
    animator->SetFloat("Blend", std::numeric_limits<float>::quiet_NaN());
    EXPECT_FLOAT_EQ(animator->speed(), 0.2f);
    // The parameter was never set with success, so it reads as an unknown name does.
    EXPECT_FLOAT_EQ(animator->GetFloat("Blend"), 0.0f);
    ASSERT_EQ(animator->changes().size(), 1u);
    EXPECT_EQ(animator->changes()[0].kind, Animator::Kind::Speed);
    EXPECT_EQ(log.Count("refused, not a number"), 2u);
}

TEST_F(AnimatorTest, OnlyTheMostRecentChangesAreKept) {
    // Runs one time more than the limit, and the alternating value makes each call a real change.
    // The last index equals kKeptChanges, so the final check for 1 needs that constant to be even.
    for (std::size_t i = 0; i <= Animator::kKeptChanges; ++i) {
        animator->SetBool("Run", i % 2 == 0);
    }
    EXPECT_LE(animator->changes().size(), Animator::kKeptChanges);
    EXPECT_FLOAT_EQ(animator->changes().back().value, 1.0f) << "the last change is the newest";
}

}  // namespace
