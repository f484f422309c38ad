/*
 * Runs a character on a small simulated planet and checks how it falls, stands, jumps, walks,
 * flies and reads camera input. The fixture builds a planet of radius 100 with low hills and puts
 * a walker 10 above that radius, over the pole. Tests that need footing call Land first, then give
 * input and advance Loop, and measure the distance to the relief after each frame or run of
 * frames. Contact is held to 1e-6, so a walker that floats or sinks slightly fails.
 */
#include "platform/character/Character.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/engine/GameObject.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/space/FloatingObject.h"
#include "platform/space/SpaceTest.h"
#include "platform/space/Terrain.h"

namespace {

using character::Character;
using engine::Loop;
using engine::Vector3;
using engine::Vector3d;
using space::FloatingPosition;

// Counts the rotation steps the motor asks for, and still turns as the base does.
class CountingCharacter : public Character {
public:
    // Must call the base, or the walker would stop turning and the facing check in the walking
    // test would fail.
    void UpdateRotation(float deltaTime) override {
        ++rotationSteps;
        lastDelta = deltaTime;
        Character::UpdateRotation(deltaTime);
    }
    int rotationSteps = 0;
    float lastDelta = 0;
};

class CharacterTest : public SpaceTest {
protected:
    void SetUp() override {
        // The base fixture goes first, since the time step and the objects below build on what it
        // sets up. A failed ASSERT here keeps the test body from running.
        SpaceTest::SetUp();
        // Four steps to a frame, so each frame moves the same.
        ASSERT_TRUE(engine::Time::SetFixedDeltaTime(static_cast<float>(kStep / 4)));
        auto* ground = engine::GameObject::Create("Planet");
        planet = ground->AddComponent<space::Terrain>();
        planet->radius = 100.0;
        auto* hills = ground->AddComponent<space::TerrainSimplexLayer>();
        hills->amplitude = 2.0f;
        hills->frequency = 5.0f;
        auto* object = engine::GameObject::Create("Walker");
        object->AddComponent<space::FloatingObject>();
        walker = object->AddComponent<CountingCharacter>();
        walker->SetPosition(FloatingPosition(0, 110, 0));
    }

    // Positive above the relief and negative inside it; hills are included, so this is not the
    // distance to the sphere of radius 100.
    double Height() const { return planet->DistanceToSurface(walker->GetPosition()); }

    // Runs until the walker stands, at most five seconds.
    bool Land() {
        // False means that 40 frames passed with the walker still in the air, so callers wrap this
        // in ASSERT_TRUE.
        return Loop::RunUntil([this] { return walker->IsGrounded(); }, 40);
    }

