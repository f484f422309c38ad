/*
 * Assembles the system spawner and fills its fields, and those of the shared globals, with
 * templates, assets, gestures and marker objects. BuildSystemSpawner first makes sure there is a
 * system root, hangs the mass-centre point and the spawner under it, then runs the Wire helpers
 * and creates the markers. What the spawner uses itself is stored on it; what other code takes
 * from the globals is stored there. Call it once per scene, since each call creates a new "MC",
 * spawner and set of markers.
 */
#include "scenes/SystemSpawnerTemplate.h"

#include <string>

#include "extras/ContentFitterRefresh.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/input/Gestures.h"
#include "platform/space/FloatingObject.h"
#include "platform/space/FloatingTarget.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/SystemViewTemplates.h"

namespace scenes {

namespace {

// Returns the component already on the object, or adds one, so an object that comes with its own
// gestures or fitter does not end up with two of them.
template <class T>
T* FindOrAdd(engine::GameObject* object) {
    if (T* found = object->GetComponent<T>()) {
        return found;
    }
    return object->AddComponent<T>();
}

// A UI object under the canvas when there is one, else a plain scene object.
engine::GameObject* MakeMarker(const std::string& name, engine::Transform* canvas,
                               engine::Scene& scene, bool shown) {
    engine::GameObject* object = canvas ? engine::GameObject::Create(name, canvas)
                                        : engine::GameObject::Create(name, &scene);
    // Only an object under the canvas needs a RectTransform for its layout; the plain scene object
    // keeps its ordinary transform.
    if (canvas) {
        object->AddComponent<ui::RectTransform>();
    }
    object->SetActive(shown);
    return object;
}

void WireTemplates(FloatingSpawnerSystem& spawner) {
    spawner.prefabs = {BuildSystemBodyTemplate()};
    spawner.TerrestrialPrefab = BuildTerrestrialTemplate();
    spawner.RingPrefab = BuildRingTemplate();
    spawner.PlanetGlowPrefab = BuildPlanetGlowTemplate();
    spawner.StarPrefab = BuildStarTemplate();
    spawner.OrbitalLinePrefab = BuildOrbitalLineTemplate();
    spawner.SystemObjectTextures = BuildSystemObjectTextures();
    spawner.DefaultSystemObjectTextures = BuildDefaultSystemObjectTextures();
}

// The asset set is built once and split: sprites, planet visuals and overlays go to the spawner,
// while the last four entries go to the globals.
void WireAssets(FloatingSpawnerSystem& spawner, Scene3Globals& globals) {
    SystemViewAssets assets = BuildSystemViewAssets();
    spawner.DefaultDiskSprite = assets.DefaultDiskSprite;
    spawner.WhiteDwarfSprite = assets.WhiteDwarfSprite;
    spawner.EnvelopedStarSprite = assets.EnvelopedStarSprite;
    spawner.UnknownPlanet = assets.UnknownPlanet;
    spawner.RetractedPlanet = assets.RetractedPlanet;
    spawner.DefaultSystemPlanet = assets.DefaultSystemPlanet;
    spawner.Earth = assets.Earth;
    spawner.BillboardOverlay = assets.BillboardOverlay;
    spawner.OrbitVisualForBelts = assets.OrbitVisualForBelts;
    spawner.FakeBH = assets.FakeBH;
    globals.J1407_Ring = assets.J1407_Ring;
    globals.pcebColorless = assets.PCEBcolorless;
    globals.arc = assets.Arc;
    globals.AccretionColors = assets.AccretionColors;
}

// These templates are kept on the globals alone; the spawner receives none of them here.
void WireGlobalTemplates(Scene3Globals& globals) {
    globals.beltPrefab = BuildBeltTemplate();
    globals.pcebPrefab = BuildPCEBTemplate();
    globals.teardropPrefab = BuildTeardropTemplate();
    globals.funnelPrefab = BuildFunnelTemplate();
    globals.magnetarPrefab = BuildMagnetarTemplate();
    globals.pulsarPrefab = BuildPulsarTemplate();
    globals.pulsarJetPrefab = BuildPulsarJetTemplate();
    globals.blackHolePrefab = BuildBlackHoleTemplate();
}

// The gestures turn the system view and its backdrop; the arrival switches them off.
void WireGestures(FloatingSpawnerSystem& spawner, engine::GameObject* system,
                  engine::GameObject* backdrop) {
    spawner.Scene3MultiUpdate = FindOrAdd<input::MultiUpdate>(system);
    spawner.Scene3Rotate = FindOrAdd<input::ManualRotate>(system);
    spawner.Scene3Twist = FindOrAdd<input::TwistRotate>(system);
    spawner.Scene3MultiPinch = FindOrAdd<input::PinchScale>(system);
    // The backdrop is optional, and without one the BG fields are left untouched. It gets no pinch
    // gesture, so pinching scales the system and not the backdrop.
    if (backdrop != nullptr) {
        spawner.Scene3BGMultiUpdate = FindOrAdd<input::MultiUpdate>(backdrop);
        spawner.Scene3BGRotate = FindOrAdd<input::ManualRotate>(backdrop);
        spawner.Scene3BGTwist = FindOrAdd<input::TwistRotate>(backdrop);
    }
}

}  // namespace

FloatingSpawnerSystem* BuildSystemSpawner(engine::Scene& scene, Scene3Globals* globals) {
    if (globals == nullptr) {
        return nullptr;
    }
    // A system root already in the globals is reused; otherwise one is created and stored back, so
    // that later readers of scene3 find the same object.
    engine::GameObject* system = globals->scene3.get();
    if (system == nullptr) {
        system = engine::GameObject::Create("Scene3", &scene);
        globals->scene3 = system;
    }
    engine::GameObject* mc = engine::GameObject::Create("MC", system->transform());
    // The globals keep the FloatingObject component rather than the game object, so it has to be
    // added before this assignment.
    globals->mc = mc->AddComponent<space::FloatingObject>();
    mc->AddComponent<space::FloatingTarget>()->warpName = "MC";

    engine::GameObject* object =
        engine::GameObject::Create("FloatingSpawnerSystem", system->transform());
    auto* spawner = object->AddComponent<FloatingSpawnerSystem>();
    globals->systemSpawner = spawner;
    WireTemplates(*spawner);
    WireAssets(*spawner, *globals);
    WireGlobalTemplates(*globals);
    // The backdrop must be in the globals by now, since it is read here once.
    WireGestures(*spawner, system, globals->background.get());

    // A missing canvas is allowed: MakeMarker then places the markers directly in the scene.
    engine::Transform* canvas =
        globals->MasterCanvas ? globals->MasterCanvas->transform() : nullptr;
    // The last argument is the starting visibility: the first two markers start shown, the three
    // after them hidden.
    spawner->CenterSector = MakeMarker("CenterSector", canvas, scene, true);
    spawner->VisitS2 = MakeMarker("VisitS2", canvas, scene, true);
    spawner->CenterSystem = MakeMarker("CenterSystem", canvas, scene, false);
    spawner->VisitS3 = MakeMarker("VisitS3", canvas, scene, false);
    spawner->TutorialProximaTooltip = MakeMarker("TutorialProximaTooltip", canvas, scene, false);
    // Created directly in the scene instead of through MakeMarker, so it never sits under the
    // canvas, and then hidden.
    spawner->FakeShield = engine::GameObject::Create("FakeShield", &scene);
    spawner->FakeShield->SetActive(false);

    // Opening a system writes its name into the panel's label and resizes the panel at once.
    if (ui::Text* label = globals->infoPanelCurrentObject.get()) {
        // A label without a parent has no panel to resize and is skipped.
        if (engine::Transform* panel = label->transform()->parent()) {
            FindOrAdd<ContentFitterRefresh>(panel->gameObject());
        }
    }
    return spawner;
}

}  // namespace scenes
