#include "scenes/GalaxyTemplates.h"

#include <string>

#include "galaxy/GalaxyKeys.h"
#include "galaxy/TouchObjectCommon.h"
#include "galaxy/TouchSpiralCommon.h"
#include "galaxy/WarpPinS1Extra.h"
#include "galaxy/changePOV.h"
#include "platform/engine/Material.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Transform.h"
#include "platform/input/TouchSelectable.h"
#include "platform/input/TouchTrigger.h"
#include "platform/space/Collider.h"
#include "platform/space/FloatingScaler.h"
#include "platform/space/FloatingTarget.h"
#include "platform/space/GravitySource.h"
#include "platform/space/Physics.h"
#include "platform/space/Renderer.h"
#include "platform/space/Starfield.h"
#include "scenes/BuilderTemplates.h"
#include "scenes/SceneShared.h"

namespace scenes {

namespace {

// Model units per parsec of the galaxy models: the model sits under the scene root scaled 3e-4
// and the galaxy view puts 13000 parsecs in a unit. The root's half turn about the vertical
// axis is undone here, so that a region lies where the catalogue puts it.
constexpr float kModelUnitsPerParsec = 1.0f / (13000.0f * 3e-4f);

// A region of a galaxy model, where it lies in catalogue axes (galactic cartesian parsecs from
// the model's origin: the Sun for the Milky Way, the centre for Andromeda), and the colour its
// highlight takes.
struct RegionData {
    const char* name;
    float x;
    float y;
    float z;
    const char* color;
};

constexpr RegionData kMilkyWayRegions[] = {
    {galaxykeys::GalacticCenter, 8178.0f, 0.0f, 0.0f, "#FFD27F"},
    {galaxykeys::OrionArm, 0.0f, 300.0f, 0.0f, "#7FC8FF"},
    {"Perseus Arm", -2000.0f, 1500.0f, 0.0f, "#9F7FFF"},
    {"Sagittarius Arm", 1500.0f, -800.0f, 0.0f, "#FF7FBF"},
    {"Scutum-Centaurus Arm", 3500.0f, -2500.0f, 0.0f, "#7FFFB2"},
    {"Norma Arm", 4500.0f, 2500.0f, 0.0f, "#FFB27F"},
    {"Outer Arm", -5000.0f, 2500.0f, 0.0f, "#BFBFFF"},
};

constexpr RegionData kAndromedaRegions[] = {
    {galaxykeys::AndromedaGalacticCenter, 0.0f, 0.0f, 0.0f, "#FFD27F"},
};

// Children a region holds up to the Orion Arm's tutorial marker.
constexpr int kOrionArmChildren = 7;

// Taps reach the galaxy view's objects through colliders on a layer of their own, which takes
// part in no contact: a ship flying through a structure touches none of them.
constexpr int kTouchLayer = 9;
// Touch radii in the local units of each object: a satellite's starfields span a few thousand
// units, markers and member stars a unit-wide sprite.
constexpr float kSatelliteTouchRadius = 2000.0f;
constexpr float kSpriteTouchRadius = 0.5f;

void KeepTouchLayerOutOfContacts() {
    for (int layer = 0; layer < space::Physics::LayerCount; ++layer) {
        space::Physics::IgnoreLayerCollision(kTouchLayer, layer);
    }
}

// A tap on the collider's object recentres the view on the tapped copy with one of changePOV's
// moves; the trigger and the move sit on root, the collider on shape.
void BindRecentring(engine::GameObject* root, engine::GameObject* shape, float radius,
                    void (changePOV::*move)()) {
    KeepTouchLayerOutOfContacts();
    auto* collider = shape->AddComponent<space::Collider>();
    collider->radius = radius;
    shape->layer = kTouchLayer;
    root->AddComponent<changePOV>();
    auto* trigger = root->AddComponent<input::TouchTrigger>();
    trigger->layerMask = 1 << kTouchLayer;
    trigger->onTap.AddListener([move](input::TouchTrigger& touched) {
        if (auto* pov = touched.GetComponent<changePOV>()) {
            (pov->*move)();
        }
    });
}

engine::MaterialPtr StarfieldMaterial(const std::string& name) {
    engine::MaterialPtr material = engine::MakeMaterial("SpaceGraphics/Starfield");
    material->name = name;
    return material;
}

template <class Field>
engine::GameObject* StarfieldTemplate(const char* name) {
    engine::GameObject* root = engine::GameObject::CreateTemplate(name);
    auto* field = root->AddComponent<Field>();
    field->sourceMaterial = StarfieldMaterial(name);
    field->mainTexture = engine::MakeTexture(std::string(name) + "Stars");
    return root;
}

void AddRegion(engine::GameObject* model, const RegionData& data) {
    engine::GameObject* region = Child(model, data.name);
    region->transform()->localPosition =
        engine::Vector3(-data.x, data.y, -data.z) * kModelUnitsPerParsec;
    region->AddComponent<space::StarfieldSpiral>()->sourceMaterial = StarfieldMaterial(data.name);
    region->AddComponent<TouchSpiralCommon>()->selectColor = data.color;
    Child(region, "Selectable")->AddComponent<input::TouchSelectable>();
    const bool centre =
        std::string(data.name).find(galaxykeys::GalacticCenter) != std::string::npos;
    if (centre) {
        return;
    }
    Child(region, Orvenna::GalaxyScene::S1::WarpPinS1Extra::RegionTargetName)
        ->AddComponent<space::FloatingTarget>()
        ->warpName = data.name;
    if (std::string(data.name) != galaxykeys::OrionArm) {
        return;
    }
    for (int index = region->transform()->childCount(); index < kOrionArmChildren; ++index) {
        Child(region, index + 1 == kOrionArmChildren ? "TutorialMarker" : "Detail");
    }
    region->transform()->GetChild(kOrionArmChildren - 1)->gameObject()->SetActive(false);
}

template <std::size_t N>
engine::GameObject* GalaxyModel(const char* name, const RegionData (&regions)[N]) {
    engine::GameObject* root = StarfieldTemplate<space::StarfieldSpiral>(name);
    for (const RegionData& region : regions) {
        AddRegion(root, region);
    }
    return root;
}

}  // namespace

engine::GameObject* BuildMilkyWayTemplate() {
    engine::GameObject* root = GalaxyModel(galaxykeys::MilkyWayGalaxy, kMilkyWayRegions);
    Child(root, "SunMarker");
    return root;
}

engine::GameObject* BuildAndromedaTemplate() {
    return GalaxyModel(galaxykeys::AndromedaGalaxy, kAndromedaRegions);
}

engine::GameObject* BuildSuperMassiveBlackHoleTemplate() {
    engine::GameObject* root = BuildVisitedBlackHoleTemplate();
    root->name = "SuperMassiveBlackHole";
    return root;
}

engine::GameObject* BuildSatelliteGalaxyTemplate() {
    engine::GameObject* root = engine::GameObject::CreateTemplate("SatelliteGalaxy");
    root->AddComponent<space::FloatingTarget>();
    root->AddComponent<TouchObjectCommon>();
    engine::GameObject* look = Child(root, "Starfield");
    look->AddComponent<space::StarfieldElliptical>()->sourceMaterial =
        StarfieldMaterial("SatelliteGalaxy");
    BindRecentring(root, root, kSatelliteTouchRadius, &changePOV::moveScene1);
    return root;
}

engine::GameObject* BuildTriangulumGalaxyTemplate() {
    return StarfieldTemplate<space::StarfieldSpiral>("TriangulumGalaxyModel");
}

engine::GameObject* BuildEllipticalStarfieldTemplate() {
    return StarfieldTemplate<space::StarfieldElliptical>("EllipticalStarfield");
}

engine::GameObject* BuildBGStarsTemplate() {
    return StarfieldTemplate<space::StarfieldElliptical>("BGStars");
}

engine::GameObject* BuildSpiralStarfieldTemplate() {
    return StarfieldTemplate<space::StarfieldSpiral>("SpiralStarfield");
}

engine::GameObject* BuildBoxStarfieldTemplate() {
    return StarfieldTemplate<space::StarfieldBox>("BoxStarfield");
}

engine::GameObject* BuildStarfieldDomeTemplate() {
    return StarfieldTemplate<space::StarfieldDome>("StarfieldDome");
}

engine::GameObject* BuildStructureStarTemplate() {
    engine::GameObject* root = BuildVisitedStarTemplate();
    root->name = "StructureStar";
    root->AddComponent<space::GravitySource>();
    return root;
}

engine::GameObject* BuildArmMapMarkerTemplate() {
    engine::GameObject* root = engine::GameObject::CreateTemplate("ArmMapMarker");
    root->AddComponent<space::FloatingTarget>();
    root->AddComponent<space::FloatingScaler>();
    root->AddComponent<TouchObjectCommon>();
    Child(root, "Sprite")->AddComponent<space::SpriteRenderer>();
    BindRecentring(root, root, kSpriteTouchRadius, &changePOV::move2DMap);
    return root;
}

engine::GameObject* BuildCustomSectorMapStarTemplate() {
    engine::GameObject* root = engine::GameObject::CreateTemplate("CustomSectorMapStar");
    engine::GameObject* sprite = Child(root, "Sprite");
    sprite->AddComponent<space::SpriteRenderer>();
    // On the sprite, which the star's scaler grows with distance.
    BindRecentring(root, sprite, kSpriteTouchRadius, &changePOV::moveScene2);
    return root;
}

}  // namespace scenes
