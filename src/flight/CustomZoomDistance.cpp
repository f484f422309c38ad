/*
 * Turns pinch scales into camera depth: a zoom step scales the stored distance, clamps it to the
 * limits and writes it as the local z of the camera transform. Start caches the Camera component,
 * which the steps need to recognise the main camera and limit it by its far clip plane.
 * MultiplyDistance also moves the terrain camera and retunes the look drag when close;
 * NormalMultiplyDistance moves the one camera only.
 */
#include "flight/CustomZoomDistance.h"

#include <algorithm>

#include "platform/engine/GameObject.h"

namespace {

// Cameras other than the main one stop here, far beyond any system.
constexpr float kFarthestOtherCamera = -30000000.0f;
// Closer than this the look drag scales with the depth.
constexpr float kCloseDepth = -5.0f;
constexpr float kCloseSensitivityDivisor = 12.5f;
// The ratio reaches this floor exactly at kCloseDepth: -5 / 12.5 = -0.4.
constexpr float kCloseSensitivityFloor = -0.4f;
// The main camera stays this far inside its far clip plane.
constexpr float kFarClipMargin = 3.0f;
// The plain zoom step keeps the camera this far in front of the depth.
constexpr float kPlainOffset = 3.0f;

}  // namespace

void CustomZoomDistance::Start() {
    if (mainCamera) {
        mainC = mainCamera->GetComponent<space::Camera>();
    }
}

void CustomZoomDistance::resetDistance() {
    distance = -5.0f;
    constant = 1.0f;
    minDist = -1.6f;
    maxDist = -100.0f;
}

// dist must be negative, not zero: -5 gives a constant of 0.2, and a deeper start gives a slower
// close look drag.
void CustomZoomDistance::setDistance(float dist) {
    distance = dist;
    constant = -1.0f / dist;
}

// From -10, a pinch of 1.2 gives -8 and one of 0.8 gives -12; 1 changes nothing. std::clamp needs
// its bounds in ascending order, hence the min and max around limits that can be set separately.
float CustomZoomDistance::ScaledDepth(float value) const {
    return std::clamp((2.0f - value) * distance, std::min(maxDist, minDist),
                      std::max(maxDist, minDist));
}

bool CustomZoomDistance::DrivesMainCamera() const {
    return mainC && mainC->gameObject()->name == "Main Camera";
}

float CustomZoomDistance::MainCameraFarLimit() const {
    return -kFarClipMargin - mainC->farClipPlane;
}

void CustomZoomDistance::MultiplyDistance(float value) {
    float d = ScaledDepth(value);
    // Keeps the depth before the far-plane limit, which goes into distanceForMain only;
    // NormalMultiplyDistance stores the limited depth instead.
    distance = d;
    distanceForMain = d;
    if (mainCamera) {
        if (DrivesMainCamera()) {
            distanceForMain = std::max(d, MainCameraFarLimit());
            mainCamera->localPosition = engine::Vector3(0.0f, 0.0f, distanceForMain);
        } else {
            mainCamera->localPosition =
                engine::Vector3(0.0f, 0.0f, std::max(d, kFarthestOtherCamera));
        }
    }
    if (d > kCloseDepth) {
        SetCloseLookSensitivity(d);
    }
    if (terrainCamera) {
        terrainCamera->localPosition =
            engine::Vector3(0.0f, 0.0f, std::max(d, kFarthestOtherCamera));
    }
}

void CustomZoomDistance::SetCloseLookSensitivity(float depth) {
    input::PitchYaw* look = lookScript.get();
    if (look == nullptr) {
        return;
    }
    // At depth -2.5 with constant 1 this is -0.2: pitch gets -0.2 and yaw 0.2.
    float sensitivity =
        std::max(depth / kCloseSensitivityDivisor, kCloseSensitivityFloor) * constant;
    look->pitchAxis = input::InputAxis(1, false, input::FingerGesture::VerticalDrag, sensitivity);
    look->yawAxis = input::InputAxis(1, false, input::FingerGesture::HorizontalDrag, -sensitivity);
}

void CustomZoomDistance::NormalMultiplyDistance(float value) {
    distance = ScaledDepth(value);
    if (DrivesMainCamera()) {
        distance = std::max(distance, MainCameraFarLimit());
    }
    if (mainCamera) {
        // The offset is added to the position only; stored in distance, it would add up with each
        // step.
        mainCamera->localPosition = engine::Vector3(0.0f, 0.0f, distance + kPlainOffset);
    }
}
