/*
 * Builds the template objects for visited black holes, stars, planets and moons, and the scene
 * object whose builder component keeps them. BuildVisitedObjectBuilder drives the whole: it fills
 * the templates and materials, creates the scene objects, adds the edition's moon templates when
 * the edition is present, and publishes the builder through the globals at the end. Several
 * templates also carry a parts record that points at their children, and those children are
 * created in the order in which other code may index them. The globals are read as well as
 * written, so the canvas and the spawner have to be in them before the build starts.
 */
#include "scenes/BuilderTemplates.h"

#include <string>
#include <utility>

#include "builder/CopyMaterial.h"
#include "builder/VisitTemplateParts.h"
#include "extras/ScalableText.h"
#include "menus/LookAtMC.h"
#include "model/AppSignals.h"
#include "model/HalcyraGlobals.h"
#include "platform/engine/TemplateParts.h"
#include "platform/engine/Transform.h"
#include "platform/input/PitchYaw.h"
#include "platform/space/Atmosphere.h"
#include "platform/space/Effects.h"
#include "platform/space/GasGiant.h"
#include "platform/space/ParticleSystem.h"
#include "platform/space/Renderer.h"
#include "platform/space/Starfield.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Signals.h"
#include "scenes/RockyBodyTemplate.h"
#include "scenes/SceneShared.h"
#include "scenes/SystemViewTemplates.h"
#include "scenes/TerrainPlanetTemplate.h"
#include "scenes/UiObject.h"
#include "sector/FloatingSpawnerSystem.h"
#include "sector/LookAtCameraY.h"
#include "sector/StarPulseAnimation.h"
#include "sector/SystemViewParts.h"

