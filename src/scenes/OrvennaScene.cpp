/*
 * Assembles the galaxy scene's object tree in code and wires its buttons. BuildOrvennaScene first
 * fills one Scene1Globals, and the later builders take their cameras, parent objects and buttons
 * from it, so each relies on fields that earlier steps have set. Some components are handed on by
 * looking them up again on the object that carries them, which ties those lookups to the tree's
 * shape. Click and signal handlers hold an engine::Ref and test it before use, so they do nothing
 * once that reference is empty.
 */
#include "scenes/OrvennaScene.h"

#include <string>

#include "core/SceneGlobals.h"
#include "extras/ContentFitterRefresh.h"
#include "flight/CameraS3.h"
#include "flight/CustomZoomDistance.h"
#include "galaxy/GalaxyKeys.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Transform.h"
#include "platform/input/Gestures.h"
#include "platform/space/Camera.h"
#include "platform/space/FloatingCamera.h"
#include "platform/space/FloatingObject.h"
#include "platform/space/FloatingRigidbody.h"
#include "platform/space/FloatingWarp.h"
#include "platform/space/Starfield.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Signals.h"
#include "platform/ui/Toggle.h"
#include "scenes/FlightModeSettingsScene.h"
#include "scenes/GalaxyTemplates.h"
#include "scenes/GalaxyTutorial.h"
#include "scenes/InfoPanelStatisticsTemplate.h"
#include "scenes/InfoPanelTemplate.h"
#include "scenes/SceneLabels.h"
#include "scenes/UiObject.h"
#include "sector/SectorKeys.h"

