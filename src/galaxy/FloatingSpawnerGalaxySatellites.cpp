/*
 * Turns single catalogue records into parts of the galaxy view. A satellite is spawned new, then
 * given its target, touch data, starfield layers and label, while a region already exists as a
 * child of the galaxy model and is only connected to its record. Both paths rely on
 * CreateSatelliteGalaxies having run Reset, which makes the target lists present, and having set
 * displacement and instantiatedStructure. What they register in the shared lists is what the next
 * Reset clears away.
 */
#include <string>

#include "core/CommonGlobals.h"
#include "galaxy/FloatingSpawnerGalaxy.h"
#include "galaxy/GalaxyKeys.h"
#include "galaxy/Scene1Globals.h"
#include "galaxy/SceneHelpers.h"
#include "galaxy/TouchSpiralCommon.h"
#include "platform/engine/Transform.h"
#include "platform/input/TouchSelectable.h"
#include "platform/maths/Quaternion.h"
#include "platform/maths/Random.h"
#include "platform/space/FloatingFollow.h"
#include "platform/space/FloatingObject.h"
#include "platform/space/FloatingTarget.h"
#include "platform/space/Starfield.h"

namespace Orvenna::GalaxyScene {

namespace {

// Triangulum's own model replaces the plain satellite look with a wider, sparser field.
constexpr float kTriangulumRadius = 3000.0f;
constexpr int kTriangulumStarCount = 500;
constexpr float kTriangulumStarRadiusMin = 55.0f;
constexpr float kTriangulumStarRadiusMax = 65.0f;
constexpr float kTriangulumOffset = 0.05f;
// Seeds of generated starfields are drawn from [0, this).
constexpr int kSeedLimit = 9999999;
// The tutorial's marker on the Orion Arm is the region's seventh child.
constexpr int kTutorialMarkerChild = 6;

// The count is checked before the child is fetched, so a template with fewer children gives null
// instead of a bad index; index 1 needs at least two children.
engine::GameObject* ChildObject(engine::Transform* parent, int index) {
    return parent != nullptr && parent->childCount() > index ? parent->GetChild(index)->gameObject()
                                                             : nullptr;
}

// Null covers both a missing child and a child without the component, so callers test once.
template <class T>
T* ComponentOfChild(engine::Transform* parent, int index) {
    engine::GameObject* child = ChildObject(parent, index);
    return child != nullptr ? child->GetComponent<T>() : nullptr;
}

// Edits the starfield on whichever object is the satellite's first child at the time of the call,
// and changes nothing if that child has none.
void ApplyTriangulumLook(engine::GameObject& satellite) {
    auto* field = ComponentOfChild<space::StarfieldElliptical>(satellite.transform(), 0);
    if (field == nullptr) {
        return;
    }
    field->radius = kTriangulumRadius;
    field->starCount = kTriangulumStarCount;
    field->starRadiusMin = kTriangulumStarRadiusMin;
    field->starRadiusMax = kTriangulumStarRadiusMax;
    field->offset = kTriangulumOffset;
}

// The second list holds only this view's satellites, so the Orion map can rebuild the shared list
// from it after emptying that one. Both lists must be present.
void AddTarget(space::FloatingTarget* target) {
    CommonGlobals::FloatingTargets->emplace_back(target);
    Scene1Globals::GalaxyFloatingTargets->emplace_back(target);
}

}  // namespace

// The offset is taken from displacement, so satellites and model share one origin. With
// displacement at x = 26000, a satellite at x = 52000 spawns at 26000 / 13000 = 2 units. If the
// spawn fails, nothing is registered for the object.
void FloatingSpawnerGalaxy::SpawnSatellite(const GalacticObject& object, bool tutorial) {
    const std::string name = object.NAME.value_or("");
    const engine::Vector3d offset = engine::Vector3d(object.POSITION) - displacement;
    space::FloatingObject* spawned =
        Spawn(space::FloatingPosition(SatellitePosition(offset, tutorial)));
    if (spawned == nullptr) {
        return;
    }
    engine::GameObject* satellite = spawned->gameObject();
    auto* target = satellite->GetComponent<space::FloatingTarget>();
    if (target == nullptr) {
        target = satellite->AddComponent<space::FloatingTarget>();
    }
    AddTarget(target);
    target->SetObjectName(name);
    target->warpName = name;
    if (auto* touch = satellite->GetComponent<TouchObjectCommon>()) {
        touch->SetGalacticObject(object);
    }
    if (name == galaxykeys::TriangulumGalaxy && TriangulumGalaxyTemplate) {
        engine::GameObject::Instantiate(TriangulumGalaxyTemplate.get(), satellite->transform());
        ApplyTriangulumLook(*satellite);
    }
    // Layers are added to what the template already shows; a record without a recipe keeps the
    // template's look alone.
    if (object.STRUCTURELAYERS) {
        for (const GalacticStructureLayer& layer : *object.STRUCTURELAYERS) {
            AddSatelliteLayer(*satellite, layer);
        }
    }
    Scene1Globals* globals = Scene1Globals::Instance();
    if (engine::GameObject* label = globals->CreateObject(name, globals->PinHolder.get(), target,
                                                          true, false, engine::Color::white())) {
        Scene1Globals::Scene1Pins.emplace_back(label);
    }
    CommonGlobals::ObjectTypes.TryAdd(name, galaxykeys::GalaxyIconType);
    // Reset destroys satellites through this list, so one left out would stay in the scene after
    // the next rebuild.
    SatelliteGalaxies.emplace_back(satellite);
}

// Regions are matched by exact object name among the model's direct children, and the loop goes on
// after a match, so every child of that name is wired.
void FloatingSpawnerGalaxy::WireRegions(const GalacticObject& object,
                                        const GalacticObject& selection, bool tutorial) {
    engine::GameObject* model = instantiatedStructure.get();
    if (model == nullptr) {
        return;
    }
    const std::string name = object.NAME.value_or("");
    for (engine::Transform* region : model->transform()->children()) {
        if (region->gameObject()->name != name) {
            continue;
        }
        // A galactic centre uses the target on its parent, the model itself, which PlaceModel has
        // set up. Any other region uses the target on its second child, and is skipped here if it
        // has none.
        if (name.find(galaxykeys::GalacticCenter) != std::string::npos) {
            Scene1Globals::RegionFloatingTargets->emplace_back(
                region->parent()->gameObject()->GetComponent<space::FloatingTarget>());
        } else if (engine::GameObject* marker = ChildObject(region, 1)) {
            Scene1Globals::RegionFloatingTargets->emplace_back(
                marker->GetComponent<space::FloatingTarget>());
            auto* follow = marker->AddComponent<space::FloatingFollow>();
            // The marker's present local position is handed to the follower as the place to keep
            // relative to the model's floating position.
            follow->localPosition = engine::Vector3d(marker->transform()->localPosition);
            follow->target = model->GetComponent<space::FloatingObject>();
        }
        auto* selectable = ComponentOfChild<input::TouchSelectable>(region, 0);
        if (selectable != nullptr) {
            Scene1Globals::TouchSelectables.emplace_back(selectable);
        }
        if (tutorial && name == galaxykeys::OrionArm) {
            if (engine::GameObject* hint = ChildObject(region, kTutorialMarkerChild)) {
                hint->SetActive(true);
            }
        }
        if (auto* spiral = region->gameObject()->GetComponent<TouchSpiralCommon>()) {
            spiral->SetGalacticObject(object);
        }
        // Comes after SetGalacticObject, so the region already holds its record when it is
        // selected. Only a selection that is itself a region gets here; a selected galaxy or
        // satellite selects no arm.
        if (selectable != nullptr && selection.NAME == name &&
            selection.TYPE == galaxykeys::RegionType) {
            selectable->SelectWithoutFinger();
        }
        CommonGlobals::ObjectTypes.TryAdd(name, galaxykeys::GalaxyIconType);
    }
}

// Copies a template starfield and overlays the recipe. For several fields zero means not given and
// leaves the template's value, while others are copied as they are, so a zero is not treated alike
// throughout. A layer of any other type is ignored.
void FloatingSpawnerGalaxy::AddSatelliteLayer(engine::GameObject& satellite,
                                              const GalacticStructureLayer& layer) {
    const bool elliptical = layer.TYPE == galaxykeys::layer::Elliptical;
    const bool background = layer.TYPE == galaxykeys::layer::BGStars;
    if (!elliptical && !background) {
        return;
    }
    Scene1Globals* globals = Scene1Globals::Instance();
    engine::GameObject* source =
        elliptical ? globals->EllipticalStarfieldTemplate.get() : globals->BGStarsTemplate.get();
    if (source == nullptr) {
        return;
    }
    engine::GameObject* copy = engine::GameObject::Instantiate(source, satellite.transform());
    engine::Transform* placed = copy->transform();
    // A zero scale would shrink the field to nothing, so it counts as unset; background layers
    // keep the template's scale.
    if (elliptical && layer.SCALE.sqrMagnitude() >= kZeroSquared) {
        placed->localScale = layer.SCALE;
    }
    placed->localPosition = layer.POSITION;
    placed->localRotation = engine::Quaternion::Euler(layer.ROTATION);
    auto* field = copy->GetComponent<space::StarfieldElliptical>();
    if (field == nullptr) {
        return;
    }
    if (layer.BRIGHTNESS != 0.0f) {
        field->brightness = layer.BRIGHTNESS;
    }
    // Background stars take the plain white texture whatever TEXTYPE says; an elliptical layer
    // that is not clouds keeps its template's texture.
    if (background) {
        field->mainTexture = globals->White1;
    } else if (layer.TEXTYPE == galaxykeys::layer::Clouds) {
        field->mainTexture = globals->Clouds2x2;
    }
    // One number gives both sides of a square atlas, so 2 means two columns by two rows, four
    // cells.
    if (layer.ATLAS_GRID_COLROW != 0) {
        field->atlasColumns = layer.ATLAS_GRID_COLROW;
        field->atlasRows = layer.ATLAS_GRID_COLROW;
    }
    // An elliptical layer takes symmetry and offset even when they are zero. A background layer
    // with offset 0.2 and symmetry 0 takes the offset but keeps the template's symmetry.
    if (elliptical || (layer.OFFSET != 0.0f && layer.SYMMETRY != 0.0f)) {
        field->symmetry = layer.SYMMETRY;
    }
    if (elliptical || layer.OFFSET != 0.0f) {
        field->offset = layer.OFFSET;
    }
    field->radius = layer.RADIUS;
    field->clampSizeMin = layer.CLAMPSIZE;
    field->starCount = layer.STARCOUNT;
    if (layer.STARCOLORS && !layer.STARCOLORS->colorKeys().empty()) {
        field->starColors = *layer.STARCOLORS;
    }
    // The minimum decides for both ends: a minimum of 0 with a maximum of 5 leaves both at the
    // template's values.
    if (layer.STARRADIUS_MIN != 0.0f) {
        field->starRadiusMin = layer.STARRADIUS_MIN;
        field->starRadiusMax = layer.STARRADIUS_MAX;
    }
    // Each copy draws its own seed, so layers with equal recipes do not repeat one star pattern,
    // and a rebuild draws anew.
    field->seed = engine::Random::Range(0, kSeedLimit);
}

}  // namespace Orvenna::GalaxyScene
