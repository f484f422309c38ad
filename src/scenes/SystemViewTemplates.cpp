/*
 * Builds in code the objects and looks that the system view copies and assigns. A template
 * function creates a root with CreateTemplate, hangs named children under it through Child, gives
 * them components and materials, and returns the root. Creation order is the contract with the
 * users, because child positions have fixed meanings, so a new child belongs after the existing
 * ones. Several templates also store their children by role in a TemplateParts component, added
 * once the parts struct is filled. The texture lists depend on order as well, since position
 * decides which name a lookup meets first.
 */
#include "scenes/SystemViewTemplates.h"

#include <string>
#include <utility>

#include "builder/CopyMaterial.h"
#include "model/AppSignals.h"
#include "platform/engine/TemplateParts.h"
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
#include "scenes/SceneShared.h"
#include "sector/LookAtCamera.h"
#include "sector/RotateAxisTilt.h"
#include "sector/SystemViewParts.h"

namespace scenes {
namespace {

// The three queues matter relative to each other: the teardrop sits one below the star and planet
// surfaces, the ring two above them. Changing one value alone can change which of the overlapping
// looks is drawn over the other.
constexpr int kSurfaceQueue = 3000;
constexpr int kTeardropQueue = 2999;
constexpr int kRingQueue = 3002;
// The star shader of the app; its properties are set by CopyMaterial.
constexpr const char* kStarShader = "Orvenna/Star";

// Makes a material per call, so two calls with the same name give two separate materials, and a
// later change to one does not reach the other. Callers that want a shared look pass the same
// pointer on, as the ring and the belt do. A call without a queue leaves -1 in renderQueue.
engine::MaterialPtr NamedMaterial(const std::string& name, const std::string& shader,
                                  int queue = -1) {
    auto material = engine::MakeMaterial(shader);
    material->name = name;
    material->renderQueue = queue;
    return material;
}

// The sprite and its 256 by 256 texture carry the same name, so either one identifies the look.
engine::SpritePtr NamedSprite(const std::string& name) {
    return engine::MakeSprite(name, engine::MakeTexture(name, 256, 256));
}

// The path is looked up from the listener's own object, so in a copied body the signal switches
// that copy's child. When no child has that path, nothing happens.
void SetChildActive(ui::SignalListener& listener, const std::string& path, bool active) {
    if (engine::Transform* target = listener.transform()->Find(path)) {
        target->gameObject()->SetActive(active);
    }
}

// A visited pair's partners pull the ship; the mass comes with the gravity level, so a copy
// shown in the system view, which no level reaches, pulls nothing.
void AddGravitySource(engine::GameObject* object) {
    object->AddComponent<space::GravitySource>()->mass = 0.0f;
}

engine::Color White(float alpha) {
    return engine::Color(1, 1, 1, alpha);
}

// The point light of a star, switched by signal. It must stay the first child made under the
// body's root, as it is child 0 there.
engine::GameObject* BuildStarLight(engine::GameObject* root) {
    engine::GameObject* light = Child(root, "Light");
    auto* lamp = light->AddComponent<space::Light>();
    lamp->type = space::LightType::Point;
    lamp->range = 1e14f;
    light->AddComponent<space::SpaceLight>()->treatAsPoint = true;
    light->AddComponent<space::LightPointer>();
    light->AddComponent<space::LightIntensity>();
    // The handler works on the listener it is handed and captures nothing. A captured pointer
    // would name the template's light, while the signal is meant for the copy that holds the
    // listener. It enables the Light component only, and the null check covers an object whose
    // light was removed.
    light->AddComponent<ui::SignalListener>(
        appsignals::ActivateLight, [](ui::SignalListener& listener, const std::string&) {
            if (auto* own = listener.GetComponent<space::Light>()) {
                own->SetEnabled(true);
            }
        });
    return light;
}

// Makes the sprite that stands for a body and fills three fields of parts: billboard, flare and
// marker. The flare and the marker are children of the billboard, so hiding the billboard hides
// them too.
void BuildBillboard(engine::GameObject* root, SystemBodyParts& parts) {
    engine::GameObject* billboard = Child(root, "Billboard");
    auto* sprite = billboard->AddComponent<space::SpriteRenderer>();
    sprite->sprite = NamedSprite("DefaultStar");
    sprite->SetMaterial(NamedMaterial("Billboard", "Sprites/Default", kSurfaceQueue));
    billboard->AddComponent<LookAtCamera>();
    parts.billboard = billboard;

    // The flare has to be made before the marker: users rely on the flare as child 0 of the
    // billboard and the marker as child 1.
    engine::GameObject* flare = Child(billboard, "Flare");
    flare->AddComponent<space::LensFlare>()->material =
        NamedMaterial("Flare", "SpaceGraphics/Flare");
    parts.flare = flare;
    engine::GameObject* marker = Child(billboard, "Marker");
    auto* markerSprite = marker->AddComponent<space::SpriteRenderer>();
    markerSprite->sprite = NamedSprite("Marker");
    markerSprite->SetMaterial(NamedMaterial("Marker", "Sprites/Default"));
    parts.marker = marker;
}

engine::GameObject* BuildOrbitVisual(engine::GameObject* root) {
    engine::GameObject* orbit = Child(root, "OrbitVisual");
    auto* visual = orbit->AddComponent<space::FloatingOrbitVisual>();
    visual->material = NamedMaterial("OrbitVisual", "SpaceGraphics/OrbitVisual");
    visual->points = 120;
    return orbit;
}

// The sphere of a star with its surface look: prominences and corona as its children.
StarBodyParts BuildStarSurface(engine::GameObject* parent, const std::string& name,
                               bool secondProminence, int coronaQueue) {
    // Without the second prominence, prominence2 keeps its default value and the corona moves up
    // from child 2 to child 1 of the surface. Code that handles both kinds of star should
    // therefore use these fields rather than child indices.
    StarBodyParts parts;
    engine::GameObject* surface = Child(parent, name);
    parts.surface = surface;
    auto* renderer = surface->AddComponent<space::MeshRenderer>();
    renderer->SetMaterial(NamedMaterial("StarSurface", kStarShader, kSurfaceQueue));
    // CopyMaterial gets a material of its own, StarSurfaceTemplate, apart from the StarSurface one
    // the renderer draws with. Both use the star shader and the surface queue, so a change of
    // shader or queue has to be made in both places.
    auto* look = surface->AddComponent<CopyMaterial>();
    look->mat = NamedMaterial("StarSurfaceTemplate", kStarShader, kSurfaceQueue);
    look->SunSpotTextureVariable = engine::MakeTexture("SunspotsVariable");
    look->SunspotTextures = {engine::MakeTexture("Sunspots 1"), engine::MakeTexture("Sunspots 2"),
                             engine::MakeTexture("Sunspots 3")};
    look->InverseTextures = {engine::MakeTexture("Inverse 1"), engine::MakeTexture("Inverse 2"),
                             engine::MakeTexture("Inverse 3")};

    engine::GameObject* firstObject = Child(surface, "Prominence1");
    parts.prominence1 = firstObject;
    auto* first = firstObject->AddComponent<space::Prominence>();
    // The shader name is read from the CopyMaterial component added above, so that component must
    // exist before the prominences are made.
    first->sourceMaterial = NamedMaterial("Prominence", look->ProminenceShader);
    first->radiusMin = 1.0f;
    first->radiusMax = 1.6f;
    if (secondProminence) {
        engine::GameObject* secondObject = Child(surface, "Prominence2");
        parts.prominence2 = secondObject;
        auto* second = secondObject->AddComponent<space::Prominence>();
        // Both prominences point at one material, so a change to it shows on both. They differ in
        // reach: from the same inner radius 1.0, the first extends to 1.6 and the second to 1.25.
        second->sourceMaterial = first->sourceMaterial;
        second->radiusMin = 1.0f;
        second->radiusMax = 1.25f;
    }
    // The corona is made last to follow however many prominences there are. Its queue comes from
    // the caller: the star passes the surface queue, the teardrop its own lower one.
    engine::GameObject* corona = Child(surface, "Corona");
    corona->AddComponent<space::AtmosphereDepthTex>();
    corona->AddComponent<space::Atmosphere>()->sourceMaterial =
        NamedMaterial("Corona", "SpaceGraphics/Atmosphere", coronaQueue);
    parts.corona = corona;
    return parts;
}

// Shared by the funnel and the post-common-envelope nebula, which differ only in name. The name
// goes to the root, the material and, with a suffix, the texture: "Funnel" gives the texture
// "FunnelShape".
engine::GameObject* BuildNebula(const std::string& name, float speed) {
    engine::GameObject* root = engine::GameObject::CreateTemplate(name);
    auto* nebula = root->AddComponent<space::StarfieldNebula>();
    nebula->sourceMaterial = NamedMaterial(name, "SpaceGraphics/Starfield");
    nebula->sourceTexture = engine::MakeTexture(name + "Shape");
    AddAutoRotation(root, speed);
    return root;
}

}  // namespace

// The calls below run in child order: light 0, billboard 1, orbit visual 2, system light 3, halo
// 4. Swapping two of them changes what an index means to the spawner without any error at build
// time.
engine::GameObject* BuildSystemBodyTemplate() {
    engine::GameObject* root = engine::GameObject::CreateTemplate("SystemBody");
    root->AddComponent<space::FloatingObject>();
    root->AddComponent<space::FloatingTarget>();
    root->AddComponent<space::FloatingScaler>();
    // Both billboard listeners sit on the root and not on the billboard. Hiding the billboard
    // deactivates only that child, so the root stays active and can still receive the signal that
    // shows it again.
    root->AddComponent<ui::SignalListener>(appsignals::ShowBillboard,
                                           [](ui::SignalListener& listener, const std::string&) {
                                               SetChildActive(listener, "Billboard", true);
                                           });
    root->AddComponent<ui::SignalListener>(appsignals::HideBillboard,
                                           [](ui::SignalListener& listener, const std::string&) {
                                               SetChildActive(listener, "Billboard", false);
                                           });
    SystemBodyParts parts;
    parts.light = BuildStarLight(root);
    BuildBillboard(root, parts);
    parts.orbitVisual = BuildOrbitVisual(root);
    engine::GameObject* systemLight = Child(root, "SystemLight");
    // A second point light with the same range as the star light but without a signal listener.
    // ActivateLight does not reach it, because that handler looks for a Light on its own object
    // only.
    auto* lamp = systemLight->AddComponent<space::Light>();
    lamp->type = space::LightType::Point;
    lamp->range = 1e14f;
    engine::GameObject* halo = Child(root, "Halo");
    auto* haloSprite = halo->AddComponent<space::SpriteRenderer>();
    haloSprite->sprite = NamedSprite("Halo");
    haloSprite->SetMaterial(NamedMaterial("Halo", "Sprites/Default"));
    parts.systemLight = systemLight;
    parts.halo = halo;
    // The struct is moved into the component, so each field must be set before this line and parts
    // must not be read after it.
    root->AddComponent<engine::TemplateParts<SystemBodyParts>>(std::move(parts));
    return root;
}

// A planet sphere whose only child made here is the atmosphere, also recorded in TerrestrialParts
// so that users can reach it by role.
engine::GameObject* BuildTerrestrialTemplate() {
    engine::GameObject* root = engine::GameObject::CreateTemplate("Terrestrial");
    auto* planet = root->AddComponent<space::Planet>();
    // This is a different material from the DefaultSystemPlanet in SystemViewAssets, though name,
    // shader and queue agree. An edit to one leaves the other as it was.
    planet->material = NamedMaterial("DefaultSystemPlanet", "Standard", kSurfaceQueue);
    AddAutoRotation(root, 5.0f);
    engine::GameObject* atmosphere = Child(root, "Atmosphere");
    auto* shell = atmosphere->AddComponent<space::Atmosphere>();
    shell->height = 0.03f;
    shell->sourceMaterial = NamedMaterial("PlanetAtmosphere", "SpaceGraphics/Atmosphere");
    root->AddComponent<engine::TemplateParts<TerrestrialParts>>(TerrestrialParts{atmosphere});
    return root;
}

// A ring from 1.5 to 2.5, so 1.0 wide, drawn by two models.
engine::GameObject* BuildRingTemplate() {
    engine::GameObject* root = engine::GameObject::CreateTemplate("Ring");
    auto* ring = root->AddComponent<space::Ring>();
    ring->radiusInner = 1.5f;
    ring->radiusOuter = 2.5f;
    ring->mainTex = engine::MakeTexture("SaturnRing");
    ring->sourceMaterial = NamedMaterial("Ring", "SpaceGraphics/Ring", kRingQueue);
    // Both models, "RingModel 0" and "RingModel 1", take the ring's own source material instead of
    // one each, so a change to that material appears on the whole ring.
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

// The star uses the full surface: two prominences, with the corona as child 2. The surface hangs
// under the root that gets the auto-rotation, not beside it.
engine::GameObject* BuildStarTemplate() {
    engine::GameObject* root = engine::GameObject::CreateTemplate("Star");
    AddAutoRotation(root, 2.0f);
    root->AddComponent<engine::TemplateParts<StarBodyParts>>(
        BuildStarSurface(root, "Surface", true, kSurfaceQueue));
    return root;
}

// Only the renderer and its material are set up here; no mesh is assigned, so the shape has to
// come from whoever uses the copy.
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
    // The layer is set on the root and again on the rocks, since the rocks are the object with the
    // renderer. Change both together.
    rocks->layer = 3;
    rocks->AddComponent<space::MeshRenderer>()->SetMaterial(belt->sourceMaterial);
    return root;
}

// Reuses the star surface without the second prominence, which makes the corona child 1 of the
// surface. The surface itself is child 0 of the root and the sprite child 1.
engine::GameObject* BuildTeardropTemplate() {
    engine::GameObject* root = engine::GameObject::CreateTemplate("Teardrop");
    AddAutoRotation(root, 2.0f);
    StarBodyParts parts = BuildStarSurface(root, "Surface", false, kTeardropQueue);
    // Seen from afar the pair is its sprite; a pair opened on its own shows the mesh.
    parts.surface->GetComponent<space::MeshRenderer>()->rendererEnabled = false;
    engine::GameObject* sprite = Child(root, "Sprite");
    auto* spriteRenderer = sprite->AddComponent<space::SpriteRenderer>();
    spriteRenderer->sprite = NamedSprite("Teardrop");
    spriteRenderer->SetMaterial(NamedMaterial("Teardrop", "Sprites/Default", kTeardropQueue));
    parts.sprite = sprite;
    // The sprite field is set only after BuildStarSurface has returned the other parts, so the
    // move into the component has to wait until here.
    root->AddComponent<engine::TemplateParts<StarBodyParts>>(std::move(parts));
    AddGravitySource(root);
    return root;
}

engine::GameObject* BuildFunnelTemplate() {
    return BuildNebula("Funnel", 10.0f);
}

engine::GameObject* BuildPCEBTemplate() {
    return BuildNebula("PCEB", 10.0f);
}

// Children in order: core 0, north beam 1, south beam 2, glow 3, light 4, wind nebula 5. The
// system view hides 4 and 5 by position, so a child inserted earlier would make it hide the wrong
// ones.
engine::GameObject* BuildPulsarTemplate() {
    engine::GameObject* root = engine::GameObject::CreateTemplate("Pulsar");
    AddAutoRotation(root, 90.0f);
    // A visited pulsar wobbles about its tilted axis.
    root->AddComponent<RotateAxisTilt>();
    PulsarParts parts;
    parts.core = Child(root, "Core");
    parts.core->AddComponent<space::MeshRenderer>()->SetMaterial(
        NamedMaterial("PulsarCore", "Standard"));
    parts.beamNorth = Child(root, "BeamNorth");
    parts.beamSouth = Child(root, "BeamSouth");
    // Each beam gets its own material, named after the beam object, so the two can be changed
    // separately.
    for (engine::GameObject* beam : {parts.beamNorth.get(), parts.beamSouth.get()}) {
        beam->AddComponent<space::MeshRenderer>()->SetMaterial(
            NamedMaterial(beam->name, "SpaceGraphics/Beam"));
    }
    parts.glow = Child(root, "Glow");
    parts.glow->AddComponent<space::SpriteRenderer>()->sprite = NamedSprite("PulsarGlow");
    // The light and the wind belong to the pulsar seen up close; each also streams the
    // particles of one jet.
    parts.light = Child(root, "PulsarLight");
    auto* light = parts.light->AddComponent<space::Light>();
    light->type = space::LightType::Point;
    parts.light->AddComponent<space::ParticleSystem>();
    parts.wind = Child(root, "WindNebula");
    auto* wind = parts.wind->AddComponent<space::StarfieldNebula>();
    wind->sourceMaterial = NamedMaterial("PulsarWind", "SpaceGraphics/Starfield");
    parts.wind->AddComponent<space::ParticleSystem>();
    root->AddComponent<engine::TemplateParts<PulsarParts>>(std::move(parts));
    AddGravitySource(root);
    return root;
}

// The two jets have separate materials named after them, while their sprites share one name. There
// is no parts component here, so a user finds the jets by child name or order.
engine::GameObject* BuildPulsarJetTemplate() {
    engine::GameObject* root = engine::GameObject::CreateTemplate("PulsarJet");
    for (const char* jet : {"JetNorth", "JetSouth"}) {
        auto* sprite = Child(root, jet)->AddComponent<space::SpriteRenderer>();
        sprite->sprite = NamedSprite("PulsarJet");
        sprite->SetMaterial(NamedMaterial(jet, "Sprites/Additive"));
    }
    return root;
}

// The accretion ring must come first and the hole second, as users take them as child 0 and child
// 1. The ring starts with the first of the five accretion colour textures that SystemViewAssets
// lists by the same names.
engine::GameObject* BuildBlackHoleTemplate() {
    engine::GameObject* root = engine::GameObject::CreateTemplate("BlackHole");
    BlackHoleParts parts;
    parts.ring = Child(root, "AccretionRing");
    auto* ring = parts.ring->AddComponent<space::Ring>();
    ring->radiusInner = 1.2f;
    ring->radiusOuter = 4.0f;
    ring->mainTex = engine::MakeTexture("AccretionColors 0");
    ring->sourceMaterial = NamedMaterial("AccretionRing", "SpaceGraphics/Ring");
    engine::GameObject* holeObject = Child(root, "Hole");
    parts.hole = holeObject;
    auto* hole = holeObject->AddComponent<space::BlackHole>();
    hole->sourceMaterial = NamedMaterial("BlackHole", "SpaceGraphics/BlackHole");
    // The gravity source goes on the hole child, while the teardrop and the pulsar carry theirs on
    // the root. Code that sets the mass has to look in the right place for each kind.
    AddGravitySource(holeObject);
    root->AddComponent<engine::TemplateParts<BlackHoleParts>>(std::move(parts));
    return root;
}

engine::GameObject* BuildMagnetarTemplate() {
    engine::GameObject* root = engine::GameObject::CreateTemplate("Magnetar");
    // The pulse rings are added before the core, so any children this call makes come ahead of the
    // core.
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
    // Textures are pushed in the order of the names, so an index here is an index there. "generic"
    // is the 41st name and lands at 40, the fallback index users rely on; a name added before it
    // shifts the fallback and must be balanced by a removal or a change of that index.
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
    // The order is kept here too. "Jovian 3" lands at 16 and "Cold Jovian 3" at 27, so a search
    // for "Jovian 3" stops at the plain look, and "generic" again ends up at index 40.
    for (const char* name : kNames) {
        textures.push_back(engine::MakeTexture(name, 2048, 1024));
    }
    return textures;
}

// Collects the looks that are assigned to copies at run time. Each field is filled here, so users
// of the result need no fallback for a missing one.
SystemViewAssets BuildSystemViewAssets() {
    SystemViewAssets assets;
    assets.DefaultDiskSprite = NamedSprite("DefaultDisk");
    assets.WhiteDwarfSprite = NamedSprite("WhiteDwarf");
    assets.EnvelopedStarSprite = NamedSprite("EnvelopedStar");
    assets.UnknownPlanet = NamedSprite("UnknownPlanet");
    assets.RetractedPlanet = NamedSprite("RetractedPlanet");
    assets.DefaultSystemPlanet = NamedMaterial("DefaultSystemPlanet", "Standard", kSurfaceQueue);
    assets.Earth = NamedMaterial("Earth", "Standard", kSurfaceQueue);
    // The Earth material gets a texture made for it alone, separate from the "Earth" entry of
    // BuildSystemObjectTextures.
    assets.Earth->SetMainTexture(engine::MakeTexture("Earth", 2048, 1024));
    assets.BillboardOverlay = NamedMaterial("BillboardOverlay", "Sprites/Overlay", kSurfaceQueue);
    assets.BillboardOverlay->SetMainColor(White(1.0f));
    assets.OrbitVisualForBelts = NamedMaterial("OrbitVisualForBelts", "SpaceGraphics/OrbitVisual");
    assets.FakeBH = NamedMaterial("FakeBH", "SpaceGraphics/BlackHole");
    assets.J1407_Ring = engine::MakeTexture("J1407_Ring");
    assets.PCEBcolorless = engine::MakeTexture("PCEBcolorless");
    assets.Arc = engine::MakeTexture("Arc");
    // Gives "AccretionColors 0" to "AccretionColors 4", so the number in the name equals the
    // index. Five is the least that users of the list expect.
    for (int index = 0; index < 5; ++index) {
        assets.AccretionColors.push_back(
            engine::MakeTexture("AccretionColors " + std::to_string(index)));
    }
    return assets;
}

}  // namespace scenes
