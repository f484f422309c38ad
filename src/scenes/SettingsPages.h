#pragma once

#include "extras/GraphicsSettings.h"
#include "extras/SoundSettings.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace scenes {

// The views of the settings menu's graphics and sound pages; each is also the "UI" signal
// that shows it.
inline constexpr const char* GraphicsSettingsView = "GraphicsSettings";
inline constexpr const char* SoundSettingsView = "SoundSettings";

// The graphics page: the view "GraphicsSettings", hidden until shown, which starts the page
// when it first opens. Its rows: the frame-rate button "FPSButton", the star-count button
// "StarCountButton" (row NoStars), the backdrop and warp rows (label pair, state image,
// toggle, on at first), and the canvas-size slider (0 to 100) on the menu canvas's scaler.
Orvenna::GraphicsSettings* BuildGraphicsSettingsPanel(engine::GameObject* canvas);

// The sound page: the view "SoundSettings", hidden until shown. The interface-sound and music
// rows (icon, slider 0 to 100, mute button "MuteSFXButton" or "MuteMusicButton"), the track
// label with "PreviousTrackButton" and "NextTrackButton", and the track list, one row per
// known track from the row template (label, toggle, ToggleMusicTrack).
Orvenna::SoundSettings* BuildSoundSettingsPanel(engine::Transform* canvas);

}  // namespace scenes
