/*
 * Checks orbits both as moving components and as pure position queries. Each frame an enabled
 * orbit advances its angle and places its body round the parent point; CalculatePosition gives the
 * place for a given angle, and the visual samples the same path as a ring of points. Angle 0 lies
 * on +z and 90 degrees on +x, so x follows the sine and z the cosine.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "platform/maths/Quaternion.h"
#include "platform/space/FloatingObject.h"
#include "platform/space/FloatingOrbit.h"
#include "platform/space/FloatingOrbitVisual.h"
#include "platform/space/SpaceTest.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using engine::Vector3d;
using space::FloatingOrbit;
using space::FloatingPosition;

class FloatingOrbitTest : public SpaceTest {};

TEST_F(FloatingOrbitTest, AdvancesByDegreesPerSecondRoundItsParent) {
    // The parent needs only a FloatingPoint. The body's FloatingObject is found through the same
    // type further down, which is where the orbit's result is read.
    auto* sun = GameObject::Create("Sun")->AddComponent<space::FloatingPoint>();
    sun->position = FloatingPosition(5e12, 0.0, 0.0);
    GameObject* body = GameObject::Create("Earth");
    body->AddComponent<space::FloatingObject>();
    auto* orbit = body->AddComponent<FloatingOrbit>();
    orbit->parentPoint = sun;
    orbit->radius = space::FloatingLength(1.0, space::LengthUnit::AU);
    orbit->angle = 30.0;
    orbit->degreesPerSecond = 8.0;  // 1 degree per 0.125 s frame

    engine::Loop::Run(60);  // 7.5 s: 60 degrees on, at 90

    const double au = space::FloatingLength::MetersPerAU;
    EXPECT_DOUBLE_EQ(orbit->angle, 90.0);
    Vector3d fromSun = FloatingPosition::Vector(
        sun->position, body->GetComponent<space::FloatingPoint>()->position);
    EXPECT_NEAR(fromSun.x, au, 1e-3);
    EXPECT_NEAR(fromSun.y, 0.0, 1e-3);
    // In double precision the cosine of 90 degrees is about 6e-17, not 0. Times a radius of about
    // 1.5e11 m this leaves some 1e-5 m, hence the millimetre tolerance.
    EXPECT_NEAR(fromSun.z, 0.0, 1e-3);
}

TEST_F(FloatingOrbitTest, PositionQueryAppliesOblatenessOffsetAndTilt) {
    const double r = 1000.0;
    const double radians = 60.0 * std::numbers::pi / 180.0;
    // Ellipse in the x-z plane, flattened along z, centre moved 100 along x.
    Vector3d flat = FloatingPosition::Vector(
        FloatingPosition(),
        FloatingOrbit::CalculatePosition(FloatingPosition(), r, 60.0, Vector3::zero(),
                                         Vector3d(100.0, 0.0, 0.0), 0.5));
    // In numbers, x is 866.03 + 100 = 966.03 and z is 500 * 0.5 = 250. The flattening touches z
    // alone and the offset is added to the ellipse, not scaled by it.
    EXPECT_NEAR(flat.x, std::sin(radians) * r + 100.0, 1e-9);
    EXPECT_NEAR(flat.z, std::cos(radians) * r * 0.5, 1e-9);

    // A 90 degree tilt about x turns the +z point of the orbit down onto -y.
    Vector3d tilted = FloatingPosition::Vector(
        FloatingPosition(), FloatingOrbit::CalculatePosition(FloatingPosition(), r, 0.0,
                                                             Vector3(90.0f, 0.0f, 0.0f), {}));
    EXPECT_NEAR(tilted.y, -r, 1e-9);
    EXPECT_NEAR(tilted.z, 0.0, 1e-9);
}

TEST_F(FloatingOrbitTest, RotationMatchesTheEngineEulerOrder) {
    // Three different angles and an uneven vector make a wrong axis order or sign show up. The
    // tolerance is wide because the engine's side is computed in floats.
    Vector3 euler(25.0f, 40.0f, 70.0f);
    Vector3d v(1.0, 2.0, 3.0);
    Vector3d ours = FloatingOrbit::Rotate(v, euler);
    Vector3 engineRotated = engine::Quaternion::Euler(euler) * Vector3(1.0f, 2.0f, 3.0f);
    EXPECT_NEAR(ours.x, engineRotated.x, 1e-5);
    EXPECT_NEAR(ours.y, engineRotated.y, 1e-5);
    EXPECT_NEAR(ours.z, engineRotated.z, 1e-5);
}

TEST_F(FloatingOrbitTest, DisabledOrbitStaysPut) {
    GameObject* body = GameObject::Create("Moon");
    body->AddComponent<space::FloatingObject>();
    auto* orbit = body->AddComponent<FloatingOrbit>();
    orbit->degreesPerSecond = 100.0;
    // Switched off before the first frame; otherwise four frames, 0.5 s at 100 degrees a second,
    // would have turned it by 50.
    orbit->SetEnabled(false);
    engine::Loop::Run(4);
    EXPECT_DOUBLE_EQ(orbit->angle, 0.0);
}

TEST_F(FloatingOrbitTest, VisualRingFollowsTheOrbit) {
    GameObject* body = GameObject::Create("Mars");
    auto* orbit = body->AddComponent<FloatingOrbit>();
    orbit->radius = space::FloatingLength(2000.0);
    auto* visual = body->AddComponent<space::FloatingOrbitVisual>();
    // Four points are 90 degrees apart, so the ring starts on +z and goes on to +x. With no parent
    // set it is centred on the origin.
    visual->points = 4;
    std::vector<FloatingPosition> ring = visual->BuildPoints();
    ASSERT_EQ(ring.size(), 4u);
    EXPECT_EQ(ring[0], FloatingPosition(0.0, 0.0, 2000.0));
    EXPECT_EQ(ring[1], FloatingPosition(2000.0, 0.0, 0.0));
    // Two points cannot enclose a ring, so the result is empty.
    visual->points = 2;
    EXPECT_TRUE(visual->BuildPoints().empty());
}

}  // namespace
