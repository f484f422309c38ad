/*
 * Ties the start signal of one track to the audio source beside it.
 */
#include "menus/MusicTrackPlayer.h"

#include "menus/MenuMusic.h"
#include "model/AppSignals.h"
#include "platform/services/AudioSource.h"
#include "platform/ui/Signals.h"

namespace Orvenna::SectorScene::S3 {

void MusicTrackPlayer::Start() {
    // The signal name is worked out here once, so renaming the track later does not rebind it.
    ui::Signals::Bind(this, appsignals::Audio, menus::StartSignalName(track),
                      [this](const std::string&) {
                          if (auto* source = GetComponent<services::AudioSource>()) {
                              source->Play();
                          }
                      });
}

}  // namespace Orvenna::SectorScene::S3
