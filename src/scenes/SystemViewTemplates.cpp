#include "scenes/SystemViewTemplates.h"

#include <string>

#include "builder/CopyMaterial.h"
#include "model/AppSignals.h"
#include "platform/engine/Transform.h"
#include "platform/input/PitchYaw.h"
#include "platform/maths/Color.h"
#include "platform/space/Atmosphere.h"
#include "platform/space/Effects.h"
#include "platform/space/FloatingObject.h"
#include "platform/space/FloatingOrbitVisual.h"
#include "platform/space/FloatingScaler.h"
#include "platform/space/FloatingTarget.h"
#include "platform/space/GravitySource.h"
#include "platform/space/Light.h"
#include "platform/space/ParticleSystem.h"
#include "platform/space/Planet.h"
#include "platform/space/Renderer.h"
#include "platform/space/Ring.h"
#include "platform/space/Starfield.h"
#include "platform/ui/SignalListener.h"
#include "scenes/MagnetarPulseTemplate.h"
#include "sector/LookAtCamera.h"
#include "sector/RotateAxisTilt.h"

namespace scenes {
namespace {

constexpr int kSurfaceQueue = 3000;
constexpr int kTeardropQueue = 2999;
constexpr int kRingQueue = 3002;
// The star shader of the app; its properties are set by CopyMaterial.
constexpr const char* kStarShader = "Orvenna/Star";

engine::GameObject* Child(engine::GameObject* parent, const std::string& name) {
    return engine::GameObject::Create(name, parent->transform());
}

engine::MaterialPtr NamedMaterial(const std::string& name, const std::string& shader,
                                  int queue = -1) {
    auto material = engine::MakeMaterial(shader);
    material->name = name;
    material->renderQueue = queue;
    return material;
}

engine::SpritePtr NamedSprite(const std::string& name) {
    return engine::MakeSprite(name, engine::MakeTexture(name, 256, 256));
}

void SetChildActive(ui::SignalListener& listener, const std::string& path, bool active) {
    if (engine::Transform* target = listener.transform()->Find(path)) {
        target->gameObject()->SetActive(active);
    }
}

// The auto-rotation of a model turns its pitch-yaw component, so both sit together.
void AddAutoRotation(engine::GameObject* object, float speed) {
    object->AddComponent<input::PitchYaw>();
    auto* rotate = object->AddComponent<input::PitchYawAutoRotate>();
    rotate->delay = 0.0f;
    rotate->speed = speed;
}

// A visited pair's partners pull the ship; the mass comes with the gravity level, so a copy
// shown in the system view, which no level reaches, pulls nothing.
void AddGravitySource(engine::GameObject* object) {
    object->AddComponent<space::GravitySource>()->mass = 0.0f;
}

engine::Color White(float alpha) {
    return engine::Color(1, 1, 1, alpha);
}

void BuildStarLight(engine::GameObject* root) {
    engine::GameObject* light = Child(root, "Light");
    auto* lamp = light->AddComponent<space::Light>();
    lamp->type = space::LightType::Point;
    lamp->range = 1e14f;
    light->AddComponent<space::SpaceLight>()->treatAsPoint = true;
    light->AddComponent<space::LightPointer>();
    light->AddComponent<space::LightIntensity>();
    light->AddComponent<ui::SignalListener>(
        appsignals::ActivateLight, [](ui::SignalListener& listener, const std::string&) {
            if (auto* own = listener.GetComponent<space::Light>()) {
                own->SetEnabled(true);
            }
        });
}

void BuildBillboard(engine::GameObject* root) {
    engine::GameObject* billboard = Child(root, "Billboard");
    auto* sprite = billboard->AddComponent<space::SpriteRenderer>();
    sprite->sprite = NamedSprite("DefaultStar");
    sprite->SetMaterial(NamedMaterial("Billboard", "Sprites/Default", kSurfaceQueue));
    billboard->AddComponent<LookAtCamera>();

    engine::GameObject* flare = Child(billboard, "Flare");
    flare->AddComponent<space::LensFlare>()->material =
        NamedMaterial("Flare", "SpaceGraphics/Flare");
    engine::GameObject* marker = Child(billboard, "Marker");
    auto* markerSprite = marker->AddComponent<space::SpriteRenderer>();
    markerSprite->sprite = NamedSprite("Marker");
    markerSprite->SetMaterial(NamedMaterial("Marker", "Sprites/Default"));
}

void BuildOrbitVisual(engine::GameObject* root) {
    engine::GameObject* orbit = Child(root, "OrbitVisual");
    auto* visual = orbit->AddComponent<space::FloatingOrbitVisual>();
    visual->material = NamedMaterial("OrbitVisual", "SpaceGraphics/OrbitVisual");
    visual->points = 120;
}

// The sphere of a star with its surface look: prominences and corona as its children.
engine::GameObject* BuildStarSurface(engine::GameObject* parent, const std::string& name,
                                     bool secondProminence, int coronaQueue) {
    engine::GameObject* surface = Child(parent, name);
    auto* renderer = surface->AddComponent<space::MeshRenderer>();
    renderer->SetMaterial(NamedMaterial("StarSurface", kStarShader, kSurfaceQueue));
    auto* look = surface->AddComponent<CopyMaterial>();
    look->mat = NamedMaterial("StarSurfaceTemplate", kStarShader, kSurfaceQueue);
    look->SunSpotTextureVariable = engine::MakeTexture("SunspotsVariable");
    look->SunspotTextures = {engine::MakeTexture("Sunspots 1"), engine::MakeTexture("Sunspots 2"),
                             engine::MakeTexture("Sunspots 3")};
    look->InverseTextures = {engine::MakeTexture("Inverse 1"), engine::MakeTexture("Inverse 2"),
                             engine::MakeTexture("Inverse 3")};

    auto* first = Child(surface, "Prominence1")->AddComponent<space::Prominence>();
    first->sourceMaterial = NamedMaterial("Prominence", look->ProminenceShader);
    first->radiusMin = 1.0f;
    first->radiusMax = 1.6f;
    if (secondProminence) {
        auto* second = Child(surface, "Prominence2")->AddComponent<space::Prominence>();
        second->sourceMaterial = first->sourceMaterial;
        second->radiusMin = 1.0f;
        second->radiusMax = 1.25f;
    }
    engine::GameObject* corona = Child(surface, "Corona");
    corona->AddComponent<space::AtmosphereDepthTex>();
    corona->AddComponent<space::Atmosphere>()->sourceMaterial =
        NamedMaterial("Corona", "SpaceGraphics/Atmosphere", coronaQueue);
    return surface;
}

engine::GameObject* BuildNebula(const std::string& name, float speed) {
    engine::GameObject* root = engine::GameObject::CreateTemplate(name);
    auto* nebula = root->AddComponent<space::StarfieldNebula>();
    nebula->sourceMaterial = NamedMaterial(name, "SpaceGraphics/Starfield");
    nebula->sourceTexture = engine::MakeTexture(name + "Shape");
    AddAutoRotation(root, speed);
    return root;
}

}  // namespace

engine::GameObject* BuildSystemBodyTemplate() {
    engine::GameObject* root = engine::GameObject::CreateTemplate("SystemBody");
    root->AddComponent<space::FloatingObject>();
    root->AddComponent<space::FloatingTarget>();
    root->AddComponent<space::FloatingScaler>();
    root->AddComponent<ui::SignalListener>(appsignals::ShowBillboard,
                                           [](ui::SignalListener& listener, const std::string&) {
                                               SetChildActive(listener, "Billboard", true);
                                           });
    root->AddComponent<ui::SignalListener>(appsignals::HideBillboard,
                                           [](ui::SignalListener& listener, const std::string&) {
                                               SetChildActive(listener, "Billboard", false);
                                           });
    BuildStarLight(root);
    BuildBillboard(root);
    BuildOrbitVisual(root);
    engine::GameObject* systemLight = Child(root, "SystemLight");
    auto* lamp = systemLight->AddComponent<space::Light>();
    lamp->type = space::LightType::Point;
    lamp->range = 1e14f;
    engine::GameObject* halo = Child(root, "Halo");
    auto* haloSprite = halo->AddComponent<space::SpriteRenderer>();
    haloSprite->sprite = NamedSprite("Halo");
    haloSprite->SetMaterial(NamedMaterial("Halo", "Sprites/Default"));
    return root;
}

engine::GameObject* BuildTerrestrialTemplate() {
    engine::GameObject* root = engine::GameObject::CreateTemplate("Terrestrial");
    auto* planet = root->AddComponent<space::Planet>();
    planet->material = NamedMaterial("DefaultSystemPlanet", "Standard", kSurfaceQueue);
    AddAutoRotation(root, 5.0f);
    engine::GameObject* atmosphere = Child(root, "Atmosphere");
    auto* shell = atmosphere->AddComponent<space::Atmosphere>();
    shell->height = 0.03f;
    shell->sourceMaterial = NamedMaterial("PlanetAtmosphere", "SpaceGraphics/Atmosphere");
    return root;
}

engine::GameObject* BuildRingTemplate() {
    engine::GameObject* root = engine::GameObject::CreateTemplate("Ring");
    auto* ring = root->AddComponent<space::Ring>();
    ring->radiusInner = 1.5f;
    ring->radiusOuter = 2.5f;
    ring->mainTex = engine::MakeTexture("SaturnRing");
    ring->sourceMaterial = NamedMaterial("Ring", "SpaceGraphics/Ring", kRingQueue);
    for (int index = 0; index < 2; ++index) {
        engine::GameObject* model = Child(root, "RingModel " + std::to_string(index));
        model->AddComponent<space::MeshRenderer>()->SetMaterial(ring->sourceMaterial);
    }
    root->AddComponent<space::RingShadow>();
    root->AddComponent<space::RingLightingTex>();
    return root;
}

engine::GameObject* BuildPlanetGlowTemplate() {
    engine::GameObject* root = engine::GameObject::CreateTemplate("PlanetGlow");
    auto* sprite = root->AddComponent<space::SpriteRenderer>();
    sprite->sprite = NamedSprite("PlanetGlow");
    sprite->color = engine::Color::yellow();
    sprite->SetMaterial(NamedMaterial("PlanetGlow", "Sprites/Default"));
    root->AddComponent<LookAtCamera>();
    return root;
}

engine::GameObject* BuildStarTemplate() {
    engine::GameObject* root = engine::GameObject::CreateTemplate("Star");
    AddAutoRotation(root, 2.0f);
    BuildStarSurface(root, "Surface", true, kSurfaceQueue);
    return root;
}

engine::GameObject* BuildOrbitalLineTemplate() {
    engine::GameObject* root = engine::GameObject::CreateTemplate("OrbitalLine");
    root->AddComponent<space::MeshRenderer>()->SetMaterial(
        NamedMaterial("OrbitalLine", "Unlit/Transparent"));
    return root;
}

engine::GameObject* BuildBeltTemplate() {
    engine::GameObject* root = engine::GameObject::CreateTemplate("Belt");
    root->layer = 3;
    auto* belt = root->AddComponent<space::SimpleBelt>();
    belt->sourceMaterial = NamedMaterial("Belt", "SpaceGraphics/Belt");
    // Child 0 draws the rocks.
    engine::GameObject* rocks = Child(root, "Asteroids");
    rocks->layer = 3;
    rocks->AddComponent<space::MeshRenderer>()->SetMaterial(belt->sourceMaterial);
    return root;
}

engine::GameObject* BuildTeardropTemplate() {
    engine::GameObject* root = engine::GameObject::CreateTemplate("Teardrop");
    AddAutoRotation(root, 2.0f);
    engine::GameObject* surface = BuildStarSurface(root, "Surface", false, kTeardropQueue);
    // Seen from afar the pair is its sprite; a pair opened on its own shows the mesh.
    surface->GetComponent<space::MeshRenderer>()->rendererEnabled = false;
    engine::GameObject* sprite = Child(root, "Sprite");
    auto* spriteRenderer = sprite->AddComponent<space::SpriteRenderer>();
    spriteRenderer->sprite = NamedSprite("Teardrop");
    spriteRenderer->SetMaterial(NamedMaterial("Teardrop", "Sprites/Default", kTeardropQueue));
    AddGravitySource(root);
    return root;
}

engine::GameObject* BuildFunnelTemplate() {
    return BuildNebula("Funnel", 10.0f);
}

engine::GameObject* BuildPCEBTemplate() {
    return BuildNebula("PCEB", 10.0f);
}

engine::GameObject* BuildPulsarTemplate() {
    engine::GameObject* root = engine::GameObject::CreateTemplate("Pulsar");
    AddAutoRotation(root, 90.0f);
    // A visited pulsar wobbles about its tilted axis.
    root->AddComponent<RotateAxisTilt>();
    Child(root, "Core")
        ->AddComponent<space::MeshRenderer>()
        ->SetMaterial(NamedMaterial("PulsarCore", "Standard"));
    for (const char* beam : {"BeamNorth", "BeamSouth"}) {
        Child(root, beam)
            ->AddComponent<space::MeshRenderer>()
            ->SetMaterial(NamedMaterial(beam, "SpaceGraphics/Beam"));
    }
    auto* glow = Child(root, "Glow")->AddComponent<space::SpriteRenderer>();
    glow->sprite = NamedSprite("PulsarGlow");
    // Children 4 and 5 belong to the pulsar seen up close.
    // Each also streams the particles of one jet.
    engine::GameObject* lightObject = Child(root, "PulsarLight");
    auto* light = lightObject->AddComponent<space::Light>();
    light->type = space::LightType::Point;
    lightObject->AddComponent<space::ParticleSystem>();
    engine::GameObject* windObject = Child(root, "WindNebula");
    auto* wind = windObject->AddComponent<space::StarfieldNebula>();
    wind->sourceMaterial = NamedMaterial("PulsarWind", "SpaceGraphics/Starfield");
    windObject->AddComponent<space::ParticleSystem>();
    AddGravitySource(root);
    return root;
}

engine::GameObject* BuildPulsarJetTemplate() {
    engine::GameObject* root = engine::GameObject::CreateTemplate("PulsarJet");
    for (const char* jet : {"JetNorth", "JetSouth"}) {
        auto* sprite = Child(root, jet)->AddComponent<space::SpriteRenderer>();
        sprite->sprite = NamedSprite("PulsarJet");
        sprite->SetMaterial(NamedMaterial(jet, "Sprites/Additive"));
    }
    return root;
}

engine::GameObject* BuildBlackHoleTemplate() {
    engine::GameObject* root = engine::GameObject::CreateTemplate("BlackHole");
    auto* ring = Child(root, "AccretionRing")->AddComponent<space::Ring>();
    ring->radiusInner = 1.2f;
    ring->radiusOuter = 4.0f;
    ring->mainTex = engine::MakeTexture("AccretionColors 0");
    ring->sourceMaterial = NamedMaterial("AccretionRing", "SpaceGraphics/Ring");
    engine::GameObject* holeObject = Child(root, "Hole");
    auto* hole = holeObject->AddComponent<space::BlackHole>();
    hole->sourceMaterial = NamedMaterial("BlackHole", "SpaceGraphics/BlackHole");
    AddGravitySource(holeObject);
    return root;
}

engine::GameObject* BuildMagnetarTemplate() {
    engine::GameObject* root = engine::GameObject::CreateTemplate("Magnetar");
    AddMagnetarPulseRings(root);
    Child(root, "Core")
        ->AddComponent<space::MeshRenderer>()
        ->SetMaterial(NamedMaterial("MagnetarCore", "Standard"));
    return root;
}

std::vector<engine::TexturePtr> BuildSystemObjectTextures() {
    // A lookup takes the first name that contains the body's name, so a name that is part of
    // a longer one comes first ("Io" before "Dione", "Titan" before "Titania").
    static const char* const kNames[] = {
        "Mercury",  "Venus",    "Earth",    "Mars",   "Jupiter",   "Saturn",   "Uranus",
        "Neptune",  "Pluto",    "Ceres",    "Eris",   "Haumea",    "Makemake", "Sedna",
        "Gonggong", "Quaoar",   "Orcus",    "Moon",   "Phobos",    "Deimos",   "Io",
        "Europa",   "Ganymede", "Callisto", "Mimas",  "Enceladus", "Tethys",   "Dione",
        "Rhea",     "Titan",    "Iapetus",  "Phoebe", "Miranda",   "Ariel",    "Umbriel",
        "Titania",  "Oberon",   "Triton",   "Charon", "Dysnomia",  "generic"};
    std::vector<engine::TexturePtr> textures;
    for (const char* name : kNames) {
        textures.push_back(engine::MakeTexture(name, 2048, 1024));
    }
    return textures;
}

std::vector<engine::TexturePtr> BuildDefaultSystemObjectTextures() {
    // Plain looks come before their variants ("earthlike" before "earthlike_tidallock",
    // "Jovian 3" before "Cold Jovian 3"), since the lookup takes the first containing name.
    static const char* const kNames[] = {"earthlike",
                                         "earthlike_tidallock",
                                         "waterworld",
                                         "waterworld_tidallock",
                                         "lavaoceans",
                                         "lavaoceans_tidallock",
                                         "lavaworld",
                                         "hotbarren",
                                         "frozenworld",
                                         "venusian",
                                         "chthonian",
                                         "pulsarplanet",
                                         "haumea",
                                         "puffy",
                                         "Jovian 1",
                                         "Jovian 2",
                                         "Jovian 3",
                                         "Jovian 4",
                                         "Jovian 5",
                                         "Jovian 6",
                                         "Hot Jupiter 1",
                                         "Hot Jupiter 2",
                                         "Hot Jupiter 3",
                                         "Hot Jupiter 4",
                                         "Hot Jupiter 5",
                                         "Cold Jovian 1",
                                         "Cold Jovian 2",
                                         "Cold Jovian 3",
                                         "Cold Jovian 4",
                                         "Cold Jovian 5",
                                         "Cold Jovian 6",
                                         "Cold Jovian 7",
                                         "Dark Red Jovian 1",
                                         "Dark Red Jovian 2",
                                         "Brown Dwarf 1",
                                         "Brown Dwarf 2",
                                         "Brown Dwarf 3",
                                         "icyworld",
                                         "desertworld",
                                         "ironworld",
                                         "generic"};
    std::vector<engine::TexturePtr> textures;
    for (const char* name : kNames) {
        textures.push_back(engine::MakeTexture(name, 2048, 1024));
    }
    return textures;
}

SystemViewAssets BuildSystemViewAssets() {
    SystemViewAssets assets;
    assets.DefaultDiskSprite = NamedSprite("DefaultDisk");
    assets.WhiteDwarfSprite = NamedSprite("WhiteDwarf");
    assets.EnvelopedStarSprite = NamedSprite("EnvelopedStar");
    assets.UnknownPlanet = NamedSprite("UnknownPlanet");
    assets.RetractedPlanet = NamedSprite("RetractedPlanet");
    assets.DefaultSystemPlanet = NamedMaterial("DefaultSystemPlanet", "Standard", kSurfaceQueue);
    assets.Earth = NamedMaterial("Earth", "Standard", kSurfaceQueue);
    assets.Earth->SetMainTexture(engine::MakeTexture("Earth", 2048, 1024));
    assets.BillboardOverlay = NamedMaterial("BillboardOverlay", "Sprites/Overlay", kSurfaceQueue);
    assets.BillboardOverlay->SetMainColor(White(1.0f));
    assets.OrbitVisualForBelts = NamedMaterial("OrbitVisualForBelts", "SpaceGraphics/OrbitVisual");
    assets.FakeBH = NamedMaterial("FakeBH", "SpaceGraphics/BlackHole");
    assets.J1407_Ring = engine::MakeTexture("J1407_Ring");
    assets.PCEBcolorless = engine::MakeTexture("PCEBcolorless");
    assets.Arc = engine::MakeTexture("Arc");
    for (int index = 0; index < 5; ++index) {
        assets.AccretionColors.push_back(
            engine::MakeTexture("AccretionColors " + std::to_string(index)));
    }
    return assets;
}

}  // namespace scenes
