/*
 * Builds the templates for walking characters, weather, flags and one-off effects. Characters are
 * not built up front: RegisterCharacterTemplates stores one builder per label, and
 * BuildCharacterTemplate does the work when such a builder is called. Child order is part of the
 * result, because the model, arrival beam, gear and cloth are known by their position, so the
 * order of the ChildShown calls must be kept.
 */
#include "scenes/PlayerTemplates.h"

#include <array>
#include <string_view>

#include "flight/CharacterKeys.h"
#include "flight/PlayerMovement.h"
#include "flight/SpacesuitController.h"
#include "platform/assets/Addressables.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Transform.h"
#include "platform/services/AudioSource.h"
#include "platform/space/FloatingObject.h"
#include "platform/space/FloatingRigidbody.h"
#include "platform/space/ParticleSystem.h"
#include "platform/space/Renderer.h"
#include "platform/space/TerrainObjectScatterer.h"
#include "sector/WeatherSpeed.h"

namespace scenes {

namespace {

using engine::GameObject;

// The snow-and-rain object's children: which weather hides which is the player's business.
constexpr int kSnowChildren = 8;
// BuildGear makes one child per entry in this order and shows only the first, so the default look
// has to stay at index 0.
constexpr std::array<const char*, 3> kGearLooks = {"Default", "Cold", "Rain"};

// Adds a child with the given active state and returns it, so that a component can be added in the
// same expression.
GameObject* ChildShown(GameObject* parent, const char* name, bool active = true) {
    GameObject* child = GameObject::Create(name, parent->transform());
    child->SetActive(active);
    return child;
}

// Makes a holder with one skinned mesh per look. Only look 0 starts active; Cold and Rain are
// hidden, so the looks do not overlap.
GameObject* BuildGear(GameObject* parent) {
    GameObject* gear = ChildShown(parent, "Gear");
    for (std::size_t look = 0; look < kGearLooks.size(); ++look) {
        ChildShown(gear, kGearLooks[look], look == 0)->AddComponent<space::SkinnedMeshRenderer>();
    }
    return gear;
}

// Particles whose speed follows the player's time slider.
GameObject* Particles(GameObject* object) {
    auto* particles = object->AddComponent<space::ParticleSystem>();
    object->AddComponent<Orvenna::SectorScene::WeatherSpeed>()->particleSystem = particles;
    return object;
}

}  // namespace

GameObject* BuildCharacterTemplate(const std::string& label) {
    GameObject* root = GameObject::CreateTemplate(label);
    root->AddComponent<space::FloatingObject>();
    root->AddComponent<space::TerrainObject>()->SetEnabled(false);
    auto* movement = root->AddComponent<Orvenna::SectorScene::S3::PlayerMovement>();
    movement->SetEnabled(false);
    auto* suit = root->AddComponent<Orvenna::SectorScene::S3::SpacesuitController>();

    // The first child added to the root, which makes the model child 0. The beam below is likewise
    // the model's first child.
    GameObject* model = ChildShown(root, "Model");
    auto* modelAnimator = model->AddComponent<engine::Animator>();
    auto* skin = model->AddComponent<space::SkinnedMeshRenderer>();
    suit->m_suitRenderers.emplace_back(skin);
    ChildShown(model, "ArrivalBeam")->AddComponent<space::ParticleSystem>();
    GameObject* helmet = ChildShown(model, "Helmet");
    suit->m_visors.emplace_back(ChildShown(helmet, "Visor")->transform());
    // The last child added to the model. A new child of the model belongs before this call, or the
    // gear holder loses its last place.
    BuildGear(model);
    // The body model turns toward the walking direction; its body never moves by itself.
    auto* body = model->AddComponent<space::FloatingRigidbody>();
    body->isKinematic = true;
    body->useGravity = false;
    body->SetEnabled(false);

    // The lamp and the footsteps start inactive, and the movement component gets both below so
    // that it can switch them.
    GameObject* lamp = ChildShown(root, "PlayerLight", false);
    GameObject* steps = ChildShown(root, "Footsteps", false);
    steps->AddComponent<services::AudioSource>()->loop = true;

    // Compared by prefix because a label is the family's base name with a variant number after it,
    // so every variant of the family matches.
    const bool alien = label.starts_with(characterkeys::AlienSoldier.base);
    const bool ownAnimator = alien || label.starts_with(characterkeys::Cyborg.base);
    if (alien) {
        // Comes after the lamp and footsteps so that this second holder is the root's last child.
        BuildGear(root);
    }
    // Aliens and cyborgs are driven by an animator on the root, the others by the model's. The
    // model has its animator in both cases; this line only picks which one the movement uses.
    movement->m_animator = ownAnimator ? root->AddComponent<engine::Animator>() : modelAnimator;
    movement->PlayerLight = lamp;
    movement->BodyChild = model;
    movement->Body = body;
    movement->FootstepSoundParent = steps;
    movement->FirePrefab = BuildEffectTemplate("Fire", false);
    return root;
}

// Variants count from 1: a family with 3 variants registers its base name followed by 1, 2 and 3,
// and one with 0 registers nothing.
void RegisterCharacterTemplates() {
    for (const characterkeys::Family& family : characterkeys::Families) {
        for (int variant = 1; variant <= family.variants; ++variant) {
            const std::string label = std::string(family.base) + std::to_string(variant);
            // The label is captured by value, since the builder can run after this loop's string
            // is gone.
            assets::Addressables::RegisterTemplateBuilder(
                label, [label] { return BuildCharacterTemplate(label); });
        }
    }
}

WeatherTemplates BuildWeatherTemplates() {
    WeatherTemplates made;
    made.embers = Particles(GameObject::CreateTemplate("FireEmbers"));
    // The parent has no particles of its own; its eight layers, Layer0 to Layer7, each carry a
    // particle system and a WeatherSpeed.
    made.snow = GameObject::CreateTemplate("HeavySnow");
    for (int child = 0; child < kSnowChildren; ++child) {
        GameObject* layer =
            Particles(ChildShown(made.snow, ("Layer" + std::to_string(child)).c_str()));
        // Only the first layer gets the looping sound, so it is not played eight times over.
        if (child == 0) {
            layer->AddComponent<services::AudioSource>()->loop = true;
        }
    }
    made.methaneRain = Particles(GameObject::CreateTemplate("MethaneRain"));
    made.sandStorm = Particles(GameObject::CreateTemplate("SandStorm"));
    return made;
}

GameObject* BuildFlagTemplate(const engine::MaterialPtr& countryMaterial) {
    GameObject* root = GameObject::CreateTemplate("Flag");
    root->AddComponent<space::TerrainObject>()->SetEnabled(false);
    root->AddComponent<space::FloatingObject>();
    root->AddComponent<engine::Animator>();
    // The flag's only child, so the cloth is at index 0; the country's material goes on it, not on
    // the root.
    ChildShown(root, "Cloth")
        ->AddComponent<space::SkinnedMeshRenderer>()
        ->SetMaterial(countryMaterial);
    return root;
}

GameObject* BuildEffectTemplate(const std::string& name, bool sound) {
    GameObject* root = GameObject::CreateTemplate(name);
    root->AddComponent<space::ParticleSystem>();
    if (sound) {
        root->AddComponent<services::AudioSource>();
    }
    return root;
}

}  // namespace scenes
