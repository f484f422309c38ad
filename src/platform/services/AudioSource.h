#pragma once

#include "platform/engine/AudioClip.h"
#include "platform/engine/Component.h"

namespace services {

// Plays a clip. Nothing is heard: the source keeps its place in the clip as real time passes
// on the engine clock (unscaled, as sound ignores the game's time scale), ends a clip that
// does not loop, and stops when it is switched off.
class AudioSource : public engine::Component {
public:
    engine::AudioClipPtr clip;
    float volume = 1;
    bool loop = false;
    // Seconds into the clip.
    float time = 0;

    // From the start of the clip; nothing without a clip.
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    bool isPlaying() const { return playing_; }
    // The clip's length in seconds; 0 without a clip.
    float length() const { return clip ? clip->length : 0; }

    void Update() override;
    void OnDisable() override;

private:
    bool playing_ = false;
    bool paused_ = false;
};

}  // namespace services
