#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace Orvenna {

// The sound page of the settings menu: the interface-sound and music volumes with their mute
// buttons, the current track with the next and previous buttons, and the list of tracks in
// which the user marks those the music may play. It saves the values and raises the audio
// signals; the menus' music player applies them.
class SoundSettings : public engine::Component {
public:
    // --- Set in scene data
    engine::SpritePtr VolumeON, VolumeOFF;
    engine::Ref<ui::Image> SFXVolume, MusicVolume;
    // Both 0 to 100.
    engine::Ref<ui::Slider> SFXSlider, MusicSlider;
    engine::Ref<ui::Text> TrackText;
    engine::Ref<ui::RichText> TrackRichText;
    // A row: its label as first child, its toggle as second, a ToggleMusicTrack on the row.
    engine::Ref<engine::GameObject> TrackItemTemplate;
    engine::Ref<engine::Transform> TrackItemParent;

    // --- Own state, in the sliders' unit (0 to 100)
    // The last level other than 0, which unmuting restores.
    float savedSFXVolume = DefaultSFXVolume;
    float savedMusicVolume = DefaultMusicVolume;
    // The user's marked tracks, as saved.
    std::vector<std::string> AudioTracks;

    static constexpr float DefaultSFXVolume = 90;
    static constexpr float DefaultMusicVolume = 50;
    // The saved volumes are fractions of the slider's 100.
    static constexpr float SliderScale = 100;
    // The track label shows the name with its file's extension.
    static constexpr const char* TrackExtension = ".mp3";

    void Start() override;

    // value: the slider's 0 to 100.
    void SetSFXVolume(float value);
    void SetMusicVolume(float value);
    void ToggleMuteSFX();
    void ToggleMuteMusic();
    void GetNextElement();
    void GetPreviousElement();
    void ChangeTrack(const std::string& name);

    // The track after (step 1) or before (step -1) the current one, or none when the choice
    // changes nothing. playlist: the saved marked tracks when both they and the current track
    // are saved; allTracks: every track known; shown: the track label without its extension.
    static std::optional<std::string> PickTrack(
        const std::optional<std::vector<std::string>>& playlist, const std::string& current,
        const std::vector<std::string>& allTracks, int step);

private:
    void LoadVolume(const char* key, ui::Slider* slider, float& saved,
                    void (SoundSettings::*apply)(float));
    void ToggleMute(ui::Slider* slider, float saved, float fallback, const char* key);
    void ShowTrack(const std::string& name);
    void BuildTrackRows();
    void Step(int step);
};

}  // namespace Orvenna
