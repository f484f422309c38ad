/*
 * Keeps one picked colour in step across RGB, HSV, Lab, hex and CMYK and across the area, bar,
 * text fields and preview images. Each setter stores the colour in the model it came in, computes
 * m_newColor from it, derives the other models, then refreshes the fields and the picker. Two
 * tables indexed by the mode translate between a colour and its place on the area and bar. Lock
 * flags keep a refresh from writing back into the control that caused it. Alpha is held apart in
 * m_alpha and joined to the colour when it is read.
 */
#include "extras/ColorPicker.h"

#include <utility>

#include "model/AppSignals.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/Signals.h"

namespace ColorPickerUtil {
namespace {

using engine::Color;
using engine::Vector2;

// The fraction of the a or b range -128..127 that a Lab component stands at.
float LabFraction(float component) {
    return (component + 128.0f) / 255.0f;
}
// Inverse of LabFraction: 0 gives -128, 1 gives 127 and the middle, 0.5, gives -0.5.
float LabComponent(float fraction) {
    return ClampRange(fraction * 255.0f - 128.0f, -128, 127);
}

// Where the colour stands on the bar (w) and the area (x, y), by mode.
struct PickerPlace {
    float w, x, y;
};
using PlaceOf = PickerPlace (*)(const ColorHSV&, const ColorLab&, Color);
// Indexed by the numeric value of Mode, so the rows must follow its order: three for HSV, three
// for RGB, three for Lab. The bar carries the component the row puts first, the area the other
// two. A new mode needs a row here and one in kPicks.
constexpr PlaceOf kPlaces[] = {
    [](const ColorHSV& h, const ColorLab&, Color) {
        return PickerPlace{h.h / 360, h.s, h.v};
    },
    [](const ColorHSV& h, const ColorLab&, Color) {
        return PickerPlace{h.s, h.h / 360, h.v};
    },
    [](const ColorHSV& h, const ColorLab&, Color) {
        return PickerPlace{h.v, h.h / 360, h.s};
    },
    [](const ColorHSV&, const ColorLab&, Color c) {
        return PickerPlace{c.r, c.b, c.g};
    },
    [](const ColorHSV&, const ColorLab&, Color c) {
        return PickerPlace{c.g, c.b, c.r};
    },
    [](const ColorHSV&, const ColorLab&, Color c) {
        return PickerPlace{c.b, c.r, c.g};
    },
    [](const ColorHSV&, const ColorLab& l, Color) {
        return PickerPlace{l.L / 100, LabFraction(l.a), LabFraction(l.b)};
    },
    [](const ColorHSV&, const ColorLab& l, Color) {
        return PickerPlace{LabFraction(l.a), LabFraction(l.b), l.L / 100};
    },
    [](const ColorHSV&, const ColorLab& l, Color) {
        return PickerPlace{LabFraction(l.b), LabFraction(l.a), l.L / 100};
    },
};

// The colour at a place of the area and bar, as the model the mode belongs to.
struct Picked {
    // At most one pointer is set; when both are null the colour is in rgb.
    std::shared_ptr<ColorHSV> hsv;
    std::shared_ptr<ColorLab> lab;
    Color rgb;
};
Picked PickHsv(float h, float s, float v) {
    return {std::make_shared<ColorHSV>(ClampRange(h * 360, 0, 360), ClampRange(s, 0, 1),
                                       ClampRange(v, 0, 1), 1.0f),
            nullptr,
            {}};
}
Picked PickLab(float L, float a, float b) {
    return {nullptr,
            std::make_shared<ColorLab>(ClampRange(L * 100, 0, 100), LabComponent(a),
                                       LabComponent(b), 1.0f),
            {}};
}
using PickOf = Picked (*)(float x, float y, float w);
// Each row undoes the row of kPlaces at the same index. In the fourth, the place is w = red, x =
// blue, y = green, so the colour is read back as (w, y, x).
constexpr PickOf kPicks[] = {
    [](float x, float y, float w) { return PickHsv(w, x, y); },
    [](float x, float y, float w) { return PickHsv(x, w, y); },
    [](float x, float y, float w) { return PickHsv(x, y, w); },
    [](float x, float y, float w) {
        return Picked{nullptr, nullptr, Color(w, y, x, 1)};
    },
    [](float x, float y, float w) {
        return Picked{nullptr, nullptr, Color(y, w, x, 1)};
    },
    [](float x, float y, float w) {
        return Picked{nullptr, nullptr, Color(x, y, w, 1)};
    },
    [](float x, float y, float w) { return PickLab(w, x, y); },
    [](float x, float y, float w) { return PickLab(y, w, x); },
    [](float x, float y, float w) { return PickLab(y, x, w); },
};

std::string Whole(float value) {
    return text::Format(value, "0");
}

}  // namespace

// The alpha stored in m_newColor is ignored; m_alpha is the one that counts.
Color ColorPicker::newColor() const {
    return {m_newColor.r, m_newColor.g, m_newColor.b, m_alpha};
}

void ColorPicker::SetCurrentColor(Color color) {
    m_currentColor = color;
    SetNewColor(color);
}

// Hands out a fresh copy carrying m_alpha, so a caller changing it does not disturb the picker.
// The stored model must already exist, as it is dereferenced unchecked; the same holds for the
// three getters below.
std::shared_ptr<ColorHSV> ColorPicker::newColorHSV() const {
    const ColorHSV& c = *m_newColorHSV;
    return std::make_shared<ColorHSV>(c.h, c.s, c.v, m_alpha);
}

std::shared_ptr<ColorLab> ColorPicker::newColorLab() const {
    const ColorLab& c = *m_newColorLab;
    return std::make_shared<ColorLab>(c.L, c.a, c.b, m_alpha);
}

std::shared_ptr<ColorHex> ColorPicker::newColorHex() const {
    return std::make_shared<ColorHex>(m_newColorHex->hex, m_alpha);
}

std::shared_ptr<ColorCMYK> ColorPicker::newColorCMYK() const {
    const ColorCMYK& c = *m_newColorCMYK;
    return std::make_shared<ColorCMYK>(c.c, c.m, c.y, c.k, m_alpha);
}

// Expects m_newColor to be up to date. The model named by keep is not recomputed, because a trip
// through RGB can lose what was entered: HSV (200, 0, 0.5) is a grey, and deriving it again would
// give hue 0.
void ColorPicker::DeriveModels(Keep keep) {
    if (keep != KeepHSV) {
        m_newColorHSV = std::make_shared<ColorHSV>(m_newColor);
    }
    if (keep != KeepLab) {
        m_newColorLab = std::make_shared<ColorLab>(m_newColor);
    }
    if (keep != KeepHex) {
        m_newColorHex = std::make_shared<ColorHex>(m_newColor);
    }
    if (keep != KeepCMYK) {
        m_newColorCMYK = std::make_shared<ColorCMYK>(m_newColor);
    }
    RefreshInputField();
    RefreshPicker();
}

void ColorPicker::SetNewColor(Color color) {
    m_newColor = color;
    DeriveModels(KeepNone);
}

// The given object is kept, not copied, and must not be null. ToColor may write to it, turning a
// hue of 360 into 0.
void ColorPicker::SetNewColorHSV(std::shared_ptr<ColorHSV> color) {
    m_newColorHSV = std::move(color);
    m_newColor = m_newColorHSV->ToColor();
    DeriveModels(KeepHSV);
}

void ColorPicker::SetNewColorLab(std::shared_ptr<ColorLab> color) {
    m_newColorLab = std::move(color);
    m_newColor = m_newColorLab->ToColor();
    DeriveModels(KeepLab);
}

void ColorPicker::SetNewColorHex(std::shared_ptr<ColorHex> color) {
    m_newColorHex = std::move(color);
    m_newColor = m_newColorHex->ToColor();
    DeriveModels(KeepHex);
}

void ColorPicker::SetNewColorCMYK(std::shared_ptr<ColorCMYK> color) {
    m_newColorCMYK = std::move(color);
    m_newColor = m_newColorCMYK->ToColor();
    DeriveModels(KeepCMYK);
}

// Does the work of DeriveModels for a place on the area and bar. The picked HSV or Lab object is
// kept as it is, so dragging through grey or black does not throw the hue away.
void ColorPicker::SetPickedColor(Vector2 areaValue, float barValue) {
    Picked picked = kPicks[static_cast<int>(mode)](areaValue.x, areaValue.y, barValue);
    m_newColor = picked.hsv   ? picked.hsv->ToColor()
                 : picked.lab ? picked.lab->ToColor()
                              : picked.rgb;
    m_newColorHSV = picked.hsv ? picked.hsv : std::make_shared<ColorHSV>(m_newColor);
    m_newColorLab = picked.lab ? picked.lab : std::make_shared<ColorLab>(m_newColor);
    m_newColorHex = std::make_shared<ColorHex>(m_newColor);
    m_newColorCMYK = std::make_shared<ColorCMYK>(m_newColor);
    RefreshInputField();
    RefreshPicker();
}

// Changes only how the colour is laid out, not the colour; both controls get the mode before the
// refresh gives them positions that fit it.
void ColorPicker::SetMode(Mode value) {
    mode = value;
    if (pickArea) {
        pickArea->mode = value;
    }
    if (pickBar) {
        pickBar->mode = value;
    }
    RefreshPicker();
}

void ColorPicker::RefreshPicker() {
    if (!pickArea || !pickBar || !m_newColorHSV || !m_newColorLab) {
        return;
    }
    const PickerPlace place =
        kPlaces[static_cast<int>(mode)](*m_newColorHSV, *m_newColorLab, m_newColor);
    // Written even while the area is locked.
    pickArea->lValue = m_newColorLab->L;
    // The control the user is dragging is locked and keeps its own position; only the other one is
    // moved to match.
    if (!pickAreaLock) {
        pickArea->pickBarValue = place.w;
        pickArea->m_value = {ClampRange(place.x, 0, 1), ClampRange(place.y, 0, 1)};
        pickArea->Refresh();
    }
    if (!pickBarLock) {
        pickBar->pickAreaValue = {place.x, place.y};
        pickBar->m_value = ClampRange(place.w, 0, 1);
        pickBar->Refresh();
    }
}

void ColorPicker::RefreshInputField() {
    if (!m_newColorHSV || !m_newColorLab || !m_newColorHex || !m_newColorCMYK) {
        return;
    }
    const ColorHSV& hsv = *m_newColorHSV;
    const ColorLab& lab = *m_newColorLab;
    const ColorCMYK& cmyk = *m_newColorCMYK;
    // Scaled to the units the fields show: a saturation of 0.5 reads 50, a red of 1 reads 255,
    // while hue and Lab are shown as they are.
    const std::pair<Channel, float> shown[] = {
        {Channel::HSV_H, hsv.h},
        {Channel::HSV_S, hsv.s * 100},
        {Channel::HSV_V, hsv.v * 100},
        {Channel::RGB_R, m_newColor.r * 255},
        {Channel::RGB_G, m_newColor.g * 255},
        {Channel::RGB_B, m_newColor.b * 255},
        {Channel::Lab_L, lab.L},
        {Channel::Lab_a, lab.a},
        {Channel::Lab_b, lab.b},
        {Channel::CMYK_C, cmyk.c * 100},
        {Channel::CMYK_M, cmyk.m * 100},
        {Channel::CMYK_Y, cmyk.y * 100},
        {Channel::CMYK_K, cmyk.k * 100},
    };
    // Marks the writes below as coming from the picker, so that a change handler that tests the
    // flag does not take them for user input.
    inputFieldLock = true;
    for (const auto& [channel, value] : shown) {
        if (engine::Ref<ui::InputField>& field = Field(channel)) {
            field->SetText(Whole(value));
        }
    }
    if (input_Hex) {
        input_Hex->SetText(m_newColorHex->hex);
    }
    inputFieldLock = false;
    RecolourNewImage();
    if (currentColorImage) {
        currentColorImage->color = m_currentColor;
    }
}

void ColorPicker::RecolourNewImage() {
    if (newColorImage) {
        newColorImage->color = newColor();
    }
}

// Writing the slider can raise its change event; under the lock OnAlphaSliderChanged returns at
// once instead of storing the value again.
void ColorPicker::WriteAlphaUnderLock() {
    inputFieldLock = true;
    if (input_Alpha) {
        input_Alpha->SetText(Whole(m_alpha * 100));
    }
    if (alphaSlider) {
        alphaSlider->SetValue(m_alpha);
    }
    inputFieldLock = false;
}

// Only the text field and the preview need updating, since none of the colour models depends on
// m_alpha. A value of 0.25 is shown as 25.
void ColorPicker::OnAlphaSliderChanged(float value) {
    if (inputFieldLock) {
        return;
    }
    m_alpha = value;
    inputFieldLock = true;
    if (input_Alpha) {
        input_Alpha->SetText(Whole(m_alpha * 100));
    }
    inputFieldLock = false;
    RecolourNewImage();
}

// Combines the new area position with the bar's present value, or 0 without a bar. The signal goes
// out after the unlock, when models and fields already hold the new colour.
void ColorPicker::OnPickAreaChanged(Vector2 value) {
    pickAreaLock = true;
    SetPickedColor(value, pickBar ? pickBar->value() : 0);
    pickAreaLock = false;
    ui::Signals::Send(appsignals::ColorPickerChanged);
}

// Mirror of OnPickAreaChanged: the bar is locked and the area supplies the other two components.
void ColorPicker::OnPickBarChanged(float value) {
    pickBarLock = true;
    SetPickedColor(pickArea ? pickArea->value() : Vector2(), value);
    pickBarLock = false;
    ui::Signals::Send(appsignals::ColorPickerChanged);
}

// With both locks on, the fields and previews follow the sampled colour while the area and bar
// keep their positions. No ColorPickerChanged signal is sent from here.
void ColorPicker::OnEyedropperChanged(Color color) {
    pickAreaLock = true;
    pickBarLock = true;
    SetNewColor(color);
    pickAreaLock = false;
    pickBarLock = false;
}

void ColorPicker::OnToggleValueChanged(Mode toggled, bool isOn) {
    // The call for a toggle going off is ignored, so the mode comes from the one turned on, in
    // whichever order the two calls arrive.
    if (isOn) {
        SetMode(toggled);
    }
}

}  // namespace ColorPickerUtil
