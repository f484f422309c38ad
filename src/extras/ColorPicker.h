#pragma once

#include <memory>
#include <string>

#include "extras/ColorCMYK.h"
#include "extras/ColorHSV.h"
#include "extras/ColorHex.h"
#include "extras/ColorLab.h"
#include "extras/ColorPickerEvents.h"
#include "extras/ColorPickerMode.h"
#include "extras/ColorSwatch.h"
#include "extras/Eyedropper.h"
#include "extras/PickArea.h"
#include "extras/PickBar.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"

namespace ColorPickerUtil {

// The colour-choosing panel. It keeps the colour being chosen (the new colour) in RGBA and in
// HSV, Lab, hexadecimal and CMYK at once, shows it in its fields, its pick area and bar and
// its preview, and takes changes from any of them, from an eyedropper and from swatches. The
// colour the panel was opened with (the current colour) is shown beside it. Every part is
// optional; the area and the bar are used only together. Changes made on the area or the bar,
// and only those, are announced with "UI"/"ColorPickerChanged".
class ColorPicker : public engine::Component {
public:
    using Mode = ColorPickerMode;

    // The numeric fields, in the order of their handlers.
    enum class Channel {
        HSV_H,
        HSV_S,
        HSV_V,
        RGB_R,
        RGB_G,
        RGB_B,
        Lab_L,
        Lab_a,
        Lab_b,
        CMYK_C,
        CMYK_M,
        CMYK_Y,
        CMYK_K,
        Alpha
    };

    Mode mode = Mode::HSV_H;
    engine::Ref<ui::Image> newColorImage;
    engine::Ref<ui::Image> currentColorImage;
    engine::Ref<PickArea> pickArea;
    engine::Ref<PickBar> pickBar;
    engine::Ref<ui::Slider> alphaSlider;
    engine::Ref<Eyedropper> eyedropper;
    engine::Ref<ColorSwatch> colorSwatch;
    engine::Ref<ui::InputField> input_HSV_H, input_HSV_S, input_HSV_V;
    engine::Ref<ui::InputField> input_RGB_R, input_RGB_G, input_RGB_B;
    engine::Ref<ui::InputField> input_Lab_L, input_Lab_a, input_Lab_b;
    engine::Ref<ui::InputField> input_CMYK_C, input_CMYK_M, input_CMYK_Y, input_CMYK_K;
    engine::Ref<ui::InputField> input_Hex, input_Alpha;
    engine::Ref<ui::Toggle> toggle_HSV_H, toggle_HSV_S, toggle_HSV_V;
    engine::Ref<ui::Toggle> toggle_RGB_R, toggle_RGB_G, toggle_RGB_B;
    engine::Ref<ui::Toggle> toggle_Lab_L, toggle_Lab_a, toggle_Lab_b;
    engine::Ref<ui::Button> endPickButton;
    ColorPickerColorEvent onEndPick;
    engine::Ref<ui::Button> cancelButton;
    ui::Event<> onCancel;

    // Held only for the length of one call.
    bool inputFieldLock = false;
    bool pickBarLock = false;
    bool pickAreaLock = false;
    // The alpha the picker hands out; only the alpha slider and field change it.
    float m_alpha = 1;
    std::shared_ptr<ColorHSV> m_newColorHSV;
    std::shared_ptr<ColorLab> m_newColorLab;
    std::shared_ptr<ColorHex> m_newColorHex;
    std::shared_ptr<ColorCMYK> m_newColorCMYK;
    engine::Color m_newColor;
    engine::Color m_currentColor = engine::Color::black();

    // The new colour's RGB with the picker's alpha.
    engine::Color newColor() const;
    engine::Color currentColor() const { return m_currentColor; }
    // Both the colour shown as current and the new colour.
    void SetCurrentColor(engine::Color color);
    // New model objects of the new colour, with the picker's alpha.
    std::shared_ptr<ColorHSV> newColorHSV() const;
    std::shared_ptr<ColorLab> newColorLab() const;
    std::shared_ptr<ColorHex> newColorHex() const;
    std::shared_ptr<ColorCMYK> newColorCMYK() const;

    void Initialize();
    void SetNewColor(engine::Color color);
    // The object passed in is kept as the model; the other models are derived from it.
    void SetNewColorHSV(std::shared_ptr<ColorHSV> color);
    void SetNewColorLab(std::shared_ptr<ColorLab> color);
    void SetNewColorHex(std::shared_ptr<ColorHex> color);
    void SetNewColorCMYK(std::shared_ptr<ColorCMYK> color);
    // The colour at area position (x, y) with the bar at w, by the mode.
    void SetPickedColor(engine::Vector2 areaValue, float barValue);
    void SetMode(Mode value);
    void RefreshInputField();
    void RefreshPicker();

    void OnToggleValueChanged(Mode toggled, bool isOn);
    void OnAlphaSliderChanged(float value);
    void OnPickAreaChanged(engine::Vector2 value);
    void OnPickBarChanged(float value);
    void OnEyedropperChanged(engine::Color color);
    void OnInputValueChanged(Channel channel, const std::string& text);
    void OnInputValueChangedHex(const std::string& text);
    void OnInputEndEdit(Channel channel, const std::string& text);
    void OnInputEndEditHex(const std::string& text);

