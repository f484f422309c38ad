#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ui {

// A deterministic stand-in for font metrics, so that layouts can be computed without a
// font renderer: every character is half an em wide and a line is 1.2 em high.
class TextMetrics {
public:
    static constexpr float kCharWidthEm = 0.5f;
    static constexpr float kLineHeightEm = 1.2f;

    // Characters (code points) of a UTF-8 text.
    static int CharacterCount(std::string_view text);
    // The text without markup tags such as <b> or <color=#fff>.
    static std::string StripTags(std::string_view text);
    // Width of the widest line (lines end at '\n').
    static float PreferredWidth(std::string_view text, float fontSize);
    // Lines after wrapping words within the width; a width of 0 or less means no wrapping.
    static std::vector<std::string> WrapLines(std::string_view text, float fontSize, float width);
    static float PreferredHeight(std::string_view text, float fontSize, float width,
                                 float lineSpacing = 1.0f);
};

}  // namespace ui
