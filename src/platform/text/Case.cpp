/*
 * Both mappings take UTF-8 text: the ASCII one edits a copy byte by byte, the Unicode one goes
 * through UTF-16 because ICU folds UTF-16 units.
 */
#include "platform/text/Case.h"

#include <unicode/uchar.h>
#include <unicode/ustring.h>

#include "platform/text/Utf16.h"

namespace text {

namespace {

// Full folding may lengthen a text ("ß" becomes "ss"): ask for the size first.
std::u16string Fold(const std::u16string& units) {
    const auto* source = reinterpret_cast<const UChar*>(units.data());
    const auto length = static_cast<int32_t>(units.size());
    UErrorCode error = U_ZERO_ERROR;
    const int32_t needed = u_strFoldCase(nullptr, 0, source, length, U_FOLD_CASE_DEFAULT, &error);
    // The sizing call has no buffer, so U_BUFFER_OVERFLOW_ERROR is its normal outcome; on other
    // failures the text comes back unfolded.
    if (error != U_BUFFER_OVERFLOW_ERROR && U_FAILURE(error)) {
        return units;
    }
    std::u16string folded(static_cast<std::size_t>(needed), u'\0');
    error = U_ZERO_ERROR;
    // The buffer has no room for a terminator, which ICU reports as a warning that U_SUCCESS
    // accepts.
    u_strFoldCase(reinterpret_cast<UChar*>(folded.data()), needed, source, length,
                  U_FOLD_CASE_DEFAULT, &error);
    return U_SUCCESS(error) ? folded : units;
}

}  // namespace

std::string ToLowerAscii(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return lower;
}

std::string FoldCase(std::string_view text) {
    return ToUtf8(Fold(ToUtf16(text)));
}

bool ContainsIgnoringCase(std::string_view text, std::string_view part) {
    return FoldCase(text).find(FoldCase(part)) != std::string::npos;
}

}  // namespace text
