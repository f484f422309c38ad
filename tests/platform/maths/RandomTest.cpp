/*
 * Checks the static random generator: seeding, saving and restoring its state, the bounds of its
 * ranges and the shapes of its geometric and colour draws. The whole program shares one generator
 * state, and each draw moves it on, so the order of calls decides the results. Tests therefore
 * seed the generator or set its state before they rely on particular values.
 */
#include "platform/maths/Random.h"

#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <vector>

#include "MathsPrinters.h"

namespace engine {
namespace {

// Resets the generator before and after each test, so no seed leaks in from another test or out to
// the next.
class RandomTest : public ::testing::Test {
protected:
    void SetUp() override { Random::ResetStatics(); }
    void TearDown() override { Random::ResetStatics(); }
};

// Seeds first, so two calls with one seed must match whatever was drawn between them. Float and
// integer draws alternate to cover both kinds in one sequence.
std::vector<float> Draws(int seed) {
    Random::InitState(seed);
    std::vector<float> draws;
    for (int i = 0; i < 5; ++i) {
        draws.push_back(Random::value());
        draws.push_back(static_cast<float>(Random::Range(0, 1000)));
    }
    return draws;
}

TEST_F(RandomTest, SameSeedSameSequence) {
    EXPECT_EQ(Draws(42), Draws(42));
    EXPECT_NE(Draws(42), Draws(43));
    EXPECT_EQ(Draws(0), Draws(0));
}

TEST_F(RandomTest, StateCanBeSavedAndRestored) {
    Random::InitState(7);
    Random::value();
    Random::State saved = Random::state();
    float next = Random::value();
    // This extra draw moves the generator past the saved point, so the last check passes only if
    // the state is really restored.
    Random::value();
    Random::state(saved);
    EXPECT_EQ(Random::value(), next);
}

TEST_F(RandomTest, IntegerRangeExcludesItsMaximum) {
    Random::InitState(99);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        int draw = Random::Range(-1, 2);
        ASSERT_GE(draw, -1);
        ASSERT_LT(draw, 2);
        seen.insert(draw);
    }
    // The set must hold exactly these three values: 2 never appears, and 2000 draws are plenty to
    // meet each of the others.
    EXPECT_EQ(seen, (std::set<int>{-1, 0, 1}));
    EXPECT_EQ(Random::Range(5, 5), 5);
    // With reversed bounds the integer version returns its first argument.
    EXPECT_EQ(Random::Range(5, 3), 5);
    // The width of this range does not fit in an int, so the width must not be computed in one.
    int wide = Random::Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    EXPECT_LT(wide, std::numeric_limits<int>::max());
}

TEST_F(RandomTest, FloatRangeIncludesBothEnds) {
    // States whose next draw is the lowest and the highest value the generator gives.
    Random::state({0u, 1u, 1u, 0u});
    EXPECT_EQ(Random::Range(2.0f, 5.0f), 2.0f);
    // The last draw moved the generator on, so the state is set again before each check. The
    // comparisons are exact: the top draw must hit the upper bound without a rounding error, even
    // for 0.1 to 0.3.
    Random::state({0u, 1u, 1u, 0x7FFFF0u});
    EXPECT_EQ(Random::Range(2.0f, 5.0f), 5.0f);
    Random::state({0u, 1u, 1u, 0x7FFFF0u});
    EXPECT_EQ(Random::Range(0.1f, 0.3f), 0.3f);
    Random::state({0u, 1u, 1u, 0x7FFFF0u});
    EXPECT_EQ(Random::value(), 1.0f);

    Random::InitState(5);
    for (int i = 0; i < 2000; ++i) {
        float draw = Random::Range(-3.0f, -1.0f);
        ASSERT_GE(draw, -3.0f);
        ASSERT_LE(draw, -1.0f);
    }
    EXPECT_EQ(Random::Range(4.0f, 4.0f), 4.0f);
    float reversed = Random::Range(5.0f, 2.0f);
    EXPECT_GE(reversed, 2.0f);
    EXPECT_LE(reversed, 5.0f);
}

TEST_F(RandomTest, GeometricDrawsStayInTheirShapes) {
    Random::InitState(11);
    for (int i = 0; i < 500; ++i) {
        ASSERT_LE(Random::insideUnitSphere().magnitude(), 1.0f + 1e-6f);
        ASSERT_LE(Random::insideUnitCircle().magnitude(), 1.0f + 1e-6f);
        ASSERT_NEAR(Random::onUnitSphere().magnitude(), 1.0f, 1e-5f);
        Quaternion q = Random::rotation();
        // The dot product of a quaternion with itself is its squared length, so this checks for
        // unit rotations.
        ASSERT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
    }
}

TEST_F(RandomTest, ColorHsvDrawsWithinItsBounds) {
    Random::InitState(3);
    // The arguments are pairs of lower and upper bounds for hue, saturation, value and, below,
    // alpha. Equal bounds leave nothing to chance: hue 0 gives red and hue 0.5 gives cyan.
    EXPECT_TRUE(maths_test::Near(Random::ColorHSV(0, 0, 1, 1, 1, 1), Color::red()));
    Color faded = Random::ColorHSV(0.5f, 0.5f, 1, 1, 1, 1, 0.25f, 0.25f);
    EXPECT_TRUE(maths_test::Near(faded, Color(0, 1, 1, 0.25f)));
    for (int i = 0; i < 200; ++i) {
        Color c = Random::ColorHSV();
        ASSERT_EQ(c.a, 1.0f);
        ASSERT_LE(c.maxColorComponent(), 1.0f);
    }
}

TEST_F(RandomTest, ResetForgetsTheSeed) {
    Random::InitState(42);
    std::vector<float> seeded = Draws(42);
    Random::ResetStatics();
    std::vector<float> fresh;
    // Repeats the pattern of Draws without its seeding, so the sequence depends on the reset state
    // alone.
    for (int i = 0; i < 5; ++i) {
        fresh.push_back(Random::value());
        fresh.push_back(static_cast<float>(Random::Range(0, 1000)));
    }
    EXPECT_NE(fresh, seeded);
}

}  // namespace
}  // namespace engine
