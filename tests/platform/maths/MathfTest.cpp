/*
 * Checks the scalar helpers of Mathf, mostly by comparing single calls with values worked out by
 * hand. Rounding and the periodic functions run from tables; the other tests pin edge cases such
 * as saturation, NaN, empty ranges, negative steps and a zero time step. SmoothDamp is the one
 * function here that carries state between calls, through a velocity the caller owns and passes
 * back in.
 */
#include "platform/maths/Mathf.h"

#include <gtest/gtest.h>

#include <limits>
#include <type_traits>

namespace engine {
namespace {

struct RoundCase {
    float input;
    float expected;
};

class MathfRound : public ::testing::TestWithParam<RoundCase> {};

// A value exactly between two integers goes to the even one, so 0.5 gives 0 and 2.5 gives 2, while
// 1.5 gives 2 and 3.5 gives 4. For -0.5 a result of -0.0 would also pass, because it compares
// equal to 0.
TEST_P(MathfRound, TiesGoToEven) {
    RoundCase c = GetParam();
    EXPECT_EQ(Mathf::Round(c.input), c.expected);
    EXPECT_EQ(Mathf::RoundToInt(c.input), static_cast<int>(c.expected));
}

INSTANTIATE_TEST_SUITE_P(Ties, MathfRound,
                         ::testing::Values(RoundCase{0.5f, 0.0f}, RoundCase{1.5f, 2.0f},
                                           RoundCase{2.5f, 2.0f}, RoundCase{-2.5f, -2.0f},
                                           RoundCase{-1.5f, -2.0f}, RoundCase{3.5f, 4.0f},
                                           RoundCase{-0.5f, 0.0f}, RoundCase{2.4f, 2.0f},
                                           RoundCase{2.6f, 3.0f}, RoundCase{-2.6f, -3.0f}));

TEST(Mathf, IntConversionsSaturateInsteadOfOverflowing) {
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    EXPECT_EQ(Mathf::RoundToInt(1e20f), kMax);
    EXPECT_EQ(Mathf::RoundToInt(-1e20f), kMin);
    EXPECT_EQ(Mathf::FloorToInt(Mathf::Infinity), kMax);
    // NaN has no nearest integer, and the result is pinned to the smallest int.
    EXPECT_EQ(Mathf::CeilToInt(std::numeric_limits<float>::quiet_NaN()), kMin);
    EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
    EXPECT_EQ(Mathf::CeilToInt(0.2f), 1);
    // The smallest int has no positive counterpart in an int, so Abs must return it unchanged.
    EXPECT_EQ(Mathf::Abs(kMin), kMin);
}

TEST(Mathf, SignOfZeroIsPositive) {
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-3.0f), -1.0f);
}

struct PeriodicCase {
    float t;
    float length;
    float pingPong;
    float repeat;
};

class MathfPeriodic : public ::testing::TestWithParam<PeriodicCase> {};

TEST_P(MathfPeriodic, PingPongAndRepeat) {
    PeriodicCase c = GetParam();
    EXPECT_NEAR(Mathf::PingPong(c.t, c.length), c.pingPong, 1e-6f) << "t=" << c.t;
    EXPECT_NEAR(Mathf::Repeat(c.t, c.length), c.repeat, 1e-6f) << "t=" << c.t;
}

// Repeat wraps t into 0 to length, and PingPong runs up and back over twice the length. For t =
// -0.5 and length 2, Repeat gives -0.5 + 2 = 1.5; PingPong wraps to 3.5 within its period of 4 and
// comes back down to 4 - 3.5 = 0.5.
INSTANTIATE_TEST_SUITE_P(
    Table, MathfPeriodic,
    ::testing::Values(PeriodicCase{0.0f, 2.0f, 0.0f, 0.0f}, PeriodicCase{1.0f, 2.0f, 1.0f, 1.0f},
                      PeriodicCase{2.0f, 2.0f, 2.0f, 0.0f}, PeriodicCase{3.0f, 2.0f, 1.0f, 1.0f},
                      PeriodicCase{4.0f, 2.0f, 0.0f, 0.0f}, PeriodicCase{5.5f, 2.0f, 1.5f, 1.5f},
                      PeriodicCase{-0.5f, 2.0f, 0.5f, 1.5f}, PeriodicCase{0.7f, 0.4f, 0.1f, 0.3f}));

