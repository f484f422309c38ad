/*
 * Turns UTF-8 labels into text that can be drawn from left to right, working in UTF-16 through the
 * ICU library. RtlFix looks for a right-to-left letter, then converts, shapes and reorders in that
 * order, because letters join according to their neighbours in logical order. The internal helpers
 * return nullopt when ICU reports a failure, and the string functions then give back the caller's
 * text. No state is kept between calls.
 */
#include "platform/text/RightToLeft.h"

#include <unicode/ubidi.h>
#include <unicode/uchar.h>
#include <unicode/ushape.h>
#include <unicode/ustring.h>
#include <unicode/utf8.h>

#include <memory>
#include <optional>

#include "platform/text/Utf16.h"

namespace text {

namespace {

using Utf16 = std::u16string;

const UChar* Units(const Utf16& text) {
    return reinterpret_cast<const UChar*>(text.data());
}
UChar* Units(Utf16& text) {
    return reinterpret_cast<UChar*>(text.data());
}

std::optional<Utf16> Shape(const Utf16& text) {
    constexpr uint32_t options =
        U_SHAPE_LETTERS_SHAPE | U_SHAPE_TEXT_DIRECTION_LOGICAL | U_SHAPE_LENGTH_GROW_SHRINK;
    int32_t length = static_cast<int32_t>(text.size());
    UErrorCode error = U_ZERO_ERROR;
    // With no buffer this call only measures. ICU then reports a buffer overflow along with the
    // length it needs, so that one error counts as success here.
    int32_t needed = u_shapeArabic(Units(text), length, nullptr, 0, options, &error);
    if (error != U_BUFFER_OVERFLOW_ERROR && U_FAILURE(error)) {
        return std::nullopt;
    }
    Utf16 shaped(needed, u'\0');
    error = U_ZERO_ERROR;
    // The buffer holds exactly the measured length with no room for a terminator, which ICU
    // reports as a warning that U_FAILURE ignores.
    int32_t written = u_shapeArabic(Units(text), length, Units(shaped), needed, options, &error);
    if (U_FAILURE(error)) {
        return std::nullopt;
    }
    shaped.resize(written);
    return shaped;
}

// Numbers take the direction of the letters around them, so a right-to-left line reverses
// them too.
UCharDirection U_CALLCONV NumbersAsRightToLeft(const void*, UChar32 c) {
    UCharDirection direction = u_charDirection(c);
    if (direction == U_EUROPEAN_NUMBER || direction == U_ARABIC_NUMBER) {
        return U_RIGHT_TO_LEFT;
    }
    // This value tells ICU to use its own class for the character, so only digits are overridden.
    return static_cast<UCharDirection>(U_BIDI_CLASS_DEFAULT);
}

struct BidiCloser {
    void operator()(UBiDi* bidi) const { ubidi_close(bidi); }
};

std::optional<Utf16> ReorderLine(const Utf16& line, bool keepNumbersLtr) {
    if (line.empty()) {
        return line;
    }
    UErrorCode error = U_ZERO_ERROR;
    std::unique_ptr<UBiDi, BidiCloser> bidi(ubidi_open());
    if (!bidi) {
        return std::nullopt;
    }
    if (!keepNumbersLtr) {
        // Must come before ubidi_setPara, which resolves the directions using this callback.
        // Without it, the digits 12 among Hebrew letters stay 12; with it they come out as 21.
        ubidi_setClassCallback(bidi.get(), NumbersAsRightToLeft, nullptr, nullptr, nullptr, &error);
    }
    ubidi_setPara(bidi.get(), Units(line), static_cast<int32_t>(line.size()), UBIDI_RTL, nullptr,
                  &error);
    Utf16 visual(line.size(), u'\0');  // removing controls only ever shortens the line
    // A label draws the visual string from left to right and puts each combining mark on the
    // letter before it, so marks stay after their base letter (rule L3 of the bidi algorithm).
    constexpr uint16_t options =
        UBIDI_DO_MIRRORING | UBIDI_REMOVE_BIDI_CONTROLS | UBIDI_KEEP_BASE_COMBINING;
    int32_t written = ubidi_writeReordered(bidi.get(), Units(visual),
                                           static_cast<int32_t>(visual.size()), options, &error);
    // One check covers the three calls above, since ICU functions do nothing when handed an error
    // that is already set.
    if (U_FAILURE(error)) {
        return std::nullopt;
    }
    visual.resize(written);
    return visual;
}

// Lines are reordered one by one, so that the first line stays on top; a line ends at any
// paragraph separator ("\n", "\r", U+2029, ...), which stays where it was.
std::optional<Utf16> Reorder(const Utf16& text, bool keepNumbersLtr) {
    Utf16 result;
    std::size_t start = 0;
    // Runs one step past the end so that the last line is flushed too. For "ab\ncd" the lines are
    // cut at i = 2 and i = 5, and start moves to 3 in between.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        bool lineEnds = i == text.size() || u_charDirection(text[i]) == U_BLOCK_SEPARATOR;
        if (!lineEnds) {
            continue;
        }
        std::optional<Utf16> line = ReorderLine(text.substr(start, i - start), keepNumbersLtr);
        if (!line) {
            return std::nullopt;
        }
        result += *line;
        if (i < text.size()) {
            result += text[i];
        }
        start = i + 1;
    }
    return result;
}

}  // namespace

bool HasRightToLeftLetters(std::string_view text) {
    int32_t i = 0;
    int32_t length = static_cast<int32_t>(text.size());
    while (i < length) {
        UChar32 c = 0;
        U8_NEXT(text.data(), i, length, c);
        // U8_NEXT gives a negative value for malformed bytes but still advances i, so the loop
        // goes on. Digits and punctuation never count as letters, whatever their direction.
        if (c < 0 || !u_isalpha(c)) {
            continue;
        }
        UCharDirection direction = u_charDirection(c);
        if (direction == U_RIGHT_TO_LEFT || direction == U_RIGHT_TO_LEFT_ARABIC) {
            return true;
        }
    }
    return false;
}

std::string ShapeArabic(std::string_view text) {
    std::optional<Utf16> shaped = Shape(ToUtf16(text));
    return shaped ? ToUtf8(*shaped) : std::string(text);
}

std::string ReorderVisual(std::string_view text, bool keepNumbersLtr) {
    std::optional<Utf16> visual = Reorder(ToUtf16(text), keepNumbersLtr);
    return visual ? ToUtf8(*visual) : std::string(text);
}

std::string RtlFix(std::string_view text, const RtlOptions& options) {
    if (!options.forceFix && !HasRightToLeftLetters(text)) {
        return std::string(text);
    }
    std::optional<Utf16> units = ToUtf16(text);
    if (options.shapeLetters) {
        // A failed shaping leaves units empty, which skips the reordering and returns the original
        // text.
        units = Shape(*units);
    }
    if (units && options.reorder) {
        units = Reorder(*units, options.preserveNumbers);
    }
    return units ? ToUtf8(*units) : std::string(text);
}

}  // namespace text
