/*
 * Turns text typed into the picker's fields into changes of the new colour. A numeric text is
 * filtered and parsed by OnInputValueChanged, then scaled, clamped and handed to the matching
 * setter by ApplyChannel; a hexadecimal text goes to its setter whole. Neither path runs while
 * inputFieldLock is held. The tables are indexed by enum value, so a change to either enum needs
 * the same change here.
 */
#include <optional>

#include "extras/ColorPicker.h"
#include "platform/text/Parse.h"

namespace ColorPickerUtil {
namespace {

using Channel = ColorPicker::Channel;
using FieldMember = engine::Ref<ui::InputField> ColorPicker::*;
using ToggleMember = engine::Ref<ui::Toggle> ColorPicker::*;

// In the order of Channel.
constexpr FieldMember kFields[] = {
    &ColorPicker::input_HSV_H,  &ColorPicker::input_HSV_S,  &ColorPicker::input_HSV_V,
    &ColorPicker::input_RGB_R,  &ColorPicker::input_RGB_G,  &ColorPicker::input_RGB_B,
    &ColorPicker::input_Lab_L,  &ColorPicker::input_Lab_a,  &ColorPicker::input_Lab_b,
    &ColorPicker::input_CMYK_C, &ColorPicker::input_CMYK_M, &ColorPicker::input_CMYK_Y,
    &ColorPicker::input_CMYK_K, &ColorPicker::input_Alpha,
};

// In the order of ColorPickerMode.
constexpr ToggleMember kToggles[] = {
    &ColorPicker::toggle_HSV_H, &ColorPicker::toggle_HSV_S, &ColorPicker::toggle_HSV_V,
    &ColorPicker::toggle_RGB_R, &ColorPicker::toggle_RGB_G, &ColorPicker::toggle_RGB_B,
    &ColorPicker::toggle_Lab_L, &ColorPicker::toggle_Lab_a, &ColorPicker::toggle_Lab_b,
};

// What a typed whole number stands for: the number divided by the scale, held to lo..hi.
struct FieldRange {
    // The limits apply after the division, so they are in the model's units.
    float scale, lo, hi;
};
// In the order of Channel: degrees, percentages, bytes and Lab's own units.
constexpr FieldRange kRanges[] = {
    {1, 0, 360},    {100, 0, 1},    {100, 0, 1}, {255, 0, 1}, {255, 0, 1}, {255, 0, 1}, {1, 0, 100},
    {1, -128, 127}, {1, -128, 127}, {100, 0, 1}, {100, 0, 1}, {100, 0, 1}, {100, 0, 1}, {100, 0, 1},
};

// While typing, an empty text or a lone minus sign is a number not yet written.
bool Unfinished(const std::string& text) {
    return text.empty() || text == "-";
}

}  // namespace

engine::Ref<ui::InputField>& ColorPicker::Field(Channel channel) {
    return this->*kFields[static_cast<int>(channel)];
}

engine::Ref<ui::Toggle>& ColorPicker::ModeToggle(Mode value) {
    return this->*kToggles[static_cast<int>(value)];
}

void ColorPicker::OnInputValueChanged(Channel channel, const std::string& text) {
    if (Unfinished(text) || inputFieldLock) {
        return;
    }
    const std::optional<std::int32_t> number = text::ParseInt(text);
    if (!number) {
        return;
    }
    ApplyChannel(channel, *number);
}

void ColorPicker::ApplyChannel(Channel channel, int number) {
    // The cases below dereference the models unchecked, so they must exist by then; the HSV
    // pointer stands for all of them.
    if (!m_newColorHSV) {
        // No colour set yet: start from the new colour as it reads.
        SetNewColor(m_newColor);
    }
    const FieldRange range = kRanges[static_cast<int>(channel)];
    // For example, 128 in a byte field gives 128 / 255, about 0.502, while 300 gives about 1.18
    // and is held to 1; -200 for Lab_a is held to -128.
    const float value = ClampRange(static_cast<float>(number) / range.scale, range.lo, range.hi);
    switch (channel) {
        case Channel::HSV_H:
        case Channel::HSV_S:
        case Channel::HSV_V: {
            // The distance from the group's first channel picks the member: HSV_V gives 2, which
            // is v. The model is edited in place and kept, so its other two components do not pass
            // through RGB and back.
            float ColorHSV::*fields[] = {&ColorHSV::h, &ColorHSV::s, &ColorHSV::v};
            (*m_newColorHSV).*fields[static_cast<int>(channel) - static_cast<int>(Channel::HSV_H)] =
                value;
            SetNewColorHSV(m_newColorHSV);
            break;
        }
        case Channel::RGB_R:
        case Channel::RGB_G:
        case Channel::RGB_B: {
            engine::Color color = m_newColor;
            color[static_cast<int>(channel) - static_cast<int>(Channel::RGB_R)] = value;
            SetNewColor(color);
            break;
        }
        case Channel::Lab_L:
        case Channel::Lab_a:
        case Channel::Lab_b: {
            float ColorLab::*fields[] = {&ColorLab::L, &ColorLab::a, &ColorLab::b};
            (*m_newColorLab).*fields[static_cast<int>(channel) - static_cast<int>(Channel::Lab_L)] =
                value;
            SetNewColorLab(m_newColorLab);
            break;
        }
        case Channel::CMYK_C:
        case Channel::CMYK_M:
        case Channel::CMYK_Y:
        case Channel::CMYK_K: {
            float ColorCMYK::*fields[] = {&ColorCMYK::c, &ColorCMYK::m, &ColorCMYK::y,
                                          &ColorCMYK::k};
            (*m_newColorCMYK).*
                fields[static_cast<int>(channel) - static_cast<int>(Channel::CMYK_C)] = value;
            SetNewColorCMYK(m_newColorCMYK);
            break;
        }
        case Channel::Alpha:
            // Alpha is held apart in m_alpha, so no colour setter runs.
            m_alpha = value;
            WriteAlphaUnderLock();
            RecolourNewImage();
            break;
    }
}

void ColorPicker::OnInputValueChangedHex(const std::string& text) {
    // An unchanged code is skipped, since rebuilding the colour from it would round the components
    // to hexadecimal precision. The comparison is exact, so a different letter case counts as a
    // change.
    if (inputFieldLock || (m_newColorHex && text == m_newColorHex->hex)) {
        return;
    }
    SetNewColorHex(std::make_shared<ColorHex>(text));
}

void ColorPicker::OnInputEndEdit(Channel channel, const std::string& text) {
    if (Unfinished(text)) {
        // An unfinished text counts as 0, which is then clamped like any typed number.
        OnInputValueChanged(channel, "0");
    }
}

void ColorPicker::OnInputEndEditHex(const std::string& text) {
    std::string padded = text;
    if (padded.size() < 6) {
        // Zeros go in front: 1A2B becomes 001A2B.
        padded.insert(0, 6 - padded.size(), '0');
    }
    OnInputValueChangedHex(padded);
}

}  // namespace ColorPickerUtil
