/*
 * Steps a label's fade frame by frame and compares its colour with 1 - t / 8, the straight blend
 * from the start colour to transparent black. FadeOut writes the first colour itself at t = 0.01
 * s, and each loop step then adds 0.125 s.
 */
#include <gtest/gtest.h>

#include "extras/TextFadeOut.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Loop.h"
#include "platform/ui/Text.h"
#include "support/AppTest.h"

namespace {

using engine::Color;

class TextFadeOutTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        engine::GameObject* object = engine::GameObject::Create("CurrentOptionText");
        label = object->AddComponent<ui::Text>();
        fade = object->AddComponent<TextFadeOut>();
        // Gives the components their first frame before a test calls FadeOut.
        engine::Loop::Step();
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            engine::Loop::Step();
        }
    }

    ui::Text* label = nullptr;
    TextFadeOut* fade = nullptr;
};

TEST_F(TextFadeOutTest, FadesFromTheStartColourTowardsTransparentBlack) {
    const Color yellow(1.0f, 0.92156863f, 0.015686275f, 1.0f);
    EXPECT_EQ(fade->startColor, yellow);
    EXPECT_EQ(fade->fadeOutTime, 8.0f);

    // Must be overwritten: the fade begins at startColor, not at the label's current colour.
    label->color = Color(0.2f, 0.2f, 0.2f, 0.2f);
    fade->FadeOut();
    // The first step is already written at t = 0.01 s.
    EXPECT_NEAR(label->color.a, 1.0f - 0.01f / 8.0f, 1e-6f);
    EXPECT_TRUE(fade->IsFading());

    Frames(32);  // t = 4.01 s
    EXPECT_NEAR(label->color.a, 1.0f - 4.01f / 8.0f, 1e-5f);
    EXPECT_NEAR(label->color.r, 1.0f - 4.01f / 8.0f, 1e-5f);

    // The last step below 8 s is 0.01 + 63 * 0.125 = 7.885; the next would be 8.01, so the fade
    // ends without writing.
    Frames(40);
    EXPECT_FALSE(fade->IsFading());
    // The last colour written is kept: t stops just short of 8 s.
    EXPECT_NEAR(label->color.a, 1.0f - 7.885f / 8.0f, 1e-5f);
}

TEST_F(TextFadeOutTest, FadeOutAgainRestartsFromTheStartColour) {
    fade->FadeOut();
    Frames(40);
    ASSERT_LT(label->color.a, 0.5f);
    fade->FadeOut();
    EXPECT_NEAR(label->color.a, 1.0f - 0.01f / 8.0f, 1e-6f);
    // Were the first fade still running, it would write its own later colours over these.
    Frames(8);
    EXPECT_NEAR(label->color.a, 1.0f - 1.01f / 8.0f, 1e-5f);
}

TEST_F(TextFadeOutTest, AHiddenLabelTakesTheColourButDoesNotFade) {
    label->gameObject()->SetActive(false);
    label->color = Color(0.0f, 0.0f, 0.0f, 0.0f);
    fade->FadeOut();
    EXPECT_EQ(label->color, fade->startColor);
    EXPECT_FALSE(fade->IsFading());
}

}  // namespace
