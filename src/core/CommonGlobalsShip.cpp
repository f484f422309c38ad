/*
 * Loads a ship model, places an instance under a parent and fits it to the loading screen, the
 * ship menu or the sector scene. LoadGOReference picks a label, waits for the asset, stores the
 * instance in ship and calls ConfigureShip, which reads that member and applies the saved colours.
 * On the loading screen and in the scene the instance also becomes CurrentSpaceShip, and the
 * previous one is destroyed at once. The work depends on the child order of the models and on
 * choices kept under save keys.
 */
#include <random>
#include <string>
#include <vector>

#include "core/CommonGlobals.h"
#include "core/ShipKeys.h"
#include "model/AppSignals.h"
#include "model/ShipShield.h"
#include "platform/assets/Addressables.h"
#include "platform/engine/Destroy.h"
#include "platform/engine/Log.h"
#include "platform/maths/ClockRandom.h"
#include "platform/maths/Random.h"
#include "platform/save/SaveFile.h"
#include "platform/space/Light.h"
#include "platform/space/Renderer.h"
#include "platform/ui/Signals.h"

namespace {

// Positions among the ship's children: child 0 takes materials from ForceFieldsUI, child 1 the
// ones used in the scene. A model with another child order would get its materials on the wrong
// parts.
constexpr int kMenuShieldChild = 0;
constexpr int kSceneShieldChild = 1;
constexpr const char* kShieldColour = "_Color";

struct Placement {
    std::string_view label;
    engine::Vector3 position;
};

// Where each ship sits on the loading screen and in the sector scene; others keep their place.
constexpr Placement kLoadingPlaces[] = {{"Explorer", {-0.2f, -0.4f, 0.5f}},
                                        {"AlienFighter", {-0.2f, -0.4f, 0.5f}},
                                        {"AlienDestroyer", {-0.2f, -0.4f, 0.7f}},
                                        {"TerranFighter", {0.2f, -0.5f, 0.7f}}};
constexpr Placement kScenePlaces[] = {
    {"Explorer", {0.0f, -0.5f, 0.0f}},           {"AlienFighter", {0.0f, -0.5f, 0.0f}},
    {"DragonFrigate", {0.0f, -0.5f, 0.0f}},      {"TerranFighter", {0.0f, -0.5f, 0.0f}},
    {"FederationCorvette", {0.0f, -0.5f, 0.0f}}, {"AlienDestroyer", {0.0f, -0.5f, 0.3f}}};
constexpr float kLoadingFighterScale = 2.4f;
const engine::Vector3 kMenuRotation{35.0f, -75.0f, 0.0f};
const engine::Vector3 kMenuPosition{0.0f, -0.3f, 0.0f};

// The saved preset only has to begin with the prefix, so the rest of its name does not matter for
// the colour.
struct PresetColour {
    std::string_view prefix;
    engine::Color colour;
};
const PresetColour kThrusterColours[] = {
    {"Red", {1.0f, 0.14901961f, 0.1254902f, 1.0f}},
    {"Green", {0.0f, 1.0f, 0.15686275f, 1.0f}},
    {"Blue", {0.1254902f, 0.9098039f, 1.0f, 1.0f}},
    {"Orange", {1.0f, 0.76862746f, 0.1254902f, 1.0f}},
    {"Violet", {1.0f, 0.1254902f, 0.8039216f, 1.0f}},
};

// One index serves both ForceFields and ForceFieldsUI, so the two lists must keep the same order
// of colours.
struct PresetShield {
    std::string_view prefix;
    std::size_t index;
};
constexpr PresetShield kShieldPresets[] = {
    {"Red", 3}, {"Green", 2}, {"Blue", 0}, {"Brown", 1}, {"Violet", 4}};
// The one preset that also changes the ship's ForceFieldMaterial outside the scene;
// ApplyShieldPreset limits the others to the scene.
constexpr std::string_view kShieldEverywhere = "Blue";

// Labels are compared whole, so skins find their place only because ConfigureShip cuts the skin
// part off first. Null tells the caller to leave the position alone.
const Placement* PlaceOf(std::string_view label, const auto& table) {
    for (const Placement& place : table) {
        if (place.label == label) {
            return &place;
        }
    }
    return nullptr;
}

// Checks the range before asking for the child, so a missing object, a model with too few children
// and the -1 that LastChild passes for a childless object all give null.
engine::GameObject* ChildOf(engine::GameObject* object, int index) {
    engine::Transform* transform = object ? object->transform() : nullptr;
    if (transform == nullptr || index < 0 || index >= transform->childCount()) {
        return nullptr;
    }
    return transform->GetChild(index)->gameObject();
}

engine::GameObject* LastChild(engine::GameObject* object) {
    return object ? ChildOf(object, object->transform()->childCount() - 1) : nullptr;
}

void SetRendererMaterial(engine::GameObject* object, const engine::MaterialPtr& material) {
    if (auto* renderer = object ? object->GetComponent<space::Renderer>() : nullptr) {
        renderer->SetMaterial(material);
    }
}

// Colours each sprite renderer the search returns, with no test of what the sprite belongs to.
void TintSprites(engine::GameObject& ship, engine::Color colour) {
    for (space::SpriteRenderer* sprite : ship.GetComponentsInChildren<space::SpriteRenderer>()) {
        sprite->color = colour;
    }
}

// The saved preset, or nothing when none is saved or it is a free colour.
std::optional<std::string> SavedPreset(const char* key) {
    if (!save::KeyExists(key)) {
        return std::nullopt;
    }
    std::string preset = save::Load<std::string>(key);
    if (preset.starts_with(shipkeys::CustomPrefix)) {
        return std::nullopt;
    }
    return preset;
}

// The old ship is destroyed before the reference is overwritten, since afterwards it could no
// longer be reached through CurrentSpaceShip.
void ReplaceFlownShip(engine::GameObject* ship) {
    if (engine::GameObject* flown = CommonGlobals::CurrentSpaceShip.get()) {
        engine::DestroyImmediate(flown);
    }
    CommonGlobals::CurrentSpaceShip = ship;
}

}  // namespace

