/*
 * Turns colour text into a Color and a Color back into hex digits. Text starting with '#' goes to
 * ParseHex and other text to ParseName; both work in bytes and return an empty optional on
 * failure, so the caller's colour is written only after a full parse. In the other direction the
 * Color becomes a Color32 first, which clamps it, so an HDR channel above 1 comes out as FF.
 */
#include "platform/maths/ColorUtility.h"

#include <array>
#include <cstdint>
#include <optional>

#include "platform/maths/Color32.h"

namespace engine {

namespace {

struct NamedColor {
    std::string_view name;
    Color32 value;
};

// The names the engine accepts, with its values for them (note "grey" but no "gray").
constexpr std::array<NamedColor, 22> kNamedColors = {{
    {"red", {255, 0, 0, 255}},           {"cyan", {0, 255, 255, 255}},
    {"blue", {0, 0, 255, 255}},          {"darkblue", {0, 0, 160, 255}},
    {"lightblue", {173, 216, 230, 255}}, {"purple", {128, 0, 128, 255}},
    {"yellow", {255, 255, 0, 255}},      {"lime", {0, 255, 0, 255}},
    {"fuchsia", {255, 0, 255, 255}},     {"white", {255, 255, 255, 255}},
    {"silver", {192, 192, 192, 255}},    {"grey", {128, 128, 128, 255}},
    {"black", {0, 0, 0, 255}},           {"orange", {255, 165, 0, 255}},
    {"brown", {165, 42, 42, 255}},       {"maroon", {128, 0, 0, 255}},
    {"green", {0, 128, 0, 255}},         {"olive", {128, 128, 0, 255}},
    {"navy", {0, 0, 128, 255}},          {"teal", {0, 128, 128, 255}},
    {"aqua", {0, 255, 255, 255}},        {"magenta", {255, 0, 255, 255}},
}};

std::optional<std::uint8_t> HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return static_cast<std::uint8_t>(c - '0');
    }
    if (c >= 'a' && c <= 'f') {
        return static_cast<std::uint8_t>(c - 'a' + 10);
    }
    if (c >= 'A' && c <= 'F') {
        return static_cast<std::uint8_t>(c - 'A' + 10);
    }
    return std::nullopt;
}

// Changes only ASCII letters and ignores the locale, which is enough because the names in the
// table are ASCII.
char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (Lower(a[i]) != Lower(b[i])) {
            return false;
        }
    }
    return true;
}

std::optional<Color32> ParseName(std::string_view text) {
    for (const NamedColor& named : kNamedColors) {
        if (EqualsIgnoringCase(text, named.name)) {
            return named.value;
        }
    }
    return std::nullopt;
}

// Digits after "#": one per channel (doubled, so "F" is "FF") or two per channel; three
// or four channels, alpha opaque when absent.
std::optional<Color32> ParseHex(std::string_view digits) {
    std::size_t size = digits.size();
    if (size != 3 && size != 4 && size != 6 && size != 8) {
        return std::nullopt;
    }
    std::size_t perChannel = size <= 4 ? 1 : 2;
    std::array<std::uint8_t, 4> channels = {0, 0, 0, 255};
    // With 6 digits the loop ends before channel 3, as 3 * 2 is not below 6, and alpha keeps its
    // 255.
    for (std::size_t channel = 0; channel * perChannel < size; ++channel) {
        std::uint8_t value = 0;
        for (std::size_t i = 0; i < 2; ++i) {
            // For single digits i % perChannel stays 0, so the same digit is read twice: "F80"
            // gives FF, 88 and 00. For pairs it is 0, then 1.
            std::optional<std::uint8_t> digit =
                HexDigit(digits[channel * perChannel + i % perChannel]);
            if (!digit) {
                return std::nullopt;
            }
            value = static_cast<std::uint8_t>(value * 16 + *digit);
        }
        channels[channel] = value;
    }
    return Color32(channels[0], channels[1], channels[2], channels[3]);
}

std::string HexByte(std::uint8_t value) {
    constexpr std::string_view kDigits = "0123456789ABCDEF";
    // High digit first: 165 >> 4 is 10 and 165 & 0x0F is 5, giving "A5".
    return {kDigits[value >> 4], kDigits[value & 0x0F]};
}

}  // namespace

bool ColorUtility::TryParseHtmlString(std::string_view htmlString, Color& color) {
    // The empty check must precede front(), which is undefined on an empty view. Empty text then
    // goes to ParseName, matches no name and fails.
    std::optional<Color32> parsed = !htmlString.empty() && htmlString.front() == '#'
                                        ? ParseHex(htmlString.substr(1))
                                        : ParseName(htmlString);
    if (!parsed) {
        return false;
    }
    color = *parsed;
    return true;
}

// The result has no '#', so one must be put in front before TryParseHtmlString can read it back as
// hex.
std::string ColorUtility::ToHtmlStringRGB(Color color) {
    Color32 bytes(color);
    return HexByte(bytes.r) + HexByte(bytes.g) + HexByte(bytes.b);
}

std::string ColorUtility::ToHtmlStringRGBA(Color color) {
    Color32 bytes(color);
    return ToHtmlStringRGB(color) + HexByte(bytes.a);
}

}  // namespace engine
