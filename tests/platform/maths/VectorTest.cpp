/*
 * Checks the two-, three- and four-component float vectors and the double Vector3d. The tests
 * compare results worked out by hand for products, angles, projections, interpolation, indexing
 * and conversions. Vector equality itself allows a small error, so EXPECT_EQ on vectors is not a
 * bitwise comparison. The Vector3d tests at the end repeat several float cases and add large
 * coordinates and tiny lengths that float cannot handle.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "MathsPrinters.h"
#include "platform/maths/Vector2.h"
#include "platform/maths/Vector3.h"
#include "platform/maths/Vector3d.h"
#include "platform/maths/Vector4.h"

namespace engine {
namespace {

using maths_test::Near;

// A difference of about 0.000001 counts as equal and one of 0.0001 does not. Other checks in these
// tests lean on this tolerance.
TEST(Vector3, EqualityToleratesRoundingOnly) {
    EXPECT_EQ(Vector3(1, 2, 3), Vector3(1, 2, 3.000001f));
    EXPECT_NE(Vector3(1, 2, 3), Vector3(1, 2, 3.0001f));
    EXPECT_EQ(Vector2(1, 2), Vector2(1.000001f, 2));
    EXPECT_NE(Vector4(1, 2, 3, 4), Vector4(1, 2, 3, 4.001f));
}

TEST(Vector3, AxesFollowTheLeftHandedYUpConvention) {
    EXPECT_EQ(Vector3::Cross(Vector3::right(), Vector3::up()), Vector3::forward());
    EXPECT_EQ(Vector3::Cross(Vector3::up(), Vector3::forward()), Vector3::right());
    EXPECT_EQ(-Vector3::forward(), Vector3::back());
    // From forward to right is a positive turn about up, and swapping the two directions flips the
    // sign.
    EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::forward(), Vector3::right(), Vector3::up()),
                    90.0f);
    EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::right(), Vector3::forward(), Vector3::up()),
                    -90.0f);
}

TEST(Vector3, NormalizingATinyVectorGivesZero) {
    // A length of 0.000001 is below the cut-off, so the result is zero and not a direction made of
    // rounding noise.
    EXPECT_EQ(Vector3(1e-6f, 0, 0).normalized(), Vector3::zero());
    EXPECT_FLOAT_EQ(Vector3(3, 4, 0).normalized().magnitude(), 1.0f);
    Vector3 v(0, 0, 5);
    v.Normalize();
    EXPECT_EQ(v, Vector3::forward());
}

TEST(Vector3, AnglesAndProjections) {
    EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::right(), Vector3::up()), 90.0f);
    EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::right(), Vector3(-2, 0, 0)), 180.0f);
    // A zero vector has no direction, and its angle to anything is defined as 0.
    EXPECT_EQ(Vector3::Angle(Vector3::zero(), Vector3::up()), 0.0f);
    // The length of the target does not matter: the dot product 30 over the squared length 100 is
    // 0.3, times 10 gives 3.
    EXPECT_EQ(Vector3::Project(Vector3(2, 3, 4), Vector3(0, 10, 0)), Vector3(0, 3, 0));
    EXPECT_EQ(Vector3::ProjectOnPlane(Vector3(2, 3, 4), Vector3::up()), Vector3(2, 0, 4));
    EXPECT_EQ(Vector3::Project(Vector3(2, 3, 4), Vector3::zero()), Vector3::zero());
    // Reflection takes away twice the part along the normal: -1 - 2 * (-1) = 1 for y, and x stays.
    EXPECT_EQ(Vector3::Reflect(Vector3(1, -1, 0), Vector3::up()), Vector3(1, 1, 0));
}

TEST(Vector3, InterpolationAndSteps) {
    Vector3 a(0, 0, 0);
    Vector3 b(10, 0, 0);
    EXPECT_EQ(Vector3::Lerp(a, b, 2.0f), b);
    EXPECT_EQ(Vector3::LerpUnclamped(a, b, 2.0f), Vector3(20, 0, 0));
    EXPECT_EQ(Vector3::MoveTowards(a, b, 3.0f), Vector3(3, 0, 0));
    EXPECT_EQ(Vector3::MoveTowards(a, b, 30.0f), b);
    // The length is 10, so a limit of 5 halves the vector. The next one is shorter than the limit
    // and stays as it is.
    EXPECT_EQ(Vector3::ClampMagnitude(Vector3(0, 6, 8), 5.0f), Vector3(0, 3, 4));
    EXPECT_EQ(Vector3::ClampMagnitude(Vector3(0, 1, 1), 5.0f), Vector3(0, 1, 1));
    EXPECT_EQ(Vector3::Scale(Vector3(1, 2, 3), Vector3(2, 3, 4)), Vector3(2, 6, 12));
    EXPECT_EQ(Vector3::Max(Vector3(1, 5, 3), Vector3(2, 3, 4)), Vector3(2, 5, 4));
    EXPECT_EQ(Vector3::Min(Vector3(1, 5, 3), Vector3(2, 3, 4)), Vector3(1, 3, 3));
}

TEST(Vector3, SlerpTurnsDirectionAndBlendsLength) {
    // Direction and length blend separately: the direction ends at 45 degrees and the length is
    // halfway between 2 and 4. A straight Lerp would give (1, 0, 2), which is shorter and points
    // elsewhere.
    Vector3 half = Vector3::Slerp(Vector3::right() * 2.0f, Vector3::forward() * 4.0f, 0.5f);
    EXPECT_TRUE(Near(half.normalized(), Vector3(1, 0, 1).normalized()));
    EXPECT_NEAR(half.magnitude(), 3.0f, 1e-5f);
    // Opposite directions have no plane of their own; the result must still be sound.
    Vector3 across = Vector3::Slerp(Vector3::right(), Vector3::left(), 0.5f);
    EXPECT_NEAR(across.magnitude(), 1.0f, 1e-5f);
    EXPECT_NEAR(Vector3::Dot(across, Vector3::right()), 0.0f, 1e-5f);
    // The angle step is in radians, hence Deg2Rad, and the final 0 allows no change of length.
    EXPECT_TRUE(Near(
        Vector3::RotateTowards(Vector3::right(), Vector3::forward(), 45.0f * Mathf::Deg2Rad, 0.0f),
        Vector3(1, 0, 1).normalized()));
}

TEST(Vector3, IndexingChecksItsRange) {
    Vector3 v(1, 2, 3);
    // Indexing returns a reference, so this writes z and the sum becomes 1 + 2 + 7.
    v[2] = 7;
    EXPECT_EQ(v[0] + v[1] + v[2], 10.0f);
    EXPECT_THROW(v[3], std::out_of_range);
    // The index is signed, so values below zero must be refused as well as those past the end.
    EXPECT_THROW(Vector2()[-1], std::out_of_range);
    EXPECT_THROW(Vector4()[4], std::out_of_range);
}

TEST(Vector3, ConvertsToAndFromSmallerAndLargerVectors) {
    // These initialisations compile only while the conversions are implicit. Added components
    // become 0 and surplus ones are dropped.
    Vector3 fromTwo = Vector2(1, 2);
    EXPECT_EQ(fromTwo, Vector3(1, 2, 0));
    Vector2 fromThree = Vector3(1, 2, 3);
    EXPECT_EQ(fromThree, Vector2(1, 2));
    Vector4 fromThreeFour = Vector3(1, 2, 3);
    EXPECT_EQ(fromThreeFour, Vector4(1, 2, 3, 0));
    Vector3 fromFour = Vector4(1, 2, 3, 4);
    EXPECT_EQ(fromFour, Vector3(1, 2, 3));
}

TEST(Vector2, AnglesAndPerpendicular) {
    // In two dimensions a counter-clockwise turn is positive, and Perpendicular turns the same
    // way.
    EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2::right(), Vector2::up()), 90.0f);
    EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2::up(), Vector2::right()), -90.0f);
    EXPECT_EQ(Vector2::Perpendicular(Vector2::right()), Vector2::up());
    EXPECT_EQ(Vector2(2, 3) * Vector2(4, 5), Vector2(8, 15));
}

TEST(Vector3d, KeepsSmallOffsetsOnSpaceScaleCoordinates) {
    Vector3d far(1e12, -3e11, 5e10);
    Vector3d moved = far + Vector3d(0.25, 0.5, 0.75);
    // Near 1e12 doubles lie about 0.0001 apart and these offsets fall on exact steps, so nothing
    // is lost. Floats there are 65536 apart and would swallow them.
    EXPECT_DOUBLE_EQ(moved.x - far.x, 0.25);
    EXPECT_DOUBLE_EQ(moved.y - far.y, 0.5);
    EXPECT_DOUBLE_EQ(moved.z - far.z, 0.75);
    EXPECT_DOUBLE_EQ(Vector3d::Distance(far, moved), Vector3d(0.25, 0.5, 0.75).magnitude());
}

TEST(Vector3d, ConvertsWithFloatVectors) {
    Vector3d wide = Vector3(1.5f, -2.0f, 3.25f);
    EXPECT_EQ(wide, Vector3d(1.5, -2.0, 3.25));
    EXPECT_EQ(static_cast<Vector3>(Vector3d(1.5, -2.0, 3.25)), Vector3(1.5f, -2.0f, 3.25f));
    // A length of 1e-20 still has a direction in double, far below the cut-off of the float
    // vector.
    EXPECT_EQ(Vector3d(0, 0, 1e-20).normalized(), Vector3d::forward());
    EXPECT_EQ(Vector3d::MoveTowards(Vector3d::zero(), Vector3d(1e9, 0, 0), 2.0), Vector3d(2, 0, 0));
    EXPECT_EQ(Vector3d::Cross(Vector3d::right(), Vector3d::up()), Vector3d::forward());
}

TEST(Vector3d, SharesTheFloatVectorsOperations) {
    Vector3d far(1e12, 0, 0);
    // A float offset widens on its way into double arithmetic.
    EXPECT_DOUBLE_EQ((far + Vector3(0.5f, 0, 0)).x - far.x, 0.5);
    EXPECT_EQ(Vector3d(1, 2, 3), Vector3d(1, 2, 3.000001));
    // Equality keeps the same scale of tolerance as the float vector, although double could tell
    // much smaller differences apart.
    EXPECT_NE(Vector3d(1, 2, 3), Vector3d(1, 2, 3.0001));
    EXPECT_EQ(Vector3d::Lerp(Vector3d::zero(), Vector3d(10, 0, 0), 2.0), Vector3d(10, 0, 0));
    EXPECT_EQ(Vector3d::ClampMagnitude(Vector3d(0, 6, 8), 5.0), Vector3d(0, 3, 4));
    EXPECT_EQ(Vector3d::ProjectOnPlane(Vector3d(2, 3, 4), Vector3d::up()), Vector3d(2, 0, 4));
    EXPECT_DOUBLE_EQ(Vector3d::Angle(Vector3d::right(), Vector3d(-2, 0, 0)), 180.0);
    EXPECT_THROW(Vector3d()[3], std::out_of_range);
}

// The two vectors share their code but not their thresholds: the double one still has
// directions, angles and projections where float arithmetic has underflowed to nothing.
TEST(Vector3d, KeepsThresholdsSuitedToDoublePrecision) {
    EXPECT_EQ(Vector3::Angle(Vector3(1e-20f, 0, 0), Vector3::up()), 0.0f);
    EXPECT_DOUBLE_EQ(Vector3d::Angle(Vector3d(1e-20, 0, 0), Vector3d::up()), 90.0);
    // 1e-30 squared is 1e-60, which is 0 in float, so the target counts as a zero vector. In
    // double 1e-100 squared is 1e-200, still well within range, and the projection works.
    EXPECT_EQ(Vector3::Project(Vector3(2, 3, 4), Vector3(0, 1e-30f, 0)), Vector3::zero());
    EXPECT_EQ(Vector3d::Project(Vector3d(2, 3, 4), Vector3d(0, 1e-100, 0)), Vector3d(0, 3, 0));
    // The float vector turns this same input into zero.
    EXPECT_EQ(Vector3d(1e-6, 0, 0).normalized(), Vector3d::right());
}

}  // namespace
}  // namespace engine