// A saved but empty label counts as no choice, so the result falls back to the default ship in
// both cases.
std::string CommonGlobals::ChosenShipLabel() {
    if (save::KeyExists(shipkeys::ChosenShip)) {
        std::string chosen = save::Load<std::string>(shipkeys::ChosenShip);
        if (!chosen.empty()) {
            return chosen;
        }
    }
    return std::string(shipkeys::DefaultShip);
}

// Runs as a coroutine over several frames. The parameters are taken by value because references
// could outlive the caller's variables while the routine is suspended.
engine::Routine CommonGlobals::LoadGOReference(std::shared_ptr<std::vector<std::string>> labels,
                                               std::string assetPackName,
                                               engine::Ref<engine::Transform> parent,
                                               std::string usedInScene) {
    std::string label(shipkeys::DefaultShip);
    std::size_t index = 0;
    const bool packReady = CheckAssetPack(assetPackName);
    if (labels && !labels->empty()) {
        std::mt19937 generator = engine::ClockRandom::Generator();
        index = engine::ClockRandom::Index(generator, labels->size());
        label = (*labels)[index];
    }
    bool found = false;
    // Without the pack the lookup is skipped, found stays false and the default ship is loaded
    // further down.
    if (packReady) {
        auto locations = assets::Addressables::LoadResourceLocationsAsync(label);
        while (!locations.IsDone()) {
            co_await engine::NextFrame{};
        }
        // A lookup can succeed and still list no location, so both conditions are needed before
        // the asset is loaded.
        found = locations.Status() == assets::AsyncOperationStatus::Succeeded &&
                !locations.Result().empty();
    }
    if (found && save::KeyExists(shipkeys::ChooseShipSkin)) {
        const std::string skin = save::Load<std::string>(shipkeys::ChooseShipSkin);
        // The saved skin counts only if its name contains the chosen label. A skin made for
        // another ship is ignored and the plain model is loaded.
        if (skin.find(label) != std::string::npos) {
            (*labels)[index] = skin;
            label = skin;
        }
    }
    // Starts empty, so a label that was not found and a load that gave nothing end in the same
    // fallback.
    engine::Ref<engine::GameObject> loaded;
    if (found) {
        auto load = assets::Addressables::LoadAssetAsync<engine::GameObject>(label);
        while (!load.IsDone()) {
            co_await engine::NextFrame{};
        }
        loaded = load.Result();
    }
    if (!loaded) {
        // The ship is never missing: an unknown label, a pack not on the device or a skin
        // without its asset gives the default ship.
        engine::Log::Line("Ship \"" + label + "\" cannot be loaded" +
                          (packReady ? "" : " (pack \"" + assetPackName + "\" is not here)") +
                          "; showing the " + std::string(shipkeys::DefaultShip));
        label = std::string(shipkeys::DefaultShip);
        auto fallback = assets::Addressables::LoadAssetAsync<engine::GameObject>(label);
        while (!fallback.IsDone()) {
            co_await engine::NextFrame{};
        }
        loaded = fallback.Result();
    }
    // The parent is tested after the waits because the scene can change while the routine is
    // suspended. The same test covers a default ship that could not be loaded.
    if (!loaded || !parent) {
        co_return;
    }
    // The member has to be set before ConfigureShip runs, as that method takes the instance from
    // it and returns early when it is null.
    ship = engine::GameObject::Instantiate(loaded.get(), parent.get());
    ConfigureShip(label, assetPackName, parent.get(), usedInScene);
}

