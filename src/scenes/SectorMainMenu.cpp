#include "scenes/SectorMainMenu.h"

#include <functional>
#include <string>

#include "builder/CopyMaterial.h"
#include "core/CommonGlobals.h"
#include "extras/Ads.h"
#include "menus/GenerateBackground.h"
#include "menus/LoadingScreenMoveShip.h"
#include "menus/MenuMusic.h"
#include "menus/MenuNames.h"
#include "menus/SceneExit.h"
#include "model/AppSignals.h"
#include "platform/engine/Application.h"
#include "platform/engine/Ref.h"
#include "platform/services/AudioSource.h"
#include "platform/space/Renderer.h"
#include "platform/space/Starfield.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Popups.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Signals.h"
#include "platform/ui/Text.h"
#include "scenes/Generic2ButtonPopupTemplate.h"
#include "scenes/MusicTrackTemplate.h"
#include "scenes/TipWindowPopupTemplate.h"
#include "scenes/UiObject.h"

namespace scenes {
namespace {

using Orvenna::SectorScene::S3::GenerateBackground;
using Orvenna::SectorScene::S3::MainMenuChecks;
using Orvenna::SectorScene::S3::MainMenuChecksVantor;

// Seconds from the sector scene's rating request to the rating popup becoming due.
constexpr float kRatingDelay = 30.0f;
// The built-in track's length, as its clip has it.
constexpr float kBuiltInTrackSeconds = 96.0f;
// The cloud layer of the menu's sky: few, large patches.
constexpr int kMenuClouds = 60;

template <class Menu>
engine::GameObject* MakeButton(const std::string& name, engine::Transform* parent, Menu* menu,
                               std::function<void(Menu&)> press) {
    engine::GameObject* object = MakeUi(name, parent);
    object->AddComponent<ui::Image>();
    object->AddComponent<ui::Button>()->onClick.AddListener(
        [self = engine::Ref<Menu>(menu), press = std::move(press)] {
            if (Menu* live = self.get()) {
                press(*live);
            }
        });
    return object;
}

engine::GameObject* MakeButton(const std::string& name, engine::Transform* parent,
                               MainMenuChecks* menu, void (MainMenuChecks::*press)()) {
    return MakeButton<MainMenuChecks>(name, parent, menu,
                                      [press](MainMenuChecks& live) { (live.*press)(); });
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
    // The star's look draws on the material its renderer holds.
    star->AddComponent<space::MeshRenderer>()->SetMaterial(engine::MakeMaterial("Standard"));
    engine::GameObject* sky = engine::GameObject::Create("Sky", parent->transform());
    auto* generator = sky->AddComponent<GenerateBackground>();
    generator->StarScript =
        engine::GameObject::Create("SkyStars", sky->transform())->AddComponent<space::Backdrop>();
    auto* clouds =
        engine::GameObject::Create("SkyClouds", sky->transform())->AddComponent<space::Backdrop>();
    clouds->starCount = kMenuClouds;
    generator->CloudScript = clouds;
    menu.genBGscript = generator;
    engine::GameObject* ship = engine::GameObject::Create("SpaceShip", &scene);
    ship->AddComponent<LoadingScreenMoveShip>();
    menu.SpaceShip = ship;
}

// The menu's sounds: the built-in track among the music sources, the parent of the downloaded
// ones, and the interface sound.
void BuildSounds(MainMenuChecks& menu, engine::Scene& scene) {
    engine::GameObject* music = engine::GameObject::Create("Music", &scene);
    auto clip = std::make_shared<engine::AudioClip>(
        engine::AudioClip{menus::BuiltInTrack, kBuiltInTrackSeconds});
    engine::GameObject* builtIn = BuildMusicTrack(menus::BuiltInTrack, clip, music->transform());
    auto* source = builtIn->GetComponent<services::AudioSource>();
    source->loop = true;
    if (CommonGlobals* globals = CommonGlobals::Instance()) {
        globals->Musicsources.emplace_back(source);
    }
    menu.AudioParent = engine::GameObject::Create("AudioParent", music->transform())->transform();
    menu.SFXsources.emplace_back(
        engine::GameObject::Create("ButtonSound", &scene)->AddComponent<services::AudioSource>());
}

void RegisterPopups(engine::GameObject* canvas) {
    ui::Popups::SetContainer(canvas->transform());
    ui::Popups::Register(menus::Generic2ButtonPopup, BuildGeneric2ButtonPopupTemplate());
    ui::Popups::Register(menus::TipWindowPopup, BuildTipWindowPopupTemplate());
}

// What both sector-side menus hold: the notice, the loading screen, the backdrop, the sounds
// and the ad component that serves the rating request.
void BuildMenuParts(MainMenuChecks& menu, engine::Scene& scene, engine::GameObject* canvas) {
    RegisterPopups(canvas);
    engine::GameObject::Create("Ads", &scene)->AddComponent<Ads>()->ratingDelay = kRatingDelay;
    engine::Transform* ui = canvas->transform();
    MakeButton("RateAppButton", ui, &menu, &MainMenuChecks::RateAppClick);
    MakeButton("ReloadSceneButton", ui, &menu, &MainMenuChecks::ReloadScene);
    menu.UpdateWarning = MakeUi("UpdateWarning", ui);
    BuildLoadingScreen(menu, ui);
    BuildBackdrop(menu, scene);
    BuildSounds(menu, scene);
}

}  // namespace

MainMenuChecks* BuildSectorMainMenu(engine::Scene& scene, engine::GameObject* canvas) {
    auto* menu =
        engine::GameObject::Create("MainMenuChecks", &scene)->AddComponent<MainMenuChecks>();
    menu->TutorialButton =
        MakeButton("TutorialButton", canvas->transform(), menu, &MainMenuChecks::TutorialClick);
    BuildMenuParts(*menu, scene, canvas);
    menu->MainMenuCamera = engine::GameObject::Create("MainMenuCamera", &scene);
    // Back on the main menu, the backdrop shows again once the sector scene has gone.
    ui::Signals::Bind(menu, appsignals::MainMenu,
                      [self = engine::Ref<MainMenuChecks>(menu)](const std::string&) {
                          if (MainMenuChecks* live = self.get()) {
                              live->ShowForUI();
                          }
                      });
    return menu;
}

MainMenuChecksVantor* BuildCombinedMainMenu(engine::Scene& scene, engine::GameObject* canvas) {
    auto* menu = engine::GameObject::Create("MainMenuChecksVantor", &scene)
                     ->AddComponent<MainMenuChecksVantor>();
    // The menu's tutorial is the star-system one, which sets off for the home system.
    menu->TutorialButton =
        MakeButton<MainMenuChecksVantor>("TutorialButton", canvas->transform(), menu,
                                         [](MainMenuChecksVantor& live) { live.TutorialClick(1); });
    BuildMenuParts(*menu, scene, canvas);
    return menu;
}

void BuildQuitScene(engine::Scene& scene) {
    engine::GameObject::Create("SceneExit", &scene)->AddComponent<SceneExit>();
}

}  // namespace scenes