    space::Terrain* planet = nullptr;
    CountingCharacter* walker = nullptr;
};

TEST_F(CharacterTest, FallsOntoTheReliefAndStandsOnIt) {
    Loop::Step();
    EXPECT_FALSE(walker->IsGrounded());
    EXPECT_TRUE(walker->IsFalling());
    ASSERT_TRUE(Land());
    EXPECT_NEAR(Height(), 0.0, 1e-6) << "on the surface, not in it";
    Loop::Run(20);
    EXPECT_TRUE(walker->IsGrounded());
    EXPECT_NEAR(Height(), 0.0, 1e-6);
    EXPECT_FLOAT_EQ(walker->GetSpeed(), 0.0f);
    EXPECT_GT(walker->rotationSteps, 0);
    // Rotation gets the fixed step, a quarter of the frame, and not the frame's own time.
    EXPECT_FLOAT_EQ(walker->lastDelta, engine::Time::fixedDeltaTime());
}

TEST_F(CharacterTest, JumpsLeavesTheGroundAndLandsAgain) {
    ASSERT_TRUE(Land());
    walker->Jump();
    Loop::Step();
    EXPECT_FALSE(walker->IsGrounded());
    EXPECT_TRUE(walker->IsJumping());
    double highest = 0;
    // The height is read before each Step, so the first sample is the one after take-off. The
    // flight takes about 2 x 6.5 / 9.81 = 1.3 s, well inside 40 frames.
    for (int frame = 0; frame < 40 && !walker->IsGrounded(); ++frame) {
        highest = std::max(highest, Height());
        Loop::Step();
    }
    // 6.5 up against 9.81 down: about 2.15 at the top.
    EXPECT_NEAR(highest, 6.5 * 6.5 / (2 * 9.81), 0.25);
    EXPECT_TRUE(walker->IsGrounded()) << "landed again";
    EXPECT_FALSE(walker->IsJumping());
    EXPECT_NEAR(Height(), 0.0, 1e-6);

    // A jump stopped before it starts never starts.
    walker->Jump();
    // No frame runs between the two calls, so the request is withdrawn before a step can act on
    // it.
    walker->StopJump();
    Loop::Step();
    EXPECT_TRUE(walker->IsGrounded());
}

TEST_F(CharacterTest, WalksOverTheReliefAtNoMoreThanItsTopSpeed) {
    ASSERT_TRUE(Land());
    walker->maxWalkSpeed = 4.0f;
    float topSpeed = 0;
    for (int frame = 0; frame < 60; ++frame) {
        // Asked for more than one: counts as one.
        walker->SetMovementDirection(Vector3(3, 0, 0));
        FloatingPosition before = walker->GetPosition();
        Loop::Step();
        topSpeed = std::max(topSpeed, walker->GetSpeed());
        Vector3d moved = FloatingPosition::Vector(before, walker->GetPosition());
        Vector3d up =
            FloatingPosition::Vector(FloatingPosition(), walker->GetPosition()).normalized();
        // Takes the part of the move along up away, so climbing or descending a hill does not
        // count as walking speed. The limit is 4 x 0.125 = 0.5 per frame, plus 2 percent.
        double across = (moved - up * Vector3d::Dot(moved, up)).magnitude();
        EXPECT_LE(across, 4.0 * 0.125 * 1.02) << "frame " << frame;
        EXPECT_NEAR(Height(), 0.0, 1e-6) << "on the relief at frame " << frame;
        EXPECT_TRUE(walker->IsGrounded()) << frame;
    }
    EXPECT_LE(topSpeed, 4.0f + 1e-4f);
    EXPECT_GT(topSpeed, 3.9f) << "reaches its top speed";
    EXPECT_GT(walker->transform()->forward().x, 0.9f) << "turned to face where it walks";

    // Zero has to be set explicitly, because the last direction would otherwise stay in force.
    walker->SetMovementDirection(Vector3::zero());
    Loop::Run(4);
    EXPECT_LT(walker->GetSpeed(), 1e-4f) << "brakes to a stop";
}

// On a round planet whose pull points at its centre, a walker keeps its footing: the ground
// that lay level a step ago now lies slightly above, and must not lift it off.
class RadialCharacter : public Character {
public:
    // Points gravity from the walker to the planet's centre at the origin. It follows the base's
    // turn, so the new pull takes effect after that turn.
    void UpdateRotation(float deltaTime) override {
        Character::UpdateRotation(deltaTime);
        const Vector3d down =
            FloatingPosition::Vector(GetPosition(), FloatingPosition()).normalized();
        SetGravityVector(static_cast<Vector3>(down * 9.81));
    }
};

TEST_F(CharacterTest, WalkingOnARoundPlanetKeepsTheGround) {
    // Flat ground makes the surface exactly the sphere of radius 100, so the walker can be placed
    // on it at y = 100.
    planet->gameObject()->GetComponent<space::TerrainSimplexLayer>()->amplitude = 0.0f;
    auto* object = engine::GameObject::Create("RoundWalker");
    object->AddComponent<space::FloatingObject>();
    auto* round = object->AddComponent<RadialCharacter>();
    round->SetPosition(FloatingPosition(0, 100, 0));
    // The fixture's walker would fall onto the same spot, so it is switched off.
    walker->gameObject()->SetActive(false);
    Loop::Run(2);
    ASSERT_TRUE(round->IsGrounded());
    for (int frame = 0; frame < 40; ++frame) {
        round->SetMovementDirection(Vector3(1, 0, 0));
        Loop::Step();
        EXPECT_TRUE(round->IsGrounded()) << frame;
        // A move of 0.1 along the tangent ends about 0.1 x 0.1 / 200 = 0.00005 above the sphere,
        // fifty times the tolerance, so the motor must follow the curve down.
        EXPECT_NEAR(planet->DistanceToSurface(round->GetPosition()), 0.0, 1e-6) << frame;
    }
}

TEST_F(CharacterTest, FlyingIgnoresGravityButNotTheGround) {
    walker->SetMovementMode(character::MovementMode::Flying);
    Loop::Run(10);
    // The walker must still be at y = 110. If the relief under it reaches 101.5, for example, the
    // distance is 10 - 1.5 = 8.5.
    EXPECT_NEAR(Height(), 10.0 - (planet->GetHeight(Vector3d(0, 1, 0)) - 100.0), 1e-6);
    walker->SetMovementDirection(Vector3(0, -1, 0));
    Loop::Run(40);
    EXPECT_GE(Height(), -1e-6) << "kept out of the relief";
    EXPECT_FALSE(walker->IsGrounded()) << "a flier does not stand";
}

TEST_F(CharacterTest, InputTurnsWithTheCameraOnThePlaneOfTheUpAxis) {
    auto* view = engine::GameObject::Create("Camera")->transform();
    // Turned right and tilted down: forward on the ground plane is still +x.
    view->SetRotation(engine::Quaternion::Euler(30, 90, 0));
    walker->camera = view;
    // Input y means forward and input x means right. Full length is expected although the camera
    // looks 30 degrees down, so the flattened direction must be normalized again.
    EXPECT_TRUE(walker->RelativeToCamera(Vector3(0, 1, 0)) == Vector3(1, 0, 0));
    EXPECT_TRUE(walker->RelativeToCamera(Vector3(1, 0, 0)) == Vector3(0, 0, -1));
    // Under a sideways gravity the ground plane turns with it.
    ASSERT_TRUE(walker->SetGravityVector(Vector3(-9.81f, 0, 0)));
    EXPECT_TRUE(walker->GetUpVector() == Vector3(1, 0, 0));
    // The camera looks along about (0.87, -0.5, 0). With up now +x, the x part has to go, so the
    // result must have no share along that axis.
    EXPECT_NEAR(Vector3::Dot(walker->RelativeToCamera(Vector3(0, 1, 0)), Vector3(1, 0, 0)), 0.0f,
                1e-5f);
}

TEST_F(CharacterTest, NotANumberIsRefusedAndChangesNothing) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_FALSE(walker->SetGravityVector(Vector3(0, nan, 0)));
    EXPECT_TRUE(walker->GetGravityVector() == Vector3(0, -9.81f, 0));
    walker->SetMovementDirection(Vector3(nan, 0, 0));
    EXPECT_TRUE(walker->GetMovementDirection() == Vector3::zero());
    EXPECT_FALSE(walker->SetVelocity(Vector3(0, 0, std::numeric_limits<float>::infinity())));
    // Landing as usual shows that no refused value got into the position or velocity.
    ASSERT_TRUE(Land());
    EXPECT_NEAR(Height(), 0.0, 1e-6);
    EXPECT_TRUE(log.Contains("Gravity refused on Walker"));
    EXPECT_TRUE(log.Contains("Movement direction refused on Walker"));
}

}  // namespace
