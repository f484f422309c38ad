#include "platform/text/Parse.h"

#include <charconv>
#include <limits>
#include <string>

namespace text {

namespace {

bool IsSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (IsSpace(text.back()) || text.back() == '\0')) {
        text.remove_suffix(1);
    }
    return text;
}

// The sign is taken here because from_chars accepts "-" but not "+".
bool TakeSign(std::string_view& text) {
    if (text.empty() || (text.front() != '+' && text.front() != '-')) {
        return false;
    }
    bool negative = text.front() == '-';
    text.remove_prefix(1);
    return negative;
}

template <typename T>
std::optional<T> ParseSpecial(std::string_view body, bool negative) {
    if (body == "Infinity") {
        return negative ? -std::numeric_limits<T>::infinity() : std::numeric_limits<T>::infinity();
    }
    if (body == "NaN" && !negative) {
        return std::numeric_limits<T>::quiet_NaN();
    }
    return std::nullopt;
}

// from_chars also reads "inf", "nan" and hexadecimal-looking forms that the engine refuses,
// so the text must start with a digit or a decimal point followed by one.
bool LooksDecimal(std::string_view body) {
    if (body.empty()) {
        return false;
    }
    char first = body.front();
    if (first >= '0' && first <= '9') {
        return true;
    }
    return first == '.' && body.size() > 1 && body[1] >= '0' && body[1] <= '9';
}

// from_chars reports both overflow and underflow as out of range; the engine reads a value
// too small for the type as zero and refuses one too large.
template <typename T>
std::optional<T> ReadOutOfRange(std::string_view body, bool negative) {
    long double wide = 0;
    auto [end, error] =
        std::from_chars(body.data(), body.data() + body.size(), wide, std::chars_format::general);
    if (error != std::errc() || wide >= 1.0L) {
        return std::nullopt;
    }
    return negative ? -T(0) : T(0);
}

template <typename T>
std::optional<T> ParseFloating(std::string_view text) {
    std::string_view body = Trim(text);
    bool negative = TakeSign(body);
    if (auto special = ParseSpecial<T>(body, negative)) {
        return special;
    }
    if (!LooksDecimal(body)) {
        return std::nullopt;
    }
    T value{};
    auto [end, error] =
        std::from_chars(body.data(), body.data() + body.size(), value, std::chars_format::general);
    if (end != body.data() + body.size()) {
        return std::nullopt;
    }
    if (error == std::errc::result_out_of_range) {
        return ReadOutOfRange<T>(body, negative);
    }
    if (error != std::errc()) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

template <typename T>
std::optional<T> ParseInteger(std::string_view text) {
    std::string_view body = Trim(text);
    bool negative = TakeSign(body);
    if (body.empty() || body.front() < '0' || body.front() > '9') {
        return std::nullopt;
    }
    // Read with the sign so that the most negative value stays in range.
    std::string signedText = (negative ? "-" : "") + std::string(body);
    T value{};
    const char* first = signedText.data();
    const char* last = first + signedText.size();
    auto [end, error] = std::from_chars(first, last, value);
    if (error != std::errc() || end != last) {
        return std::nullopt;
    }
    return value;
}

template <typename T>
bool Store(std::optional<T> parsed, T& result) {
    if (!parsed) {
        return false;
    }
    result = *parsed;
    return true;
}

}  // namespace

std::optional<float> ParseFloat(std::string_view text) {
    return ParseFloating<float>(text);
}
std::optional<double> ParseDouble(std::string_view text) {
    return ParseFloating<double>(text);
}
std::optional<std::int32_t> ParseInt(std::string_view text) {
    return ParseInteger<std::int32_t>(text);
}
std::optional<std::int64_t> ParseLong(std::string_view text) {
    return ParseInteger<std::int64_t>(text);
}

bool TryParseFloat(std::string_view text, float& result) {
    return Store(ParseFloat(text), result);
}
bool TryParseDouble(std::string_view text, double& result) {
    return Store(ParseDouble(text), result);
}
bool TryParseInt(std::string_view text, std::int32_t& result) {
    return Store(ParseInt(text), result);
}
bool TryParseLong(std::string_view text, std::int64_t& result) {
    return Store(ParseLong(text), result);
}

}  // namespace text