namespace scenes {

namespace {

using Builder = Orvenna::SectorScene::Create3DSystemComponent;

// The jet becomes the next child of the root, so the order of the calls decides its index. Its
// name also serves as the name of its material.
engine::GameObject* AddJet(engine::GameObject* root, const std::string& name) {
    engine::GameObject* jet = Child(root, name);
    jet->AddComponent<space::ParticleSystem>();
    jet->AddComponent<space::ParticleSystemRenderer>()->SetMaterial(
        Named(name, "Particles/Additive"));
    return jet;
}

// T picks the kind of starfield and has to be a component with a sourceMaterial field; both
// StarfieldNebula and StarfieldInfinite are used here.
template <class T>
engine::GameObject* AddStarfield(engine::GameObject* parent, const std::string& name) {
    engine::GameObject* object = Child(parent, name);
    object->AddComponent<T>()->sourceMaterial = Named(name, "SpaceGraphics/Starfield");
    return object;
}

// The materials the moons and terrains of later looks take, named after their fields.
void SetMaterials(Builder& builder) {
    // Each entry ties a builder field to the name and shader of its material, so another material
    // needs one more entry and no change to the loop.
    struct Slot {
        engine::MaterialPtr Builder::*field;
        const char* name;
        const char* shader;
    };
    const Slot slots[] = {
        {&Builder::OrbitVisual, "OrbitVisual", "SpaceGraphics/OrbitVisual"},
        {&Builder::defaultMoonMaterial, "defaultMoonMaterial", "Standard"},
        {&Builder::defaultOceanMaterialVertical, "defaultOceanMaterialVertical",
         "SpaceGraphics/Ocean"},
        {&Builder::TerrainWithShoreMaterial, "TerrainWithShoreMaterial", "SpaceGraphics/Terrain"},
        {&Builder::TitanWithNoShoreMaterial, "TitanWithNoShoreMaterial", "SpaceGraphics/Terrain"},
        {&Builder::EarthWithNoShoreMaterial, "EarthWithNoShoreMaterial", "SpaceGraphics/Terrain"},
        {&Builder::NewEarthMaterial, "NewEarthMaterial", "SpaceGraphics/Terrain"},
        {&Builder::RocksLowSnow, "RocksLowSnow", "Standard"},
        {&Builder::RocksLowMoss, "RocksLowMoss", "Standard"},
        {&Builder::RocksLowSand, "RocksLowSand", "Standard"},
    };
    for (const Slot& slot : slots) {
        builder.*slot.field = Named(slot.name, slot.shader);
    }
    // These two are textures, not materials, so they cannot go through the table above.
    builder.uranusRing = engine::MakeTexture("UranusRing");
    builder.neptuneRing = engine::MakeTexture("NeptuneRing");
}

void SetTemplates(Builder& builder, Scene3Globals& globals) {
    // A material already in the globals is kept; only an empty slot gets a new one. The gas giant
    // template is then given the same material that the globals hold.
    if (!globals.JovianMat) {
        globals.JovianMat = Named("JovianMat", "SpaceGraphics/GasGiant");
    }
    builder.BlackHolePrefab = BuildVisitedBlackHoleTemplate();
    builder.StarPrefab = BuildVisitedStarTemplate();
    builder.JovianPrefab = BuildJovianTemplate(globals.JovianMat);
    builder.AuroraPrefab = BuildAuroraTemplate();
    // The two tails are built alike and differ in their names, which also reach the glow
    // materials: "JovianTailGlow" and "JovianTailPlusGlow".
    builder.JovianTailPrefab = BuildJovianTailTemplate("JovianTail");
    builder.JovianTailPrefabPlus = BuildJovianTailTemplate("JovianTailPlus");
    builder.RingPrefab = BuildRingTemplate();
    builder.PlanetParentPrefab = BuildPlanetParentTemplate();
    builder.FlightModeTextBillboardPrefab = BuildMoonLabelTemplate();
    builder.StarfieldInfinitePrefab = BuildJovianStarfieldTemplate();
}

// The refresh button under the canvas: its click rebuilds the visited object.
void BuildRefreshButton(Builder& builder, Scene3Globals& globals) {
    engine::GameObject* canvas = globals.MasterCanvas.get();
    // Without a canvas there is nowhere to put the button, so the builder's RefreshButton is left
    // untouched.
    if (canvas == nullptr) {
        return;
    }
    engine::GameObject* button = MakeUi("RefreshButton", canvas->transform());
    button->AddComponent<ui::Image>();
    // The button lives under the canvas, not under the builder, so the listener holds a reference
    // it can test: a click after the builder is gone does nothing.
    engine::Ref<Builder> target(&builder);
    button->AddComponent<ui::Button>()->onClick.AddListener([target] {
        if (target) {
            target->RecreateObject();
        }
    });
    // The button starts hidden, and the builder's field below is the handle through which it can
    // be shown.
    button->SetActive(false);
    builder.RefreshButton = button;
}

// A hand-made moon model: its mesh and the pitch-yaw its axial tilt goes to.
engine::GameObject* BuildCustomMoonTemplate(const std::string& name, const std::string& material) {
    engine::GameObject* root = engine::GameObject::CreateTemplate(name);
    root->AddComponent<input::PitchYaw>();
    root->AddComponent<space::MeshRenderer>()->SetMaterial(Named(material, "Standard"));
    return root;
}

// The one name labels both the template and its material. Unlike the hand-made moons, a rock gets
// no pitch-yaw, so there is nothing on it to take an axial tilt.
engine::GameObject* BuildRockTemplate(const std::string& name) {
    engine::GameObject* root = engine::GameObject::CreateTemplate(name);
    root->AddComponent<space::MeshRenderer>()->SetMaterial(Named(name, "Standard"));
    return root;
}

}  // namespace

void BuildMoonTemplates(HalcyraGlobals& edition, Scene3Globals& globals) {
    SetRockyBodies(edition, globals);
    edition.LargeTerrestrialPrefab = BuildLargeTerrestrialTemplate();
    globals.LargePlanetMaterials = BuildLargePlanetMaterials();
    // Models of the moons too small to be round; a "default" material is tinted per moon.
    struct CustomMoon {
        // Name and material are separate because moons can share a look: Deimos and Amalthea both
        // use "defaultMoon", while Phobos has "PhobosSurface".
        const char* name;
        const char* material;
    };
    for (const CustomMoon& moon :
         {CustomMoon{"Phobos", "PhobosSurface"}, CustomMoon{"Deimos", "defaultMoon"},
          CustomMoon{"Amalthea", "defaultMoon"}, CustomMoon{"Hyperion", "HyperionSurface"}}) {
        edition.CustomMoonPrefabs.emplace_back(BuildCustomMoonTemplate(moon.name, moon.material));
    }
    // Emptied first because the loop appends: a second call leaves three rocks in the list, not
    // six.
    globals.GeneratedMoonPrefabs.clear();
    for (const char* rock : {"Rock 1", "Rock 2", "Rock 3"}) {
        globals.GeneratedMoonPrefabs.emplace_back(BuildRockTemplate(rock));
    }
}

// Extends the plain black hole template, whose two children come first, so the jets added here
// become children 2 and 3. Adding a child before them would shift those indices.
engine::GameObject* BuildVisitedBlackHoleTemplate() {
    engine::GameObject* root = BuildBlackHoleTemplate();
    root->name = "VisitedBlackHole";
    engine::GameObject* north = AddJet(root, "JetNorth");
    engine::GameObject* south = AddJet(root, "JetSouth");
    // The record already sits on the root and is completed in place. If the template had none, the
    // jets would still exist as children but no record would point to them.
    if (BlackHoleParts* parts = engine::PartsOf<BlackHoleParts>(root)) {
        parts->jetNorth = north;
        parts->jetSouth = south;
    }
    return root;
}

engine::GameObject* BuildVisitedStarTemplate() {
    engine::GameObject* root = BuildStarTemplate();
    root->name = "VisitedStar";
    StarBodyParts* parts = engine::PartsOf<StarBodyParts>(root);
    // Both checks are needed: the template may lack a parts record, or the record may have no
    // surface. In either case the star is built without the pulse.
    if (parts != nullptr && parts->surface) {
        parts->surface->AddComponent<StarPulseAnimation>();
    }
    // Created after the base template's surface, which makes it child 1. It is built even when
    // there is no parts record to note it in.
    engine::GameObject* nebula = Child(root, "YoungStarNebula");
    if (parts != nullptr) {
        parts->nebula = nebula;
    }
    auto* field = nebula->AddComponent<space::StarfieldNebula>();
    field->sourceMaterial = Named("YoungStarNebula", "SpaceGraphics/Starfield");
    field->sourceTexture = engine::MakeTexture("YoungStarNebulaShape");
    // The nebula belongs to young stars only, so every copy starts without it and has to switch it
    // on.
    nebula->SetActive(false);
    return root;
}

// The material comes from the caller and is used by the root alone; each layer below gets a
// material of its own, named after the layer.
engine::GameObject* BuildJovianTemplate(const engine::MaterialPtr& material) {
    engine::GameObject* root = engine::GameObject::CreateTemplate("Jovian");
    auto* giant = root->AddComponent<space::GasGiant>();
    giant->sourceMaterial = material;
    giant->mainTex = engine::MakeTexture("JovianTemplate", 2048, 1024);
    auto layer = [root](const char* name) {
        engine::GameObject* object = Child(root, name);
        object->AddComponent<space::MeshRenderer>()->SetMaterial(
            Named(name, "SpaceGraphics/GasGiant"));
        return object;
    };
    JovianParts parts;
    // The order of these three calls fixes the child indices: surface layer 0, haze 1, cloud layer
    // 2. Swapping two of them keeps the record right but breaks code that goes by index.
    parts.surfaceLayer = layer("SurfaceLayer");
    parts.haze = layer("Haze");
    parts.cloudLayer = layer("CloudLayer");
    root->AddComponent<engine::TemplateParts<JovianParts>>(std::move(parts));
    return root;
}

engine::GameObject* BuildPlanetParentTemplate() {
    engine::GameObject* root = engine::GameObject::CreateTemplate("PlanetParent");
    AddAutoRotation(root, 5.0f);
    // A moon's pivot loses its spin and gains an orbit: it then keeps one face to its planet.
    // A planet's pivot has no orbit, and this leaves its spin alone.
    root->AddComponent<Orvenna::SectorScene::S3::LookAtMC>();
    return root;
}

engine::GameObject* BuildAuroraTemplate() {
    engine::GameObject* root = engine::GameObject::CreateTemplate("Aurora");
    root->AddComponent<space::Aurora>()->sourceMaterial = Named("Aurora", "SpaceGraphics/Aurora");
    return root;
}

// Only the root and the glow material take the given name; the children are called "Glow" and
// "Dust" in each tail, so they can be found the same way in both.
engine::GameObject* BuildJovianTailTemplate(const char* name) {
    engine::GameObject* root = engine::GameObject::CreateTemplate(name);
    engine::GameObject* glow = Child(root, "Glow");
    glow->AddComponent<space::AtmosphereDepthTex>();
    glow->AddComponent<space::Atmosphere>()->sourceMaterial =
        Named(std::string(name) + "Glow", "SpaceGraphics/Atmosphere");
    engine::GameObject* dust = AddStarfield<space::StarfieldNebula>(root, "Dust");
    root->AddComponent<engine::TemplateParts<JovianTailParts>>(JovianTailParts{glow, dust});
    return root;
}

engine::GameObject* BuildMoonLabelTemplate() {
    engine::GameObject* root = engine::GameObject::CreateTemplate("MoonLabel");
    root->AddComponent<ScalableText>();
    // The name stands upright over its moon and turns to the flying ship's camera.
    root->AddComponent<LookAtCameraY>();
    Child(root, "Text")->AddComponent<ui::RichText>();
    return root;
}

// The layers are created in index order, dust 0, outer 1, inner 2, and noted in the parts record
// under the same names.
engine::GameObject* BuildJovianStarfieldTemplate() {
    engine::GameObject* root = engine::GameObject::CreateTemplate("JovianStarfield");
    JovianStarfieldParts parts;
    parts.dust = AddStarfield<space::StarfieldInfinite>(root, "Dust");
    parts.outer = AddStarfield<space::StarfieldInfinite>(root, "Outer");
    parts.inner = AddStarfield<space::StarfieldInfinite>(root, "Inner");
    root->AddComponent<engine::TemplateParts<JovianStarfieldParts>>(std::move(parts));
    return root;
}

// Reads the canvas and the spawner from the globals once, during the call. If they are set later,
// the refresh button and the shield stay missing from this builder.
Builder* BuildVisitedObjectBuilder(engine::Scene& scene, Scene3Globals& globals) {
    auto* builder =
        engine::GameObject::Create("Create3DSystemComponent", &scene)->AddComponent<Builder>();
    SetTemplates(*builder, globals);
    SetMaterials(*builder);
    // These two objects are created without components and handed to the builder as they are.
    builder->CurrentVisual = engine::GameObject::Create("CurrentVisual", &scene);
    builder->DustParent = engine::GameObject::Create("DustParent", &scene);
    auto* stars = engine::GameObject::Create("StarfieldInfinite", &scene)
                      ->AddComponent<space::StarfieldInfinite>();
    stars->sourceMaterial = Named("StarfieldInfinite", "SpaceGraphics/Starfield");
    builder->starfield = stars;
    BuildRefreshButton(*builder, globals);
    builder->CustomHeightMaps = BuildCustomHeightMaps();
    RegisterSurfaceObjectTemplates();
    // The edition's globals come with the scene that holds this builder.
    if (HalcyraGlobals::HasInstance()) {
        // Without the edition this step is skipped, and the builder still gets all of its own
        // templates and materials.
        BuildMoonTemplates(*HalcyraGlobals::Instance(), globals);
    }
    if (FloatingSpawnerSystem* spawner = globals.systemSpawner.get()) {
        builder->FakeShield = spawner->FakeShield;
    }
    // The signal's text is ignored. HideShip is static, so the handler needs no builder pointer;
    // the builder is passed only as the object the binding belongs to.
    ui::Signals::Bind(builder, appsignals::HideShip,
                      [](const std::string&) { Builder::HideShip(false); });
    // Published last, so code that reaches the builder through this field finds its templates and
    // scene objects in place.
    globals.create3DComponentScript = builder;
    return builder;
}

}  // namespace scenes
