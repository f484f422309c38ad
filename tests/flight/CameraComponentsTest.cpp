/*
 * Tests three small flight components on bare objects, without loading a scene: one that turns a
 * camera towards a target, one that moves a ship model on a tiny circle, and one that adds a yaw
 * step to a shared rotation. The first two do their work as frames run, so the tests step the loop
 * and read the transform; switching them off is checked without a frame, since the reset must be
 * immediate.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "flight/CameraS3.h"
#include "flight/ShakeShip.h"
#include "flight/StopRotation.h"
#include "platform/engine/Destroy.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/maths/Quaternion.h"
#include "support/AppTest.h"

namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

class CameraComponentsTest : public AppTest {};

float AngleBetween(Quaternion a, Quaternion b) {
    return Quaternion::Angle(a, b);
}

TEST_F(CameraComponentsTest, CameraS3TurnsTowardsItsTargetWhileCentring) {
    GameObject* camera = GameObject::Create("Camera");
    auto* look = camera->AddComponent<Orvenna::CameraS3>();
    GameObject* target = GameObject::Create("Target");
    target->transform()->SetPosition({100.0f, 0.0f, 0.0f});
    // The target lies along +x and the camera starts facing +z, so the full turn is 90 degrees;
    // one frame must cover part of it, not all.
    const Quaternion towards = Quaternion::LookRotation({1.0f, 0.0f, 0.0f});

    // Centring without a target does nothing.
    look->SetCenterIt(true);
    engine::Loop::Run(4);
    EXPECT_EQ(camera->transform()->rotation(), Quaternion::identity());

    look->target = target;
    look->rotationSpeed = 2;
    engine::Loop::Step();
    const float first = AngleBetween(camera->transform()->rotation(), towards);
    EXPECT_LT(first, 90.0f);
    EXPECT_GT(first, 0.0f);
    engine::Loop::Run(40);
    EXPECT_LT(AngleBetween(camera->transform()->rotation(), towards), 0.1f);

    // Switching off snaps back to the identity at once.
    look->SetCenterIt(false);
    EXPECT_EQ(camera->transform()->rotation(), Quaternion::identity());
    engine::Loop::Step();
    EXPECT_EQ(camera->transform()->rotation(), Quaternion::identity());

    // A target gone with its system is skipped.
    look->SetCenterIt(true);
    engine::DestroyImmediate(target);
    engine::Loop::Step();
    EXPECT_EQ(camera->transform()->rotation(), Quaternion::identity());
}

TEST_F(CameraComponentsTest, TheShipShakesOnACircleWhileEnabled) {
    GameObject* ship = GameObject::Create("ShipModel");
    auto* shake = ship->AddComponent<ShakeShip>();
    shake->startingPosition = {1.0f, 2.0f, 3.0f};
    for (int frame = 0; frame < 6; ++frame) {
        engine::Loop::Step();
        const Vector3 at = ship->transform()->localPosition;
        // The clock is read after the frame, so it holds the time that the component used. Twenty
        // is the angular rate in radians per second.
        const double t = engine::Time::timeAsDouble() * 20.0;
        EXPECT_NEAR(at.x, 1.0f + 0.003f * std::sin(t), 1e-6f);
        EXPECT_NEAR(at.y, 2.0f + 0.003f * std::cos(t), 1e-6f);
        EXPECT_EQ(at.z, 3.0f);
        // Sine and cosine of one angle give a constant distance of 0.003 from the rest position,
        // whatever the time.
        const float fromRest = std::hypot(at.x - 1.0f, at.y - 2.0f);
        EXPECT_NEAR(fromRest, 0.003f, 1e-6f);
    }
    // Disabling must put the model back at its rest position at once, or it would stay up to 0.003
    // off.
    shake->SetEnabled(false);
    EXPECT_EQ(ship->transform()->localPosition, Vector3(1.0f, 2.0f, 3.0f));
}

TEST_F(CameraComponentsTest, SetYawNudgesTheHeldRotationOnly) {
    auto* stop = GameObject::Create("Stop")->AddComponent<StopRotation>();
    stop->setYaw();  // nothing held: nothing happens
    auto* rotation = GameObject::Create("Visited")->AddComponent<input::PitchYaw>();
    rotation->yaw = 10.0f;
    // The held rotation is a static pointer shared by all StopRotation components; setYaw reads it
    // at call time, so setting it after the component exists is enough.
    StopRotation::rocketPitchYaw = rotation;
    stop->setYaw();
    EXPECT_FLOAT_EQ(rotation->yaw, 10.0f + StopRotation::kYawNudge);
    // The line above would also pass with a zero or negative nudge; this one fixes its direction.
    EXPECT_GT(rotation->yaw, 10.0f);
}

}  // namespace
