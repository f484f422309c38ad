/*
 * Converts between UTF-8 and UTF-16 with ICU, sizing each buffer for the worst case and then
 * cutting it to the length ICU reports. Malformed input is replaced by U+FFFD and does not stop
 * the conversion.
 */
#include "platform/text/Utf16.h"

#include <unicode/ustring.h>

namespace text {

std::u16string ToUtf16(std::string_view text) {
    std::u16string units(text.size(), u'\0');  // never more UTF-16 units than UTF-8 bytes
    int32_t length = 0;
    UErrorCode error = U_ZERO_ERROR;
    u_strFromUTF8WithSub(reinterpret_cast<UChar*>(units.data()), static_cast<int32_t>(units.size()),
                         &length, text.data(), static_cast<int32_t>(text.size()), 0xFFFD, nullptr,
                         &error);
    if (U_FAILURE(error)) {
        return {};
    }
    units.resize(static_cast<std::size_t>(length));
    return units;
}

std::string ToUtf8(const std::u16string& units) {
    // A euro sign is one unit and three bytes; a surrogate pair is two units but only four bytes,
    // within the six reserved.
    std::string bytes(units.size() * 3, '\0');  // at most three bytes per UTF-16 unit
    int32_t length = 0;
    UErrorCode error = U_ZERO_ERROR;
    u_strToUTF8WithSub(bytes.data(), static_cast<int32_t>(bytes.size()), &length,
                       reinterpret_cast<const UChar*>(units.data()),
                       static_cast<int32_t>(units.size()), 0xFFFD, nullptr, &error);
    if (U_FAILURE(error)) {
        return {};
    }
    bytes.resize(static_cast<std::size_t>(length));
    return bytes;
}

}  // namespace text
