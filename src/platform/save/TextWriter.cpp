/*
 * Builds compact JSON by appending to one string. Each value call goes through BeforeValue, which
 * places the comma that a second or later entry needs, while a member's comma is written with its
 * name instead. A stack with one flag per open container remembers whether something is already in
 * it, so every Begin call needs its matching End call, and names belong only inside an open
 * object. Finished text is read in place or moved out.
 */
#include "platform/save/TextWriter.h"

#include <simdjson.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

namespace save {
namespace {

// Text with nothing to escape: printable ASCII other than the quote and the backslash.
bool IsPlain(std::string_view text) {
    // The flag is gathered over the whole text, with no early return; empty text counts as plain.
    unsigned char bad = 0;
    for (char c : text) {
        // Plain char may be signed, which would make bytes from 0x80 up negative and let them slip
        // past the upper test.
        const auto byte = static_cast<unsigned char>(c);
        bad |= static_cast<unsigned char>(byte < 0x20 || byte >= 0x7F || c == '"' || c == '\\');
    }
    return bad == 0;
}

// Copies bytes from 0x7F up unchanged, so the text must already be valid UTF-8; Quoted checks that
// first.
void AppendEscaped(std::string& out, std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
            case '"':
                out += "\\\"";
                continue;
            case '\\':
                out += "\\\\";
                continue;
            case '\b':
                out += "\\b";
                continue;
            case '\f':
                out += "\\f";
                continue;
            case '\n':
                out += "\\n";
                continue;
            case '\r':
                out += "\\r";
                continue;
            case '\t':
                out += "\\t";
                continue;
            default:
                break;
        }
        if (byte < 0x20) {
            out += "\\u00";
            out += kHex[byte >> 4];
            out += kHex[byte & 0xF];
        } else {
            out += c;
        }
    }
}

// Below 10^15 the library writes a whole number as its digits and ".0" ("-0.0" for negative
// zero); most stored numbers are whole, and its general shortest-digits search costs several
// times more than printing the integer.
bool AppendWhole(std::string& out, double value) {
    constexpr double kFixedLimit = 1e15;
    // Written as a negated "less than" so that NaN fails it too. The limit also keeps the integer
    // cast below in range.
    if (!(std::fabs(value) < kFixedLimit) || std::trunc(value) != value) {
        return false;
    }
    char digits[24];
    char* end = digits;
    // Tests the sign bit because -0.0 < 0 is false. The digits then come from the absolute value:
    // -3.0 gives "-", "3" and ".0".
    if (std::signbit(value)) {
        *end++ = '-';
    }
    end =
        std::to_chars(end, digits + sizeof digits, static_cast<std::int64_t>(std::fabs(value))).ptr;
    out.append(digits, end);
    out += ".0";
    return true;
}

}  // namespace

// In [1,2] the first number finds the flag false and only sets it, and the second finds it true
// and writes the comma. After a name the flag is already set, so only named_ is cleared. At the
// top level there is no container and no comma.
void TextWriter::BeforeValue() {
    if (named_) {
        named_ = false;
        return;
    }
    if (!filled_.empty()) {
        if (filled_.back()) {
            text_ += ',';
        }
        filled_.back() = true;
    }
}

void TextWriter::Quoted(std::string_view value) {
    if (IsPlain(value)) {
        text_ += '"';
        text_ += value;
        text_ += '"';
        return;
    }
    // Must come before AppendEscaped, which would copy broken bytes through. The dump brings its
    // own quotes, so this branch adds none.
    if (!simdjson::validate_utf8(value.data(), value.size())) {
        // The library's own replacement of broken sequences, rare enough to take its path.
        text_ += nlohmann::ordered_json(std::string(value))
                     .dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
        return;
    }
    text_ += '"';
    AppendEscaped(text_, value);
    text_ += '"';
}

void TextWriter::Null() {
    BeforeValue();
    text_ += "null";
}

void TextWriter::Bool(bool value) {
    BeforeValue();
    text_ += value ? "true" : "false";
}

void TextWriter::Integer(std::int64_t value) {
    BeforeValue();
    // The longest value, the lowest 64-bit integer, takes 20 characters with its sign.
    char digits[24];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    text_.append(digits, result.ptr);
}

void TextWriter::Float(double value) {
    BeforeValue();
    // JSON has no literal for NaN or infinity. BeforeValue has already run, so the null is
    // separated like any other value.
    if (!std::isfinite(value)) {
        text_ += "null";
        return;
    }
    if (AppendWhole(text_, value)) {
        return;
    }
    // The JSON library's own shortest form ("1.0", "0.10000000149011612", "1e+20"), so stored
    // text reads the same as before.
    char digits[64];
    // The result has no terminating zero; its length comes from the returned end.
    char* end = nlohmann::detail::to_chars(digits, digits + sizeof digits, value);
    text_.append(digits, end);
}

void TextWriter::String(std::string_view value) {
    BeforeValue();
    Quoted(value);
}

void TextWriter::BeginObject() {
    BeforeValue();
    text_ += '{';
    // Pushed only after BeforeValue, which must mark the parent as filled, not the new container.
    filled_.push_back(false);
}

void TextWriter::Name(std::string_view name) {
    if (filled_.back()) {
        text_ += ',';
    }
    filled_.back() = true;
    Quoted(name);
    text_ += ':';
    named_ = true;
}

// Leaves out the comma, since that depends on the object the name lands in; NameQuoted adds it.
std::string TextWriter::QuotedName(std::string_view name) {
    TextWriter writer;
    writer.Quoted(name);
    writer.text_ += ':';
    return writer.Take();
}

void TextWriter::NameQuoted(std::string_view quoted) {
    if (filled_.back()) {
        text_ += ',';
    }
    filled_.back() = true;
    text_ += quoted;
    named_ = true;
}

void TextWriter::EndObject() {
    // Uncovers the parent's flag, set when this object began, so the next sibling gets its comma.
    filled_.pop_back();
    text_ += '}';
}

void TextWriter::BeginArray() {
    BeforeValue();
    text_ += '[';
    filled_.push_back(false);
}

void TextWriter::EndArray() {
    filled_.pop_back();
    text_ += ']';
}

}  // namespace save
