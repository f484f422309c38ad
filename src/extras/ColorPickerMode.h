#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace ColorPickerUtil {

// What the pick bar carries (the name's component) and, with it, what the area's two axes
// carry: HSV_H puts hue on the bar, saturation across the area and value up it.
enum class ColorPickerMode { HSV_H, HSV_S, HSV_V, RGB_R, RGB_G, RGB_B, Lab_L, Lab_a, Lab_b };

inline constexpr std::array<std::string_view, 9> kColorPickerModeNames = {
    "HSV_H", "HSV_S", "HSV_V", "RGB_R", "RGB_G", "RGB_B", "Lab_L", "Lab_a", "Lab_b"};

constexpr std::string_view ModeName(ColorPickerMode mode) {
    return kColorPickerModeNames[static_cast<std::size_t>(mode)];
}

inline std::optional<ColorPickerMode> ModeFromName(std::string_view name) {
    for (std::size_t i = 0; i < kColorPickerModeNames.size(); ++i) {
        if (kColorPickerModeNames[i] == name) {
            return static_cast<ColorPickerMode>(i);
        }
    }
    return std::nullopt;
}

}  // namespace ColorPickerUtil
