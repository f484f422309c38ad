/*
 * Turns texts into percent-escaped form and back, byte by byte, so a UTF-8 character of several
 * bytes becomes several %XX groups. The two public escapers share Escape and differ only in what a
 * blank becomes.
 */
#include "platform/web/UrlEscape.h"

#include <optional>

#include "platform/web/HexDigit.h"

namespace web {
namespace {

bool IsUnreserved(unsigned char c) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) {
        return true;
    }
    return c == '-' || c == '.' || c == '_' || c == '~';
}

void AppendPercent(std::string& out, unsigned char c) {
    static constexpr char digits[] = "0123456789ABCDEF";
    out += '%';
    // High half first, then low: the byte 0xE9 splits into 14 and 9 and gives %E9.
    out += digits[c >> 4];
    out += digits[c & 0x0F];
}

std::string Escape(std::string_view text, bool blankAsPlus) {
    std::string out;
    // Three characters for a byte is the worst case, so the text doesn't have to grow.
    out.reserve(text.size() * 3);
    for (char ch : text) {
        auto c = static_cast<unsigned char>(ch);
        if (IsUnreserved(c)) {
            out += ch;
        } else if (c == ' ' && blankAsPlus) {
            out += '+';
        } else {
            AppendPercent(out, c);
        }
    }
    return out;
}

}  // namespace

std::string EscapeURL(std::string_view text) {
    return Escape(text, true);
}

std::string EscapePathSegment(std::string_view text) {
    return Escape(text, false);
}

std::string UnEscapeURL(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Both digits must lie inside the text: "%41" gives "A", while "%4" at the end is copied
        // as it is.
        if (text[i] == '%' && i + 2 < text.size()) {
            auto high = HexDigitValue(text[i + 1]);
            auto low = HexDigitValue(text[i + 2]);
            if (high && low) {
                out += static_cast<char>(*high * 16 + *low);
                // Skips the two digits; the loop's own step passes the "%".
                i += 2;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

}  // namespace web
