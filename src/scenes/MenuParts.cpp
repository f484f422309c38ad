/*
 * Builds the parts that the menu editions share and stores pointers to several of them in the menu
 * controller, which is how the controller and the menu summary reach them later. BuildMenuParts is
 * the entry point: it registers the popups, then creates the buttons, loading screen, ship and
 * sounds, and runs the edition's backdrop function in between. Buttons and sound signals hold the
 * menu through a Ref that is tested when they fire, so an event arriving after the menu is gone
 * does nothing.
 */
#include "scenes/MenuParts.h"

#include <memory>
#include <string>
#include <utility>

#include "builder/CopyMaterial.h"
#include "core/CommonGlobals.h"
#include "extras/Ads.h"
#include "menus/LoadingScreenMoveShip.h"
#include "menus/MenuMusic.h"
#include "menus/MenuNames.h"
#include "model/SettingsSignals.h"
#include "platform/engine/Application.h"
#include "platform/engine/Ref.h"
#include "platform/services/AudioSource.h"
#include "platform/space/Renderer.h"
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

using Orvenna::SectorScene::S3::MainMenuChecks;

// Seconds from a 3D scene's rating request to the rating popup becoming due.
constexpr float kRatingDelay = 30.0f;
// The built-in track's length, as its clip has it.
constexpr float kBuiltInTrackSeconds = 96.0f;

engine::GameObject* MakeButton(const std::string& name, engine::Transform* parent,
                               MainMenuChecks* menu, void (MainMenuChecks::*press)()) {
    // The template argument is spelled out because Menu cannot be deduced from a lambda passed as
    // a std::function; naming it lets the lambda convert. The member pointer is captured by value
    // and is applied only after the template's test that the menu still lives.
    return MakeMenuButton<MainMenuChecks>(name, parent, menu,
                                          [press](MainMenuChecks& live) { (live.*press)(); });
}

// The loading screen the tutorial button opens: caption, tip and version.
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

// The menu's sounds: the built-in track among the music sources, the parent of the downloaded
// ones, and the interface sound.
void BuildSounds(MainMenuChecks& menu, engine::Scene& scene) {
    engine::GameObject* music = engine::GameObject::Create("Music", &scene);
    auto clip = std::make_shared<engine::AudioClip>(
        engine::AudioClip{menus::BuiltInTrack, kBuiltInTrackSeconds});
    // One name serves as the clip's name, the object's name and the player's track, so the three
    // stay in step.
    engine::GameObject* builtIn = BuildMusicTrack(menus::BuiltInTrack, clip, music->transform());
    auto* source = builtIn->GetComponent<services::AudioSource>();
    source->loop = true;
    // Without the globals the track is still built but not listed, and the menu summary, which
    // looks for a playing track in Musicsources, would not find it.
    if (CommonGlobals* globals = CommonGlobals::Instance()) {
        globals->Musicsources.emplace_back(source);
    }
    menu.AudioParent = engine::GameObject::Create("AudioParent", music->transform())->transform();
    menu.SFXsources.emplace_back(
        engine::GameObject::Create("ButtonSound", &scene)->AddComponent<services::AudioSource>());
    // The sound page saved a volume: the menu's sources take it at once.
    engine::Ref<MainMenuChecks> self(&menu);
    ui::Signals::Bind(&menu, settingssignals::SoundMusic, [self](const std::string&) {
        if (self) {
            self->SetMusicSound();
        }
    });
    ui::Signals::Bind(&menu, settingssignals::SoundSFX, [self](const std::string&) {
        if (self) {
            self->SetSFXSound();
        }
    });
}

void RegisterPopups(engine::GameObject* canvas) {
    ui::Popups::SetContainer(canvas->transform());
    ui::Popups::Register(menus::Generic2ButtonPopup, BuildGeneric2ButtonPopupTemplate());
    ui::Popups::Register(menus::TipWindowPopup, BuildTipWindowPopupTemplate());
}

}  // namespace

// The listener owns press from here on. A callback that uses an object which may die before the
// button belongs in the header's template overload, which tests a Ref before each run.
engine::GameObject* MakeMenuButton(const std::string& name, engine::Transform* parent,
                                   std::function<void()> press) {
    engine::GameObject* object = MakeUi(name, parent);
    object->AddComponent<ui::Image>();
    object->AddComponent<ui::Button>()->onClick.AddListener(std::move(press));
    return object;
}

// The look and the renderer share one object because the menu summary starts from
// starCopyMatscript and asks it for the MeshRenderer beside it. The root is both stored in the
// menu and returned, so a caller can hang more under it.
engine::GameObject* BuildBackdropStar(MainMenuChecks& menu, engine::Scene& scene) {
    engine::GameObject* parent = engine::GameObject::Create("MainParent", &scene);
    menu.MainParent = parent;
    engine::GameObject* star = engine::GameObject::Create("MenuStar", parent->transform());
    menu.starCopyMatscript = star->AddComponent<CopyMaterial>();
    star->AddComponent<space::MeshRenderer>()->SetMaterial(engine::MakeMaterial("Standard"));
    return parent;
}

void BuildMenuParts(MainMenuChecks& menu, engine::Scene& scene, engine::GameObject* canvas,
                    const std::function<void()>& backdrop) {
    RegisterPopups(canvas);
    engine::GameObject::Create("Ads", &scene)->AddComponent<Ads>()->ratingDelay = kRatingDelay;
    engine::Transform* ui = canvas->transform();
    MakeButton("RateAppButton", ui, &menu, &MainMenuChecks::RateAppClick);
    MakeButton("ReloadSceneButton", ui, &menu, &MainMenuChecks::ReloadScene);
    menu.UpdateWarning = MakeUi("UpdateWarning", ui);
    BuildLoadingScreen(menu, ui);
    // This must hold a callable: an empty std::function throws here, before the ship and the
    // sounds exist.
    backdrop();
    engine::GameObject* ship = engine::GameObject::Create("SpaceShip", &scene);
    ship->AddComponent<LoadingScreenMoveShip>();
    menu.SpaceShip = ship;
    BuildSounds(menu, scene);
}

}  // namespace scenes
