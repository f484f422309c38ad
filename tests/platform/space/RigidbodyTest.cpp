/*
 * Runs rigid bodies for a counted number of fixed steps of 0.125 s and compares height, velocity
 * and position with values worked out by hand. Gravity tests place a terrain with a source at the
 * origin and drop a body on it; the motion tests turn gravity off so that drag, constraints and
 * forces act alone. The last test feeds in values that are not finite, first through the setters
 * and then straight into the fields, and expects the body to keep its last good position.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/engine/Loop.h"
#include "platform/space/PhysicsFixture.h"

namespace {

using engine::Loop;
using engine::Vector3d;
using space::FloatingPosition;

// Measured from the body's centre, so a body at rest reads its collider's radius, not zero.
double HeightAbove(const space::Terrain& terrain, const space::FloatingRigidbody& body) {
    return terrain.DistanceToSurface(body.position);
}

TEST_F(PhysicsTest, ABodyFallsUnderRadialGravityAndComesToRestOnTheSurface) {
    space::Terrain* planet = MakeTerrain("Planet", 100.0);
    AddGravity(planet, 9.81);
    // Off the axes, so the fall is radial in all three coordinates.
    Vector3d start = Vector3d(1, 2, -1.5).normalized() * 150.0;
    space::FloatingRigidbody* body = MakeBody("Probe", start, 1.0f);

    Loop::Run(8);
    // The pull at 150 is 9.81 * (100 / 150)^2, about 4.36, so the first second takes only some 2 m
    // off the starting height of 50.
    EXPECT_GT(HeightAbove(*planet, *body), 30.0) << "still falling after one second";
    Loop::Run(400);
    EXPECT_NEAR(HeightAbove(*planet, *body), 1.0, 1e-6) << "resting on its collider's radius";
    Vector3d direction = FloatingPosition::Vector(FloatingPosition(), body->position).normalized();
    EXPECT_NEAR(Vector3d::Dot(direction, start.normalized()), 1.0, 1e-9) << "fell straight down";
    // Gravity still adds its share to a resting body at each step, at most 9.81 * 0.125, about
    // 1.23.
    EXPECT_LT(body->velocity.magnitude(), 9.81 * kStep) << "no speed left but this step's pull";
}

TEST_F(PhysicsTest, ABodySlidingOverReliefFollowsTheHeightOfTheLayers) {
    space::Terrain* planet = MakeTerrain("Planet", 100.0);
    auto* hills = planet->gameObject()->AddComponent<space::TerrainSimplexLayer>();
    hills->amplitude = 3.0f;
    hills->frequency = 4.0f;
    AddGravity(planet, 9.81);
    // Hills reach at most 3 above the radius, so starting 5 up leaves the body clear of the
    // ground.
    space::FloatingRigidbody* body = MakeBody("Rover", Vector3d(0, 0, -planet->radius - 5), 0.5f);
    Loop::Run(200);
    ASSERT_NEAR(HeightAbove(*planet, *body), 0.5, 1e-3);

    double lowest = std::numeric_limits<double>::infinity();
    double highest = -lowest;
    int onGround = 0;
    for (int frame = 0; frame < 400; ++frame) {
        // Driven round the equator at a steady pace, as a joystick would.
        Vector3d up = FloatingPosition::Vector(FloatingPosition(), body->position).normalized();
        // Replaces the speed along the ground but keeps the radial part, so gravity and contact
        // still decide the height. At 2 m/s for 400 steps the body covers about 100 m.
        body->velocity = Vector3d::Cross(up, Vector3d(0, 1, 0)).normalized() * 2.0 +
                         up * Vector3d::Dot(body->velocity, up);
        Loop::Step();
        double fromCentre = FloatingPosition::Distance(FloatingPosition(), body->position);
        lowest = std::min(lowest, fromCentre);
        highest = std::max(highest, fromCentre);
        double height = HeightAbove(*planet, *body);
        EXPECT_GE(height, 0.5 - 1e-6) << "sank into the relief at frame " << frame;
        // Within 0.1 of touching counts as grounded; the body may leave the ground briefly over a
        // crest.
        onGround += height < 0.6 ? 1 : 0;
    }
    EXPECT_GT(highest - lowest, 1.0) << "the path rose and fell with the hills";
    EXPECT_GT(onGround, 300) << "kept to the ground";
}

TEST_F(PhysicsTest, KinematicBodiesAndDisabledBodiesDoNotMove) {
    space::Terrain* planet = MakeTerrain("Planet", 10.0);
    AddGravity(planet, 9.81);
    space::FloatingRigidbody* kinematic = MakeBody("Kinematic", Vector3d(0, 50, 0), 1.0f);
    kinematic->isKinematic = true;
    kinematic->velocity = Vector3d(5, 0, 0);
    space::FloatingRigidbody* disabled = MakeBody("Off", Vector3d(0, -50, 0), 1.0f);
    disabled->SetEnabled(false);
    Loop::Run(10);
    EXPECT_EQ(kinematic->position, FloatingPosition(0, 50, 0));
    EXPECT_EQ(disabled->position, FloatingPosition(0, -50, 0));
}

TEST_F(PhysicsTest, DragConstraintsAndAngularVelocityShapeTheMotion) {
    space::FloatingRigidbody* body = MakeBody("Ship", Vector3d(), 1.0f);
    body->useGravity = false;
    body->drag = 2.0f;
    body->constraints = space::RigidbodyConstraints::FreezePositionY;
    body->velocity = Vector3d(4, 4, 0);
    body->angularDrag = 0.0f;
    body->angularVelocity = Vector3d(0, 3.14159265358979 / 2, 0);  // a quarter turn a second
    Loop::Run(8);                                                  // one second
    // Drag decays the speed as exp(-drag * time): 4 * exp(-2) is about 0.541 after one second.
    EXPECT_NEAR(body->velocity.x, 4 * std::exp(-2.0), 1e-6);
    EXPECT_DOUBLE_EQ(body->velocity.y, 0.0);
    EXPECT_DOUBLE_EQ(body->position.ToMeters().y, 0.0);
    // Forward starts along +z, so a quarter turn about y brings it to +x.
    EXPECT_NEAR(body->transform()->forward().x, 1.0f, 1e-3f) << "turned a quarter about y";
}

TEST_F(PhysicsTest, ForcesChangeVelocityByMassAndMode) {
    struct Case {
        const char* what;
        space::ForceMode mode;
        double expected;  // velocity after one step of a force of 8 on a mass of 2
    };
    // With F = 8, m = 2 and a step of 0.125 s the expected speeds are 0.5, 1, 4 and 8: only the
    // first two modes scale with the step, and only force and impulse divide by mass.
    for (const Case& c : {
             Case{"force: a = F / m over the step", space::ForceMode::Force, 4 * kStep},
             Case{"acceleration ignores mass", space::ForceMode::Acceleration, 8 * kStep},
             Case{"impulse: once, per mass", space::ForceMode::Impulse, 4},
             Case{"velocity change: once", space::ForceMode::VelocityChange, 8},
         }) {
        space::FloatingRigidbody* body = MakeBody(c.what, Vector3d(), 1.0f);
        body->useGravity = false;
        body->mass = 2.0f;
        body->AddForce(Vector3d(8, 0, 0), c.mode);
        Loop::Step();
        EXPECT_NEAR(body->velocity.x, c.expected, 1e-9) << c.what;
        Loop::Step();
        EXPECT_NEAR(body->velocity.x, c.expected, 1e-9) << c.what << ": the force is spent";
    }
}

TEST_F(PhysicsTest, NotANumberIsRefusedAndTheBodyStaysWhereItWas) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    space::FloatingRigidbody* body = MakeBody("Ship", Vector3d(3, 4, 5), 1.0f);
    body->useGravity = false;
    // A step with finite values comes first, leaving the position that the later steps must return
    // to.
    Loop::Step();

    EXPECT_FALSE(body->SetVelocity(Vector3d(nan, 0, 0)));
    EXPECT_FALSE(body->SetVelocity(Vector3d(0, inf, 0)));
    body->AddForce(Vector3d(0, 0, inf));
    Loop::Step();
    EXPECT_EQ(body->position, FloatingPosition(3, 4, 5));
    EXPECT_TRUE(log.Contains("Velocity refused on Ship"));
    EXPECT_TRUE(log.Contains("Force refused on Ship"));

    // Written past the setters, straight into the fields.
    body->velocity = Vector3d(nan, 1, 1);
    Loop::Step();
    EXPECT_EQ(body->position, FloatingPosition(3, 4, 5));
    // One bad component clears the whole velocity, including the finite 1s.
    EXPECT_EQ(body->velocity, Vector3d::zero());
    body->position = FloatingPosition(0, 0, 0) + Vector3d(inf, 0, 0);
    Loop::Step();
    EXPECT_EQ(body->position, FloatingPosition(3, 4, 5));
    EXPECT_TRUE(std::isfinite(body->transform()->position().x));
    EXPECT_GE(log.Count("the body stays where it was"), 2u);
}

}  // namespace
