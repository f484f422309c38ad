/*
 * Checks how a Gradient stores its keys and turns a time into a colour. Colour keys and alpha keys
 * form two separate tracks that Evaluate samples at the same time and joins into one Color. The
 * tests cover the blending and fixed modes, sorting, the limit on the number of keys and equality.
 * Most of the equality checks start from the same two-key gradient, built anew by a helper on each
 * call.
 */
#include "platform/maths/Gradient.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "MathsPrinters.h"

namespace engine {
namespace {

using maths_test::Near;

// Red to blue over times 0 to 1 while alpha falls from 1 to 0, so at time t the result is (1 - t,
// 0, t, 1 - t).
Gradient RedToBlueFading() {
    Gradient gradient;
    gradient.SetKeys({{Color::red(), 0.0f}, {Color::blue(), 1.0f}}, {{1.0f, 0.0f}, {0.0f, 1.0f}});
    return gradient;
}

TEST(Gradient, NewGradientIsOpaqueWhite) {
    Gradient gradient;
    EXPECT_EQ(gradient.Evaluate(0.3f), Color::white());
    EXPECT_EQ(gradient.colorKeys().size(), 2u);
    EXPECT_EQ(gradient.alphaKeys().size(), 2u);
}

struct EvaluateCase {
    float time;
    Color expected;
};

class GradientBlend : public ::testing::TestWithParam<EvaluateCase> {};

TEST_P(GradientBlend, InterpolatesBetweenKeysAndHoldsOutside) {
    EvaluateCase c = GetParam();
    EXPECT_TRUE(Near(RedToBlueFading().Evaluate(c.time), c.expected)) << "t=" << c.time;
}

// Time 0.25 gives red 0.75, blue 0.25 and alpha 0.75. Times -3 and 7 lie outside the keys and take
// the first and last key without extrapolating.
INSTANTIATE_TEST_SUITE_P(Times, GradientBlend,
                         ::testing::Values(EvaluateCase{0.0f, Color(1, 0, 0, 1)},
                                           EvaluateCase{0.25f, Color(0.75f, 0, 0.25f, 0.75f)},
                                           EvaluateCase{0.5f, Color(0.5f, 0, 0.5f, 0.5f)},
                                           EvaluateCase{1.0f, Color(0, 0, 1, 0)},
                                           EvaluateCase{-3.0f, Color(1, 0, 0, 1)},
                                           EvaluateCase{7.0f, Color(0, 0, 1, 0)}));

TEST(Gradient, ColourAndAlphaKeysAreIndependentAndSorted) {
    Gradient gradient;
    // The colour keys go in with descending times, and front and back then show them ascending.
    gradient.SetKeys({{Color::blue(), 1.0f}, {Color::green(), 0.5f}, {Color::red(), 0.0f}},
                     {{0.0f, 0.5f}, {1.0f, 1.0f}});
    EXPECT_EQ(gradient.colorKeys().front().time, 0.0f);
    EXPECT_EQ(gradient.colorKeys().back().time, 1.0f);
    // Time 0.25 is halfway from red at 0 to green at 0.5, but still before the first alpha key, so
    // alpha holds at 0. At 0.75 alpha is (0.75 - 0.5) / 0.5, or 0.5.
    EXPECT_TRUE(Near(gradient.Evaluate(0.25f), Color(0.5f, 0.5f, 0, 0)));
    EXPECT_TRUE(Near(gradient.Evaluate(0.75f), Color(0, 0.5f, 0.5f, 0.5f)));
}

TEST(Gradient, FixedModeHoldsEachKeyUpToItsTime) {
    Gradient gradient;
    gradient.SetKeys({{Color::red(), 0.3f}, {Color::blue(), 0.7f}}, {{1.0f, 0.0f}});
    gradient.mode = GradientMode::Fixed;
    EXPECT_EQ(gradient.Evaluate(0.1f), Color::red());
    // A key's own time still belongs to that key: 0.3 is red and 0.31 is already blue. After the
    // last key its colour stays.
    EXPECT_EQ(gradient.Evaluate(0.3f), Color::red());
    EXPECT_EQ(gradient.Evaluate(0.31f), Color::blue());
    EXPECT_EQ(gradient.Evaluate(0.7f), Color::blue());
    EXPECT_EQ(gradient.Evaluate(0.95f), Color::blue());
}

TEST(Gradient, SingleKeyIsConstant) {
    Gradient gradient;
    gradient.SetKeys({{Color::cyan(), 0.0f}}, {{0.5f, 0.0f}});
    EXPECT_EQ(gradient.Evaluate(0.0f), Color(0, 1, 1, 0.5f));
    EXPECT_EQ(gradient.Evaluate(1.0f), Color(0, 1, 1, 0.5f));
}

TEST(Gradient, TooManyKeysIsAnErrorAndChangesNothing) {
    Gradient gradient = RedToBlueFading();
    std::vector<GradientColorKey> nine;
    for (int i = 0; i < 9; ++i) {
        nine.emplace_back(Color::green(), i / 8.0f);
    }
    // The limit is eight keys per track. The call must throw before it touches either track, since
    // the next check compares the whole gradient.
    EXPECT_THROW(gradient.SetKeys(nine, {{1.0f, 0.0f}}), std::length_error);
    EXPECT_EQ(gradient, RedToBlueFading());
    nine.pop_back();
    gradient.SetKeys(nine, {{1.0f, 0.0f}});
    EXPECT_EQ(gradient.colorKeys().size(), 8u);
}

TEST(Gradient, EqualityComparesKeysAndMode) {
    Gradient a = RedToBlueFading();
    Gradient b = RedToBlueFading();
    EXPECT_EQ(a, b);
    b.mode = GradientMode::Fixed;
    EXPECT_NE(a, b);
    // Restoring the mode first leaves the alpha keys as the sole difference for the last check.
    b = RedToBlueFading();
    b.alphaKeys({{1.0f, 0.0f}, {0.5f, 1.0f}});
    EXPECT_NE(a, b);
}

}  // namespace
}  // namespace engine
