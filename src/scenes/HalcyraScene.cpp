#include "scenes/HalcyraScene.h"

#include "core/SceneGlobals.h"
#include "model/HalcyraGlobals.h"
#include "platform/engine/Transform.h"
#include "platform/input/MaintainDistance.h"
#include "platform/space/Camera.h"
#include "platform/space/FloatingCamera.h"
#include "platform/space/FloatingFollow.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Popups.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/TooltipTrigger.h"
#include "scenes/BuilderTemplates.h"
#include "scenes/CharacterMenuScene.h"
#include "scenes/ChoiceGridParts.h"
#include "scenes/FlagMenuPanel.h"
#include "scenes/FlightModeSettingsScene.h"
#include "scenes/FlightTemplates.h"
#include "scenes/InfoPanelComparisonTemplate.h"
#include "scenes/InfoPanelStatisticsTemplate.h"
#include "scenes/InfoPanelTemplate.h"
#include "scenes/MainMenuScene.h"
#include "scenes/SceneLabels.h"
#include "scenes/SectorGlobalsTemplate.h"
#include "scenes/SectorTutorial.h"
#include "scenes/ShipMenuScene.h"
#include "scenes/SystemSpawnerTemplate.h"
#include "scenes/TipWindowPopupTemplate.h"
#include "scenes/WarpDriveTemplate.h"

namespace scenes {

namespace {

// The system camera: it keeps its distance from the system centre, projects the
// labels and is the floating camera the pins read positions with. Parts the
// spawner already set stay.
engine::Transform* BuildCameraRig(engine::Scene& scene, Scene3Globals& globals) {
    engine::GameObject* camera = globals.mainCamera ? globals.mainCamera->gameObject() : nullptr;
    if (camera == nullptr) {
        camera = engine::GameObject::Create("Main Camera", &scene);
        camera->tag = "MainCamera";
        globals.mainCamera = camera->transform();
    }
    if (camera->GetComponent<space::Camera>() == nullptr) {
        camera->AddComponent<space::Camera>();
    }
    if (camera->GetComponent<space::FloatingCamera>() == nullptr) {
        camera->AddComponent<space::FloatingCamera>();
    }
    if (!globals.mainCamera2) {
        globals.mainCamera2 = camera->transform();
    }
    if (!globals.CameraFollow) {
        globals.CameraFollow = camera->AddComponent<space::FloatingFollow>();
    }
    if (!globals.scene3MaintainDistance) {
        auto* distance = camera->AddComponent<input::MaintainDistance>();
        // System distances run to many AU in scene units.
        distance->clamp = false;
        globals.scene3MaintainDistance = distance;
    }
    return camera->transform();
}

Orvenna::SectorScene::Scene3* BuildController(engine::Scene& scene, Scene3Globals& globals,
                                              Orvenna::SectorScene::WarpPinExtra* pin) {
    auto* controller = engine::GameObject::Create("Scene3Controller", &scene)
                           ->AddComponent<Orvenna::SectorScene::Scene3>();
    controller->ZoomDistance = globals.scene3MaintainDistance;
    if (engine::GameObject* canvas = globals.MasterCanvas.get()) {
        engine::GameObject* label = engine::GameObject::Create("AUDistance", canvas->transform());
        label->AddComponent<ui::RectTransform>();
        controller->AUDistance = label->AddComponent<ui::Text>();
        if (pin != nullptr) {
            pin->AUDistance = label;
        }
    }
    return controller;
}

// Leaving the system shows the sector view of its cell.
void BindExitSystem(Scene3Globals& globals, FloatingSpawnerSector& view) {
    engine::GameObject* exit = globals.exitSystemButton.get();
    auto* button = exit ? exit->GetComponent<ui::Button>() : nullptr;
    if (button == nullptr) {
        return;
    }
    engine::Ref<FloatingSpawnerSector> sector(&view);
    engine::Ref<engine::GameObject> system = globals.scene3;
    button->onClick.AddListener([sector, system] {
        if (system) {
            system->SetActive(false);
        }
        if (sector) {
            sector->GoToSector();
        }
    });
}

// The scene globals with the canvas's scaler and the joystick tooltips.
SceneGlobals* AddSectorSceneGlobals(engine::Scene& scene, Scene3Globals& globals) {
    engine::GameObject* canvas = globals.MasterCanvas.get();
    if (canvas != nullptr && canvas->GetComponent<ui::CanvasScaler>() == nullptr) {
        canvas->AddComponent<ui::CanvasScaler>();
    }
    SceneGlobals* moves = AddSceneGlobals(scene, canvas);
    for (const engine::Ref<engine::GameObject>& tooltip :
         {globals.LookJoystickTooltip, globals.MoveJoystickTooltip}) {
        if (auto* trigger = tooltip ? tooltip->GetComponent<ui::TooltipTrigger>() : nullptr) {
            moves->TooltipTriggers.emplace_back(trigger);
        }
    }
    return moves;
}

}  // namespace

void BuildHalcyraScene(engine::Scene& scene) {
    // The app singleton comes with the main menu this scene is loaded over: its start-up runs
    // once per menu, not again here.
    AddHalcyraGlobals(scene);
    Scene3Globals* globals = BuildSectorGlobals(scene);
    BuildSystemSpawner(scene, globals);
    BuildVisitedObjectBuilder(scene, *globals);
    engine::Transform* camera = BuildCameraRig(scene, *globals);
    FloatingSpawnerSector* view = BuildSectorView(scene, *globals);
    Orvenna::SectorScene::WarpPinExtra* pin =
        BuildWarpPin(*globals, camera, BuildOrbitCameras(scene, *globals));
    if (engine::GameObject* canvas = globals->MasterCanvas.get()) {
        BuildWarpDrive(camera, canvas->transform());
        ui::Popups::SetContainer(canvas->transform());
    }
    ui::Popups::Register("Generic1ButtonPopup", BuildGeneric1ButtonPopupTemplate());
    // The discovery tips of the objects this scene opens.
    ui::Popups::Register("TipWindowPopup", BuildTipWindowPopupTemplate());
    BindExitSystem(*globals, *view);
    SceneGlobals* moves = AddSectorSceneGlobals(scene, *globals);
    BindFlightModeSettingsButton(globals->FlightModeSettingsButton.get(), *moves);
    choicegrid::BindSceneOpener(globals->CharacterMenuButton.get(), *moves, CharacterMenuScene);
    choicegrid::BindSceneOpener(globals->ShipMenuButton.get(), *moves, ShipMenuScene);
    if (engine::GameObject* canvas = globals->MasterCanvas.get()) {
        Orvenna::InfoPanel* panel = BuildInfoPanel(canvas->transform(), moves);
        BuildInfoPanelComparison(canvas->transform(), moves, panel);
        BuildInfoPanelStatistics(canvas->transform(), panel);
        BuildFlagMenu(*globals, canvas->transform());
    }
    // Last, so that every other component has woken when it opens the system.
    BuildController(scene, *globals, pin);
    // After the controller, whose distance label it hides; its signals are bound already when
    // the system is placed.
    if (pin != nullptr) {
        BuildSectorTutorial(scene, *globals, *pin);
    }
}

}  // namespace scenes
