#pragma once

#include <string>

#include "platform/engine/Component.h"

namespace Orvenna::SectorScene::S3 {

// Plays one music track: starts the audio source on its object when the menu sends the
// track's start signal ("Audio", "Start" followed by the track's compact name).
class MusicTrackPlayer : public engine::Component {
public:
    // The track's name, as the menu registers it.
    std::string track;

    // Binds the start signal once the track is named (scene data names it after adding).
    void Start() override;
};

}  // namespace Orvenna::SectorScene::S3
