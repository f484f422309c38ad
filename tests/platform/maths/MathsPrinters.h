/*
 * Lets GoogleTest print the maths types in readable form and gives the tests comparisons that
 * allow for rounding. The PrintTo overloads are picked up by the framework when a check on one of
 * these types fails. Near and SameRotation return an AssertionResult, so they go inside
 * EXPECT_TRUE or ASSERT_TRUE and bring both values into the failure message.
 */
#pragma once

#include <gtest/gtest.h>

#include <ostream>

#include "platform/maths/Color.h"
#include "platform/maths/Color32.h"
#include "platform/maths/Quaternion.h"
#include "platform/maths/Vector2.h"
#include "platform/maths/Vector3.h"
#include "platform/maths/Vector3d.h"

// Readable failure messages for the maths types, and tolerant comparisons for tests.
namespace engine {

// GoogleTest finds PrintTo by argument-dependent lookup, so these overloads must stay in the
// namespace of the types they print.
inline void PrintTo(Vector2 v, std::ostream* os) {
    *os << "(" << v.x << ", " << v.y << ")";
}
inline void PrintTo(Vector3 v, std::ostream* os) {
    *os << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}
inline void PrintTo(Vector3d v, std::ostream* os) {
    *os << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}
inline void PrintTo(Quaternion q, std::ostream* os) {
    *os << "(" << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ")";
}
inline void PrintTo(Color c, std::ostream* os) {
    *os << "RGBA(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}
// The casts make the channels print as numbers; a stream writes byte-sized integers as characters.
inline void PrintTo(Color32 c, std::ostream* os) {
    *os << "RGBA32(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a) << ")";
}

}  // namespace engine

namespace maths_test {

// Compares the length of the difference, so the tolerance bounds the distance between the points
// and not each axis by itself.
inline ::testing::AssertionResult Near(engine::Vector3 actual, engine::Vector3 expected,
                                       float tolerance = 1e-4f) {
    if ((actual - expected).magnitude() <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "got (" << actual.x << ", " << actual.y << ", " << actual.z << "), expected ("
           << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

// Adds up the four channel differences, so they share one tolerance: four errors of 0.00003 make
// 0.00012 and fail the default. A NaN channel fails too, because comparing it with the tolerance
// is false.
inline ::testing::AssertionResult Near(engine::Color actual, engine::Color expected,
                                       float tolerance = 1e-4f) {
    float d = std::fabs(actual.r - expected.r) + std::fabs(actual.g - expected.g) +
              std::fabs(actual.b - expected.b) + std::fabs(actual.a - expected.a);
    if (d <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "got RGBA(" << actual.r << ", " << actual.g << ", " << actual.b << ", " << actual.a
           << "), expected RGBA(" << expected.r << ", " << expected.g << ", " << expected.b << ", "
           << expected.a << ")";
}

// The same rotation: q and -q both count.
inline ::testing::AssertionResult SameRotation(engine::Quaternion actual,
                                               engine::Quaternion expected) {
    // Normalizing both sides removes any difference in length, and fabs makes the two signs of a
    // quaternion count as equal.
    float dot = std::fabs(engine::Quaternion::Dot(actual.normalized(), expected.normalized()));
    // The dot product is the cosine of half the angle between the rotations, so this limit lets
    // through a difference of about half a degree.
    if (dot > 1.0f - 1e-5f) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "rotations differ: (" << actual.x << ", " << actual.y << ", " << actual.z << ", "
           << actual.w << ") vs (" << expected.x << ", " << expected.y << ", " << expected.z << ", "
           << expected.w << ")";
}

}  // namespace maths_test
