#pragma once

#include <concepts>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

// Numbers written as the engine language writes them under the invariant culture: "." as the
// decimal point, "," between groups of three, "-" for negatives, "NaN", "Infinity".
namespace text {

// A format text that the formatter cannot apply, such as "D2" for a floating-point value or a
// composite string with an unclosed brace.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// General format: 7 significant digits for a float, 15 for a double, exponent form such as
// "1E+30" or "1.5E-05" outside the range 1e-5 .. 10^digits.
std::string Format(float value);
std::string Format(double value);

// A standard format ("G", "F2", "N0", "E2", "R", "P1"; a letter and up to two digits) or a
// custom pattern ("0.00", "#.##", "#,##0", "0.0E+0", sections split by ";"). An empty format
// is "G". Custom patterns and F, N, E round half away from zero on the 7 (float) or 15
// (double) significant digits the value has.
std::string Format(float value, std::string_view format);
std::string Format(double value, std::string_view format);

namespace detail {
struct IntegerValue {
    bool negative = false;
    std::uint64_t magnitude = 0;
    std::uint64_t bits = 0;  // two's complement within the type's width, for "X"
};
std::string FormatInteger(const IntegerValue& value, std::string_view format);
}  // namespace detail

// Integers: "G" (all digits), "D2", "x2"/"X2", and the standard and custom formats above.
template <std::integral T>
requires(!std::same_as<T, bool>) std::string Format(T value, std::string_view format = {}) {
    using Unsigned = std::make_unsigned_t<T>;
    detail::IntegerValue integer;
    if constexpr (std::is_signed_v<T>) {
        integer.negative = value < 0;
    }
    Unsigned raw = static_cast<Unsigned>(value);
    integer.magnitude = integer.negative ? static_cast<Unsigned>(Unsigned(0) - raw) : raw;
    integer.bits = raw;
    return detail::FormatInteger(integer, format);
}

// Rounds to `digits` decimals (0 to 15, clamped) with halves going to the even neighbour,
// scaling by a power of ten in double precision as the engine's rounding helper does.
double RoundHalfEven(double value, int digits = 0);

}  // namespace text
