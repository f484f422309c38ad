#include "scenes/SectorMainMenu.h"

#include <string>

#include "builder/CopyMaterial.h"
#include "extras/Ads.h"
#include "menus/LoadingScreenMoveShip.h"
#include "menus/MenuNames.h"
#include "menus/SceneExit.h"
#include "model/AppSignals.h"
#include "platform/engine/Application.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Popups.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Signals.h"
#include "platform/ui/Text.h"
#include "scenes/Generic2ButtonPopupTemplate.h"
#include "scenes/TipWindowPopupTemplate.h"
#include "scenes/UiObject.h"

namespace scenes {
namespace {

using Orvenna::SectorScene::S3::MainMenuChecks;

// Seconds from the sector scene's rating request to the rating popup becoming due.
constexpr float kRatingDelay = 30.0f;

engine::GameObject* MakeButton(const std::string& name, engine::Transform* parent,
                               MainMenuChecks* menu, void (MainMenuChecks::*press)()) {
    engine::GameObject* object = MakeUi(name, parent);
    object->AddComponent<ui::Image>();
    object->AddComponent<ui::Button>()->onClick.AddListener(
        [self = engine::Ref<MainMenuChecks>(menu), press] {
            if (MainMenuChecks* live = self.get()) {
                (live->*press)();
            }
        });
    return object;
}

// The loading screen the tutorial button opens: caption, tip, version and the ship holder.
void BuildLoadingScreen(MainMenuChecks& menu, engine::Transform* canvas) {
    engine::Transform* screen = MakeUi("LoadingScreen", canvas)->transform();
    menu.loadingText = AddUi<ui::Text>("LoadingText", screen);
    menu.tipText = AddUi<ui::RichText>("TipText", screen);
    menu.tipTextNormal = AddUi<ui::Text>("TipTextNormal", screen);
    ui::Text* version = AddUi<ui::Text>("VersionText", screen);
    version->text = "v" + engine::Application::version;
    menu.versionText = version;
    MakeButton("CloseTutorialButton", screen, &menu, &MainMenuChecks::CloseTutorial);
}

// The 3D backdrop: its root with the star and the camera that shows it, and the ship holder.
void BuildBackdrop(MainMenuChecks& menu, engine::Scene& scene) {
    engine::GameObject* parent = engine::GameObject::Create("MainParent", &scene);
    menu.MainParent = parent;
    engine::GameObject* star = engine::GameObject::Create("MenuStar", parent->transform());
    menu.starCopyMatscript = star->AddComponent<CopyMaterial>();
    menu.MainMenuCamera = engine::GameObject::Create("MainMenuCamera", &scene);
    engine::GameObject* ship = engine::GameObject::Create("SpaceShip", &scene);
    ship->AddComponent<LoadingScreenMoveShip>();
    menu.SpaceShip = ship;
    menu.AudioParent = engine::GameObject::Create("AudioParent", &scene)->transform();
}

void RegisterPopups(engine::GameObject* canvas) {
    ui::Popups::SetContainer(canvas->transform());
    ui::Popups::Register(menus::Generic2ButtonPopup, BuildGeneric2ButtonPopupTemplate());
    ui::Popups::Register(menus::TipWindowPopup, BuildTipWindowPopupTemplate());
}

}  // namespace

MainMenuChecks* BuildSectorMainMenu(engine::Scene& scene, engine::GameObject* canvas) {
    RegisterPopups(canvas);
    engine::GameObject::Create("Ads", &scene)->AddComponent<Ads>()->ratingDelay = kRatingDelay;
    auto* menu =
        engine::GameObject::Create("MainMenuChecks", &scene)->AddComponent<MainMenuChecks>();
    engine::Transform* ui = canvas->transform();
    menu->TutorialButton = MakeButton("TutorialButton", ui, menu, &MainMenuChecks::TutorialClick);
    MakeButton("RateAppButton", ui, menu, &MainMenuChecks::RateAppClick);
    MakeButton("ReloadSceneButton", ui, menu, &MainMenuChecks::ReloadScene);
    menu->UpdateWarning = MakeUi("UpdateWarning", ui);
    BuildLoadingScreen(*menu, ui);
    BuildBackdrop(*menu, scene);
    // Back on the main menu, the backdrop shows again once the sector scene has gone.
    ui::Signals::Bind(menu, appsignals::MainMenu,
                      [self = engine::Ref<MainMenuChecks>(menu)](const std::string&) {
                          if (MainMenuChecks* live = self.get()) {
                              live->ShowForUI();
                          }
                      });
    return menu;
}

void BuildQuitScene(engine::Scene& scene) {
    engine::GameObject::Create("SceneExit", &scene)->AddComponent<SceneExit>();
}

}  // namespace scenes
