#include "platform/text/DecimalNumber.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string_view>

namespace text {

namespace {

// Digits and decimal exponent of a scientific text "d.ddde+XX" written by to_chars.
struct Scientific {
    std::string digits;
    int exponent = 0;
};

Scientific ParseScientific(std::string_view written) {
    Scientific result;
    std::size_t e = written.find('e');
    for (char c : written.substr(0, e)) {
        if (c != '.') {
            result.digits.push_back(c);
        }
    }
    std::string_view exponent = written.substr(e + 1);
    if (!exponent.empty() && exponent.front() == '+') {
        exponent.remove_prefix(1);
    }
    std::from_chars(exponent.data(), exponent.data() + exponent.size(), result.exponent);
    return result;
}

Scientific WriteScientific(double magnitude, int precision, char* begin, char* end) {
    auto written = std::to_chars(begin, end, magnitude, std::chars_format::scientific, precision);
    return ParseScientific(std::string_view(begin, written.ptr - begin));
}

// True when the digit after the first `kept` digits of the exact binary value is 5 or more.
// A correctly rounded text with 19 guard digits settles it unless the guard digits read as
// an exact half, which only the full expansion can confirm or refute.
bool RoundsUp(double magnitude, int kept) {
    constexpr int guard = 19;
    std::array<char, 64> buffer{};
    Scientific near = WriteScientific(magnitude, kept - 1 + guard, buffer.begin(), buffer.end());
    std::string_view tail = std::string_view(near.digits).substr(kept);
    bool looksLikeHalf =
        tail.front() == '5' && tail.find_first_not_of('0', 1) == std::string_view::npos;
    if (!looksLikeHalf) {
        return tail.front() >= '5';
    }
    // A double has at most 767 significant decimal digits, so this text is exact.
    std::array<char, 1024> exact{};
    Scientific full = WriteScientific(magnitude, 800, exact.begin(), exact.end());
    return full.digits[kept] >= '5';
}

}  // namespace

DecimalNumber DecimalNumber::FromDouble(double value, int precision) {
    DecimalNumber number;
    number.negative = std::signbit(value);
    if (value == 0.0 || !std::isfinite(value)) {
        return number;
    }
    double magnitude = std::fabs(value);
    std::array<char, 64> buffer{};
    Scientific exact = WriteScientific(magnitude, precision - 1 + 19, buffer.begin(), buffer.end());
    number.digits = exact.digits.substr(0, precision);
    number.scale = exact.exponent + 1;
    if (RoundsUp(magnitude, precision)) {
        number.digits.push_back('9');  // any digit of 5 or more makes RoundAt carry
    }
    number.RoundAt(precision);
    return number;
}

DecimalNumber DecimalNumber::FromInteger(bool negative, std::uint64_t magnitude) {
    DecimalNumber number;
    number.negative = negative;
    if (magnitude == 0) {
        return number;
    }
    number.digits = std::to_string(magnitude);
    number.scale = static_cast<int>(number.digits.size());
    number.RoundAt(number.scale);
    return number;
}

void DecimalNumber::RoundAt(int pos) {
    int count = static_cast<int>(digits.size());
    int kept = pos < 0 ? 0 : (pos < count ? pos : count);
    bool up = kept == pos && kept < count && digits[kept] >= '5';
    if (up) {
        while (kept > 0 && digits[kept - 1] == '9') {
            --kept;
        }
        if (kept > 0) {
            ++digits[kept - 1];
        } else {
            digits = "1";
            ++scale;
            kept = 1;
        }
    } else {
        while (kept > 0 && digits[kept - 1] == '0') {
            --kept;
        }
    }
    digits.resize(kept);
    if (kept == 0) {
        scale = 0;
        negative = false;
    }
}

}  // namespace text
