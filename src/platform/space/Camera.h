#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/maths/Color.h"
#include "platform/maths/Ray.h"
#include "platform/maths/Vector2.h"
#include "platform/maths/Vector3.h"

namespace space {

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

// What a camera is set up with; kept apart so that a copied camera copies all of it.
struct CameraParameters {
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    engine::Color backgroundColor{0.19215687f, 0.3019608f, 0.4745098f, 0.0f};
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    int cullingMask = -1;
    float depth = 0.0f;
};

// A pinhole camera looking along its transform's forward axis, sized by the screen.
// Nothing is drawn; it projects points for labels, pins and picking.
class Camera : public engine::Component, public CameraParameters {
public:
    Camera();
    Camera(const Camera& other);
    ~Camera() override;

    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;

    // Screen pixels from the bottom-left corner in x and y, and the distance in front
    // of the camera along its forward axis in z (negative behind it).
    engine::Vector3 WorldToScreenPoint(engine::Vector3 world) const;
    // As WorldToScreenPoint with x and y from 0 to 1 across the screen.
    engine::Vector3 WorldToViewportPoint(engine::Vector3 world) const;
    // The world point at screen (x, y) and distance z in front of the camera.
    engine::Vector3 ScreenToWorldPoint(engine::Vector3 screen) const;
    // The ray from the near plane through screen pixel (x, y); z is ignored.
    engine::Ray ScreenPointToRay(engine::Vector3 screen) const;

    // The first enabled camera on an object tagged "MainCamera", among the cameras on active
    // objects of loaded scenes in creation order.
    static Camera* main();

private:
    // Every camera that exists, in creation order. Asked many times a frame, main() reads this
    // short list instead of searching every component; it holds instances, not app state, so a
    // reset has nothing to clear: cameras leave it as they are destroyed.
    static inline std::vector<Camera*> instances_;
};

}  // namespace space
