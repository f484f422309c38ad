/*
 * Moves a playback position through a clip frame by frame, with two flags telling playing, paused
 * and stopped apart.
 */
#include "platform/services/AudioSource.h"

#include <cmath>

#include "platform/engine/Time.h"

namespace services {

void AudioSource::Play() {
    time = 0;
    paused_ = false;
    // A missing or zero-length clip leaves the source stopped.
    playing_ = clip != nullptr && clip->length > 0;
}

void AudioSource::Stop() {
    playing_ = false;
    paused_ = false;
    time = 0;
}

void AudioSource::Pause() {
    if (playing_) {
        playing_ = false;
        paused_ = true;
    }
}

void AudioSource::UnPause() {
    // Resumes only after Pause; a stopped source stays stopped.
    if (paused_) {
        paused_ = false;
        playing_ = true;
    }
}

void AudioSource::Update() {
    if (!playing_) {
        return;
    }
    time += engine::Time::unscaledDeltaTime();
    float end = length();
    if (time < end) {
        return;
    }
    if (loop && end > 0) {
        // Keeps the overshoot: 2.5 seconds into a 2-second clip becomes 0.5.
        time = std::fmod(time, end);
        return;
    }
    Stop();
}

void AudioSource::OnDisable() {
    Stop();
}

}  // namespace services
