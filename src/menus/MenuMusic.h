#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/AppSignals.h"
#include "model/MusicNames.h"
#include "model/SettingsKeys.h"
#include "platform/ui/Signals.h"

// The menu music's names and its choice of the next track, kept apart from the menu so that
// the track players and tests share them.
namespace menus {

namespace keys {
// The track playing or last chosen.
inline constexpr const char* AudioTrack = settingskeys::AudioTrack;
// The user's playlist, written by the sound settings.
inline constexpr const char* AudioTracks = settingskeys::AudioTracks;
inline constexpr const char* MusicVolume = settingskeys::MusicVolume;
inline constexpr const char* UIVolume = settingskeys::UIVolume;
}  // namespace keys

// The playlist's own signals.
inline constexpr ui::SignalId StopAllAudioSourcesSignal = music::StopAllAudioSourcesSignal;
inline constexpr ui::SignalId NextTrackSignal = music::NextTrackSignal;

inline constexpr const char* BuiltInTrack = music::BuiltInTrack;
inline constexpr const char* MusicLabel = music::MusicLabel;
// Seconds a track plays when its clip's length is not known.
inline constexpr float FallbackTrackSeconds = 100.0f;

using music::CompactTrackName;
using music::StartSignalName;

// A copied track object's name without the "(Clone)" its copy was given.
std::string TrackNameOf(const std::string& objectName);
// Whether the object name marks a copy made at run time ("(clone)" in any case).
bool IsCopyName(const std::string& objectName);

// The track after `name` once its time is up, or none when the music stays as it is.
// playlist: the user's saved playlist; savedTrack: the saved "AudioTrack" when both keys are
// saved; registered: every track name known, the built-in one first.
std::optional<std::string> NextTrackAfter(const std::string& name,
                                          const std::vector<std::string>& playlist,
                                          const std::optional<std::string>& savedTrack,
                                          const std::vector<std::string>& registered);

}  // namespace menus
