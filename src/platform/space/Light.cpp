/*
 * Turns a light towards the main camera and writes a sibling light's intensity, both in
 * LateUpdate.
 */
#include "platform/space/Light.h"

#include "platform/engine/Transform.h"
#include "platform/space/Camera.h"

namespace space {

void LightPointer::LateUpdate() {
    Camera* camera = Camera::main();
    if (camera == nullptr || transform() == nullptr) {
        return;
    }
    engine::Vector3 towards = camera->transform()->position() - transform()->position();
    // A light exactly at the camera has no direction to face, so it keeps its rotation.
    if (towards.sqrMagnitude() == 0.0f) {
        return;
    }
    transform()->LookAt(camera->transform()->position());
}

void LightIntensity::LateUpdate() {
    if (Light* light = GetComponent<Light>()) {
        light->intensity = Resolved();
    }
}

}  // namespace space