TEST(Mathf, MoveTowardsStopsAtTargetAndMovesAwayWithNegativeStep) {
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.0f, 10.0f, 3.0f), 3.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.0f, 2.0f, 3.0f), 2.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(5.0f, 0.0f, 2.0f), 3.0f);
    // A negative step moves away from the target, and nothing stops it there.
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.0f, 10.0f, -1.0f), -1.0f);
}

TEST(Mathf, AnglesWrapTheShortWay) {
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350.0f, 10.0f), 20.0f);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(10.0f, 350.0f), -20.0f);
    // 90 - 1080 is -990, and three full turns bring it to 90.
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(1080.0f, 90.0f), 90.0f);
    // The result is 350 + 0.5 * 20 = 360; it is not wrapped back to 0.
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f);
}

TEST(Mathf, InterpolationClampsWhereTheEngineDoes) {
    EXPECT_FLOAT_EQ(Mathf::Lerp(2.0f, 4.0f, 1.5f), 4.0f);
    EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(2.0f, 4.0f, 1.5f), 5.0f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2.0f, 4.0f, 3.0f), 0.5f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2.0f, 4.0f, 9.0f), 1.0f);
    // An empty range gives 0 where the plain formula would divide 0 by 0.
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(3.0f, 3.0f, 3.0f), 0.0f);
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 0.5f), 5.0f);
    // The curve is 3t² - 2t³: at 0.25 that is 0.1875 - 0.03125 = 0.15625, times 10.
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 0.25f), 1.5625f);
}

TEST(Mathf, ClampWorksOnMixedArguments) {
    // The result takes the common type of the arguments. If it followed the int bounds, fractions
    // would be lost.
    auto clamped = Mathf::Clamp(1.5f, 0, 1);
    static_assert(std::is_same_v<decltype(clamped), float>);
    EXPECT_EQ(clamped, 1.0f);
    EXPECT_EQ(Mathf::Clamp(-3, 0, 10), 0);
    EXPECT_EQ(Mathf::Clamp(0.25f, 0.0f, 1.0f), 0.25f);
    EXPECT_EQ(Mathf::Clamp01(-0.1f), 0.0f);
    EXPECT_EQ(Mathf::Max(2, 3.5f), 3.5f);
}

TEST(Mathf, ApproximatelyIsRelative) {
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    // A gap of 0.5 passes at one million while 0.001 fails at 1, so the tolerance grows with the
    // size of the operands.
    EXPECT_TRUE(Mathf::Approximately(1e6f, 1e6f + 0.5f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
    EXPECT_TRUE(Mathf::Approximately(0.0f, 0.0f));
}

TEST(Mathf, SmoothDampReachesTargetWithoutOvershoot) {
    float value = 0.0f;
    float velocity = 0.0f;
    // 600 frames of 1/60 s make ten seconds, long against the smoothing time of 0.3. The bound is
    // checked in each frame, so even a brief overshoot fails.
    for (int frame = 0; frame < 600; ++frame) {
        value = Mathf::SmoothDamp(value, 10.0f, velocity, 0.3f, Mathf::Infinity, 1.0f / 60.0f);
        ASSERT_LE(value, 10.0f);
    }
    EXPECT_NEAR(value, 10.0f, 1e-3f);

    float limited = 0.0f;
    float limitedVelocity = 0.0f;
    limited = Mathf::SmoothDamp(limited, 100.0f, limitedVelocity, 1.0f, 5.0f, 0.1f);
    // A top speed of 5 over 0.1 s allows a move of 0.5 at most, however far the target is.
    EXPECT_LE(limited, 5.0f * 0.1f + 1e-4f);
}

TEST(Mathf, SmoothDampWithoutElapsedTimeChangesNothing) {
    float velocity = 2.0f;
    EXPECT_EQ(Mathf::SmoothDamp(3.0f, 3.0f, velocity, 0.3f, Mathf::Infinity, 0.0f), 3.0f);
    // The velocity must survive exactly; working it out from a distance over zero time would spoil
    // it.
    EXPECT_EQ(velocity, 2.0f);
}

}  // namespace
}  // namespace engine
