/*
 * Projection moves a world point into the camera's own axes and divides by the half size of the
 * view at that depth; ScreenToWorldPoint runs the same steps backwards. The screen variants scale
 * by the pixel size, and picking rays build on the inverse. Constructors and destructor maintain
 * the instance list that main() searches.
 */
#include "platform/space/Camera.h"

#include <cmath>
#include <vector>

#include "platform/engine/Device.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Transform.h"
#include "platform/maths/Mathf.h"
#include "platform/maths/Quaternion.h"

namespace space {

using engine::Vector3;

int Camera::pixelWidth() const {
    return engine::Screen::width;
}

int Camera::pixelHeight() const {
    return engine::Screen::height;
}

float Camera::aspect() const {
    // A screen without height counts as square, which avoids a division by zero.
    return pixelHeight() > 0 ? static_cast<float>(pixelWidth()) / pixelHeight() : 1.0f;
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    engine::Transform* own = transform();
    Vector3 local = world;
    if (own != nullptr) {
        local = engine::Quaternion::Inverse(own->rotation()) * (world - own->position());
    }
    // Half the view's height at distance 1: a field of view of 60 degrees gives tan 30, about
    // 0.577.
    double halfHeight = std::tan(fieldOfView * 0.5 * engine::Mathf::Deg2Rad);
    double halfWidth = halfHeight * aspect();
    double depthAhead = local.z;
    // A point in the camera's plane has no projection; keep it off-screen.
    if (std::fabs(depthAhead) < 1e-12) {
        return {1e30f, 1e30f, 0.0f};
    }
    // Points behind the camera project mirrored, as a pinhole does; callers test z.
    double x = local.x / (depthAhead * halfWidth);
    double y = local.y / (depthAhead * halfHeight);
    // Moves the range -1 to 1 onto 0 to 1, so a point on the forward axis lands at 0.5, 0.5.
    return {static_cast<float>((x + 1.0) * 0.5), static_cast<float>((y + 1.0) * 0.5),
            static_cast<float>(depthAhead)};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    Vector3 viewport = WorldToViewportPoint(world);
    return {viewport.x * pixelWidth(), viewport.y * pixelHeight(), viewport.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    double halfHeight = std::tan(fieldOfView * 0.5 * engine::Mathf::Deg2Rad);
    double halfWidth = halfHeight * aspect();
    // On a screen 800 wide, x = 600 gives 0.5, half way from the centre to the right edge, then
    // scaled to the view's width at that depth.
    double x = (screen.x / pixelWidth() * 2.0 - 1.0) * halfWidth * screen.z;
    double y = (screen.y / pixelHeight() * 2.0 - 1.0) * halfHeight * screen.z;
    Vector3 local(static_cast<float>(x), static_cast<float>(y), screen.z);
    engine::Transform* own = transform();
    if (own == nullptr) {
        return local;
    }
    return own->position() + own->rotation() * local;
}

engine::Ray Camera::ScreenPointToRay(Vector3 screen) const {
    // The ray starts on the near plane, not at the eye. nearClipPlane must not be 0, or both
    // points coincide and the direction vanishes.
    Vector3 onNearPlane = ScreenToWorldPoint({screen.x, screen.y, nearClipPlane});
    Vector3 eye = transform() != nullptr ? transform()->position() : Vector3{};
    return {onNearPlane, onNearPlane - eye};
}

Camera::Camera() {
    instances_.push_back(this);
}

// A copy is a camera of its own and must list itself, or main() would miss it. Both bases are
// named because a handwritten copy constructor would otherwise default them and lose the
// parameters.
Camera::Camera(const Camera& other) : engine::Component(other), CameraParameters(other) {
    instances_.push_back(this);
}

Camera::~Camera() {
    // Keeps main() from reading a dangling pointer; the others keep their creation order.
    std::erase(instances_, this);
}

// The filters the engine's search by type applies, on the cameras alone.
Camera* Camera::main() {
    for (Camera* camera : instances_) {
        if (!engine::IsAlive(camera) || !camera->enabled() || camera->gameObject() == nullptr) {
            continue;
        }
        engine::GameObject* owner = camera->gameObject();
        // The null test on the scene must precede isLoaded().
        if (owner->IsTemplate() || !owner->activeInHierarchy() || owner->scene() == nullptr ||
            !owner->scene()->isLoaded()) {
            continue;
        }
        if (owner->CompareTag("MainCamera")) {
            return camera;
        }
    }
    return nullptr;
}

}  // namespace space
