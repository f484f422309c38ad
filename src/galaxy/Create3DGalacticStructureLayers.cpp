/*
 * Builds an ordinary structure from its data. CreateStructure makes a container with a light,
 * AddLayer turns a recipe into a starfield copy or a star, and AddMemberStars places the children
 * as sprites, with labels for those that have names. SetComponentValues writes a recipe onto a
 * starfield, using compile-time branches because the four kinds have different fields. The
 * container, member stars and labels are recorded in instantiatedStructure, CustomStars and
 * StarPins, which DestroyStructure needs to remove them again.
 */
#include <string>
#include <type_traits>

#include "builder/CopyMaterial.h"
#include "core/CommonGlobals.h"
#include "galaxy/Create3DGalacticStructure.h"
#include "galaxy/GalaxyKeys.h"
#include "galaxy/Scene1Globals.h"
#include "galaxy/SceneHelpers.h"
#include "model/OrvennaGlobals.h"
#include "platform/engine/Destroy.h"
#include "platform/engine/Transform.h"
#include "platform/maths/ColorUtility.h"
#include "platform/maths/Quaternion.h"
#include "platform/maths/Random.h"
#include "platform/space/FloatingScaler.h"
#include "platform/space/GravitySource.h"
#include "platform/space/Light.h"
#include "platform/space/Renderer.h"
#include "platform/space/Terrain.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Toggle.h"
#include "sector/PinText.h"

