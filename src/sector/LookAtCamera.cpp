/*
 * Each update sets the whole world rotation afresh from the camera's position, replacing whatever
 * rotation was there.
 */
#include "sector/LookAtCamera.h"

#include "platform/engine/Transform.h"
#include "platform/maths/Quaternion.h"
#include "platform/space/Camera.h"

void LookAtCamera::Update() {
    space::Camera* camera = space::Camera::main();
    if (camera == nullptr) {
        return;
    }
    engine::Vector3 away = transform()->position() - camera->transform()->position();
    // At the camera's own position there is no direction to face, so the rotation stays.
    if (away.sqrMagnitude() == 0.0f) {
        return;
    }
    transform()->SetRotation(engine::Quaternion::LookRotation(away, engine::Vector3::up()));
}