void CommonGlobals::CleanupShip() {
    if (engine::GameObject* current = ship.get()) {
        engine::DestroyImmediate(current);
    }
}

namespace {

void ConfigureForLoading(engine::GameObject& current, const std::string& label,
                         engine::Transform* parent, int r) {
    ReplaceFlownShip(&current);
    if (const Placement* place = PlaceOf(label, kLoadingPlaces)) {
        current.transform()->localPosition = place->position;
    }
    // The label has already lost its skin part in ConfigureShip, so the object's own name is
    // searched for the skin mark. Skinned fighters keep the scale of their model.
    if (label == "AlienFighter" && current.name.find(shipkeys::SkinMark) == std::string::npos) {
        current.transform()->localScale = engine::Vector3::one() * kLoadingFighterScale;
    }
    // The extra object is the first child of the parent's third child. It is turned on for one
    // outcome of the random draw and otherwise left as it is.
    if (r == 1) {
        engine::GameObject* holder = parent ? ChildOf(parent->gameObject(), 2) : nullptr;
        if (engine::GameObject* extra = ChildOf(holder, 0)) {
            extra->SetActive(true);
        }
    }
}

// The menu ship does not replace CurrentSpaceShip, so a ship that is being flown survives a visit
// to the menu.
void ConfigureForMenu(engine::GameObject& current) {
    current.transform()->localRotation = engine::Quaternion::Euler(kMenuRotation);
    current.transform()->localPosition = kMenuPosition;
    if (CommonGlobals::isShieldOnInMenu) {
        if (engine::GameObject* shield = ChildOf(&current, kMenuShieldChild)) {
            shield->SetActive(true);
        }
    }
    // The light is expected to be the last child, the same convention by which the scene finds the
    // light to switch on.
    if (engine::GameObject* light = LastChild(&current)) {
        engine::DestroyImmediate(light);
    }
}

void ConfigureForScene(engine::GameObject& current, const std::string& label,
                       engine::Transform* parent) {
    if (const Placement* place = PlaceOf(label, kScenePlaces)) {
        current.transform()->localPosition = place->position;
    }
    // Has to come before the signal below, so that whatever answers it already finds the new ship
    // in CurrentSpaceShip.
    ReplaceFlownShip(&current);
    ui::Signals::Send(appsignals::AddThrusters);
    if (engine::GameObject* mesh = ChildOf(&current, kSceneShieldChild)) {
        mesh->SetActive(true);
    }
    // Looked up after the old ship is destroyed: if that ship hung under the same parent, it would
    // otherwise still take part in the child order. This first child need not be the ship being
    // configured.
    engine::GameObject* first = parent ? ChildOf(parent->gameObject(), 0) : nullptr;
    if (auto* shield = first ? first->GetComponent<ShipShield>() : nullptr) {
        shield->ResetFresnel();
    }
    CommonGlobals* globals = CommonGlobals::Instance();
    auto* shield = current.GetComponent<ShipShield>();
    // Both the saved colour and the material must exist. The colour is set on the CustomShield
    // material held by the globals and not on a copy made here, so a later change of colour acts
    // on that same material.
    if (save::KeyExists(shipkeys::CustomShieldColor) && globals->CustomShield) {
        if (shield != nullptr) {
            shield->ForceFieldMaterial = globals->CustomShield;
        }
        globals->CustomShield->SetColor(kShieldColour,
                                        save::Load<engine::Color>(shipkeys::CustomShieldColor));
        SetRendererMaterial(ChildOf(&current, kSceneShieldChild), globals->CustomShield);
        ui::Signals::Send(appsignals::ShieldOff);
    }
    // A free colour is applied here; a saved preset that matches is applied later by ConfigureShip
    // and then replaces this tint.
    if (save::KeyExists(shipkeys::CustomThrusterColor)) {
        TintSprites(current, save::Load<engine::Color>(shipkeys::CustomThrusterColor));
    }
    if (CommonGlobals::isShipHiddenFromShipMenu) {
        ui::Signals::Send(appsignals::HideShip);
    }
    if (CommonGlobals::areLightsOnFromMenu) {
        if (auto* light =
                LastChild(&current) ? LastChild(&current)->GetComponent<space::Light>() : nullptr) {
            light->SetEnabled(true);
        }
    }
}

// The first matching prefix decides. A preset that matches none of them leaves the sprites in
// their present colour.
void ApplyThrusterPreset(engine::GameObject& current) {
    const std::optional<std::string> preset = SavedPreset(shipkeys::UnlockableThruster);
    if (!preset) {
        return;
    }
    for (const PresetColour& colour : kThrusterColours) {
        if ((*preset).starts_with(colour.prefix)) {
            TintSprites(current, colour.colour);
            return;
        }
    }
}

// For a preset starting with "Green" the index is 2: in the scene the ship takes ForceFields[2]
// and its first child ForceFieldsUI[2], while in the menu just the first child changes. Without a
// saved preset nothing happens, not even the signal.
void ApplyShieldPreset(engine::GameObject& current, bool inScene) {
    const std::optional<std::string> preset = SavedPreset(shipkeys::UnlockableShield);
    if (!preset) {
        return;
    }
    CommonGlobals* globals = CommonGlobals::Instance();
    auto* shield = current.GetComponent<ShipShield>();
    for (const PresetShield& choice : kShieldPresets) {
        if (!(*preset).starts_with(choice.prefix)) {
            continue;
        }
        // The index is checked against each list separately, so a list that is too short skips its
        // own step and does not block the other.
        if ((inScene || choice.prefix == kShieldEverywhere) && shield != nullptr &&
            choice.index < globals->ForceFields.size()) {
            shield->ForceFieldMaterial = globals->ForceFields[choice.index];
        }
        if (choice.index < globals->ForceFieldsUI.size()) {
            SetRendererMaterial(ChildOf(&current, kMenuShieldChild),
                                globals->ForceFieldsUI[choice.index]);
        }
        break;
    }
    // Runs after the loop so that it passes on the newly chosen material. With no matching prefix,
    // or with a colour limited to the scene, it uses the material the shield already had.
    if (shield != nullptr) {
        SetRendererMaterial(ChildOf(&current, kSceneShieldChild), shield->ForceFieldMaterial);
    }
    ui::Signals::Send(appsignals::ShieldOff);
}

}  // namespace

