/*
 * Restores the saved graphics choices into the page's controls and carries out each later change.
 * Start hides the rows the edition does not use, then fills in the frame rate, the four toggles
 * and the canvas scale from their keys. The handlers save a new value, put it in the globals or
 * engine settings that use it, and refresh the row. The frame rate keeps two fields in step:
 * FPSValue is the position in the cycle and fps the rate itself.
 */
#include "extras/GraphicsSettings.h"

#include <cmath>
#include <optional>
#include <string>
#include <utility>

#include "core/CommonGlobals.h"
#include "core/SavedSetting.h"
#include "core/SceneGlobals.h"
#include "model/HalcyraGlobals.h"
#include "model/SettingsKeys.h"
#include "platform/engine/Application.h"
#include "platform/save/SaveFile.h"

namespace Orvenna {
namespace {

// Editions as CommonGlobals::scene holds them.
constexpr int kGalaxyEdition = 0;
constexpr int kSectorEdition = 1;
// The slider shows the scaler's match as a percentage.
constexpr float kSliderScale = 100.0f;

std::string ButtonLabel(int entry) {
    return CommonGlobals::CommonStringAt(static_cast<std::size_t>(entry));
}

}  // namespace

int GraphicsSettings::FrameRateChoice(int savedRate) {
    const int rate = savedRate < FrameRates[0] ? FrameRates[0] : savedRate;
    // The integer division comes first, then the logarithm is cut to a whole number: 120 / 30 = 4
    // gives 2, and 90 / 30 = 3 gives about 1.58, so 1.
    return static_cast<int>(std::log2(static_cast<double>(rate / FrameRates[0])));
}

void GraphicsSettings::Start() {
    CommonGlobals::LogAnalyticsEvent("GraphicsSettings", "StartFunction", "ok");
    HideRowsForEdition();
    // The saved rate is only loaded and shown here; ApplyRateToEngine runs when SetFPS is called.
    if (std::optional<int> saved = LoadSavedSetting<int>(settingskeys::FPS)) {
        fps = *saved < FrameRates[0] ? FrameRates[0] : *saved;
        ShowFrameRate();
        FPSValue = FrameRateChoice(*saved);
    }
    const std::pair<const char*, engine::Ref<ui::Toggle> GraphicsSettings::*> toggles[] = {
        {settingskeys::PulsarBG, &GraphicsSettings::PulsarBGToggle},
        {settingskeys::WarpOption, &GraphicsSettings::WarpToggle},
        {settingskeys::WarpFlashOption, &GraphicsSettings::WarpFlashToggle},
        {settingskeys::SystemBG, &GraphicsSettings::SystemBGToggle},
    };
    for (const auto& [key, toggle] : toggles) {
        std::optional<bool> saved = LoadSavedSetting<bool>(key);
        // With nothing saved, the toggle keeps the state it already has.
        if (saved && (this->*toggle)) {
            (this->*toggle)->SetIsOn(*saved);
        }
    }
    // The save holds the scaler's fraction, so 0.5 sets the match to 0.5 and the slider to 50.
    if (std::optional<float> saved = LoadSavedSetting<float>(SceneGlobals::CanvasScalerSizeKey)) {
        if (ui::CanvasScaler* scaler = canvasScaler.get()) {
            scaler->matchWidthOrHeight = *saved;
        }
        if (ui::Slider* slider = CanvasSizeSlider.get()) {
            slider->SetValue(*saved * kSliderScale);
        }
    }
}

// Editions other than these two keep all their rows.
void GraphicsSettings::HideRowsForEdition() {
    if (CommonGlobals::scene == kSectorEdition) {
        SetRowShown(NoStars, false);
    } else if (CommonGlobals::scene == kGalaxyEdition) {
        // The galaxy edition has no sector scene to draw backdrops or warps in.
        for (const auto* row : {&SystemBG, &PulsarBG, &WarpOpt, &WarpFlashOpt}) {
            SetRowShown(*row, false);
        }
    }
}

void GraphicsSettings::ShowFrameRate() {
    ShowText({FPSText, FPSRichText}, std::to_string(fps));
}

// Each press moves one step through 30, 60 and 120. From 2 the counter reaches 3, which falls to
// the last branch and starts again at 30.
void GraphicsSettings::SetFPS() {
    ++FPSValue;
    if (FPSValue == 1 || FPSValue == 2) {
        fps = FrameRates[static_cast<std::size_t>(FPSValue)];
    } else {
        FPSValue = 0;
        fps = FrameRates[0];
    }
    save::Save(settingskeys::FPS, fps);
    ShowFrameRate();
    ApplyRateToEngine();
}

void GraphicsSettings::ApplyRateToEngine() {
    // Vertical sync is turned off so that the chosen rate sets the pace.
    engine::QualitySettings::vSyncCount = 0;
    engine::Application::targetFrameRate = fps;
    // Exactly one limiter runs: two would add to the same target twice a frame.
    CommonGlobals::coroutine.Stop();
    // The new handle is kept in the shared globals, where the next rate change finds it to stop
    // it.
    CommonGlobals::coroutine = StartCoroutine(CommonGlobals::WaitForNextFrame(fps));
}

void GraphicsSettings::SetPulsarBG(bool value) {
    save::Save(settingskeys::PulsarBG, value);
    HalcyraGlobals::showPulsarBG = value;
    SyncValues(value, {{pulsarText, pulsarRichText}, PulsarImage, PulsarBGToggle}, GreenImage,
               RedImage);
}

void GraphicsSettings::SetSystemBG(bool value) {
    save::Save(settingskeys::SystemBG, value);
    HalcyraGlobals::showSystemBG = value;
    SyncValues(value, {{systemText, systemRichText}, SystemImage, SystemBGToggle}, GreenImage,
               RedImage);
}

void GraphicsSettings::Warp(bool value) {
    save::Save(settingskeys::WarpOption, value);
    HalcyraGlobals::WarpOption = value;
    SyncValues(value, {{warpText, warpRichText}, WarpImage, WarpToggle}, GreenImage, RedImage);
}

void GraphicsSettings::WarpFlash(bool value) {
    save::Save(settingskeys::WarpFlashOption, value);
    HalcyraGlobals::WarpFlashOption = value;
    SyncValues(value, {{warpFlashText, warpFlashRichText}, WarpFlashImage, WarpFlashToggle},
               GreenImage, RedImage);
}

void GraphicsSettings::SaveCanvasSize(float value) {
    // The slider's 0 to 100 becomes 0 to 1 before it is applied and saved; Start multiplies it
    // back.
    const float match = value / kSliderScale;
    if (ui::CanvasScaler* scaler = canvasScaler.get()) {
        scaler->matchWidthOrHeight = match;
    }
    save::Save(SceneGlobals::CanvasScalerSizeKey, match);
}

// The button keeps no counter: its present label text is the state, so the three texts must differ
// from one another. The cycle runs from SomeStars to AllStars with 1.5, to NoStarsLabel with 3,
// and back to SomeStars with 1. A missing or unknown label counts as SomeStars.
void GraphicsSettings::ButtonLabelSwitch() {
    ui::Text* label = ButtonSwitchLabel.get();
    const std::string shown = label != nullptr ? label->text : std::string();
    float factor = 1.5f;
    int next = AllStars;
    if (shown == ButtonLabel(NoStarsLabel)) {
        factor = 1.0f;
        next = SomeStars;
    } else if (shown == ButtonLabel(AllStars)) {
        factor = 3.0f;
        next = NoStarsLabel;
    }
    ShowText({ButtonSwitchLabel, ButtonSwitchRichLabel}, ButtonLabel(next));
    CommonGlobals::deviceMemoryDivider = factor;
    save::Save(settingskeys::GraphicsStarCount, factor);
}

}  // namespace Orvenna
