// Planetary rings: the hand-tuned ring systems of the Solar System and a ring sized from the
// catalogue for any other body.
#include <optional>
#include <string>

#include "builder/Create3DSystemComponent.h"
#include "platform/engine/Transform.h"
#include "platform/space/Ring.h"
#include "sector/Scene3Globals.h"

namespace Orvenna::SectorScene {

namespace {

using engine::Color;
using engine::GameObject;

// Moon bodies and belts are drawn by the moon camera.
constexpr int kBeltLayer = 3;
// A generic ring starts this many body radii out.
constexpr float kGenericRingInner = 5.0f;

// A band of rocks: thin ones are dust lanes of a few thousand grains, thick ones the wide
// belts round the far dwarf planets.
struct BeltLook {
    float inner;
    float outer;
    float thickness;
    // Unset keeps the template's.
    std::optional<float> thicknessBias;
    std::optional<float> radiusBias;
    // Both kinds of belt turn five times faster at the inner edge than at the outer one.
    float innerSpeed;
    float outerSpeed;
    int count;
    float rockMin;
    float rockMax;
    float rockBias;
};

// Only the radii and the grain count vary between dust lanes; thickness, biases, speeds and grain
// size are fixed here.
BeltLook Thin(float inner, float outer, int count) {
    return {inner, outer, 0.005f, 1.0f, 0.5f, 0.01f, 0.002f, count, 0.0005f, 0.0015f, 1.0f};
}

// Rock sizes come from the caller because they follow the scale of the belt, while the count stays
// at 2000. Both optional biases are left to the template.
BeltLook Thick(float inner, float outer, float rockMin, float rockMax) {
    return {inner, outer, 100.0f,  std::nullopt, std::nullopt, 0.1f,
            0.02f, 2000,  rockMin, rockMax,      100.0f};
}

// Returns null without a body or a template. A template lacking the belt component still yields
// its object, unconfigured, so callers may scale whatever they get.
GameObject* AddBelt(GameObject* body, const BeltLook& look) {
    const engine::Ref<GameObject>& prefab = Scene3Globals::BeltPrefab;
    if (body == nullptr || !prefab) {
        return nullptr;
    }
    GameObject* object = GameObject::Instantiate(prefab.get(), body->transform());
    object->layer = kBeltLayer;
    // The first child gets the layer by hand as well; further children keep the one they came
    // with.
    if (object->transform()->childCount() > 0) {
        object->transform()->GetChild(0)->gameObject()->layer = kBeltLayer;
    }
    if (auto* belt = object->GetComponent<space::SimpleBelt>()) {
        belt->thickness = look.thickness;
        // Falling back to the field's own value leaves the template's setting in place.
        belt->thicknessBias = look.thicknessBias.value_or(belt->thicknessBias);
        belt->innerRadius = look.inner;
        belt->outerRadius = look.outer;
        belt->bias = look.radiusBias.value_or(belt->bias);
        belt->innerSpeed = look.innerSpeed;
        belt->outerSpeed = look.outerSpeed;
        belt->asteroidCount = look.count;
        belt->radiusMin = look.rockMin;
        belt->radiusMax = look.rockMax;
        belt->asteroidRadiusBias = look.rockBias;
    }
    return object;
}

// The same thick belt round both versions of a dwarf planet.
void AddThickBelts(GameObject* visual, GameObject* largeVisual, const BeltLook& look,
                   std::optional<engine::Vector3> scale = std::nullopt) {
    // AddBelt accepts null, so a dwarf planet with only one of the two versions gets a single
    // belt.
    for (GameObject* body : {visual, largeVisual}) {
        GameObject* belt = AddBelt(body, look);
        if (belt != nullptr && scale) {
            belt->transform()->localScale = *scale;
        }
    }
}

}  // namespace

// The ring becomes a child of the visual, so its radii are measured in the visual's own space and
// follow its scale. Optional settings left unset keep the template's values.
space::Ring* Create3DSystemComponent::AddRing(GameObject* visual, const engine::TexturePtr& texture,
                                              const RingSettings& settings) {
    if (visual == nullptr || !RingPrefab) {
        return nullptr;
    }
    GameObject* object = GameObject::Instantiate(RingPrefab.get(), visual->transform());
    object->transform()->localScale = engine::Vector3::one();
    auto* ring = object->GetComponent<space::Ring>();
    if (ring == nullptr) {
        return nullptr;
    }
    // Each ring lights its own copy, so the template keeps its look.
    ring->sourceMaterial = engine::CopyMaterial(ring->sourceMaterial);
    // Saturn passes no texture and so shows the template's own.
    if (texture) {
        ring->mainTex = texture;
    }
    if (settings.color) {
        ring->color = *settings.color;
    }
    if (settings.brightness) {
        ring->brightness = *settings.brightness;
    }
    ring->radiusInner = settings.inner;
    ring->radiusOuter = settings.outer;
    if (ring->sourceMaterial) {
        ring->sourceMaterial->SetFloat(space::Ring::kLightingStrength, settings.lighting);
    }
    if (auto* shadow = object->GetComponent<space::RingShadow>()) {
        shadow->SetEnabled(settings.shadow);
    }
    if (auto* lighting = object->GetComponent<space::RingLightingTex>()) {
        lighting->Regenerate();
    }
    // One shared slot: after several rings it holds the material of the last one added.
    Scene3Globals::RingMat = ring->sourceMaterial;
    return ring;
}

// Names must match exactly, and a named body ignores ringSize. Only Haumea and Quaoar use the
// large visual; the other branches decorate the first one alone.
void Create3DSystemComponent::AddRings(const std::string& name, GameObject* Visual,
                                       GameObject* LargeVisual, float ringSize) {
    const Color grey(0.5f, 0.5f, 0.5f, 1.0f);
    if (name == "Saturn") {
        AddRing(Visual, nullptr, {1.5f, 2.5f, 1.0f});
    } else if (name == "Uranus") {
        // The dust lane ends at 1.6, well inside the ring that starts at 1.9.
        AddBelt(Visual, Thin(1.52f, 1.6f, 5000));
        AddRing(Visual, uranusRing, {1.9f, 2.0f, 1.0f, false, Color::cyan()});
    } else if (name == "Neptune") {
        AddBelt(Visual, Thin(1.8f, 2.0f, 5000));
        AddRing(Visual, neptuneRing, {2.2f, 2.8f, 1.0f, false, grey});
        // This narrow lane straddles the ring's inner edge at 2.2.
        AddBelt(Visual, Thin(2.18f, 2.23f, 3000));
    } else if (name == "Jupiter") {
        AddBelt(Visual, Thin(1.37f, 1.48f, 5000));
        // Borrows the texture of Uranus, dimmed to 0.7 and tinted grey. The ring from 1.36 to 1.51
        // encloses the dust lane on both sides.
        AddRing(Visual, uranusRing, {1.36f, 1.51f, 1.0f, false, grey, 0.7f});
    } else if (name == "Haumea") {
        AddThickBelts(Visual, LargeVisual, Thick(29000.0f, 30000.0f, 50.0f, 150.0f),
                      engine::Vector3(0.6f, 1.0f, 1.0f));
    } else if (name == "Quaoar") {
        AddThickBelts(Visual, LargeVisual, Thick(200000.0f, 210000.0f, 500.0f, 1500.0f));
    } else if (ringSize != 0.0f) {
        // The catalogue size is the outer radius, so 12 gives a ring from 5 to 12, and a value
        // above 5 is needed for a ring with any width. Zero means no ring. Without globals the
        // template's texture stays.
        Scene3Globals* globals = Scene3Globals::Instance();
        AddRing(Visual, globals ? globals->J1407_Ring : nullptr,
                {kGenericRingInner, ringSize, 0.0f});
    }
}

}  // namespace Orvenna::SectorScene
