#pragma once

#include <string>

#include "model/AppSignals.h"
#include "platform/ui/Signals.h"

// The music's names that the menus' player and the sound settings share.
namespace music {

// The track that ships with the app.
inline constexpr const char* BuiltInTrack = "Orbit LOOP";
// The asset label of the downloadable tracks.
inline constexpr const char* MusicLabel = "Music";

// The playlist's own signals.
inline constexpr ui::SignalId StopAllAudioSourcesSignal{appsignals::Audio, "StopAllAudioSources"};
inline constexpr ui::SignalId NextTrackSignal{appsignals::Audio, "NextTrack"};

// text without any occurrence of part.
std::string WithoutAll(std::string text, const std::string& part);
// The track name without blanks and without the composer's "Tavrin-" prefix.
std::string CompactTrackName(const std::string& track);
// The "Audio" signal that starts the track: "Start" and its compact name.
std::string StartSignalName(const std::string& track);

}  // namespace music
