/*
 * Checks how distant positions become small world coordinates and then screen points. The floating
 * camera's own position serves as the origin: objects get transforms relative to it, which keeps
 * metres exact where plain floats could not. When the camera's transform drifts too far, the drift
 * moves into its floating position and objects are shifted to match. The ordinary Camera on the
 * same object then projects those relative coordinates.
 */
#include <gtest/gtest.h>

#include "platform/engine/Device.h"
#include "platform/engine/Transform.h"
#include "platform/space/Camera.h"
#include "platform/space/FloatingCamera.h"
#include "platform/space/FloatingObject.h"
#include "platform/space/SpaceTest.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using engine::Vector3d;
using space::FloatingPosition;

class FloatingCameraTest : public SpaceTest {
protected:
    // Tests create the camera before any object, so that there is an origin to convert against.
    // The tag makes the ordinary camera eligible as Camera::main().
    space::FloatingCamera* MakeCamera(const FloatingPosition& at) {
        GameObject* object = GameObject::Create("Main Camera");
        object->tag = "MainCamera";
        auto* camera = object->AddComponent<space::FloatingCamera>();
        object->AddComponent<space::Camera>();
        camera->SetPosition(at);
        return camera;
    }
    space::FloatingObject* MakeObject(const char* name, const FloatingPosition& at) {
        auto* object = GameObject::Create(name)->AddComponent<space::FloatingObject>();
        // Applying writes the transform at once, which lets tests read it without stepping the
        // loop.
        object->SetPositionAndApply(at);
        return object;
    }
};

TEST_F(FloatingCameraTest, KeepsMetresAtFiveTerametres) {
    // Neighbouring floats near 5e12 are 524288 apart. Offsets of a few metres survive only because
    // the camera position is subtracted before the result is narrowed to float.
    FloatingPosition far(5e12, 5e12, -5e12);
    space::FloatingCamera* camera = MakeCamera(far);
    space::FloatingObject* near = MakeObject("Near", far + Vector3d(1.0, 0.0, 0.0));
    space::FloatingObject* next = MakeObject("Next", far + Vector3d(2.0, -3.0, 7.0));

    EXPECT_EQ(near->transform()->position(), Vector3(1.0f, 0.0f, 0.0f));
    EXPECT_EQ(next->transform()->position(), Vector3(2.0f, -3.0f, 7.0f));
    Vector3d converted = camera->CalculatePosition(next->position);
    EXPECT_DOUBLE_EQ(converted.x, 2.0);
    EXPECT_DOUBLE_EQ(converted.y, -3.0);
    EXPECT_DOUBLE_EQ(converted.z, 7.0);
    // The same positions as single-precision world coordinates fall on one value.
    EXPECT_EQ(static_cast<float>(5e12 + 1.0), static_cast<float>(5e12 + 2.0));
}

TEST_F(FloatingCameraTest, SnapsWhenTheCameraDriftsAndKeepsObjectsInPlace) {
    space::FloatingCamera* camera = MakeCamera(FloatingPosition(5e12, 0.0, 0.0));
    camera->snapDistance = 100.0;
    space::FloatingObject* body = MakeObject("Body", FloatingPosition(5e12 + 500.0, 0.0, 0.0));

    // A drift of 400 exceeds the snap distance of 100. The next frame resets the transform to zero
    // and adds the 400 to the floating position, so the body, 500 from the start, ends up 500 -
    // 400 = 100 away.
    camera->transform()->SetPosition(Vector3(400.0f, 0.0f, 0.0f));
    engine::Loop::Step();

    EXPECT_EQ(camera->transform()->position(), Vector3::zero());
    EXPECT_EQ(camera->GetPosition(), FloatingPosition(5e12 + 400.0, 0.0, 0.0));
    EXPECT_EQ(body->transform()->position(), Vector3(100.0f, 0.0f, 0.0f));
}

