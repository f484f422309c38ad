/*
 * Brings the downloadable music into the menu and keeps one track following another.
 * LoadExtraMusic instantiates the tracks, SyncAudioSettings registers their names and sources in
 * the shared globals, and NextTrack picks the track to start and times its end. When that timer,
 * NextMusicTrackInList, runs out, it asks menus::NextTrackAfter for a successor and hands it to
 * ChangeTrack, which saves the name and announces it by signals. Registration has to come before
 * NextTrack and the volume calls, because these read the registered lists.
 */
#include <algorithm>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "core/CommonGlobals.h"
#include "core/SavedSetting.h"
#include "menus/MainMenuChecks.h"
#include "menus/MenuMusic.h"
#include "model/AppSignals.h"
#include "platform/assets/Addressables.h"
#include "platform/engine/Log.h"
#include "platform/save/SaveFile.h"
#include "platform/services/AudioSource.h"
#include "platform/ui/Signals.h"

namespace Orvenna::SectorScene::S3 {
namespace {

namespace keys = menus::keys;

// The sources of every music track; none before the shared globals are in a scene.
std::vector<engine::Ref<services::AudioSource>>* MusicSources() {
    CommonGlobals* globals = CommonGlobals::Instance();
    return globals != nullptr ? &globals->Musicsources : nullptr;
}

void SetVolume(const std::vector<engine::Ref<services::AudioSource>>& sources, float volume) {
    for (const auto& source : sources) {
        // An entry whose source no longer resolves is skipped, so the list may hold stale
        // references.
        if (services::AudioSource* live = source.get()) {
            live->volume = volume;
        }
    }
}

}  // namespace

engine::Routine MainMenuChecks::LoadExtraMusic() {
    const std::string pack = Edition().musicPack;
    const bool* downloaded = CommonGlobals::DownloadedFlag(pack);
    if (CommonGlobals::CheckAssetPack(pack) || (downloaded != nullptr && *downloaded)) {
        auto load = assets::Addressables::LoadAssetsAsync<engine::GameObject>(
            menus::MusicLabel, [self = engine::Ref<MainMenuChecks>(this)](
                                   const engine::Ref<engine::GameObject>& track) {
                // The load can outlast the menu, so the callback looks the menu up through a Ref
                // for each track instead of relying on a captured this.
                MainMenuChecks* menu = self.get();
                if (menu == nullptr || !track) {
                    return;
                }
                engine::GameObject::Instantiate(track.get(), menu->AudioParent.get());
                menu->musicLoaded = true;
            });
        co_await load;
    }
    // Runs even when the pack is absent, because the built-in track and the saved volumes are set
    // up there too.
    StartCoroutine(SyncAudioSettings());
}

void MainMenuChecks::ReloadMusic() {
    // LoadExtraMusic sets the flag when a track is instantiated, not when it is called, so a start
    // without the pack leaves the way open for another try.
    if (!musicLoaded) {
        StartCoroutine(LoadExtraMusic());
    }
}

engine::Routine MainMenuChecks::SyncAudioSettings() {
    co_await engine::WaitForSeconds{MusicRegisterDelay};
    auto* sources = MusicSources();
    if (engine::Transform* parent = AudioParent.get()) {
        for (engine::Transform* each :
             parent->gameObject()->GetComponentsInChildren<engine::Transform>()) {
            const std::string& name = each->gameObject()->name;
            // Only objects named as copies count as tracks: "Tune(Clone)" is registered as "Tune",
            // while other transforms under the parent are passed over.
            if (!menus::IsCopyName(name)) {
                continue;
            }
            CommonGlobals::AudioTracks.push_back(menus::TrackNameOf(name));
            auto* source = each->GetComponent<services::AudioSource>();
            if (sources != nullptr && source != nullptr) {
                sources->emplace_back(source);
            }
        }
    }
    NextTrack(menus::BuiltInTrack);
    // Comes after the loop so that the sources just added get the saved volume too.
    SetMusicSound();
    SetSFXSound();
}

// The argument is only a fallback: a saved track replaces it, provided that track is registered.
void MainMenuChecks::NextTrack(std::string foundTrack) {
    const std::optional<std::string> saved = LoadSavedSetting<std::string>(keys::AudioTrack);
    const auto& registered = CommonGlobals::AudioTracks;
    if (saved && std::find(registered.begin(), registered.end(), *saved) != registered.end()) {
        foundTrack = *saved;
    }
    if (auto playlist = LoadSavedSetting<std::vector<std::string>>(keys::AudioTracks)) {
        // This member is the saved playlist, not the CommonGlobals list of the same name, which
        // holds the registered tracks. Without a saved playlist it keeps its content.
        AudioTracks = *playlist;
    }
    ui::Signals::Send(appsignals::Audio, menus::StartSignalName(foundTrack));
    // The running timer has to stop first, or two timers would each change the track.
    engine::Routines::Stop(CommonGlobals::musicCoroutine);
    CommonGlobals::musicCoroutine = StartCoroutine(NextMusicTrackInList(foundTrack));
}

float MainMenuChecks::TrackSeconds(const std::string& name) const {
    float seconds = 0;
    if (auto* sources = MusicSources()) {
        for (const auto& source : *sources) {
            const services::AudioSource* live = source.get();
            if (live == nullptr) {
                continue;
            }
            const bool matches = Edition().trackLengthByClipName
                                     ? live->clip != nullptr && live->clip->name == name
                                     : menus::TrackNameOf(live->gameObject()->name) == name;
            if (matches) {
                // The loop goes on after a match, so among several matching sources the last one
                // decides.
                seconds = live->length();
            }
        }
    }
    // A clip of unknown length would change the track every frame.
    return seconds > 0 ? seconds : menus::FallbackTrackSeconds;
}

engine::Routine MainMenuChecks::NextMusicTrackInList(std::string name) {
    co_await engine::WaitForSeconds{TrackSeconds(name)};
    std::optional<std::string> saved;
    // Read after the wait, so a track saved in the meantime counts. Without a saved playlist the
    // value stays empty, and the successor is looked up by name among the registered tracks.
    if (IsSettingSaved(keys::AudioTracks)) {
        saved = LoadSavedSetting<std::string>(keys::AudioTrack);
    }
    if (std::optional<std::string> next =
            menus::NextTrackAfter(name, AudioTracks, saved, CommonGlobals::AudioTracks)) {
        ChangeTrack(*next);
    }
}

void MainMenuChecks::ChangeTrack(std::string name) {
    ui::Signals::Send(menus::StopAllAudioSourcesSignal);
    // Saving comes before the start signal, so that NextTrack, which prefers the saved name,
    // agrees with the track announced. A failed save is logged and the music still changes.
    try {
        save::Save(keys::AudioTrack, name);
    } catch (const std::exception& failure) {
        engine::Log::Line(std::string("Cannot save the music track: ") + failure.what());
    }
    ui::Signals::Send(appsignals::Audio, menus::StartSignalName(name));
    ui::Signals::Send(menus::NextTrackSignal);
}

void MainMenuChecks::StopAllAudioSources() {
    if (auto* sources = MusicSources()) {
        for (const auto& source : *sources) {
            if (services::AudioSource* live = source.get()) {
                live->Stop();
            }
        }
    }
}

void MainMenuChecks::SetMusicSound() {
    auto* sources = MusicSources();
    if (sources == nullptr) {
        return;
    }
    // With no saved volume the sources keep the one they have.
    if (std::optional<float> volume = LoadSavedSetting<float>(keys::MusicVolume)) {
        SetVolume(*sources, *volume);
    }
}

void MainMenuChecks::SetSFXSound() {
    if (std::optional<float> volume = LoadSavedSetting<float>(keys::UIVolume)) {
        SetVolume(SFXsources, *volume);
    }
}

}  // namespace Orvenna::SectorScene::S3
