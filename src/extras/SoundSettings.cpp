/*
 * Runs the sound page by saving each change first and then raising a signal about it. Start loads
 * the saved track, volumes and marks, and applies the volumes through the same setters that handle
 * later changes. Muting relies on those setters, which remember the last level other than 0. The
 * next and previous buttons go through Step, which gathers the lists, PickTrack, which chooses,
 * and ChangeTrack, which saves and announces the choice.
 */
#include "extras/SoundSettings.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/CommonGlobals.h"
#include "core/SavedSetting.h"
#include "extras/ToggleMusicTrack.h"
#include "model/AppSignals.h"
#include "model/MusicNames.h"
#include "model/SettingsKeys.h"
#include "model/SettingsSignals.h"
#include "platform/save/SaveFile.h"
#include "platform/ui/Signals.h"
#include "platform/ui/Toggle.h"

namespace Orvenna {
namespace {

namespace keys = settingskeys;

void ShowIcon(const engine::Ref<ui::Image>& icon, const engine::SpritePtr& sprite) {
    if (ui::Image* image = icon.get()) {
        image->sprite = sprite;
    }
}

// The entry step places away from index in a list of count, going round at both ends.
std::size_t Around(std::size_t index, int step, std::size_t count) {
    const auto signedCount = static_cast<long>(count);
    // Adding the count keeps the sum from going negative, as % would keep the minus sign: index 0,
    // step -1 and count 3 give (0 - 1 + 3) % 3 = 2. The count must not be 0.
    const long next = (static_cast<long>(index) + step % signedCount + signedCount) % signedCount;
    return static_cast<std::size_t>(next);
}

}  // namespace

void SoundSettings::Start() {
    const std::optional<std::string> track = LoadSavedSetting<std::string>(keys::AudioTrack);
    ShowTrack(track.value_or(music::BuiltInTrack));
    LoadVolume(keys::MusicVolume, MusicSlider.get(), savedMusicVolume,
               &SoundSettings::SetMusicVolume);
    LoadVolume(keys::UIVolume, SFXSlider.get(), savedSFXVolume, &SoundSettings::SetSFXVolume);
    // The marks must be loaded before BuildTrackRows, which compares each row's name with them.
    if (auto saved = LoadSavedSetting<std::vector<std::string>>(keys::AudioTracks)) {
        AudioTracks = std::move(*saved);
    }
    BuildTrackRows();
}

// Applying the level also saves it and raises its signals, so a missing key is written with the
// default on the first start. A saved 0.9 becomes 90 on the slider.
void SoundSettings::LoadVolume(const char* key, ui::Slider* slider, float& saved,
                               void (SoundSettings::*apply)(float)) {
    // The file keeps the fraction the music player reads; the page works in the slider's unit,
    // so that unmuting after a restart gives back the user's level.
    if (std::optional<float> fraction = LoadSavedSetting<float>(key)) {
        saved = *fraction * SliderScale;
    }
    if (slider != nullptr) {
        slider->SetValueWithoutNotify(saved);
    }
    (this->*apply)(saved);
}

void SoundSettings::BuildTrackRows() {
    engine::GameObject* rowTemplate = TrackItemTemplate.get();
    engine::Transform* parent = TrackItemParent.get();
    if (rowTemplate == nullptr || parent == nullptr) {
        return;
    }
    // Rows come from the known tracks, so a marked name that is no longer known gets no row.
    // Earlier rows are not removed, and a second call would add the list again.
    for (const std::string& name : CommonGlobals::AudioTracks) {
        engine::GameObject* row = engine::GameObject::Instantiate(rowTemplate, parent);
        // The name is in place before the toggle changes, so anything that change runs can already
        // read it.
        if (auto* label = ToggleMusicTrack::LabelOf(row->transform())) {
            label->SetText(name);
        }
        const bool marked =
            std::find(AudioTracks.begin(), AudioTracks.end(), name) != AudioTracks.end();
        auto* toggle = ToggleMusicTrack::ToggleOf(row->transform());
        if (marked && toggle != nullptr) {
            toggle->SetIsOn(true);
        }
    }
}

void SoundSettings::SetSFXVolume(float value) {
    // A value of 0 leaves savedSFXVolume alone, which is what lets unmuting bring back the earlier
    // level.
    if (value != 0) {
        ShowIcon(SFXVolume, VolumeON);
        savedSFXVolume = value;
        ui::Signals::Send(settingssignals::ButtonClick);
    } else {
        ShowIcon(SFXVolume, VolumeOFF);
    }
    // Saved before the signal, so that a listener reading the file finds the new level.
    save::Save(keys::UIVolume, value / SliderScale);
    ui::Signals::Send(settingssignals::SoundSFX);
}

void SoundSettings::SetMusicVolume(float value) {
    if (value != 0) {
        ShowIcon(MusicVolume, VolumeON);
        savedMusicVolume = value;
    } else {
        ShowIcon(MusicVolume, VolumeOFF);
    }
    save::Save(keys::MusicVolume, value / SliderScale);
    ui::Signals::Send(settingssignals::SoundMusic);
}

// A slider at 90 goes to 0, and the next call brings it back to 90. The fallback is for a page
// that started with a saved volume of 0, where no earlier level is known.
void SoundSettings::ToggleMute(ui::Slider* slider, float saved, float fallback, const char* key) {
    if (slider == nullptr) {
        return;
    }
    if (slider->value() != 0) {
        slider->SetValue(0);
    } else {
        slider->SetValue(saved > 0 ? saved : fallback);
    }
    // Reads the slider again, so the file gets the level it ended on.
    save::Save(key, slider->value() / SliderScale);
}

void SoundSettings::ToggleMuteSFX() {
    ToggleMute(SFXSlider.get(), savedSFXVolume, DefaultSFXVolume, keys::UIVolume);
}

void SoundSettings::ToggleMuteMusic() {
    ToggleMute(MusicSlider.get(), savedMusicVolume, DefaultMusicVolume, keys::MusicVolume);
}

std::optional<std::string> SoundSettings::PickTrack(
    const std::optional<std::vector<std::string>>& playlist, const std::string& current,
    const std::vector<std::string>& allTracks, int step) {
    if (playlist) {
        // A saved but empty playlist means no change; it does not fall back to all tracks.
        if (playlist->empty()) {
            return std::nullopt;
        }
        const auto found = std::find(playlist->begin(), playlist->end(), current);
        // A current track outside the playlist leads to its first entry in both directions.
        if (found == playlist->end()) {
            return playlist->front();
        }
        const auto index = static_cast<std::size_t>(found - playlist->begin());
        return (*playlist)[Around(index, step, playlist->size())];
    }
    if (allTracks.empty()) {
        return std::nullopt;
    }
    // Takes the first track whose name contains current, so a partial name is enough, and an empty
    // one matches the first track.
    const auto found = std::find_if(allTracks.begin(), allTracks.end(), [&](const std::string& t) {
        return t.find(current) != std::string::npos;
    });
    if (found == allTracks.end()) {
        // With no match, going forward begins at the first track and going back at the last.
        return step > 0 ? allTracks.front() : allTracks.back();
    }
    const auto index = static_cast<std::size_t>(found - allTracks.begin());
    return allTracks[Around(index, step, allTracks.size())];
}

void SoundSettings::Step(int step) {
    // Read from the file at each step, not from AudioTracks, which this class fills only in Start.
    std::optional<std::vector<std::string>> playlist =
        LoadSavedSetting<std::vector<std::string>>(keys::AudioTracks);
    const std::optional<std::string> saved = LoadSavedSetting<std::string>(keys::AudioTrack);
    std::optional<std::string> next;
    // Both values are needed here; if either is missing, the step goes through all known tracks,
    // starting from the label's text.
    if (playlist && saved) {
        next = PickTrack(playlist, *saved, CommonGlobals::AudioTracks, step);
    } else {
        std::string shown = TrackText ? TrackText->text : std::string();
        const std::size_t extension = std::char_traits<char>::length(TrackExtension);
        // Cuts four characters by length without comparing them: "Dawn.mp3" gives "Dawn", and a
        // label shorter than the extension gives an empty name.
        shown = shown.size() >= extension ? shown.substr(0, shown.size() - extension) : "";
        next = PickTrack(std::nullopt, shown, CommonGlobals::AudioTracks, step);
    }
    if (next) {
        ChangeTrack(*next);
    }
}

void SoundSettings::GetNextElement() {
    Step(1);
}

void SoundSettings::GetPreviousElement() {
    Step(-1);
}

// The stop signal goes out before the start signal, since the reverse order could stop the new
// track as well. The name is saved before the start and next-track signals, so their listeners can
// read it from the file.
void SoundSettings::ChangeTrack(const std::string& name) {
    ui::Signals::Send(music::StopAllAudioSourcesSignal);
    save::Save(keys::AudioTrack, name);
    ShowTrack(name);
    ui::Signals::Send(appsignals::Audio, music::StartSignalName(name));
    ui::Signals::Send(music::NextTrackSignal);
}

void SoundSettings::ShowTrack(const std::string& name) {
    const std::string shown = name + TrackExtension;
    if (ui::Text* label = TrackText.get()) {
        label->text = shown;
    }
    if (ui::RichText* rich = TrackRichText.get()) {
        rich->SetText(shown);
    }
}

}  // namespace Orvenna
