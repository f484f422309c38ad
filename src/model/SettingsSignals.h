#pragma once

#include "model/AppSignals.h"
#include "platform/ui/Signals.h"

// The signals the settings pages raise for other parts of the app.
namespace settingssignals {

// The sound page: a button's click sound, and the interface and music volumes saved anew.
inline constexpr ui::SignalId ButtonClick{appsignals::UI, "ButtonClick"};
inline constexpr ui::SignalId SoundSFX{appsignals::UI, "SoundSFX"};
inline constexpr ui::SignalId SoundMusic{appsignals::UI, "SoundMusic"};
// The galaxy scene rebuilds its current structure (after a warp, a grid choice, the bloom
// setting).
inline constexpr ui::SignalId CreateStructure{appsignals::Scene, "CreateStructure"};

}  // namespace settingssignals