TEST_F(FloatingCameraTest, RegistryListsEnabledCamerasInOrder) {
    space::FloatingCamera* first = MakeCamera(FloatingPosition());
    space::FloatingCamera* second = MakeCamera(FloatingPosition());
    EXPECT_EQ(space::FloatingCamera::Instances(),
              (std::vector<space::FloatingCamera*>{first, second}));
    // Disabling takes the camera out of the running, so First moves on to the next enabled one.
    first->SetEnabled(false);
    EXPECT_EQ(space::FloatingCamera::First(), second);
}

// One world point with the pixel position and signed depth expected for it; the label names the
// row on failure.
struct ProjectionCase {
    const char* what;
    Vector3 world;
    float x;
    float y;
    float depth;
};

TEST_F(FloatingCameraTest, ProjectsPointsInFrontAndBehind) {
    engine::Screen::width = 1000;
    engine::Screen::height = 500;
    auto* camera = GameObject::Create("Camera")->AddComponent<space::Camera>();
    camera->fieldOfView = 90.0f;  // tan(45°) = 1: half the height at unit depth
    // Aspect 2: at depth 10 the screen spans x in [-20, 20] and y in [-10, 10].
    for (const ProjectionCase& c : {
             // Worked for "top quarter": y 5 of a possible 10 is half way up from the centre, 250
             // + 0.5 * 250 = 375. For "behind mirrored", dividing by the negative depth flips the
             // side: 10 / (-10 * 2) = -0.5, so x is 500 - 0.5 * 500 = 250.
             ProjectionCase{"centre", {0.0f, 0.0f, 10.0f}, 500.0f, 250.0f, 10.0f},
             ProjectionCase{"right edge", {20.0f, 0.0f, 10.0f}, 1000.0f, 250.0f, 10.0f},
             ProjectionCase{"top quarter", {0.0f, 5.0f, 10.0f}, 500.0f, 375.0f, 10.0f},
             ProjectionCase{"behind", {0.0f, 0.0f, -10.0f}, 500.0f, 250.0f, -10.0f},
             ProjectionCase{"behind mirrored", {10.0f, 0.0f, -10.0f}, 250.0f, 250.0f, -10.0f},
         }) {
        Vector3 screen = camera->WorldToScreenPoint(c.world);
        EXPECT_NEAR(screen.x, c.x, 1e-3f) << c.what;
        EXPECT_NEAR(screen.y, c.y, 1e-3f) << c.what;
        // Depth keeps its sign, and only that separates "centre" from "behind", which share the
        // same pixel.
        EXPECT_NEAR(screen.z, c.depth, 1e-4f) << c.what;
    }
    // Turned round, the camera sees what was behind it.
    camera->transform()->SetEulerAngles(Vector3(0.0f, 180.0f, 0.0f));
    EXPECT_GT(camera->WorldToScreenPoint(Vector3(0.0f, 0.0f, -10.0f)).z, 0.0f);
    EXPECT_LT(camera->WorldToScreenPoint(Vector3(0.0f, 0.0f, 10.0f)).z, 0.0f);
}

TEST_F(FloatingCameraTest, ProjectsFarFloatingTargetsThroughTheCamera) {
    engine::Screen::width = 1080;
    engine::Screen::height = 1920;
    FloatingPosition eye(5e12, 0.0, 0.0);
    space::FloatingCamera* floating = MakeCamera(eye);
    auto* camera = floating->GetComponent<space::Camera>();
    // The far target must go through CalculatePosition first; Camera works in single-precision
    // coordinates relative to the floating origin.
    Vector3 ahead(floating->CalculatePosition(eye + Vector3d(0.0, 0.0, 3.0)));
    Vector3 behind(floating->CalculatePosition(eye + Vector3d(0.0, 0.0, -3.0)));
    Vector3 screen = camera->WorldToScreenPoint(ahead);
    // A target straight ahead lands in the middle of the 1080 by 1920 screen.
    EXPECT_NEAR(screen.x, 540.0f, 1e-3f);
    EXPECT_NEAR(screen.y, 960.0f, 1e-3f);
    EXPECT_FLOAT_EQ(screen.z, 3.0f);
    EXPECT_FLOAT_EQ(camera->WorldToScreenPoint(behind).z, -3.0f);
    EXPECT_EQ(space::Camera::main(), camera);
}

}  // namespace
