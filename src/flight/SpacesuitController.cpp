/*
 * Animates the suit after the frame's updates. One property block, shared by the suit renderers,
 * carries the pulsing light colour, and one rotation is computed for all the visors; references
 * that resolve to null are skipped.
 */
#include "flight/SpacesuitController.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/maths/Quaternion.h"

namespace Orvenna::SectorScene::S3 {

void SpacesuitController::RemapReferences(const engine::CloneMap& copies) {
    for (auto& suit : m_suitRenderers) {
        copies.Remap(suit);
    }
    for (auto& visor : m_visors) {
        copies.Remap(visor);
    }
}

void SpacesuitController::Start() {
    m_pb = engine::MaterialPropertyBlock();
    m_pb.SetColor("_Emission", m_lightColor);
}

void SpacesuitController::LateUpdate() {
    // The absolute sine swings between 0 and 1, so a pulse of 1 goes dark about every 3.14
    // seconds.
    const float pulse = std::abs(std::sin(m_lightPulse * engine::Time::time()));
    m_pb.SetColor("_EmissionColor", m_lightColor * pulse);
    for (const auto& suit : m_suitRenderers) {
        if (space::Renderer* renderer = suit.get()) {
            renderer->SetPropertyBlock(m_pb);
        }
    }
    // Clamping keeps the share within the full angle: with -90, 0.5 gives -45 and 2 stays at -90.
    const engine::Quaternion visor =
        engine::Quaternion::Euler(m_visorOpenAngle * std::clamp(m_visorOpen, 0.0f, 1.0f));
    for (const auto& entry : m_visors) {
        engine::Transform* at = entry.get();
        if (at == nullptr) {
            continue;
        }
        at->localRotation = visor;
        if (engine::Transform* helmet = at->parent()) {
            helmet->gameObject()->SetActive(m_Helmet);
        }
    }
}

}  // namespace Orvenna::SectorScene::S3