    // The handlers by their own names, for scene data to bind.
    void OnToggleValueChangedHSV_H(bool on) { OnToggleValueChanged(Mode::HSV_H, on); }
    void OnToggleValueChangedHSV_S(bool on) { OnToggleValueChanged(Mode::HSV_S, on); }
    void OnToggleValueChangedHSV_V(bool on) { OnToggleValueChanged(Mode::HSV_V, on); }
    void OnToggleValueChangedRGB_R(bool on) { OnToggleValueChanged(Mode::RGB_R, on); }
    void OnToggleValueChangedRGB_G(bool on) { OnToggleValueChanged(Mode::RGB_G, on); }
    void OnToggleValueChangedRGB_B(bool on) { OnToggleValueChanged(Mode::RGB_B, on); }
    void OnToggleValueChangedLab_L(bool on) { OnToggleValueChanged(Mode::Lab_L, on); }
    void OnToggleValueChangedLab_a(bool on) { OnToggleValueChanged(Mode::Lab_a, on); }
    void OnToggleValueChangedLab_b(bool on) { OnToggleValueChanged(Mode::Lab_b, on); }
    void OnInputValueChangedHSV_H(const std::string& t) { OnInputValueChanged(Channel::HSV_H, t); }
    void OnInputValueChangedHSV_S(const std::string& t) { OnInputValueChanged(Channel::HSV_S, t); }
    void OnInputValueChangedHSV_V(const std::string& t) { OnInputValueChanged(Channel::HSV_V, t); }
    void OnInputValueChangedRGB_R(const std::string& t) { OnInputValueChanged(Channel::RGB_R, t); }
    void OnInputValueChangedRGB_G(const std::string& t) { OnInputValueChanged(Channel::RGB_G, t); }
    void OnInputValueChangedRGB_B(const std::string& t) { OnInputValueChanged(Channel::RGB_B, t); }
    void OnInputValueChangedLab_L(const std::string& t) { OnInputValueChanged(Channel::Lab_L, t); }
    void OnInputValueChangedLab_a(const std::string& t) { OnInputValueChanged(Channel::Lab_a, t); }
    void OnInputValueChangedLab_b(const std::string& t) { OnInputValueChanged(Channel::Lab_b, t); }
    void OnInputValueChangedCMYK_C(const std::string& t) {
        OnInputValueChanged(Channel::CMYK_C, t);
    }
    void OnInputValueChangedCMYK_M(const std::string& t) {
        OnInputValueChanged(Channel::CMYK_M, t);
    }
    void OnInputValueChangedCMYK_Y(const std::string& t) {
        OnInputValueChanged(Channel::CMYK_Y, t);
    }
    void OnInputValueChangedCMYK_K(const std::string& t) {
        OnInputValueChanged(Channel::CMYK_K, t);
    }
    void OnInputValueChangedAlpha(const std::string& t) { OnInputValueChanged(Channel::Alpha, t); }
    void OnInputEndEditHSV_H(const std::string& t) { OnInputEndEdit(Channel::HSV_H, t); }
    void OnInputEndEditHSV_S(const std::string& t) { OnInputEndEdit(Channel::HSV_S, t); }
    void OnInputEndEditHSV_V(const std::string& t) { OnInputEndEdit(Channel::HSV_V, t); }
    void OnInputEndEditRGB_R(const std::string& t) { OnInputEndEdit(Channel::RGB_R, t); }
    void OnInputEndEditRGB_G(const std::string& t) { OnInputEndEdit(Channel::RGB_G, t); }
    void OnInputEndEditRGB_B(const std::string& t) { OnInputEndEdit(Channel::RGB_B, t); }
    void OnInputEndEditLab_L(const std::string& t) { OnInputEndEdit(Channel::Lab_L, t); }
    void OnInputEndEditLab_a(const std::string& t) { OnInputEndEdit(Channel::Lab_a, t); }
    void OnInputEndEditLab_b(const std::string& t) { OnInputEndEdit(Channel::Lab_b, t); }
    void OnInputEndEditCMYK_C(const std::string& t) { OnInputEndEdit(Channel::CMYK_C, t); }
    void OnInputEndEditCMYK_M(const std::string& t) { OnInputEndEdit(Channel::CMYK_M, t); }
    void OnInputEndEditCMYK_Y(const std::string& t) { OnInputEndEdit(Channel::CMYK_Y, t); }
    void OnInputEndEditCMYK_K(const std::string& t) { OnInputEndEdit(Channel::CMYK_K, t); }
    void OnInputEndEditAlpha(const std::string& t) { OnInputEndEdit(Channel::Alpha, t); }

    // The field of a channel, and the toggle of a mode.
    engine::Ref<ui::InputField>& Field(Channel channel);
    engine::Ref<ui::Toggle>& ModeToggle(Mode value);

    void Awake() override { Initialize(); }

private:
    // Derives every model not named in keep from m_newColor, then refreshes fields and controls.
    enum Keep { KeepNone, KeepHSV, KeepLab, KeepHex, KeepCMYK };
    void DeriveModels(Keep keep);
    void ApplyChannel(Channel channel, int value);
    void WriteAlphaUnderLock();
    void RecolourNewImage();
    void BindButtons();
    void BindControls();
    void BindFields();
    void BindToggles();
};

}  // namespace ColorPickerUtil
