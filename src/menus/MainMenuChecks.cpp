/*
 * Starts the main menu and answers the signals sent to it. Awake binds the signals; Start then
 * runs the set-up steps in order and launches the planets request, the extra music and the pack
 * check as coroutines that it does not wait for. Limits, scene names and optional behaviour come
 * from Edition(), so the steps themselves hold no edition's values. ShowForUI and ReloadScene work
 * on the scenes that edition names.
 */
#include "menus/MainMenuChecks.h"

#include <exception>
#include <string>

#include "builder/CopyMaterial.h"
#include "core/CommonGlobals.h"
#include "core/SavedSetting.h"
#include "menus/GenerateBackground.h"
#include "menus/MenuMusic.h"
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

// Each pair holds the name whose downloaded flag is to be set and one address looked up on behalf
// of the whole pack. A new pack needs a name that DownloadedFlag knows, or its entry has no
// effect.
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

const menus::MenuEdition& MainMenuChecks::Edition() const {
    return menus::SectorMenuEdition;
}

// Binding here, ahead of Start, means a signal sent by one of the start steps already finds its
// receiver.
void MainMenuChecks::Awake() {
    ui::Signals::Bind(this, appsignals::NoInternet,
                      [this](const std::string&) { NoInternetLocalDB(); });
    ui::Signals::Bind(this, appsignals::SetTranslatedStrings,
                      [this](const std::string&) { AfterTranslation(); });
    ui::Signals::Bind(this, appsignals::VersionCheck,
                      [this](const std::string&) { CheckVersion(); });
    ui::Signals::Bind(this, appsignals::TriggerAudioLoad,
                      [this](const std::string&) { ReloadMusic(); });
    ui::Signals::Bind(this, menus::StopAllAudioSourcesSignal,
                      [this](const std::string&) { StopAllAudioSources(); });
    // The saved track, when registered, takes the place of the name passed here.
    ui::Signals::Bind(this, menus::NextTrackSignal,
                      [this](const std::string&) { NextTrack(menus::BuiltInTrack); });
}

void MainMenuChecks::Start() {
    RebuildAutocomplete();
    GeneratePopup();
    LoadSettings();
    SetUpTutorialButton();
    LoadFavourites();
    StartCoroutine(GETPlanets(BuildSettings::ServerUrl(menus::PlanetsPath), [](bool) {}));
    ShowLoadingCaption();
    GenerateBackdrop();
    StartCoroutine(LoadExtraMusic());
    SetGraphicsProfile(Edition());
    StartCoroutine(CheckReference(AddressablePacks()));
}

void MainMenuChecks::RebuildAutocomplete() {
    // The list is static and outlives the scene, so a return to the menu with a full list skips
    // the costly rebuild.
    if (HalcyraGlobals::AutocompleteList.size() >= Edition().fullAutocompleteList) {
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

// A saved tutorial setting hides the button only in editions that ask for it and otherwise leaves
// it as it is. Without the setting the button is selected.
void MainMenuChecks::SetUpTutorialButton() {
    engine::GameObject* button = TutorialButton.get();
    if (button == nullptr) {
        return;
    }
    if (IsSettingSaved(menus::keys::Tutorial)) {
        if (Edition().hidesFinishedTutorial) {
            button->SetActive(false);
        }
        return;
    }
    if (auto* selectable = button->GetComponent<ui::Button>()) {
        selectable->Select();
    }
}

void MainMenuChecks::GenerateBackdrop() {
    // The memory must exceed the limit: a device exactly at BackdropMemoryMB gets no backdrop, and
    // the star's object is switched off instead, unless the edition always wants the backdrop.
    if (Edition().backdropAlways || CommonGlobals::deviceMemory > BackdropMemoryMB) {
        if (GenerateBackground* sky = genBGscript.get()) {
            sky->Generate();
        }
        CreateRandomSceneBG();
        return;
    }
    if (CopyMaterial* star = starCopyMatscript.get()) {
        star->gameObject()->SetActive(false);
    }
}

// The list is taken by value so that the coroutine owns it across its waits. Flags are only ever
// set here, not cleared, so a failed or empty lookup leaves an earlier value standing.
engine::Routine MainMenuChecks::CheckReference(std::vector<PackProbe> packs) {
    co_await engine::WaitForSeconds{PackProbeDelay};
    for (const PackProbe& pack : packs) {
        auto locations = assets::Addressables::LoadResourceLocationsAsync(pack.second);
        co_await locations;
        if (locations.Status() != assets::AsyncOperationStatus::Succeeded ||
            locations.Result().empty()) {
            continue;
        }
        // When the edition names one pack, the others are still looked up but their flags stay
        // untouched.
        const char* only = Edition().probeSetsOnly;
        if (only != nullptr && pack.first != only) {
            continue;
        }
        if (bool* flag = CommonGlobals::DownloadedFlag(pack.first)) {
            *flag = true;
        }
    }
}

// One loaded scene out of the edition's list is enough to keep the menu's objects as they are, so
// that they do not appear over it.
void MainMenuChecks::ShowForUI() {
    for (const char* scene : Edition().scenesOverBackdrop) {
        if (scene != nullptr && engine::SceneManager::IsLoaded(scene)) {
            return;
        }
    }
    for (engine::GameObject* object : {MainParent.get(), MainMenuCamera.get()}) {
        if (object != nullptr) {
            object->SetActive(true);
        }
    }
}

// Requests the unloading of each scene the edition names and passes over empty entries. An
// exception is logged and ends the loop without reaching the caller.
void MainMenuChecks::ReloadScene() {
    try {
        for (const char* scene : Edition().reloadScenes) {
            if (scene != nullptr) {
                engine::SceneManager::UnloadSceneAsync(scene);
            }
        }
    } catch (const std::exception& failure) {
        engine::Log::Line(failure.what());
    }
}

}  // namespace Orvenna::SectorScene::S3
