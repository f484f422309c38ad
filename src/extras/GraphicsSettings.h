#pragma once

#include <array>
#include <cstddef>

#include "extras/SettingsRow.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Sprite.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace Orvenna {

// The graphics page of the settings menu: the frame rate (30, 60, 120), the sector scene's
// backdrops, the warp effect and its flash, the UI canvas's scale and the star-count button.
// Each change takes effect at once and is saved under its own key, which the start-up and the
// scenes read on later runs.
class GraphicsSettings : public engine::Component {
public:
    // --- Set in scene data
    engine::Ref<engine::GameObject> NoStars, SystemBG, PulsarBG, WarpOpt, WarpFlashOpt;
    engine::Ref<ui::Text> FPSText, ButtonSwitchLabel, pulsarText, systemText, warpText,
        warpFlashText;
    engine::Ref<ui::RichText> FPSRichText, ButtonSwitchRichLabel, pulsarRichText, systemRichText,
        warpRichText, warpFlashRichText;
    engine::Ref<ui::Image> PulsarImage, SystemImage, WarpImage, WarpFlashImage;
    engine::SpritePtr GreenImage, RedImage;
    engine::Ref<ui::Toggle> PulsarBGToggle, SystemBGToggle, WarpToggle, WarpFlashToggle;
    engine::Ref<ui::CanvasScaler> canvasScaler;
    engine::Ref<ui::Slider> CanvasSizeSlider;

    // --- Own state
    // The frame-rate choice: 0 = 30, 1 = 60, 2 = 120.
    int FPSValue = 0;
    int fps = 30;

    // The frame rates of the three choices; the first is also the least a saved rate reads as.
    static constexpr std::array<int, 3> FrameRates = {30, 60, 120};
    // Common-table entries of the star-count button's three labels.
    static constexpr int SomeStars = 57, AllStars = 58, NoStarsLabel = 59;

    void Start() override;

    void SetFPS();
    void SetPulsarBG(bool value);
    void SetSystemBG(bool value);
    void Warp(bool value);
    void WarpFlash(bool value);
    // value: the slider's 0 to 100.
    void SaveCanvasSize(float value);
    void ButtonLabelSwitch();

    // The choice a saved rate gives: 30 -> 0, 60 -> 1, 120 -> 2; a rate below 30 counts as 30
    // (its quotient would have no logarithm), and one past the last choice as the first.
    static int FrameRateChoice(int savedRate);

private:
    void ShowFrameRate();
    void HideRowsForEdition();
    void ApplyRateToEngine();
};

}  // namespace Orvenna
