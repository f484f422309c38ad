/*
 * Pins down the exact text that numbers turn into, for general, custom and standard formats, and
 * the separate numeric rounding helper. Formatting first reduces a value to the significant digits
 * of its type, seven for float and fifteen for double, and then rounds those decimal digits half
 * away from zero. RoundHalfEven works on the number itself and sends ties to the even neighbour,
 * so the two can differ: 2.5 formats as "3" but rounds to 2.
 */
#include "platform/text/NumberFormat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace {

// Keeps the value a float, so that the float overload is chosen. Widened to double, 0.1f would
// print as 0.100000001490116.
struct FloatCase {
    float value;
    const char* expected;
};

struct DoubleCase {
    double value;
    const char* expected;
};

struct PatternCase {
    double value;
    const char* format;
    const char* expected;
};

TEST(NumberFormatTest, FloatGeneralFormatHasSevenSignificantDigits) {
    const float inf = std::numeric_limits<float>::infinity();
    // The switch to an exponent depends on size: 1234567 has seven digits and stays plain, while
    // 12345678 has eight and becomes 1.234568E+07. On the small side 0.0001 stays plain and 1.5e-5
    // does not. Negative zero loses its sign.
    const FloatCase cases[] = {
        {0.1f, "0.1"},
        {0.3f, "0.3"},
        {1.0f, "1"},
        {100.0f, "100"},
        {-1.5f, "-1.5"},
        {1.0f / 3.0f, "0.3333333"},
        {1234567.0f, "1234567"},
        {12345678.0f, "1.234568E+07"},
        {16777216.0f, "1.677722E+07"},
        {1e30f, "1E+30"},
        {1.989e30f, "1.989E+30"},
        {1.5e-5f, "1.5E-05"},
        {0.0001f, "0.0001"},
        {24901.44140625f, "24901.44"},
        {-std::numeric_limits<float>::max(), "-3.402823E+38"},
        {0.0f, "0"},
        {-0.0f, "0"},
        {std::numeric_limits<float>::quiet_NaN(), "NaN"},
        {inf, "Infinity"},
        {-inf, "-Infinity"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(text::Format(c.value), c.expected) << c.expected;
    }
}

TEST(NumberFormatTest, DoubleGeneralFormatHasFifteenSignificantDigits) {
    // Fifteen digits hide the binary error of 0.1 + 0.2, which prints as 0.3. 123456789012345 just
    // fits, while 1e15 needs sixteen digits and takes an exponent.
    const DoubleCase cases[] = {
        {0.1, "0.1"},
        {static_cast<double>(0.1f), "0.100000001490116"},
        {0.1 + 0.2, "0.3"},
        {1.0 / 3.0, "0.333333333333333"},
        {2.0 / 3.0, "0.666666666666667"},
        {300.0 - 273.15, "26.85"},
        {-1234.5, "-1234.5"},
        {123456789012345.0, "123456789012345"},
        {1e15, "1E+15"},
        {1e16, "1E+16"},
        {1e-5, "1E-05"},
        {0.0001, "0.0001"},
        // An exact tie at the sixteenth digit goes away from zero.
        {1000000000000005.0, "1.00000000000001E+15"},
        {std::numeric_limits<double>::max(), "1.79769313486232E+308"},
        {std::numeric_limits<double>::denorm_min(), "4.94065645841247E-324"},
        {-0.0, "0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(text::Format(c.value), c.expected) << c.expected;
    }
}

TEST(NumberFormatTest, CustomPatternsRoundHalfAwayFromZero) {
    // The table below keeps pointers into this string, so it must outlive the loop. The many
    // optional places let tiny and huge values print without an exponent.
    const std::string allDecimals = "0." + std::string(339, '#');
    // A comma after the last digit place divides by a thousand, so 1234567 gives 1,235. A second
    // section replaces the minus sign, as in (5) for -5. A third serves zero, including values
    // that round to it: 0.001 becomes 0 under "0" and so prints "zero". A result that rounds to
    // zero carries no sign.
    const PatternCase cases[] = {
        {2.5, "0", "3"},
        {-2.5, "0", "-3"},
        {0.5, "0", "1"},
        {1.5, "0", "2"},
        {300.0 - 273.15, "0", "27"},
        {0.125, "0.00", "0.13"},
        // 1.00499999999999989... has the digits 1.005 at fifteen places.
        {1.005, "0.00", "1.01"},
        {2.25, "0.0", "2.3"},
        {-0.001, "0.00", "0.00"},
        {-0.4, "0", "0"},
        {32.6156, "0.0000", "32.6156"},
        {0.0, "#.##", ""},
        {12.0, "#.##", "12"},
        {1.5, "#.##", "1.5"},
        {3.14159, "#.##", "3.14"},
        {1.0, "0.#######", "1"},
        {0.0033, "0.####", "0.0033"},
        {1234567.0, "#,##0", "1,234,567"},
        {-1234.0, "#,##0", "-1,234"},
        {0.0, "#,##0", "0"},
        {1234567.0, "#,##0,", "1,235"},
        {5.0, "00", "05"},
        {0.25, "0%", "25%"},
        {5.0, "0' km'", "5 km"},
        {5.0, "\\#0", "#5"},
        {1234.5, "0.0E+0", "1.2E+3"},
        {0.000123, "0.00E+00", "1.23E-04"},
        {5000.0, "0E0", "5E3"},
        {-5.0, "0;(0)", "(5)"},
        {0.0, "0;(0);zero", "zero"},
        {0.001, "0;(0);zero", "zero"},
        {1e-20, allDecimals.c_str(), "0.00000000000000000001"},
        {1e21, allDecimals.c_str(), "1000000000000000000000"},
        {static_cast<double>(0.1f), allDecimals.c_str(), "0.100000001490116"},
        {std::nan(""), "0.00", "NaN"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(text::Format(c.value, c.format), c.expected) << c.value << " " << c.format;
    }
}

TEST(NumberFormatTest, FloatPatternsUseFloatDigits) {
    const std::string allDecimals = "0." + std::string(339, '#');
    EXPECT_EQ(text::Format(0.1f, allDecimals), "0.1");
    // The value is cut to seven digits, 24901.44, before the pattern applies, so the last two
    // places are filled with zeros although the float holds .44140625.
    EXPECT_EQ(text::Format(24901.44140625f, "0.0000"), "24901.4400");
    EXPECT_EQ(text::Format(0.1f, "F99"), "0.1" + std::string(98, '0'));
    // Seven digits and 32 zeros make the 39 places in front of the point.
    EXPECT_EQ(text::Format(std::numeric_limits<float>::max(), "F99"),
              "3402823" + std::string(32, '0') + "." + std::string(99, '0'));
}

TEST(NumberFormatTest, StandardFormats) {
    // Without a precision F gives two decimals and E gives six. E writes at least three exponent
    // digits, but G writes two. P multiplies by 100 first, so 0.1234 becomes 12.3 %. R gives as
    // many digits as are needed to read the same double back, here seventeen.
    const PatternCase cases[] = {
        {1234.5678, "F2", "1234.57"},
        {1234.5678, "F", "1234.57"},
        {12.345, "F2", "12.35"},
        {0.5, "F0", "1"},
        {2.5, "F0", "3"},
        {-0.004, "F2", "0.00"},
        {1e-7, "F3", "0.000"},
        {1234.5678, "N2", "1,234.57"},
        {-1234567.891, "N2", "-1,234,567.89"},
        {1234.5, "N0", "1,235"},
        {1234.5678, "E2", "1.23E+003"},
        {1234.5678, "e3", "1.235e+003"},
        {1234.5678, "E", "1.234568E+003"},
        {0.0, "E2", "0.00E+000"},
        {1234.5678, "G3", "1.23E+03"},
        {0.1234, "P1", "12.3 %"},
        {0.1, "R", "0.1"},
        {static_cast<double>(0.1f), "R", "0.10000000149011612"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(text::Format(c.value, c.format), c.expected) << c.value << " " << c.format;
    }
}

TEST(NumberFormatTest, IntegerFormats) {
    EXPECT_EQ(text::Format(42), "42");
    EXPECT_EQ(text::Format(-42), "-42");
    // The magnitude of this value does not fit in the signed type, so negating it there would
    // overflow.
    EXPECT_EQ(text::Format(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
    EXPECT_EQ(text::Format(std::numeric_limits<std::uint64_t>::max()), "18446744073709551615");
    EXPECT_EQ(text::Format(255, "x2"), "ff");
    EXPECT_EQ(text::Format(5, "x2"), "05");
    EXPECT_EQ(text::Format(171, "X2"), "AB");
    // The number after x is a minimum width; longer results are not cut.
    EXPECT_EQ(text::Format(4096, "x2"), "1000");
    // A negative number prints its two's complement bits at the width of its own type: eight
    // digits for int, sixteen for 64 bits, two for int8.
    EXPECT_EQ(text::Format(-1, "X"), "FFFFFFFF");
    EXPECT_EQ(text::Format(std::int64_t{-1}, "x"), "ffffffffffffffff");
    EXPECT_EQ(text::Format(std::int8_t{-1}, "x2"), "ff");
    EXPECT_EQ(text::Format(5, "D2"), "05");
    // The minimum counts digits only, and the sign comes on top.
    EXPECT_EQ(text::Format(-5, "D2"), "-05");
    EXPECT_EQ(text::Format(123, "D2"), "123");
    EXPECT_EQ(text::Format(1234567, "N0"), "1,234,567");
    EXPECT_EQ(text::Format(5, "F2"), "5.00");
    EXPECT_EQ(text::Format(123456, "G3"), "1.23E+05");
    EXPECT_EQ(text::Format(1234, "#,##0"), "1,234");
    EXPECT_EQ(text::Format(7, "00"), "07");
    EXPECT_EQ(text::Format(0, "#.##"), "");
    EXPECT_EQ(text::Format(12, "#.##"), "12");
    EXPECT_EQ(text::Format(-15, "0"), "-15");
}

// D and x need an integer, R needs a floating-point value, and Q is no known format. Each mismatch
// throws instead of falling back to a general format.
TEST(NumberFormatTest, FormatsThatDoNotApplyToTheValueThrow) {
    EXPECT_THROW(text::Format(1.5, "D2"), text::FormatError);
    EXPECT_THROW(text::Format(1.5, "x2"), text::FormatError);
    EXPECT_THROW(text::Format(1.5f, "Q"), text::FormatError);
    EXPECT_THROW(text::Format(5, "R"), text::FormatError);
}

TEST(NumberFormatTest, RoundHalfEvenGoesToTheEvenNeighbour) {
    struct Case {
        double value;
        int digits;
        double expected;
    };
    // Ties are judged after scaling by the power of ten. 0.125 becomes 12.5 and goes to 12, 0.375
    // becomes 37.5 and goes to 38. 1.005 becomes slightly less than 100.5 and goes to 100.
    const Case cases[] = {
        {2.5, 0, 2.0},         {3.5, 0, 4.0},
        {-2.5, 0, -2.0},       {-3.7, 0, -4.0},
        {0.125, 2, 0.12},      {0.375, 2, 0.38},
        {2.675, 2, 2.68},  // stored just below the half, but times 100 it is exactly 267.5
        {1.005, 2, 1.0},       {24901.44140625, 4, 24901.4414},
        {0.8951, 2, 0.9},      {1.23456789, 20, 1.23456789},  // digits clamp to 15
        {1e17 + 0.0, 2, 1e17},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(text::RoundHalfEven(c.value, c.digits), c.expected) << c.value;
    }
    // NaN is unequal to itself, so it cannot stand in the table above.
    EXPECT_TRUE(std::isnan(text::RoundHalfEven(std::nan(""), 2)));
    EXPECT_EQ(text::Format(text::RoundHalfEven(24901.44140625, 4)), "24901.4414");
}

}  // namespace
