#include "scenes/OrvennaScene.h"

#include <string>

#include "flight/CustomZoomDistance.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Transform.h"
#include "platform/input/Gestures.h"
#include "platform/space/Camera.h"
#include "platform/space/FloatingCamera.h"
#include "platform/space/Starfield.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Toggle.h"
#include "scenes/GalaxyTemplates.h"
#include "scenes/SceneLabels.h"
#include "scenes/UiObject.h"

namespace scenes {

namespace {

using Orvenna::GalaxyScene::FloatingSpawnerGalaxy;
using Orvenna::GalaxyScene::Scene1Globals;
using Orvenna::GalaxyScene::S1::Create3DGalacticStructure;

engine::GameObject* MakeButton(const std::string& name, engine::Transform* parent, bool shown) {
    engine::GameObject* object = MakeUi(name, parent);
    object->AddComponent<ui::Image>();
    object->AddComponent<ui::Button>();
    object->SetActive(shown);
    return object;
}

// The camera sits on a pivot the builder turns back to the identity; the pivot carries the
// floating camera the labels project with.
void BuildCameraRig(engine::Scene& scene, Scene1Globals& globals) {
    engine::GameObject* pivot = engine::GameObject::Create("CameraPivot", &scene);
    globals.FloatingCamera = pivot->AddComponent<space::FloatingCamera>();
    engine::GameObject* camera = engine::GameObject::Create("Main Camera", pivot->transform());
    camera->tag = "MainCamera";
    globals.SceneCamera = camera->AddComponent<space::Camera>();
    camera->AddComponent<CustomZoomDistance>();
    camera->AddComponent<input::MultiUpdate>()->SetEnabled(false);
}

void BuildCanvas(engine::Scene& scene, Scene1Globals& globals) {
    engine::GameObject* canvas = MakeCanvas("Canvas", scene);
    engine::Transform* root = canvas->transform();
    engine::GameObject* area = MakeUi("PinArea", root);
    globals.PinHolder = MakeUi("PinHolder", area->transform());
    engine::GameObject* names = MakeButton("HideClusterNamesButton", root, false);
    names->AddComponent<ui::Toggle>();
    globals.HideClusterNamesButton = names;
    globals.FlightModeButton = MakeButton("FlightModeButton", root, false);
    globals.ExitFlightModeButton = MakeButton("ExitFlightModeButton", root, false);
    globals.FlightModeSettingsButton = MakeButton("FlightModeSettingsButton", root, false);
    globals.StructuresMapButton = MakeButton("StructuresMapButton", root, false);
    globals.HideShipButton = MakeButton("HideShipButton", root, false);
    globals.ShipMenuButton = MakeButton("ShipMenuButton", root, false);
    globals.RatingPopup = MakeButton("RatingPopup", root, false);
    globals.LookJoystickTooltip = MakeButton("LookJoystickTooltip", root, false);
    globals.MoveJoystickTooltip = MakeButton("MoveJoystickTooltip", root, false);
    globals.NameLabel = MakeLabelPair(MakeUi("NameLabel", root)->transform(), "").plain;
    const LabelPair look = MakeLabelPair(MakeUi("LookJoystick", root)->transform(), "Look");
    const LabelPair move = MakeLabelPair(MakeUi("MoveJoystick", root)->transform(), "Move");
    globals.LookJoystickText = look.plain;
    globals.LookJoystickRichText = look.rich;
    globals.MoveJoystickText = move.plain;
    globals.MoveJoystickRichText = move.rich;
    AddSceneGlobals(scene, canvas);
}

Scene1Globals* BuildGlobals(engine::Scene& scene) {
    auto* globals =
        engine::GameObject::Create("Scene1Globals", &scene)->AddComponent<Scene1Globals>();
    BuildCameraRig(scene, *globals);
    globals->Scene1Parent = engine::GameObject::Create("Scene1Parent", &scene);
    globals->Scene1Parent->AddComponent<input::PinchScale>();
    globals->TwoDParent = engine::GameObject::Create("TwoDParent", &scene);
    globals->SceneShipParent = engine::GameObject::Create("SceneShipParent", &scene);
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

FloatingSpawnerGalaxy* BuildSpawner(Scene1Globals& globals) {
    engine::GameObject* object =
        engine::GameObject::Create("GalaxySpawner", globals.Scene1Parent->transform());
    auto* spawner = object->AddComponent<FloatingSpawnerGalaxy>();
    spawner->prefabs.emplace_back(BuildSatelliteGalaxyTemplate());
    spawner->TriangulumGalaxyTemplate = BuildTriangulumGalaxyTemplate();
    return spawner;
}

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
    builder->WithoutBloom->name = "WithoutBloom";
    builder->DarkMultiply = engine::MakeMaterial("SpaceGraphics/StarfieldMultiply");
    builder->DarkMultiply->name = "DarkMultiply";
    engine::GameObject* camera = globals.SceneCamera->gameObject();
    builder->cameraMultiPinch = camera->GetComponent<input::MultiUpdate>();
    builder->customZoomDistance = camera->GetComponent<CustomZoomDistance>();
    builder->scene1PinchScale = globals.Scene1Parent->GetComponent<input::PinchScale>();
    return builder;
}

}  // namespace

OrvennaSceneParts BuildOrvennaScene(engine::Scene& scene) {
    OrvennaSceneParts parts;
    parts.globals = BuildGlobals(scene);
    // Before the builder, so that its first build finds the spawner bound.
    parts.spawner = BuildSpawner(*parts.globals);
    parts.builder = BuildStructureBuilder(scene, *parts.globals);
    return parts;
}

}  // namespace scenes
