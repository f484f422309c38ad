#pragma once

#include <vector>

#include "platform/engine/CloneMap.h"
#include "platform/engine/Component.h"
#include "platform/engine/MaterialPropertyBlock.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/maths/Color.h"
#include "platform/maths/Vector3.h"
#include "platform/space/Renderer.h"

namespace Orvenna::SectorScene::S3 {

// The character's suit: a light that pulses and a visor that opens by a share of its angle.
class SpacesuitController : public engine::Component {
public:
    std::vector<engine::Ref<space::Renderer>> m_suitRenderers;
    std::vector<engine::Ref<engine::Transform>> m_visors;
    engine::MaterialPropertyBlock m_pb;
    engine::Color m_lightColor{0.0f, 1.0f, 1.0f, 1.0f};
    float m_lightPulse = 1.0f;
    float m_visorOpen = 0.0f;
    engine::Vector3 m_visorOpenAngle{-90.0f, 0.0f, 0.0f};
    bool m_Helmet = true;

    void RemapReferences(const engine::CloneMap& copies) override;
    void Start() override;
    void LateUpdate() override;
};

}  // namespace Orvenna::SectorScene::S3
