#include "menus/MainMenuChecks.h"

#include <exception>
#include <string>

#include "builder/CopyMaterial.h"
#include "core/CommonGlobals.h"
#include "core/SavedSetting.h"
#include "menus/MenuNames.h"
#include "model/AppSignals.h"
#include "model/HalcyraGlobals.h"
#include "platform/assets/Addressables.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Signals.h"
#include "platform/ui/Text.h"
#include "server/BuildSettings.h"
#include "server/GenerateLocalFiles.h"

namespace Orvenna::SectorScene::S3 {

const std::vector<MainMenuChecks::PackProbe>& MainMenuChecks::AddressablePacks() {
    static const std::vector<PackProbe> packs = {
        {"ExtraTextures", "Alien1"},
        {"FreeCharacters", "Male1"},
        {"MusicTracks", "Music"},
        {"DragonFrigate", "DragonFrigate"},
        {"FreeCorvette", "FederationCorvette"},
        {"AlienCharacters", "AlienSoldier1"},
        {"ExtraTerrainObjects", "AlienVegetation1"},
    };
    return packs;
}

void MainMenuChecks::Awake() {
    ui::Signals::Bind(this, appsignals::NoInternet,
                      [this](const std::string&) { NoInternetLocalDB(); });
    ui::Signals::Bind(this, appsignals::SetTranslatedStrings,
                      [this](const std::string&) { AfterTranslation(); });
    ui::Signals::Bind(this, appsignals::VersionCheck,
                      [this](const std::string&) { CheckVersion(); });
}

void MainMenuChecks::Start() {
    RebuildAutocomplete();
    GeneratePopup();
    LoadSettings();
    SetUpTutorialButton();
    LoadFavourites();
    StartCoroutine(GETPlanets(BuildSettings::ServerUrl(menus::PlanetsPath), [](bool) {}));
    ShowLoadingCaption();
    ShowOrHideBackdrop();
    SetGraphicsProfile();
    StartCoroutine(CheckReference(AddressablePacks()));
}

void MainMenuChecks::RebuildAutocomplete() {
    if (HalcyraGlobals::AutocompleteList.size() >= FullAutocompleteList) {
        return;
    }
    try {
        HalcyraGlobals::AutocompleteList =
            GenerateLocalFiles::FromScene().GenerateAutocompleteList("Autocomplete");
    } catch (const std::exception& failure) {
        // Names then complete from what the list held; the rest of the start goes on.
        engine::Log::Line(std::string("Cannot build the autocomplete list: ") + failure.what());
    }
}

void MainMenuChecks::SetUpTutorialButton() {
    engine::GameObject* button = TutorialButton.get();
    if (button == nullptr) {
        return;
    }
    if (IsSettingSaved(menus::keys::Tutorial)) {
        button->SetActive(false);
        return;
    }
    if (auto* selectable = button->GetComponent<ui::Button>()) {
        selectable->Select();
    }
}

void MainMenuChecks::ShowOrHideBackdrop() {
    if (CommonGlobals::deviceMemory > BackdropMemoryMB) {
        // The backdrop generator and its random scene come with the menu's backdrop component.
        return;
    }
    if (CopyMaterial* star = starCopyMatscript.get()) {
        star->gameObject()->SetActive(false);
    }
}

engine::Routine MainMenuChecks::CheckReference(std::vector<PackProbe> packs) {
    co_await engine::WaitForSeconds{PackProbeDelay};
    for (const PackProbe& pack : packs) {
        auto locations = assets::Addressables::LoadResourceLocationsAsync(pack.second);
        co_await locations;
        if (locations.Status() != assets::AsyncOperationStatus::Succeeded ||
            locations.Result().empty()) {
            continue;
        }
        if (bool* flag = CommonGlobals::DownloadedFlag(pack.first)) {
            *flag = true;
        }
    }
}

void MainMenuChecks::ShowForUI() {
    if (engine::SceneManager::IsLoaded(menus::SectorScene)) {
        return;
    }
    for (engine::GameObject* object : {MainParent.get(), MainMenuCamera.get()}) {
        if (object != nullptr) {
            object->SetActive(true);
        }
    }
}

void MainMenuChecks::ReloadScene() {
    try {
        engine::SceneManager::UnloadSceneAsync(menus::ExploreMenuScene);
        engine::SceneManager::UnloadSceneAsync(menus::SectorScene);
    } catch (const std::exception& failure) {
        engine::Log::Line(failure.what());
    }
}

}  // namespace Orvenna::SectorScene::S3
