/*
 * Connects the picker to its widgets and gives it a first colour. Each bind method skips the parts
 * that are not assigned and adds listeners that lead back to the picker's own methods or events.
 * WhileAlive wraps each of these listeners, so one that fires after the picker is gone does
 * nothing. No listener id is kept, so Initialize is to run once per picker: a second run would add
 * every listener again.
 */
#include <functional>
#include <utility>

#include "extras/ColorPicker.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/ToggleGroup.h"

namespace ColorPickerUtil {
namespace {

// A listener that calls the picker while it lives; widgets may outlive it.
template <class... Args, class Call>
std::function<void(Args...)> WhileAlive(ColorPicker* picker, Call call) {
    engine::Ref<ColorPicker> self(picker);
    return [self, call](Args... args) {
        if (self) {
            call(*self.get(), args...);
        }
    };
}

// A channel missing from this list would get no listeners; the hexadecimal field has no channel
// and is bound separately.
constexpr ColorPicker::Channel kNumericChannels[] = {
    ColorPicker::Channel::HSV_H,  ColorPicker::Channel::HSV_S,  ColorPicker::Channel::HSV_V,
    ColorPicker::Channel::RGB_R,  ColorPicker::Channel::RGB_G,  ColorPicker::Channel::RGB_B,
    ColorPicker::Channel::Lab_L,  ColorPicker::Channel::Lab_a,  ColorPicker::Channel::Lab_b,
    ColorPicker::Channel::CMYK_C, ColorPicker::Channel::CMYK_M, ColorPicker::Channel::CMYK_Y,
    ColorPicker::Channel::CMYK_K, ColorPicker::Channel::Alpha,
};

}  // namespace

void ColorPicker::Initialize() {
    // Binding comes first, so the area and the bar are initialised by the time the first colour is
    // set.
    BindButtons();
    BindControls();
    BindFields();
    BindToggles();
    // The panel starts on opaque black until a caller gives it its colour.
    SetNewColor(engine::Color::black());
}

void ColorPicker::BindButtons() {
    if (endPickButton) {
        // newColor is read at the click, not at binding, so the event carries the latest colour
        // and alpha.
        endPickButton->onClick.AddListener(
            WhileAlive<>(this, [](ColorPicker& p) { p.onEndPick.Invoke(p.newColor()); }));
    }
    if (cancelButton) {
        cancelButton->onClick.AddListener(
            WhileAlive<>(this, [](ColorPicker& p) { p.onCancel.Invoke(); }));
    }
}

void ColorPicker::BindControls() {
    if (pickArea && pickBar) {
        // The mode is copied before Initialize so that both controls start with it, and listening
        // begins only after.
        pickArea->mode = mode;
        pickBar->mode = mode;
        pickArea->Initialize();
        pickBar->Initialize();
        pickBar->onValueChanged.AddListener(
            WhileAlive<float>(this, [](ColorPicker& p, float w) { p.OnPickBarChanged(w); }));
        pickArea->onValueChanged.AddListener(WhileAlive<engine::Vector2>(
            this, [](ColorPicker& p, engine::Vector2 v) { p.OnPickAreaChanged(v); }));
    }
    if (alphaSlider) {
        alphaSlider->onValueChanged.AddListener(
            WhileAlive<float>(this, [](ColorPicker& p, float a) { p.OnAlphaSliderChanged(a); }));
    }
    if (eyedropper) {
        eyedropper->onValueChanged.AddListener(WhileAlive<engine::Color>(
            this, [](ColorPicker& p, engine::Color c) { p.OnEyedropperChanged(c); }));
        eyedropper->onEndSampling.AddListener(WhileAlive<engine::Color>(
            this, [](ColorPicker& p, engine::Color c) { p.SetNewColor(c); }));
    }
    if (colorSwatch) {
        // The swatch must not paint an image itself: a picked colour goes through onPickColor to
        // SetNewColor. The picker's preview image is what the swatch stores from on AddColor.
        colorSwatch->targetGraphic = nullptr;
        colorSwatch->sourceGraphic = newColorImage;
        colorSwatch->onPickColor.AddListener(WhileAlive<engine::Color>(
            this, [](ColorPicker& p, engine::Color c) { p.SetNewColor(c); }));
    }
}

// Numeric fields act while typing and at the end of an edit; the hexadecimal one only at the
// end, since a half-typed code is a different colour.
void ColorPicker::BindFields() {
    for (Channel channel : kNumericChannels) {
        engine::Ref<ui::InputField>& field = Field(channel);
        if (!field) {
            continue;
        }
        // channel is captured by value, so each handler keeps its own after the loop moves on.
        auto handler = WhileAlive<const std::string&>(
            this, [channel](ColorPicker& p, const std::string& text) {
                p.OnInputValueChanged(channel, text);
            });
        field->onValueChanged.AddListener(handler);
        field->onEndEdit.AddListener(handler);
    }
    if (input_Hex) {
        input_Hex->onEndEdit.AddListener(WhileAlive<const std::string&>(
            this, [](ColorPicker& p, const std::string& text) { p.OnInputValueChangedHex(text); }));
    }
}

void ColorPicker::BindToggles() {
    auto* group = GetComponent<ui::ToggleGroup>();
    if (group == nullptr) {
        group = gameObject()->AddComponent<ui::ToggleGroup>();
    }
    for (std::size_t i = 0; i < kColorPickerModeNames.size(); ++i) {
        // The position in the name list is the mode's value, so both must keep the same order.
        const auto toggled = static_cast<Mode>(i);
        engine::Ref<ui::Toggle>& toggle = ModeToggle(toggled);
        if (!toggle) {
            continue;
        }
        toggle->SetGroup(group);
        toggle->onValueChanged.AddListener(WhileAlive<bool>(
            this, [toggled](ColorPicker& p, bool on) { p.OnToggleValueChanged(toggled, on); }));
    }
}

}  // namespace ColorPickerUtil
