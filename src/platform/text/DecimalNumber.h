#pragma once

#include <cstdint>
#include <string>

namespace text {

// A number as the formatter sees it: a sign, significant decimal digits without trailing
// zeros, and the position of the decimal point. The value is 0.d1d2d3... x 10^scale; zero
// has no digits and scale 0.
struct DecimalNumber {
    bool negative = false;
    std::string digits;
    int scale = 0;

    bool IsZero() const { return digits.empty(); }

    // The value rounded to `precision` significant digits, halves away from zero,
    // as the engine language turns a binary floating-point value into decimal digits.
    static DecimalNumber FromDouble(double value, int precision);
    static DecimalNumber FromInteger(bool negative, std::uint64_t magnitude);

    // Keeps the first `pos` digits, rounding half away from zero; a number that rounds
    // to nothing becomes an unsigned zero.
    void RoundAt(int pos);
};

}  // namespace text
