#pragma once

#include <string>

#include "platform/engine/AudioClip.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace scenes {

// The catalogue's builder name of the downloadable music tracks.
inline constexpr const char* MusicTrackBuilder = "MusicTrack";

// A music track's player: an object named after the track with its audio source (the clip)
// and the player that starts it on the menu's signal. A template without a parent.
engine::GameObject* BuildMusicTrack(const std::string& track, engine::AudioClipPtr clip,
                                    engine::Transform* parent = nullptr);

// Registers the builder the catalogue names for the downloadable tracks.
void RegisterMusicTrackBuilder();

}  // namespace scenes
