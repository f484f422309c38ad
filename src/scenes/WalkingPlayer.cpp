/*
 * Equips a ship with what walking on a surface needs: the Player component, its parent object, the
 * effect, flag and character templates, and a follow camera. Templates go to the player or to the
 * shared globals, and then the buttons, signals and time slider are connected. Handlers hold a
 * reference that they test, or look their target up when they run, so a press after the player or
 * character has gone does nothing.
 */
#include "scenes/WalkingPlayer.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "flight/CharacterKeys.h"
#include "flight/PlayerMovement.h"
#include "model/AppSignals.h"
#include "platform/engine/Find.h"
#include "platform/engine/Material.h"
#include "platform/services/AudioSource.h"
#include "platform/space/FloatingFollow.h"
#include "platform/space/TerrainObjectScatterer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Signals.h"
#include "platform/ui/Slider.h"
#include "scenes/PlayerTemplates.h"
#include "sector/WeatherSpeed.h"

namespace scenes {

namespace {

using Orvenna::SectorScene::S3::Player;
using Orvenna::SectorScene::S3::PlayerMovement;

// An unset object, or one without a button, is passed over, so a scene that lacks one of these
// buttons can still be set up.
void OnPress(const engine::Ref<engine::GameObject>& object, std::function<void()> action) {
    auto* button = object ? object->GetComponent<ui::Button>() : nullptr;
    if (button != nullptr) {
        button->onClick.AddListener(std::move(action));
    }
}

void OnPress(engine::Transform* at, std::function<void()> action) {
    // A null transform becomes an empty reference, which the other overload ignores.
    OnPress(engine::Ref<engine::GameObject>(at != nullptr ? at->gameObject() : nullptr),
            std::move(action));
}

// Looks the character up at the time of the call, since the one in the globals may be set or
// replaced after the buttons are bound. Null when there is no character or it has no movement
// component.
PlayerMovement* Walker() {
    engine::GameObject* character = Scene3Globals::Player.get();
    return character != nullptr ? character->GetComponent<PlayerMovement>() : nullptr;
}

void BindButtons(Scene3Globals& globals, Player& player) {
    // The buttons belong to the scene and may outlast the player, so the handlers capture this
    // reference, not the raw pointer.
    engine::Ref<Player> self(&player);
    OnPress(globals.PlayerWalkButton, [self] {
        if (self) {
            self->ExitShip();
        }
    });
    OnPress(globals.ExitPlayerModeButton, [self] {
        if (self) {
            self->EnterShip();
        }
    });
    OnPress(globals.PlaceFlagButton, [self] {
        if (self) {
            self->PlaceFlag();
        }
    });
    // Each press hides the character, the next shows it again.
    auto shown = std::make_shared<bool>(true);
    // The flag is shared because the handler runs long after this function has returned. It starts
    // true, so the first press passes false to HidePlayer and the second passes true.
    OnPress(globals.HidePlayerButton, [self, shown] {
        if (self) {
            *shown = !*shown;
            self->HidePlayer(*shown);
        }
    });
    // A jump goes to the character's movement component, not to the player on the ship, so self is
    // not used here.
    OnPress(globals.PlayerJumpButton.get(), [] {
        if (PlayerMovement* walker = Walker()) {
            walker->Jump();
        }
    });
}

// The walking-mode screen answers the player's signals: the jump button comes and goes, and the
// shield's flash covers a death.
void BindScreen(Scene3Globals& globals, Player& player, engine::Ref<engine::GameObject> flash) {
    engine::Transform* jump = globals.PlayerJumpButton.get();
    engine::Ref<engine::GameObject> button(jump != nullptr ? jump->gameObject() : nullptr);
    // Ignores an empty reference, so a screen without a jump button or shield can still be bound.
    // The handlers below copy it, as it is a local.
    const auto show = [](const engine::Ref<engine::GameObject>& object, bool shown) {
        if (object) {
            object->SetActive(shown);
        }
    };
    ui::Signals::Bind(&player, appsignals::ShowJump,
                      [button, show](const std::string&) { show(button, true); });
    ui::Signals::Bind(&player, appsignals::HideJump,
                      [button, show](const std::string&) { show(button, false); });
    ui::Signals::Bind(&player, appsignals::FakeShieldOn,
                      [flash, show](const std::string&) { show(flash, true); });
    ui::Signals::Bind(&player, appsignals::FakeShieldOff,
                      [flash, show](const std::string&) { show(flash, false); });
}

// The weather particles run as fast as the planet turns under them.
void BindWeatherSpeed(Scene3Globals& globals) {
    ui::Slider* slider = globals.playerTimeSlider.get();
    if (slider == nullptr) {
        return;
    }
    // The slider's value is not used. The weather effects are searched for at each change, so ones
    // created after this binding are reached as well.
    slider->onValueChanged.AddListener([](float) {
        for (auto* speed : engine::FindObjectsByType<Orvenna::SectorScene::WeatherSpeed>()) {
            speed->SetParticleSpeed();
        }
    });
}

void SetScreams(Scene3Globals& globals) {
    // Set without a test, unlike the flag material and the default character: a second call builds
    // new templates and replaces these four.
    globals.femaleScreamPrefab = BuildEffectTemplate("FemaleScream", true);
    globals.maleScreamPrefab = BuildEffectTemplate("MaleScream", true);
    globals.alienScreamPrefab = BuildEffectTemplate("AlienScream", true);
    globals.cyborgScreamPrefab = BuildEffectTemplate("CyborgScream", true);
}

}  // namespace

// What the globals already hold as flag material, default female character or follow camera is
// kept, and only missing ones are made. The ship gets new components on each call, so call it once
// per ship.
Player* BuildWalkingPlayer(Scene3Globals& globals, engine::GameObject& ship, engine::Scene* scene,
                           engine::Ref<engine::GameObject> fakeShield) {
    auto* own = ship.AddComponent<space::TerrainObject>();
    own->SetEnabled(false);
    auto* player = ship.AddComponent<Player>();
    engine::GameObject* parent = engine::GameObject::Create("PlayerParent", scene);
    parent->AddComponent<services::AudioSource>()->SetEnabled(false);
    player->PlayerParent = parent;

    const WeatherTemplates weather = BuildWeatherTemplates();
    player->FireEmbersPrefab = weather.embers;
    player->HeavySnowPrefab = weather.snow;
    player->MethaneRainPrefab = weather.methaneRain;
    player->SandStormPrefab = weather.sandStorm;
    // Must come before the flag template, which is built from this material.
    if (!globals.FlagMat) {
        globals.FlagMat = engine::MakeMaterial("Standard");
        globals.FlagMat->name = "FlagMaterial";
    }
    player->FlagPrefab = BuildFlagTemplate(globals.FlagMat);

    if (!globals.defaultFemalePlayerPrefab) {
        globals.defaultFemalePlayerPrefab =
            BuildCharacterTemplate(std::string(characterkeys::DefaultFemale));
    }
    SetScreams(globals);
    if (!globals.PlayerCameraFollow) {
        auto* follow = engine::GameObject::Create("PlayerFollowCamera", scene)
                           ->AddComponent<space::FloatingFollow>();
        // The camera's follower starts switched off and without damping; it does not follow until
        // something enables it.
        follow->damping = 0.0f;
        follow->SetEnabled(false);
        globals.PlayerCameraFollow = follow;
    }
    // Connecting comes after the setup above, so a handler finds a player with its templates in
    // place.
    BindButtons(globals, *player);
    BindScreen(globals, *player, std::move(fakeShield));
    BindWeatherSpeed(globals);
    return player;
}

}  // namespace scenes
