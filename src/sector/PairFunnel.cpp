/*
 * Sets a nebula's fields and then its material. The arc look runs through the same pulse step as
 * other funnels, and that step swaps the material for a copy.
 */
#include "sector/PairFunnel.h"

#include "platform/engine/Material.h"
#include "sector/Scene3Globals.h"

namespace pairfunnel {

namespace {

// Speed given to the shader for every funnel; pulseSpeedMax goes only to the nebula's own field.
constexpr float kFunnelMaterialPulseSpeed = 400.0f;

}  // namespace

void StartPulse(space::StarfieldNebula& nebula, float pulseSpeedMax) {
    nebula.pulse = true;
    nebula.pulseSpeed = pulseSpeedMax;
    // The copy comes before the SetFloat calls, which would otherwise change the material for
    // everything else that shares it.
    nebula.sourceMaterial = engine::CopyMaterial(nebula.sourceMaterial);
    nebula.sourceMaterial->SetFloat(Scene3Globals::NebulaPulse, 1.0f);
    nebula.sourceMaterial->SetFloat(Scene3Globals::NebulaPulseSpeed, kFunnelMaterialPulseSpeed);
    Scene3Globals::FunnelPulse = &nebula;
}

void StyleArc(space::StarfieldNebula& nebula, engine::Color color) {
    nebula.color = color;
    nebula.size = engine::Vector3(0.4f, 0.01f, 0.4f);
    nebula.starRadiusMin = 0.15f;
    nebula.starRadiusMax = 0.25f;
    nebula.tint = engine::Color(0.85f, 0.85f, 0.85f, 1.0f);
    nebula.clampSizeMin = 150.0f;
    nebula.starCount = 600;
    nebula.sourceTexture = Scene3Globals::Arc;
    StartPulse(nebula, 0.5f);
    // Taken only after StartPulse has put the copy in place; a reference taken earlier would write
    // to the shared material.
    engine::Material& material = *nebula.sourceMaterial;
    material.SetFloat(space::StarfieldNebula::kRadiusBias, -1.0f);
    material.SetFloat(space::StarfieldNebula::kHorizontalBrightness, 0.2f);
    material.SetFloat(space::StarfieldNebula::kHorizontalPower, 1.0f);
}

}  // namespace pairfunnel
