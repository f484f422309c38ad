/*
 * Builds the warp effect as two objects, a particle object under the camera and a flash image
 * under the canvas, and hands the WarpDrive component pointers to the parts. That component is
 * added last, once everything it points at exists.
 */
#include "scenes/WarpDriveTemplate.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/space/ParticleSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace scenes {

WarpDrive* BuildWarpDrive(engine::Transform* camera, engine::Transform* canvas) {
    engine::GameObject* object = engine::GameObject::Create("WarpDrive", camera);
    object->transform()->localPosition = WarpDrive::kRestPosition;
    auto* particles = object->AddComponent<space::ParticleSystem>();
    particles->startSpeed = 3.0f;
    particles->startLifetime = 6.0f;
    auto* renderer = object->AddComponent<space::ParticleSystemRenderer>();
    renderer->SetMaterial(engine::MakeMaterial("Particles/Additive"));
    renderer->lengthScale = 1.0f;

    engine::GameObject* flash = engine::GameObject::Create("WarpFlash", canvas);
    auto* flashRect = flash->AddComponent<ui::RectTransform>();
    // Anchors on opposite corners with a zero sizeDelta keep the rect as large as its parent,
    // whatever size the canvas has.
    flashRect->SetAnchors({0, 0}, {1, 1});
    flashRect->sizeDelta = {0, 0};
    flash->AddComponent<ui::Image>();
    flash->SetActive(false);

    auto* warp = object->AddComponent<WarpDrive>();
    warp->starParticles = particles;
    warp->starParticlesRenderer = renderer;
    warp->FlashGO = flash;
    return warp;
}

}  // namespace scenes