namespace Orvenna::GalaxyScene::S1 {

namespace {

namespace layerkeys = galaxykeys::layer;

constexpr float kNoBloomBrightening = 0.05f;
constexpr int kSeedLimit = 9999999;
constexpr float kLightHeight = 1000.0f;
constexpr float kCustomStarMass = 100000.0f;
// Without a radius of its own a member star is drawn twice the template's size.
constexpr double kDefaultMemberMultiplier = 2.0;
constexpr double kMemberWarpDistance = 1.0;
constexpr const char* kSectorStars = "SectorStars(Clone)";
// A named member star with a radius is labelled in yellow.
const engine::Color kYellow(1.0f, 0.92156863f, 0.015686275f, 1.0f);
// The styles a structure's own star is drawn in, one picked at random.
constexpr const char* kStarStyles[] = {"Variable", "Other", "Inverse"};

// Comparing squared lengths saves a square root; a vector shorter than the threshold counts as
// zero.
bool IsZero(const engine::Vector3& vector) {
    return vector.sqrMagnitude() < kZeroSquared;
}

// The template of a starfield layer, and whether the layer's scale applies to it.
struct LayerTemplate {
    // Null means that the layer is skipped.
    engine::GameObject* source = nullptr;
    // False keeps the template's own scale, whatever the recipe says.
    bool scaled = false;
};

}  // namespace

// Null lets the caller go on to its next choice or keep the template's texture. An absent TEXTYPE
// equals none of the three names and also ends in null.
engine::TexturePtr Create3DGalacticStructure::BillboardTexture(
    const NullableString& textype) const {
    if (textype == layerkeys::Billboard7) {
        return Billboard7;
    }
    if (textype == layerkeys::Filament) {
        return BillboardFilament;
    }
    if (textype == layerkeys::Slim) {
        return BillboardSlim;
    }
    return nullptr;
}

// One body serves four kinds of starfield. Fields that some kinds lack sit behind if constexpr,
// which discards the branch at compile time, while ordinary conditions guard fields they share.
// For several shared fields an elliptical starfield reads zero or empty as not set and keeps the
// template's value, where the other kinds take the recipe's value as it is.
template <class Field>
void Create3DGalacticStructure::SetComponentValues(Field& component,
                                                   const GalacticStructureLayer& layer) const {
    constexpr bool elliptical = std::is_same_v<Field, space::StarfieldElliptical>;
    constexpr bool dome = std::is_same_v<Field, space::StarfieldDome>;
    constexpr bool spiral = std::is_same_v<Field, space::StarfieldSpiral>;
    constexpr bool box = std::is_same_v<Field, space::StarfieldBox>;
    static_assert(elliptical || dome || spiral || box, "a starfield kind of the recipes");
    Scene1Globals* globals = Scene1Globals::Instance();
    const bool background = layer.TYPE == layerkeys::BGStars;
    // Zero brightness means not set: the template's brightness stays, and the adjustment for
    // disabled bloom is skipped too.
    if (layer.BRIGHTNESS != 0.0f) {
        component.brightness = layer.BRIGHTNESS;
        // A spiral takes its clamp size together with a brightness; the elliptical and dome kinds
        // take theirs further down, whatever the brightness.
        if constexpr (spiral) {
            component.clampSizeMin = layer.CLAMPSIZE;
        }
        // With bloom off, a brightness of 0.5 becomes 0.55 unless the recipe opts out through
        // IGNOREBLOOM. The material without bloom is used in either case.
        if (!OrvennaGlobals::bloomEffect) {
            if (layer.IGNOREBLOOM != layerkeys::Yes) {
                component.brightness += kNoBloomBrightening;
            }
            component.sourceMaterial = WithoutBloom;
        }
    }
    // Runs after the bloom step so that the dark material replaces WithoutBloom when both apply.
    if (layer.MATERIAL == layerkeys::Dark) {
        component.sourceMaterial = DarkMultiply;
    }
    // An elliptical starfield takes the cloud texture only for a layer of type Elliptical. A
    // BGStars layer on such a field that asks for clouds gets White1 instead.
    const bool clouds =
        layer.TEXTYPE == layerkeys::Clouds && (!elliptical || layer.TYPE == layerkeys::Elliptical);
    if (clouds) {
        component.mainTexture = globals->Clouds2x2;
    } else if (engine::TexturePtr billboard = BillboardTexture(layer.TEXTYPE)) {
        component.mainTexture = billboard;
    } else if (elliptical && background) {
        component.mainTexture = globals->White1;
    }
    // One number gives a square grid, so 2 means two columns and two rows. Zero leaves an
    // elliptical starfield with the template's grid.
    if (!elliptical || layer.ATLAS_GRID_COLROW != 0) {
        component.atlasColumns = layer.ATLAS_GRID_COLROW;
        component.atlasRows = layer.ATLAS_GRID_COLROW;
    }
    if constexpr (elliptical) {
        // An ordinary elliptical layer takes both values, zeros included. A background layer takes
        // the offset only when it is nonzero, and the symmetry only when both are: offset 5 with
        // symmetry 0 changes just the offset.
        if (!background || (layer.OFFSET != 0.0f && layer.SYMMETRY != 0.0f)) {
            component.symmetry = layer.SYMMETRY;
        }
        if (!background || layer.OFFSET != 0.0f) {
            component.offset = layer.OFFSET;
        }
    }
    if constexpr (box) {
        component.extents = layer.EXTENTS;
        component.offset = layer.OFFSET;
    }
    // A box is sized by its extents instead of a radius.
    if constexpr (!box) {
        component.radius = layer.RADIUS;
    }
    if constexpr (elliptical || dome) {
        component.clampSizeMin = layer.CLAMPSIZE;
    }
    if constexpr (dome) {
        component.bias = layer.BIAS;
    }
    if constexpr (spiral) {
        component.thicknessInner = layer.THICKNESSINNER;
        component.thicknessOuter = layer.THICKNESSOUTER;
        component.thicknessPower = layer.THICKNESSPOWER;
        component.twist = layer.TWIST;
    }
    component.starCount = layer.STARCOUNT;
    // A gradient without colour keys is ignored on an elliptical starfield, which then keeps the
    // template's colours.
    if (layer.STARCOLORS && (!elliptical || !layer.STARCOLORS->colorKeys().empty())) {
        component.starColors = *layer.STARCOLORS;
    }
    // The minimum decides for both values: an elliptical recipe with minimum 0 and maximum 3
    // changes neither.
    if (!elliptical || layer.STARRADIUS_MIN != 0.0f) {
        component.starRadiusMin = layer.STARRADIUS_MIN;
        component.starRadiusMax = layer.STARRADIUS_MAX;
    }
    // Drawing a seed per call means that equal recipes, or a rebuild of the same one, normally
    // differ in their seeds.
    component.seed = engine::Random::Range(0, kSeedLimit);
}

// The template's body is in this source file, so other source files can link only to the kinds
// instantiated here.
template void Create3DGalacticStructure::SetComponentValues(space::StarfieldElliptical&,
                                                            const GalacticStructureLayer&) const;
template void Create3DGalacticStructure::SetComponentValues(space::StarfieldDome&,
                                                            const GalacticStructureLayer&) const;
template void Create3DGalacticStructure::SetComponentValues(space::StarfieldSpiral&,
                                                            const GalacticStructureLayer&) const;
template void Create3DGalacticStructure::SetComponentValues(space::StarfieldBox&,
                                                            const GalacticStructureLayer&) const;

// Layers and children may both be absent, which leaves a container holding just its light. An
// earlier structure must be destroyed before this call, since instantiatedStructure is
// overwritten.
void Create3DGalacticStructure::CreateStructure(const NullableList<GalacticStructureLayer>& layers,
                                                const NullableList<ChildrenInfo>& children,
                                                engine::Transform* parent) {
    Scene1Globals* globals = Scene1Globals::Instance();
    SetShown(globals->BGBackdrop, true);
    // The toggle is switched on and its button hidden; AddMemberStars shows the button again when
    // the structure has children.
    if (engine::GameObject* button = globals->HideClusterNamesButton.get()) {
        if (auto* toggle = button->GetComponent<ui::Toggle>()) {
            toggle->SetIsOn(true);
        }
        button->SetActive(false);
    }
    engine::GameObject* container = engine::GameObject::Create("Structure", parent);
    // Recorded before anything is added, so DestroyStructure can also remove a structure whose
    // build stopped partway.
    instantiatedStructure = container;
    engine::GameObject* light = engine::GameObject::Create("Light", container->transform());
    light->transform()->localPosition = engine::Vector3(0.0f, kLightHeight, 0.0f);
    light->AddComponent<space::Light>()->type = space::LightType::Directional;
    light->AddComponent<space::SpaceLight>();
    light->AddComponent<space::LightPointer>();
    if (layers) {
        for (const GalacticStructureLayer& layer : *layers) {
            AddLayer(*container, layer);
        }
    }
    if (children && !children->empty()) {
        AddMemberStars(*container, *children);
    }
    // The rotation is reset on the camera's parent; the camera's own local rotation is left alone.
    engine::Transform* camera =
        globals->SceneCamera ? globals->SceneCamera->transform()->parent() : nullptr;
    if (camera != nullptr) {
        camera->localRotation = engine::Quaternion::identity();
    }
}

// TYPE picks the template, but the component found on the copy picks the SetComponentValues
// variant, so a background layer is handled as whichever starfield its template carries. An
// unknown type or an unset template adds nothing.
void Create3DGalacticStructure::AddLayer(engine::GameObject& container,
                                         const GalacticStructureLayer& layer) {
    if (layer.TYPE == layerkeys::CustomStar) {
        AddCustomStar(container, layer);
        return;
    }
    Scene1Globals* globals = Scene1Globals::Instance();
    LayerTemplate chosen;
    if (layer.TYPE == layerkeys::Elliptical) {
        chosen = {globals->EllipticalStarfieldTemplate.get(), true};
    } else if (layer.TYPE == layerkeys::Spiral) {
        chosen = {SpiralStarfieldTemplate.get(), true};
    } else if (layer.TYPE == layerkeys::Box) {
        chosen = {BoxStarfieldTemplate.get(), true};
    } else if (layer.TYPE == layerkeys::BGStars) {
        chosen = {globals->BGStarsTemplate.get(), false};
    } else if (layer.TYPE == layerkeys::Dome) {
        chosen = {StarfieldDomeTemplate.get(), true};
    }
    if (chosen.source == nullptr) {
        return;
    }
    engine::GameObject* copy =
        engine::GameObject::Instantiate(chosen.source, container.transform());
    if (auto* field = copy->GetComponent<space::StarfieldElliptical>()) {
        SetComponentValues(*field, layer);
    } else if (auto* field = copy->GetComponent<space::StarfieldSpiral>()) {
        SetComponentValues(*field, layer);
    } else if (auto* field = copy->GetComponent<space::StarfieldBox>()) {
        SetComponentValues(*field, layer);
    } else if (auto* field = copy->GetComponent<space::StarfieldDome>()) {
        SetComponentValues(*field, layer);
    }
    copy->transform()->localPosition = layer.POSITION;
    copy->transform()->localRotation = engine::Quaternion::Euler(layer.ROTATION);
    // Position and rotation are applied even when zero, but a zero scale is read as not set,
    // because applying it would collapse the starfield to a point.
    if (chosen.scaled && !IsZero(layer.SCALE)) {
        copy->transform()->localScale = layer.SCALE;
    }
}

void Create3DGalacticStructure::AddCustomStar(engine::GameObject& container,
                                              const GalacticStructureLayer& layer) {
    if (!StarTemplate) {
        return;
    }
    engine::GameObject* star =
        engine::GameObject::Instantiate(StarTemplate.get(), container.transform());
    const engine::Color color = CommonGlobals::GetColor(layer.SPTYPE);
    // The integer range leaves out its upper bound, so three styles give index 0, 1 or 2.
    const char* style =
        kStarStyles[engine::Random::Range(0, static_cast<int>(std::size(kStarStyles)))];
    engine::Transform* surface =
        star->transform()->childCount() > 0 ? star->transform()->GetChild(0) : nullptr;
    if (surface != nullptr) {
        if (auto* material = surface->gameObject()->GetComponent<CopyMaterial>()) {
            material->StellarObject(color, style, std::nullopt);
        }
        // The star does without the surface's second child; index 1 exists only when there are at
        // least two.
        if (surface->childCount() > 1) {
            engine::Destroy(surface->GetChild(1)->gameObject());
        }
    }
    if (auto* gravity = star->GetComponent<space::GravitySource>()) {
        gravity->mass = kCustomStarMass;
    }
    star->transform()->localPosition = layer.POSITION;
    // A size of zero keeps the template's scale.
    if (layer.STARSIZE != 0.0f) {
        star->transform()->localScale =
            engine::Vector3(layer.STARSIZE, layer.STARSIZE, layer.STARSIZE);
    }
    star->AddComponent<space::Terrain>();
}

void Create3DGalacticStructure::AddMemberStars(engine::GameObject& container,
                                               const std::vector<ChildrenInfo>& children) {
    SetShown(Scene1Globals::Instance()->HideClusterNamesButton, true);
    engine::GameObject* holder = engine::GameObject::Create(kSectorStars, container.transform());
    holder->transform()->localScale = engine::Vector3::one();
    for (const ChildrenInfo& member : children) {
        AddMemberStar(holder->transform(), member);
    }
}

// A star without a name is still placed and coloured, but it returns before the target, label and
// radius are handled, so its multiplier stays 1.
void Create3DGalacticStructure::AddMemberStar(engine::Transform* holder,
                                              const ChildrenInfo& member) {
    if (!CustomSectorMapStarTemplate) {
        return;
    }
    engine::GameObject* star =
        engine::GameObject::Instantiate(CustomSectorMapStarTemplate.get(), holder);
    // Listed so that RecreateCurrentStructure can reach the star's scaler for flight mode.
    Scene1Globals::CustomStars.emplace_back(star);
    // A catalogue position of (0.5, 0, -2) becomes (50, 0, -200).
    star->transform()->localPosition = member.POSITION * kMemberPositionScale;
    engine::Transform* first =
        star->transform()->childCount() > 0 ? star->transform()->GetChild(0) : nullptr;
    auto* sprite = first ? first->gameObject()->GetComponent<space::SpriteRenderer>() : nullptr;
    auto* scaler = star->AddComponent<space::FloatingScaler>();
    scaler->multiplier = 1.0;
    scaler->scaledTransform = sprite ? sprite->transform() : nullptr;
    scaler->range = space::FloatingLength(1.0, space::LengthUnit::AU);
    engine::Color color;
    // The catalogue's colour gets its leading # here. Text that does not parse leaves the sprite's
    // colour unchanged.
    if (sprite != nullptr && member.COLOR &&
        engine::ColorUtility::TryParseHtmlString("#" + *member.COLOR, color)) {
        sprite->color = color;
    }
    if (!member.NAME || member.NAME->empty()) {
        return;
    }
    auto* target = star->AddComponent<space::FloatingTarget>();
    target->SetObjectName(*member.NAME);
    target->warpName = *member.NAME;
    target->warpDistance = space::FloatingLength(kMemberWarpDistance);
    // A radius of 3 gives a multiplier of 3, and a radius of 0 gives 2. While flying,
    // RecreateCurrentStructure then divides it by 1000.
    scaler->multiplier = member.RADIUS > 0.0f ? member.RADIUS : kDefaultMemberMultiplier;
    addStarName(*member.NAME, target, member.RADIUS);
    // TryAdd keeps a type already stored under this name, so a rebuild or a second star of the
    // same name does not replace it.
    CommonGlobals::ObjectTypes.TryAdd(*member.NAME, galaxykeys::SingleStarIconType);
}

// The label hangs under PinHolder, outside the structure, so it must be listed in StarPins to be
// destroyed later. PinText receives the star's target and the cameras, which tie the label to its
// star.
void Create3DGalacticStructure::addStarName(const std::string& systemName,
                                            space::FloatingTarget* target, float radius) {
    Scene1Globals* globals = Scene1Globals::Instance();
    engine::GameObject* source = CommonGlobals::Instance()->TextAbovePrefab.get();
    engine::GameObject* holder = globals->PinHolder.get();
    if (source == nullptr || holder == nullptr) {
        return;
    }
    engine::GameObject* label = engine::GameObject::Instantiate(source, holder->transform());
    label->name = systemName;
    Scene1Globals::StarPins.emplace_back(label);
    if (radius > 0.0f) {
        if (auto* title = label->GetComponentInChildren<ui::RichText>(true)) {
            title->color = kYellow;
        }
    }
    if (auto* pin = label->GetComponent<PinText>()) {
        pin->currentTarget = target;
        // The pin's area is the parent of PinHolder, and stays null when there is no such parent.
        engine::Transform* area = holder->transform()->parent();
        pin->parent = area ? area->gameObject()->GetComponent<ui::RectTransform>() : nullptr;
        pin->floatingCamera = globals->SceneFloatingCamera();
        pin->worldCamera = globals->SceneCamera;
    }
}

}  // namespace Orvenna::GalaxyScene::S1
