#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/input/PitchYaw.h"
#include "platform/space/Camera.h"
#include "sector/OrbitZoom.h"

// The zoom depth of an orbit camera. Depths are local z positions behind the camera pivot, so
// they are negative: -1.6 is closer than -100. A pinch multiplies the depth within the limits and
// the camera follows; close in, the look drag slows down with the depth.
class CustomZoomDistance : public OrbitZoom {
public:
    float distance = -5.0f;
    float distanceForMain = -5.0f;
    // The closest depth (the largest value) and the farthest one (the smallest).
    float minDist = -1.6f;
    float maxDist = -100.0f;
    float constant = 1.0f;
    engine::Ref<engine::Transform> mainCamera;
    engine::Ref<engine::Transform> terrainCamera;
    engine::Ref<input::PitchYaw> lookScript;
    engine::Ref<space::Camera> mainC;

    void Start() override;

    // The default depth and limits; the cameras move at the next zoom step.
    void resetDistance();
    void setDistance(float dist) override;
    void setMinDistance(float min) override { minDist = min; }
    void setMaxDistance(float max) override { maxDist = max; }

    // The pinch zoom step; value is the pinch scale of the frame (above 1 brings the camera in).
    void MultiplyDistance(float value);
    // The zoom step of a camera without terrain camera and look component.
    void NormalMultiplyDistance(float value);

private:
    float ScaledDepth(float value) const;
    bool DrivesMainCamera() const;
    float MainCameraFarLimit() const;
    void SetCloseLookSensitivity(float depth);
};
