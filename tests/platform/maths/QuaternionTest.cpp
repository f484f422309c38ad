/*
 * Checks that quaternions turn vectors, convert to and from Euler angles and interpolate as the
 * engine expects. Tables give known turns and angle read-backs, and seeded random rotations test
 * the same round trip over many orientations. Rotations are mostly compared by SameRotation or by
 * what they do to a vector, because q and -q describe the same turn. Exact comparison with the
 * identity is used for several degenerate inputs.
 */
#include "platform/maths/Quaternion.h"

#include <gtest/gtest.h>

#include "MathsPrinters.h"
#include "platform/maths/Random.h"

namespace engine {
namespace {

using maths_test::Near;
using maths_test::SameRotation;

struct TurnCase {
    Vector3 euler;
    Vector3 input;
    Vector3 expected;
};

class QuaternionEuler : public ::testing::TestWithParam<TurnCase> {};

TEST_P(QuaternionEuler, TurnsAxesAsTheEngineDoes) {
    TurnCase c = GetParam();
    EXPECT_TRUE(Near(Quaternion::Euler(c.euler) * c.input, c.expected))
        << "Euler(" << c.euler.x << ", " << c.euler.y << ", " << c.euler.z << ")";
}

// A positive turn about x tips forward downwards, about y it takes forward to right, and about z
// it takes right to up. The combined rows would give other results if the order of the axes
// changed.
INSTANTIATE_TEST_SUITE_P(
    KnownTurns, QuaternionEuler,
    ::testing::Values(TurnCase{{90, 0, 0}, Vector3::forward(), Vector3::down()},
                      TurnCase{{-90, 0, 0}, Vector3::forward(), Vector3::up()},
                      TurnCase{{0, 90, 0}, Vector3::forward(), Vector3::right()},
                      TurnCase{{0, 180, 0}, Vector3::forward(), Vector3::back()},
                      TurnCase{{0, 0, 90}, Vector3::right(), Vector3::up()},
                      TurnCase{{0, 0, 90}, Vector3::up(), Vector3::left()},
                      // z, then x, then y: up -> (x 90) forward -> (y 90) right.
                      TurnCase{{90, 90, 0}, Vector3::up(), Vector3::right()},
                      // right -> (z 90) up -> (x 90) forward -> (y 90) right.
                      TurnCase{{90, 90, 90}, Vector3::right(), Vector3::right()},
                      // up -> (z 90) left -> (x 90) left -> (y 90) forward.
                      TurnCase{{90, 90, 90}, Vector3::up(), Vector3::forward()}));

TEST(Quaternion, EulerComposesYThenXThenZ) {
    // The rightmost factor acts on a vector first, so this product turns about z, then x, then y.
    Quaternion composed = Quaternion::AngleAxis(45, Vector3::up()) *
                          Quaternion::AngleAxis(30, Vector3::right()) *
                          Quaternion::AngleAxis(60, Vector3::forward());
    EXPECT_TRUE(SameRotation(Quaternion::Euler(30, 45, 60), composed));
    EXPECT_EQ(Quaternion::Euler(0, 0, 0), Quaternion::identity());
}

struct EulerCase {
    Vector3 input;
    Vector3 expected;
};

class QuaternionEulerAngles : public ::testing::TestWithParam<EulerCase> {};

// Checks the angles themselves to 0.01 degrees and then the rotation rebuilt from them, since
// different angles can describe one rotation.
TEST_P(QuaternionEulerAngles, ComeBackInZeroTo360) {
    EulerCase c = GetParam();
    Vector3 angles = Quaternion::Euler(c.input).eulerAngles();
    EXPECT_TRUE(Near(angles, c.expected, 1e-2f));
    EXPECT_TRUE(SameRotation(Quaternion::Euler(angles), Quaternion::Euler(c.input)));
}

// Negative angles gain a full turn, so -25 reads back as 335, and 720 reads back as 0. With x at
// 90 just y - z counts: 0 - 40 is -40, or 320. With x at -90 it is y + z: 10 + 20 = 30, and x
// itself reads 270.
INSTANTIATE_TEST_SUITE_P(
    Table, QuaternionEulerAngles,
    ::testing::Values(EulerCase{{0, 0, 0}, {0, 0, 0}}, EulerCase{{30, 45, 60}, {30, 45, 60}},
                      EulerCase{{-25, 0, 180}, {335, 0, 180}},
                      EulerCase{{80, -30, 15}, {80, 330, 15}},
                      EulerCase{{10, 200, 350}, {10, 200, 350}},
                      EulerCase{{0, 720, -90}, {0, 0, 270}},
                      // x beyond 90 comes back as the equivalent angles with x below 90.
                      EulerCase{{100, 0, 0}, {80, 180, 180}},
                      // Straight down: y and z turn about one axis; it all goes to y.
                      EulerCase{{90, 30, 0}, {90, 30, 0}}, EulerCase{{90, 0, 40}, {90, 320, 0}},
                      EulerCase{{-90, 10, 20}, {270, 30, 0}}));

TEST(Quaternion, EulerAnglesRebuildRandomRotations) {
    // The fixed seed repeats the same 200 rotations on each run, so the draw number in a failure
    // message can be found again.
    Random::InitState(1234);
    for (int i = 0; i < 200; ++i) {
        Quaternion q = Random::rotation();
        Vector3 angles = q.eulerAngles();
        for (int axis = 0; axis < 3; ++axis) {
            ASSERT_GE(angles[axis], 0.0f);
            // The upper bound is strict: a full turn must come back as 0 and not as 360.
            ASSERT_LT(angles[axis], 360.0f);
        }
        ASSERT_TRUE(SameRotation(Quaternion::Euler(angles), q)) << "draw " << i;
    }
    // The generator is static and shared, so the seed must not carry over into tests that run
    // later.
    Random::ResetStatics();
}

TEST(Quaternion, LookRotationFacesTheDirection) {
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::forward()), Quaternion::identity()));
    EXPECT_TRUE(
        SameRotation(Quaternion::LookRotation(Vector3::right()), Quaternion::Euler(0, 90, 0)));
    Vector3 direction = Vector3(1, 2, 3).normalized();
    Quaternion look = Quaternion::LookRotation(direction);
    EXPECT_TRUE(Near(look * Vector3::forward(), direction));
    // Facing the direction leaves the roll open. A level right axis and an up axis with positive y
    // show that the view is neither tilted nor upside down.
    EXPECT_NEAR(Vector3::Dot(look * Vector3::right(), Vector3::up()), 0.0f, 1e-5f);
    EXPECT_GT((look * Vector3::up()).y, 0.0f);
    // Up parallel to forward, and a zero forward, give sound rotations.
    EXPECT_TRUE(Near(Quaternion::LookRotation(Vector3::up()) * Vector3::forward(), Vector3::up()));
    EXPECT_EQ(Quaternion::LookRotation(Vector3::zero()), Quaternion::identity());
}