namespace scenes {

namespace {

using Orvenna::GalaxyScene::FloatingSpawnerGalaxy;
using Orvenna::GalaxyScene::FloatingSpawnerOrionMap;
using Orvenna::GalaxyScene::Scene1Globals;
using Orvenna::GalaxyScene::S1::Create3DGalacticStructure;
using Orvenna::GalaxyScene::S1::WarpPinS1Extra;

// The camera sits on a pivot the builder turns back to the identity; the pivot carries the
// floating camera the labels project with.
void BuildCameraRig(engine::Scene& scene, Scene1Globals& globals) {
    // The pivot holds the floating camera and the warp, its child the real camera. Keep the camera
    // a direct child of the pivot: BuildPin finds the warp by going one parent up from the camera.
    engine::GameObject* pivot = engine::GameObject::Create("CameraPivot", &scene);
    globals.FloatingCamera = pivot->AddComponent<space::FloatingCamera>();
    engine::GameObject* camera = engine::GameObject::Create("Main Camera", pivot->transform());
    camera->tag = "MainCamera";
    globals.SceneCamera = camera->AddComponent<space::Camera>();
    camera->AddComponent<CustomZoomDistance>();
    // Starts switched off. BuildStructureBuilder later looks this component up on the camera and
    // hands it to the structure builder as cameraMultiPinch.
    camera->AddComponent<input::MultiUpdate>()->SetEnabled(false);
    camera->AddComponent<Orvenna::CameraS3>();
    // Warps move the first floating camera, the pivot's.
    pivot->AddComponent<space::FloatingWarp>();
}

// The galaxy scene hands the Solar System and member stars to the sector scene.
void BindSceneMoves(SceneGlobals& moves) {
    // The handler keeps a Ref instead of the plain reference, since the signal can arrive long
    // after this function has returned.
    engine::Ref<SceneGlobals> self(&moves);
    ui::Signals::Bind(&moves, galaxykeys::signals::JumpToScene3Load, [self](const std::string&) {
        if (self) {
            self->UnloadScene(galaxykeys::GalaxyScene);
            self->LoadScene(sectorkeys::SectorScene);
        }
    });
}

// Fills the button and label fields of the globals. It has to run before BuildArmMap and BuildPin,
// which dereference those buttons to add their listeners, and before BuildGalaxyGrids is given the
// canvas found through PinHolder.
void BuildCanvas(engine::Scene& scene, Scene1Globals& globals) {
    engine::GameObject* canvas = MakeCanvas("Canvas", scene);
    engine::Transform* root = canvas->transform();
    // Two levels on purpose: BuildPin takes PinHolder's parent as the area the target pin moves
    // in, and PinHolder's root as the canvas. Putting PinHolder straight under the canvas would
    // make both of them the same object.
    engine::GameObject* area = MakeUi("PinArea", root);
    globals.PinHolder = MakeUi("PinHolder", area->transform());
    engine::GameObject* names = MakeImageButton("HideClusterNamesButton", root, false);
    names->AddComponent<ui::Toggle>();
    globals.HideClusterNamesButton = names;
    globals.FlightModeButton = MakeImageButton("FlightModeButton", root, false);
    globals.ExitFlightModeButton = MakeImageButton("ExitFlightModeButton", root, false);
    globals.FlightModeSettingsButton = MakeImageButton("FlightModeSettingsButton", root, false);
    globals.StructuresMapButton = MakeImageButton("StructuresMapButton", root, false);
    globals.HideShipButton = MakeImageButton("HideShipButton", root, false);
    globals.ShipMenuButton = MakeImageButton("ShipMenuButton", root, false);
    globals.RatingPopup = MakeImageButton("RatingPopup", root, false);
    globals.LookJoystickTooltip = MakeImageButton("LookJoystickTooltip", root, false);
    globals.MoveJoystickTooltip = MakeImageButton("MoveJoystickTooltip", root, false);
    engine::GameObject* name = MakeUi("NameLabel", root);
    // Only the plain half of the pair is kept for the name; the joystick labels below keep both
    // the plain and the rich one.
    globals.NameLabel = MakeLabelPair(name->transform(), "").plain;
    // The name's panel takes the size of a name the structures grid sets.
    name->AddComponent<ContentFitterRefresh>();
    const LabelPair look = MakeLabelPair(MakeUi("LookJoystick", root)->transform(), "Look");
    const LabelPair move = MakeLabelPair(MakeUi("MoveJoystick", root)->transform(), "Move");
    globals.LookJoystickText = look.plain;
    globals.LookJoystickRichText = look.rich;
    globals.MoveJoystickText = move.plain;
    globals.MoveJoystickRichText = move.rich;
    // Made before the three calls below because each takes it: the scene-change signal, the
    // settings button and the information panel all share this one SceneGlobals.
    SceneGlobals* moves = AddSceneGlobals(scene, canvas);
    BindSceneMoves(*moves);
    BindFlightModeSettingsButton(globals.FlightModeSettingsButton.get(), *moves);
    // The galaxy-side objects open the same information panel and statistics as the systems.
    BuildInfoPanelStatistics(root, BuildInfoPanel(root, moves));
}

// Creates the globals component first, so that the camera and canvas helpers can write into it,
// and returns it with the cameras, roots, templates, textures and buttons set that the later
// builders read.
Scene1Globals* BuildGlobals(engine::Scene& scene) {
    auto* globals =
        engine::GameObject::Create("Scene1Globals", &scene)->AddComponent<Scene1Globals>();
    // Sets FloatingCamera and SceneCamera, which BuildPin copies into the pin and
    // BuildStructureBuilder uses to reach the camera's components.
    BuildCameraRig(scene, *globals);
    globals->Scene1Parent = engine::GameObject::Create("Scene1Parent", &scene);
    // Structures are shown at this scale; the galaxy views set their own.
    globals->Scene1Parent->transform()->localScale =
        engine::Vector3::one() * Create3DGalacticStructure::kStructureScale;
    // BuildStructureBuilder fetches this component from Scene1Parent again, so it has to stay on
    // this object.
    globals->Scene1Parent->AddComponent<input::PinchScale>();
    globals->Scene1Parent->AddComponent<space::FloatingRoot>();
    globals->TwoDParent = engine::GameObject::Create("TwoDParent", &scene);
    // The arm map's root floats only while the map is open.
    globals->TwoDParent->AddComponent<space::FloatingRoot>()->SetEnabled(false);
    globals->SceneShipParent = engine::GameObject::Create("SceneShipParent", &scene);
    // The backdrop starts hidden; the globals keep the reference through which it can be shown.
    engine::GameObject* backdrop = engine::GameObject::Create("BGBackdrop", &scene);
    backdrop->AddComponent<space::Backdrop>();
    backdrop->SetActive(false);
    globals->BGBackdrop = backdrop;
    globals->EllipticalStarfieldTemplate = BuildEllipticalStarfieldTemplate();
    globals->BGStarsTemplate = BuildBGStarsTemplate();
    globals->Clouds2x2 = engine::MakeTexture("Clouds2x2");
    globals->White1 = engine::MakeTexture("White1");
    BuildCanvas(scene, *globals);
    return globals;
}

// The spawner hangs under Scene1Parent, so what it holds sits below the root that carries the
// structure scale and the pinch scaling. The satellite template is the first entry of its prefab
// list, while the Triangulum template has a field of its own.
FloatingSpawnerGalaxy* BuildSpawner(Scene1Globals& globals) {
    engine::GameObject* object =
        engine::GameObject::Create("GalaxySpawner", globals.Scene1Parent->transform());
    auto* spawner = object->AddComponent<FloatingSpawnerGalaxy>();
    spawner->prefabs.emplace_back(BuildSatelliteGalaxyTemplate());
    spawner->TriangulumGalaxyTemplate = BuildTriangulumGalaxyTemplate();
    return spawner;
}

// The arm map's spawner under the map's root, opened and closed by the structures-map button.
FloatingSpawnerOrionMap* BuildArmMap(Scene1Globals& globals) {
    engine::GameObject* object =
        engine::GameObject::Create("OrionMapSpawner", globals.TwoDParent->transform());
    auto* map = object->AddComponent<FloatingSpawnerOrionMap>();
    map->prefabs.emplace_back(BuildArmMapMarkerTemplate());
    map->OpenClusterSprite = engine::MakeSprite("OpenCluster");
    map->GlobularClusterSprite = engine::MakeSprite("GlobularCluster");
    // The list keeps this order, so index 0 is Nebula1 and index 2 is Nebula3.
    for (const char* name : {"Nebula1", "Nebula2", "Nebula3"}) {
        map->NebulaSprites.push_back(engine::MakeSprite(name));
    }
    // The button belongs to the canvas and the map to TwoDParent, two separate trees, so the
    // listener checks that the map is still there before calling it.
    engine::Ref<FloatingSpawnerOrionMap> self(map);
    globals.StructuresMapButton->GetComponent<ui::Button>()->onClick.AddListener([self] {
        if (self) {
            self->CreateStructure();
        }
    });
    return map;
}

// Binds a click to an action on the pin. The listener stores its own copy of the action and a Ref
// to the pin, and calls the action only while the Ref is set. The button must already carry a
// ui::Button, as the ones from MakeImageButton do here.
template <class Action>
void OnClick(engine::GameObject* button, WarpPinS1Extra& pin, Action action) {
    engine::Ref<WarpPinS1Extra> self(&pin);
    button->GetComponent<ui::Button>()->onClick.AddListener([self, action] {
        if (self) {
            action(*self);
        }
    });
}

// The pin fades as a group and follows its target across the label area; its warp button
// and the satellites' centre button fly there, the deselect button lets go of the target.
void BuildPinRect(WarpPinS1Extra& pin, engine::Transform* area) {
    engine::GameObject* rect = MakeUi("Pin", area);
    // The pin's rect is a child of this area, so both transforms are kept: the area as the space
    // to place the pin in, the rect as the thing that moves.
    pin.parent = area->gameObject()->GetComponent<ui::RectTransform>();
    pin.rect = rect->GetComponent<ui::RectTransform>();
    pin.group = rect->AddComponent<ui::CanvasGroup>();
    // Fully transparent at first although the object is active, so the pin stays unseen until
    // something raises the group's alpha.
    pin.group->alpha = 0.0f;
    pin.cfr = rect->AddComponent<ContentFitterRefresh>();
    engine::Transform* own = rect->transform();
    pin.title = MakeUi("Title", own)->AddComponent<ui::Text>();
    pin.ObjectIcon = MakeUi("ObjectIcon", own);
    pin.ObjectIcon->AddComponent<ui::Image>();
    pin.InfoButton = MakeImageButton("InfoButton", own, false);
    pin.VisitS1Button = MakeImageButton("VisitS1Button", own, false);
    // A child of the visit button, so the icon moves, shows and hides together with it.
    pin.TargetIcon =
        MakeUi("TargetIcon", pin.VisitS1Button->transform())->AddComponent<ui::Image>();
    pin.GoIcon = engine::MakeSprite("Go");
    pin.CenterObjectButton = MakeImageButton("CenterObjectButton", own, false);
    // Stored in the pin as a RectTransform and not as an object, which is why BuildPin goes
    // through gameObject() to reach its Button again.
    engine::GameObject* deselect = MakeImageButton("DeselectButton", own, true);
    pin.DeselectButton = deselect->GetComponent<ui::RectTransform>();
    // Both buttons run the same ClickWarp, so a change there affects the visit button and the
    // centre button alike.
    OnClick(pin.VisitS1Button.get(), pin, [](WarpPinS1Extra& self) { self.ClickWarp(); });
    OnClick(pin.CenterObjectButton.get(), pin, [](WarpPinS1Extra& self) { self.ClickWarp(); });
    OnClick(deselect, pin, [](WarpPinS1Extra& self) { self.SetNullTarget(); });
}

// Makes the pin's component and connects it to the camera rig, the ship and the flight buttons. It
// needs globals that BuildGlobals has finished, since it dereferences PinHolder, SceneCamera and
// several buttons.
WarpPinS1Extra* BuildPin(engine::Scene& scene, Scene1Globals& globals) {
    engine::GameObject* canvas = globals.PinHolder->transform()->root()->gameObject();
    auto* pin = engine::GameObject::Create("WarpPinS1Extra", canvas->transform())
                    ->AddComponent<WarpPinS1Extra>();
    // PinHolder's parent is PinArea, so the target pin becomes a sibling of the label holder and
    // not one of the labels inside it.
    BuildPinRect(*pin, globals.PinHolder->transform()->parent());
    pin->floatingCamera = globals.FloatingCamera;
    pin->worldCamera = globals.SceneCamera;
    engine::GameObject* camera = globals.SceneCamera->gameObject();
    pin->LookScript = camera->GetComponent<Orvenna::CameraS3>();
    // Goes from the camera up to CameraPivot, where BuildCameraRig put the FloatingWarp.
    pin->warp = camera->transform()->parent()->gameObject()->GetComponent<space::FloatingWarp>();
    pin->NameLabel = globals.NameLabel;
    // Made under the canvas itself, outside the pin's rect, so the pin's fading group does not
    // reach it. It starts hidden.
    engine::GameObject* shield = MakeUi("FakeShield", canvas->transform());
    shield->AddComponent<ui::Image>();
    shield->SetActive(false);
    pin->FakeShield = shield;
    auto* ship =
        engine::GameObject::Create("SpaceShip", &scene)->AddComponent<space::FloatingRigidbody>();
    // Kinematic and without gravity, the ship's body is not pushed by physics; it moves only when
    // code moves it.
    ship->isKinematic = true;
    ship->useGravity = false;
    pin->SpaceShip = ship;
    OnClick(globals.FlightModeButton.get(), *pin,
            [](WarpPinS1Extra& self) { self.CopyRocketShipLocation(); });
    // Letting go of a target is a pause in which the rating request may come.
    engine::Ref<Scene1Globals> rating(&globals);
    // A second listener on this button: BuildPinRect already bound SetNullTarget to it, so one
    // press both drops the target and calls AskRating.
    pin->DeselectButton->gameObject()->GetComponent<ui::Button>()->onClick.AddListener([rating] {
        if (rating) {
            rating->AskRating();
        }
    });
    // A press on the popup hides the popup itself. The globals and the popup are tested
    // separately, because either reference can be empty by then.
    globals.RatingPopup->GetComponent<ui::Button>()->onClick.AddListener([rating] {
        if (rating && rating->RatingPopup) {
            rating->RatingPopup->SetActive(false);
        }
    });
    OnClick(globals.ExitFlightModeButton.get(), *pin,
            [](WarpPinS1Extra& self) { self.ResumeOrientation(); });
    return pin;
}

// Gives the structure builder its templates, textures and materials, and the camera and scaling
// components it works with. It reads SceneCamera, Scene1Parent and FlightModeButton, so the
// globals must be complete.
Create3DGalacticStructure* BuildStructureBuilder(engine::Scene& scene, Scene1Globals& globals) {
    auto* builder = engine::GameObject::Create("Create3DGalacticStructure", &scene)
                        ->AddComponent<Create3DGalacticStructure>();
    builder->StarfieldDomeTemplate = BuildStarfieldDomeTemplate();
    builder->StarTemplate = BuildStructureStarTemplate();
    builder->SpiralStarfieldTemplate = BuildSpiralStarfieldTemplate();
    builder->BoxStarfieldTemplate = BuildBoxStarfieldTemplate();
    builder->CustomSectorMapStarTemplate = BuildCustomSectorMapStarTemplate();
    builder->FlightModeButton = globals.FlightModeButton;
    builder->Billboard7 = engine::MakeTexture("Billboard7");
    builder->BillboardFilament = engine::MakeTexture("BillboardFilament");
    builder->BillboardSlim = engine::MakeTexture("BillboardSlim");
    builder->WithoutBloom = engine::MakeMaterial("SpaceGraphics/Starfield");
    // MakeMaterial is given only the path, so the material gets its own name in a separate step,
    // as DarkMultiply does below.
    builder->WithoutBloom->name = "WithoutBloom";
    builder->DarkMultiply = engine::MakeMaterial("SpaceGraphics/StarfieldMultiply");
    builder->DarkMultiply->name = "DarkMultiply";
    engine::GameObject* camera = globals.SceneCamera->gameObject();
    // These three lookups depend on where BuildCameraRig and BuildGlobals added the components:
    // the first two sit on the camera, the pinch scale on Scene1Parent. If one moves to another
    // object, its lookup must move too.
    builder->cameraMultiPinch = camera->GetComponent<input::MultiUpdate>();
    builder->customZoomDistance = camera->GetComponent<CustomZoomDistance>();
    builder->scene1PinchScale = globals.Scene1Parent->GetComponent<input::PinchScale>();
    return builder;
}

}  // namespace

// Runs the builders in order of dependence: globals first, then the spawners and the pin that read
// them, and the structure builder last. The pointers set here refer to objects living in the
// scene.
OrvennaSceneParts BuildOrvennaScene(engine::Scene& scene) {
    OrvennaSceneParts parts;
    parts.globals = BuildGlobals(scene);
    // Before the builder, so that its first build finds the spawner bound.
    parts.spawner = BuildSpawner(*parts.globals);
    parts.armMap = BuildArmMap(*parts.globals);
    parts.pin = BuildPin(scene, *parts.globals);
    // PinHolder's root is the canvas, so the grids are built under the same canvas as the buttons
    // and the pin.
    parts.grids = BuildGalaxyGrids(parts.globals->PinHolder->transform()->root());
    parts.controller =
        engine::GameObject::Create("Scene1", &scene)->AddComponent<Orvenna::GalaxyScene::Scene1>();
    // Takes the pin by reference, so it can only come after BuildPin has set parts.pin.
    parts.tutorial = BuildGalaxyTutorial(scene, *parts.globals, *parts.pin);
    parts.builder = BuildStructureBuilder(scene, *parts.globals);
    return parts;
}

}  // namespace scenes
