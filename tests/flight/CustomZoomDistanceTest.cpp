/*
 * Checks how a pinch becomes a camera depth. Depths are negative local z values, so a value closer
 * to zero is a closer view. A pinch changes distance, the limits cut it, and the result is written
 * to the main and terrain cameras, each with its own far limit. Close in, the same call also
 * retunes the drag axes of the look script.
 */
#include <gtest/gtest.h>

#include <vector>

#include "flight/CustomZoomDistance.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Loop.h"
#include "platform/input/PitchYaw.h"
#include "platform/space/Camera.h"
#include "support/AppTest.h"

namespace {

using engine::GameObject;

class CustomZoomDistanceTest : public AppTest {
protected:
    // A zoom on its camera; the camera is named "Main Camera" when main is set.
    CustomZoomDistance* Make(bool main) {
        GameObject* camera = GameObject::Create(main ? "Main Camera" : "Orbit Camera");
        // The far limit of a main camera follows from this value: 1000 plus 3 gives the -1003
        // expected below.
        camera->AddComponent<space::Camera>()->farClipPlane = 1000.0f;
        GameObject* pivot = GameObject::Create("Pivot");
        auto* zoom = pivot->AddComponent<CustomZoomDistance>();
        zoom->mainCamera = camera->transform();
        zoom->terrainCamera = GameObject::Create("Terrain Camera")->transform();
        zoom->lookScript = pivot->AddComponent<input::PitchYaw>();
        // The camera links are set before this first frame, after which the zoom must have found
        // its Camera component.
        engine::Loop::Step();
        return zoom;
    }
};

TEST_F(CustomZoomDistanceTest, StartsFromItsDefaultsAndFindsItsCamera) {
    CustomZoomDistance* zoom = Make(true);
    EXPECT_EQ(zoom->distance, -5.0f);
    EXPECT_EQ(zoom->distanceForMain, -5.0f);
    // minDist is the closest depth and maxDist the farthest, so as numbers minDist is the larger.
    EXPECT_EQ(zoom->minDist, -1.6f);
    EXPECT_EQ(zoom->maxDist, -100.0f);
    EXPECT_EQ(zoom->constant, 1.0f);
    ASSERT_NE(zoom->mainC.get(), nullptr);
    EXPECT_EQ(zoom->mainC->gameObject(), zoom->mainCamera->gameObject());
}

TEST_F(CustomZoomDistanceTest, SetAndResetDistance) {
    CustomZoomDistance* zoom = Make(true);
    zoom->setDistance(-2.0f);
    zoom->setMinDistance(-1.0f);
    zoom->setMaxDistance(-40.0f);
    EXPECT_EQ(zoom->distance, -2.0f);
    // Moving to -2 also lowers constant to 0.5; the reset to -5 brings it back to 1.
    EXPECT_EQ(zoom->constant, 0.5f);
    EXPECT_EQ(zoom->minDist, -1.0f);
    EXPECT_EQ(zoom->maxDist, -40.0f);

    // The reset restores both limits as well as the distance.
    zoom->resetDistance();
    EXPECT_EQ(zoom->distance, -5.0f);
    EXPECT_EQ(zoom->constant, 1.0f);
    EXPECT_EQ(zoom->minDist, -1.6f);
    EXPECT_EQ(zoom->maxDist, -100.0f);
}

// The depth is multiplied by 2 minus the pinch and then limited: -10 at 1.5 gives -10 x 0.5 = -5,
// and -80 at 0 gives -160, cut to -100.
TEST_F(CustomZoomDistanceTest, PinchMultipliesTheDepthWithinTheLimits) {
    struct PinchCase {
        float start;
        float pinch;
        float expected;
    };
    const std::vector<PinchCase> cases = {
        {-10.0f, 1.0f, -10.0f},  // no pinch
        {-10.0f, 2.0f, -1.6f},   // down to 0, then the closest limit
        {-10.0f, 1.5f, -5.0f},   {-10.0f, 0.5f, -15.0f},
        {-80.0f, 0.0f, -100.0f},  // the farthest limit
    };
    for (const PinchCase& c : cases) {
        CustomZoomDistance* zoom = Make(true);
        zoom->distance = c.start;
        zoom->MultiplyDistance(c.pinch);
        EXPECT_FLOAT_EQ(zoom->distance, c.expected) << c.start << " x " << c.pinch;
        EXPECT_FLOAT_EQ(zoom->mainCamera->localPosition.z, c.expected);
        EXPECT_FLOAT_EQ(zoom->terrainCamera->localPosition.z, c.expected);
    }
}

TEST_F(CustomZoomDistanceTest, CamerasStopAtTheirFarLimits) {
    CustomZoomDistance* main = Make(true);
    // Moves the zoom's own limit out of the way, so only the camera limits act.
    main->maxDist = -1e9f;
    main->distance = -5000.0f;
    main->MultiplyDistance(1.0f);
    EXPECT_FLOAT_EQ(main->distance, -5000.0f);
    // Only the main camera stops at the far plane; distance and the terrain camera go on to -5000.
    EXPECT_FLOAT_EQ(main->distanceForMain, -1003.0f);
    EXPECT_FLOAT_EQ(main->mainCamera->localPosition.z, -1003.0f);
    EXPECT_FLOAT_EQ(main->terrainCamera->localPosition.z, -5000.0f);

    // A camera not named "Main Camera" ignores its far plane and stops at -30000000, together with
    // the terrain camera.
    CustomZoomDistance* other = Make(false);
    other->maxDist = -1e9f;
    other->distance = -1e8f;
    other->MultiplyDistance(1.0f);
    EXPECT_FLOAT_EQ(other->mainCamera->localPosition.z, -30000000.0f);
    EXPECT_FLOAT_EQ(other->terrainCamera->localPosition.z, -30000000.0f);
}

TEST_F(CustomZoomDistanceTest, CloseInTheLookDragScalesWithTheDepth) {
    CustomZoomDistance* zoom = Make(true);
    input::PitchYaw* look = zoom->lookScript.get();
    zoom->setDistance(-2.0f);
    // With the default limit of -1.6, the depth of -1 wanted here could not be reached.
    zoom->minDist = -0.5f;
    zoom->MultiplyDistance(1.5f);  // -1
    // At depth -1 both axes get the same strength with opposite signs.
    EXPECT_FLOAT_EQ(look->pitchAxis.fingersSensitivity, -0.04f);
    EXPECT_FLOAT_EQ(look->yawAxis.fingersSensitivity, 0.04f);
    EXPECT_EQ(look->pitchAxis.fingersGesture, input::FingerGesture::VerticalDrag);
    EXPECT_EQ(look->yawAxis.fingersGesture, input::FingerGesture::HorizontalDrag);
    EXPECT_EQ(look->pitchAxis.fingersCount, 1);
    EXPECT_FALSE(look->pitchAxis.fingersInvert);

    // Farther out the axes keep what they had.
    zoom->distance = -50.0f;
    // A pinch of 1 leaves the depth at -50, so the depth alone decides that the axes stay
    // unchanged.
    zoom->MultiplyDistance(1.0f);
    EXPECT_FLOAT_EQ(look->pitchAxis.fingersSensitivity, -0.04f);
}

TEST_F(CustomZoomDistanceTest, PlainStepKeepsTheCameraThreeUnitsAhead) {
    CustomZoomDistance* zoom = Make(true);
    zoom->distance = -10.0f;
    zoom->NormalMultiplyDistance(1.5f);
    EXPECT_FLOAT_EQ(zoom->distance, -5.0f);
    // The distance becomes -10 x 0.5 = -5 and the camera stands at -5 + 3 = -2.
    EXPECT_FLOAT_EQ(zoom->mainCamera->localPosition.z, -2.0f);

    zoom->maxDist = -1e9f;
    zoom->distance = -5000.0f;
    zoom->NormalMultiplyDistance(1.0f);
    // Here the distance itself is cut to -1003, where MultiplyDistance would keep -5000; three
    // units ahead puts the camera at -1000.
    EXPECT_FLOAT_EQ(zoom->distance, -1003.0f);
    EXPECT_FLOAT_EQ(zoom->mainCamera->localPosition.z, -1000.0f);
}

}  // namespace
