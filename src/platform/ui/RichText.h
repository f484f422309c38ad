#pragma once

#include <string>

#include "platform/ui/Graphic.h"
#include "platform/ui/ILayoutElement.h"

namespace ui {

// Alignment codes of the rich label: a horizontal flag plus a vertical flag.
namespace TextAlignment {
constexpr int Left = 1;
constexpr int Center = 2;
constexpr int Right = 4;
constexpr int Justified = 8;
constexpr int Flush = 16;
constexpr int Top = 256;
constexpr int Middle = 512;
constexpr int Bottom = 1024;
constexpr int Baseline = 2048;
constexpr int Midline = 4096;
constexpr int Capline = 8192;
constexpr int TopLeft = Top | Left;
constexpr int TopCenter = Top | Center;
constexpr int TopRight = Top | Right;
constexpr int MiddleLeft = Middle | Left;
constexpr int MiddleCenter = Middle | Center;
constexpr int MiddleRight = Middle | Right;
constexpr int BottomLeft = Bottom | Left;
constexpr int BottomRight = Bottom | Right;
}  // namespace TextAlignment

// Style flags of the rich label.
namespace FontStyles {
constexpr int Normal = 0;
constexpr int Bold = 1;
constexpr int Italic = 2;
constexpr int Underline = 4;
}  // namespace FontStyles

// The rich text label with its right-to-left extension. The text set is kept as the
// original; what the label shows is that text fixed for right-to-left scripts (letters
// shaped, lines put in visual order) when it holds right-to-left letters or forceFix is on.
// Changing an option takes effect at the next Refresh or SetText.
class RichText : public Graphic, public ILayoutElement {
public:
    std::string font = "Default";
    float fontSize = 36.0f;
    int alignment = TextAlignment::TopLeft;
    int fontStyle = FontStyles::Normal;
    bool enableWordWrapping = true;
    bool richText = true;

    // Fix the text even when it holds no right-to-left letters.
    bool forceFix = false;
    // Keep runs of digits left to right.
    bool preserveNumbers = false;

    const std::string& text() const { return originalText_; }
    void SetText(std::string value);
    // What the label shows.
    const std::string& displayedText() const { return displayedText_; }
    // Whether the shown text was fixed as right-to-left.
    bool isRightToLeftText() const { return isRightToLeftText_; }
    // Processes the original text again with the current options.
    void Refresh();

    float preferredWidth() const override;
    float preferredHeight() const override;

private:
    std::string MeasuredText() const;

    std::string originalText_;
    std::string displayedText_;
    bool isRightToLeftText_ = false;
};

}  // namespace ui
