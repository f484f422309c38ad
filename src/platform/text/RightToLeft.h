#pragma once

#include <string>
#include <string_view>

// Right-to-left text for labels that draw their characters from left to right: Arabic letters
// joined into their presentation forms and each line put into visual order. All texts are UTF-8;
// invalid bytes read as U+FFFD.
namespace text {

struct RtlOptions {
    bool forceFix = false;         // fix a text even when it holds no right-to-left letters
    bool preserveNumbers = false;  // keep runs of digits (Western and Arabic-Indic) left to right
    bool shapeLetters = true;      // join Arabic letters; Hebrew and Yiddish need no shaping
    bool reorder = true;           // put each line in visual order; off to reshape only
};

// True when the text holds a Hebrew, Arabic or other right-to-left letter.
bool HasRightToLeftLetters(std::string_view text);

// Arabic letters replaced by their isolated, initial, medial or final presentation forms, lam
// and alef joined into one ligature, marks (tashkeel) into their spacing forms so that a label
// without mark placement can draw them; the text stays in logical order.
std::string ShapeArabic(std::string_view text);

// Each line as a right-to-left paragraph in visual order, mirrored brackets and no directional
// controls; combining marks (Hebrew points, the Arabic marks shaping leaves as they are) stay
// after their base letter, where a label that draws left to right expects them. Runs of
// left-to-right letters keep their order; runs of digits keep theirs only when `keepNumbersLtr` is
// set, otherwise they are reversed with the letters around them.
std::string ReorderVisual(std::string_view text, bool keepNumbersLtr);

// What the rich label's right-to-left extension shows: a text without right-to-left letters
// stays as it is unless `forceFix` is set; otherwise it is shaped and reordered as the options
// say. The result is for display only: fixing it again would reverse it back.
std::string RtlFix(std::string_view text, const RtlOptions& options = {});

}  // namespace text