TEST(Quaternion, FromToRotationTurnsOneDirectionOntoAnother) {
    EXPECT_TRUE(Near(Quaternion::FromToRotation(Vector3::right(), Vector3::up()) * Vector3::right(),
                     Vector3::up()));
    Vector3 from(1, 2, 3);
    Vector3 to(-3, 0.5f, 2);
    // The two vectors differ in length, which must not matter, so both sides are compared as unit
    // vectors.
    EXPECT_TRUE(Near(Quaternion::FromToRotation(from, to) * from.normalized(), to.normalized()));
    // Opposite directions do not fix a turning axis, so the check looks at where the vector ends
    // up and not at the quaternion.
    EXPECT_TRUE(
        Near(Quaternion::FromToRotation(Vector3::right(), Vector3::left()) * Vector3::right(),
             Vector3::left()));
    EXPECT_EQ(Quaternion::FromToRotation(Vector3::up(), Vector3::up()), Quaternion::identity());
}

TEST(Quaternion, InverseAngleAndInterpolation) {
    Quaternion q = Quaternion::Euler(20, 50, -35);
    // A unit quaternion times its inverse cancels out, and the next line checks the same by
    // turning a vector there and back.
    EXPECT_TRUE(SameRotation(Quaternion::Inverse(q) * q, Quaternion::identity()));
    EXPECT_TRUE(Near(Quaternion::Inverse(q) * (q * Vector3(1, 2, 3)), Vector3(1, 2, 3)));

    Quaternion quarter = Quaternion::Euler(0, 90, 0);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), quarter), 90.0f, 1e-3f);
    EXPECT_EQ(Quaternion::Angle(q, q), 0.0f);
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(Quaternion::identity(), quarter, 0.5f),
                             Quaternion::Euler(0, 45, 0)));
    // Slerp clamps t to 1 and stops at 90 degrees, while SlerpUnclamped carries on to 2 * 90 =
    // 180.
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(Quaternion::identity(), quarter, 2.0f), quarter));
    EXPECT_TRUE(SameRotation(Quaternion::SlerpUnclamped(Quaternion::identity(), quarter, 2.0f),
                             Quaternion::Euler(0, 180, 0)));
    // Halfway between two rotations Lerp and Slerp agree by symmetry, so the exact 45 degrees can
    // be expected here.
    EXPECT_TRUE(SameRotation(Quaternion::Lerp(Quaternion::identity(), quarter, 0.5f),
                             Quaternion::Euler(0, 45, 0)));
    // The step is in degrees: 30 of the 90 are covered, and a step of 300 stops at the target.
    EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(Quaternion::identity(), quarter, 30.0f),
                             Quaternion::Euler(0, 30, 0)));
    EXPECT_TRUE(
        SameRotation(Quaternion::RotateTowards(Quaternion::identity(), quarter, 300.0f), quarter));
}

TEST(Quaternion, AngleAxisRoundTrips) {
    float angle = 0.0f;
    Vector3 axis;
    // The axis goes in with length 2 and must come back with length 1, without changing the angle.
    Quaternion::AngleAxis(70.0f, Vector3(0, 2, 0)).ToAngleAxis(angle, axis);
    EXPECT_NEAR(angle, 70.0f, 1e-3f);
    EXPECT_TRUE(Near(axis, Vector3::up()));
    // A zero axis gives no direction to turn about, and the result is the identity.
    EXPECT_EQ(Quaternion::AngleAxis(30.0f, Vector3::zero()), Quaternion::identity());
}

TEST(Quaternion, RotatesDoubleVectorsWithoutLosingPrecision) {
    Vector3d far(0.0, 0.0, 1e12 + 0.5);
    Vector3d turned = Quaternion::AngleAxis(90.0f, Vector3::up()) * far;
    // The tolerance is relative, one millionth of 1e12, so the turned x may be off by up to a
    // million units.
    EXPECT_NEAR(turned.x, 1e12 + 0.5, 1e12 * 1e-6);
    EXPECT_NEAR(turned.y, 0.0, 1e-3);
    // The identity must leave a space position exactly where it was.
    EXPECT_EQ((Quaternion::identity() * far).z, far.z);
}

}  // namespace
}  // namespace engine
