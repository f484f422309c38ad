/*
 * Builds the ring objects under a magnetar first and adds the pulse component last, when all its
 * rings exist; a null magnetar gives null.
 */
#include "scenes/MagnetarPulseTemplate.h"

#include <string>

#include "platform/engine/Transform.h"
#include "platform/space/Renderer.h"

namespace scenes {

namespace {

// Each ring a little wider than the one inside it.
constexpr float kRingScaleStep = 0.25f;

}  // namespace

MagnetarPulse* AddMagnetarPulseRings(engine::GameObject* magnetar) {
    if (magnetar == nullptr) {
        return nullptr;
    }
    for (int index = 0; index < MagnetarPulse::kRingCount; ++index) {
        engine::GameObject* ring =
            engine::GameObject::Create("Ring " + std::to_string(index), magnetar->transform());
        ring->transform()->SetSiblingIndex(index);
        // The scale grows linearly from the innermost ring: ring 0 gets 1, ring 1 gets 1.25 and
        // ring 7 gets 2.75.
        ring->transform()->localScale = engine::Vector3::one() * (1.0f + kRingScaleStep * index);
        ring->AddComponent<space::SpriteRenderer>();
    }
    return magnetar->AddComponent<MagnetarPulse>();
}

}  // namespace scenes
