/*
 * Eases the owning object's rotation towards a target each frame while CenterIt is on, and snaps
 * it to identity when switched off.
 */
#include "flight/CameraS3.h"

#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/maths/Quaternion.h"

namespace Orvenna {

void CameraS3::SetCenterIt(bool isActive) {
    CenterIt = isActive;
    if (!isActive && transform() != nullptr) {
        transform()->SetRotation(engine::Quaternion::identity());
    }
}

void CameraS3::Update() {
    engine::GameObject* looked = target.get();
    engine::Transform* own = transform();
    // A target gone with its system is skipped for the frame.
    if (!CenterIt || looked == nullptr || own == nullptr || looked->transform() == nullptr) {
        return;
    }
    const engine::Quaternion towards =
        engine::Quaternion::LookRotation(looked->transform()->position() - own->position());
    // The share of the remaining turn taken this frame: at speed 1 a 0.02 s frame covers 2
    // percent, so the motion slows as it nears.
    const float t = engine::Time::deltaTime() * static_cast<float>(rotationSpeed);
    own->SetRotation(engine::Quaternion::Lerp(own->rotation(), towards, t));
}

}  // namespace Orvenna