// Prepares the instance stored in ship for the place named by usedInScene; an unknown place leaves
// it as created.
void CommonGlobals::ConfigureShip(std::string label, const std::string& /*assetPackName*/,
                                  engine::Transform* parent, const std::string& usedInScene) {
    const int r = engine::Random::Range(0, 2);
    // The search starts at position 1, so a label that begins with the mark is not cut down to an
    // empty string. From here on the label names the base ship, which is what the placement tables
    // hold.
    if (const std::size_t mark = label.find(shipkeys::SkinMark, 1); mark != std::string::npos) {
        label.resize(mark);
    }
    engine::GameObject* current = ship.get();
    if (current == nullptr) {
        return;
    }
    // Leaves before the preset steps, so the loading screen shows the ship without the saved
    // thruster and shield colours.
    if (usedInScene == shipkeys::Loading) {
        ConfigureForLoading(*current, label, parent, r);
        return;
    }
    if (usedInScene == shipkeys::ShipMenu) {
        ConfigureForMenu(*current);
    } else if (usedInScene == shipkeys::Scene) {
        ConfigureForScene(*current, label, parent);
    } else {
        return;
    }
    // Presets come after the scene set-up, so where a preset and a free colour are both saved, the
    // preset has the last word.
    ApplyThrusterPreset(*current);
    ApplyShieldPreset(*current, usedInScene == shipkeys::Scene);
}
