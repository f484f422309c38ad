/*
 * Turns numbers into text, by standard codes such as "F2" or by custom patterns such as "#,##0.0".
 * ParseFormatCode picks the route: FormatStandard rounds a DecimalNumber and lays it out, while
 * FormatCustom chooses a section of the pattern, scans it, rounds to its places and lets
 * CustomWriter write it. Rounding happens on the digits before layout, so the writers only copy
 * digits and fill in zeros. Integers come in through FormatInteger, which handles itself the codes
 * that need the full magnitude or the raw bits.
 */
#include "platform/text/NumberFormat.h"

#include <charconv>
#include <cmath>
#include <vector>

#include "platform/text/DecimalNumber.h"

namespace text {

namespace {

// Significant digits made by default for each type; FormatRoundTrip goes to 9 and 17 when these do
// not read back to the same value.
constexpr int kFloatPrecision = 7;
constexpr int kDoublePrecision = 15;
constexpr std::string_view kPerMille = "\xE2\x80\xB0";

bool IsAsciiLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
bool IsAsciiDigit(char c) {
    return c >= '0' && c <= '9';
}
char ToUpper(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// A standard format is one letter and at most two digits; anything else is a custom pattern.
struct FormatCode {
    bool standard = false;
    char letter = 0;
    int digits = -1;
};

// An empty format means "G". "F" leaves digits at -1 so that each code applies its own default,
// and "F100", with three digits, is taken as a custom pattern.
FormatCode ParseFormatCode(std::string_view format) {
    if (format.empty()) {
        return {true, 'G', -1};
    }
    if (!IsAsciiLetter(format[0])) {
        return {};
    }
    std::size_t i = 1;
    int digits = -1;
    if (i < format.size() && IsAsciiDigit(format[i])) {
        digits = format[i++] - '0';
        if (i < format.size() && IsAsciiDigit(format[i])) {
            digits = digits * 10 + (format[i++] - '0');
        }
    }
    if (i != format.size()) {
        return {};
    }
    return {true, format[0], digits};
}

[[noreturn]] void ThrowBadFormatCode(std::string_view format) {
    throw FormatError("format \"" + std::string(format) + "\" is not valid for this value");
}

// A negative exponent gets its "-" whatever `plusSign` says. Exponent 5 with 'E', two digits and a
// plus gives "E+05"; a longer exponent is not cut.
void AppendExponent(std::string& out, int exponent, char letter, int minDigits, bool plusSign) {
    out += letter;
    if (exponent < 0) {
        out += '-';
        exponent = -exponent;
    } else if (plusSign) {
        out += '+';
    }
    std::string digits = std::to_string(exponent);
    if (static_cast<int>(digits.size()) < minDigits) {
        out.append(minDigits - digits.size(), '0');
    }
    out += digits;
}

// Puts back the trailing zeros that DecimalNumber drops: 1200 is held as "12" with scale 4.
char DigitAt(const DecimalNumber& number, std::size_t index) {
    return index < number.digits.size() ? number.digits[index] : '0';
}

// Integer part then `decimals` decimals, digits past the significant ones written as zeros.
std::string WriteFixed(const DecimalNumber& number, int decimals, bool grouped) {
    std::string integer;
    std::size_t cur = 0;
    for (int i = 0; i < number.scale; ++i) {
        integer += DigitAt(number, cur++);
    }
    if (integer.empty()) {
        integer = "0";
    }
    std::string out;
    for (std::size_t i = 0; i < integer.size(); ++i) {
        // A comma goes where the digits still to write, this one included, are a multiple of
        // three: "1234567" gets them with 6 and 3 left.
        if (grouped && i > 0 && (integer.size() - i) % 3 == 0) {
            out += ',';
        }
        out += integer[i];
    }
    if (decimals <= 0) {
        return out;
    }
    out += '.';
    // A negative scale means zeros right after the point: 0.0012 is "12" with scale -2, so two
    // zeros come before the first digit is taken.
    int position = number.scale;
    for (int i = 0; i < decimals; ++i, ++position) {
        out += position < 0 ? '0' : DigitAt(number, cur++);
    }
    return out;
}

std::string WriteScientific(const DecimalNumber& number, int decimals, char letter) {
    std::string out(1, DigitAt(number, 0));
    if (decimals > 0) {
        out += '.';
        for (int i = 1; i <= decimals; ++i) {
            out += DigitAt(number, i);
        }
    }
    // The stored value is 0.d1d2... but the text puts d1 before the point, hence scale - 1. Zero
    // has scale 0 and would otherwise show exponent -1.
    AppendExponent(out, number.IsZero() ? 0 : number.scale - 1, letter, 3, true);
    return out;
}

std::string WriteGeneral(const DecimalNumber& number, int maxDigits, char letter) {
    int position = number.scale;
    // Small numbers stay plain down to 0.0001, whose scale is -3; 0.00001 has scale -4 and becomes
    // "1E-05".
    bool scientific = position > maxDigits || position < -3;
    if (scientific) {
        position = 1;
    }
    std::string out;
    std::size_t cur = 0;
    if (position > 0) {
        for (; position > 0; --position) {
            out += DigitAt(number, cur++);
        }
    } else {
        out += '0';
    }
    // Here position is 0 or negative, and its size is the number of zeros between the point and
    // the first digit: 0.05 has scale -1, so one zero is added.
    if (cur < number.digits.size() || position < 0) {
        out += '.';
        out.append(-position, '0');
        out.append(number.digits, cur);
    }
    if (scientific) {
        AppendExponent(out, number.scale - 1, letter, 2, true);
    }
    return out;
}

// F, N, E, G and P on digits already made; `precision` is the default for "G".
std::string FormatStandard(DecimalNumber number, const FormatCode& plan, int precision,
                           std::string_view format) {
    // Called after RoundAt, which clears the sign of a number that rounds to zero: -0.001 with
    // "F2" gives "0.00", not "-0.00".
    auto sign = [&number] { return std::string(number.negative ? "-" : ""); };
    switch (ToUpper(plan.letter)) {
        case 'F':
        case 'N': {
            int decimals = plan.digits < 0 ? 2 : plan.digits;
            // RoundAt counts from the first significant digit, so the integer places are added:
            // 12.345 has scale 2, "F2" keeps 4 digits, and the result is "12.35".
            number.RoundAt(number.scale + decimals);
            return sign() + WriteFixed(number, decimals, ToUpper(plan.letter) == 'N');
        }
        case 'E': {
            int decimals = plan.digits < 0 ? 6 : plan.digits;
            number.RoundAt(decimals + 1);
            char letter = plan.letter == 'e' ? 'e' : 'E';
            return sign() + WriteScientific(number, decimals, letter);
        }
        case 'G': {
            int digits = plan.digits < 1 ? precision : plan.digits;
            number.RoundAt(digits);
            char letter = plan.letter == 'g' ? 'e' : 'E';
            return sign() + WriteGeneral(number, digits, letter);
        }
        case 'P': {
            int decimals = plan.digits < 0 ? 2 : plan.digits;
            // Moving the point multiplies by 100 without touching the digits. It comes before
            // rounding so that the decimals are those of the percentage: 0.12345 gives "12.35 %".
            // Zero keeps the scale of 0 that DecimalNumber requires.
            if (!number.IsZero()) {
                number.scale += 2;
            }
            number.RoundAt(number.scale + decimals);
            return sign() + WriteFixed(number, decimals, true) + " %";
        }
        default:
            ThrowBadFormatCode(format);
    }
}

// ---- custom patterns ----

// Start of section 0, 1 (negatives) or 2 (zero); a missing or empty section means section 0.
std::size_t FindSection(std::string_view format, int section) {
    if (section == 0) {
        return 0;
    }
    std::size_t src = 0;
    while (src < format.size()) {
        char ch = format[src++];
        // Quoted and escaped characters are stepped over, so a ";" among them does not end a
        // section.
        if (ch == '\'' || ch == '"') {
            while (src < format.size() && format[src++] != ch) {
            }
        } else if (ch == '\\') {
            if (src < format.size()) {
                ++src;
            }
        } else if (ch == ';') {
            if (--section != 0) {
                continue;
            }
            // In "0;;z" section 1 is empty and falls back to section 0, while section 2 starts at
            // "z".
            if (src < format.size() && format[src] != ';') {
                return src;
            }
            return 0;
        }
    }
    return 0;
}

// Positions count placeholders, not bytes: "#0.0#" has digitCount 4, decimalPos 2, firstDigit 1
// and lastDigit 3. Without a "0", firstDigit keeps its huge default.
struct SectionLayout {
    int digitCount = 0;
    int decimalPos = -1;
    int firstDigit = 0x7FFFFFFF;
    int lastDigit = 0;
    bool scientific = false;
    bool thousandSeps = false;
    // Power of ten added to the number's scale: +2 for a percent sign, +3 for a per-mille sign, -3
    // for a scaling comma.
    int scaleAdjust = 0;
};

// Placeholders, decimal point, grouping and scaling commas, percent and exponent of a section.
SectionLayout ScanSection(std::string_view format, std::size_t src) {
    SectionLayout layout;
    // What a comma means is known only later: with a placeholder between it and the point it
    // groups, right at the point it scales. These hold the placeholder count at the latest run of
    // commas and the length of that run. In "#,##0,," the first comma groups and the last two
    // divide by a million, so 1234567890 becomes "1,235".
    int thousandPos = -1;
    int thousandCount = 0;
    while (src < format.size() && format[src] != ';') {
        if (format.substr(src, kPerMille.size()) == kPerMille) {
            layout.scaleAdjust += 3;
            src += kPerMille.size();
            continue;
        }
        char ch = format[src++];
        switch (ch) {
            case '#':
                ++layout.digitCount;
                break;
            case '0':
                if (layout.firstDigit == 0x7FFFFFFF) {
                    layout.firstDigit = layout.digitCount;
                }
                ++layout.digitCount;
                layout.lastDigit = layout.digitCount;
                break;
            case '.':
                if (layout.decimalPos < 0) {
                    layout.decimalPos = layout.digitCount;
                }
                break;
            case ',':
                // Commas before the first placeholder or after the point have no effect.
                if (layout.digitCount > 0 && layout.decimalPos < 0) {
                    if (thousandPos >= 0) {
                        if (thousandPos == layout.digitCount) {
                            ++thousandCount;
                            break;
                        }
                        layout.thousandSeps = true;
                    }
                    thousandPos = layout.digitCount;
                    thousandCount = 1;
                }
                break;
            case '%':
                layout.scaleAdjust += 2;
                break;
            case '\'':
            case '"':
                while (src < format.size() && format[src++] != ch) {
                }
                break;
            case '\\':
                if (src < format.size()) {
                    ++src;
                }
                break;
            case 'E':
            case 'e': {
                // The letter starts an exponent only when "0", "+0" or "-0" follows; otherwise it
                // is literal text.
                bool signThenZero = src + 1 < format.size() &&
                                    (format[src] == '+' || format[src] == '-') &&
                                    format[src + 1] == '0';
                if ((src < format.size() && format[src] == '0') || signThenZero) {
                    ++src;
                    while (src < format.size() && format[src] == '0') {
                        ++src;
                    }
                    layout.scientific = true;
                }
                break;
            }
            default:
                break;
        }
    }
    if (layout.decimalPos < 0) {
        layout.decimalPos = layout.digitCount;
    }
    if (thousandPos >= 0) {
        if (thousandPos == layout.decimalPos) {
            layout.scaleAdjust -= thousandCount * 3;  // "0," divides by a thousand
        } else {
            layout.thousandSeps = true;
        }
    }
    return layout;
}

// Writes one custom section; the placeholders consume the digits from the left, the first
// placeholder also takes every integer digit the pattern has no room for.
class CustomWriter {
public:
    CustomWriter(const DecimalNumber& number, const SectionLayout& layout, std::string_view format,
                 std::size_t section)
        : number_(number),
          layout_(layout),
          format_(format),
          src_(section),
          scientific_(layout.scientific) {
        // Restates the outermost "0" placeholders as distances from the decimal point, positive to
        // its left and negative to its right: "#0.00" gives 1 and -2.
        firstDigit_ =
            layout.firstDigit < layout.decimalPos ? layout.decimalPos - layout.firstDigit : 0;
        lastDigit_ =
            layout.lastDigit > layout.decimalPos ? layout.decimalPos - layout.lastDigit : 0;
        // In scientific form the digits fill the pattern from its first placeholder and the
        // exponent takes up the difference, so nothing overflows or falls short.
        if (layout.scientific) {
            digPos_ = layout.decimalPos;
            adjust_ = 0;
        } else {
            digPos_ = number.scale > layout.decimalPos ? number.scale : layout.decimalPos;
            adjust_ = number.scale - layout.decimalPos;
        }
        if (layout.thousandSeps) {
            // Holds 3, 6 and so on below the highest place, and is used from the back because
            // digits are written from the highest place down.
            for (int group = 3; digPos_ > group; group += 3) {
                separators_.push_back(group);
            }
        }
        separatorIndex_ = static_cast<int>(separators_.size()) - 1;
    }

    std::string Write() {
        // A section of its own for negatives starts after a ";", so src_ is above 0 and the
        // pattern supplies the marks: -5 with "0;(0)" gives "(5)".
        if (number_.negative && src_ == 0) {
            out_ += '-';
        }
        while (src_ < format_.size() && format_[src_] != ';') {
            char ch = format_[src_++];
            // Integer digits beyond the pattern's room come out just before its first placeholder
            // or point: 1234 with "0" has adjust_ 3, so "123" is written here and the placeholder
            // takes the "4".
            if (adjust_ > 0 && (ch == '#' || ch == '0' || ch == '.')) {
                WriteOverflowDigits();
            }
            WriteElement(ch);
        }
        return out_;
    }

private:
    bool HasDigit() const { return cur_ < number_.digits.size(); }

    void AppendDigit(char digit) {
        out_ += digit;
        if (!layout_.thousandSeps || digPos_ <= 1 || separatorIndex_ < 0) {
            return;
        }
        // The comma follows the digit just written: for 1234567 after places 7 and 4.
        if (digPos_ == separators_[separatorIndex_] + 1) {
            out_ += ',';
            --separatorIndex_;
        }
    }

    void WriteOverflowDigits() {
        for (; adjust_ > 0; --adjust_, --digPos_) {
            AppendDigit(HasDigit() ? number_.digits[cur_++] : '0');
        }
    }

    // While adjust_ is negative the number does not reach this place, so a zero is written only
    // from the leftmost "0" on. Next come the number's digits, then zeros as far as the rightmost
    // "0". With "#00", 5 writes nothing, then "0", then "5". digPos_ drops even when nothing is
    // written, to stay in step with the pattern.
    void WritePlaceholder() {
        char digit = 0;
        if (adjust_ < 0) {
            ++adjust_;
            digit = digPos_ <= firstDigit_ ? '0' : 0;
        } else if (HasDigit()) {
            digit = number_.digits[cur_++];
        } else {
            digit = digPos_ > lastDigit_ ? '0' : 0;
        }
        if (digit != 0) {
            AppendDigit(digit);
        }
        --digPos_;
    }

    void WriteDecimalPoint() {
        if (digPos_ != 0 || decimalWritten_) {
            return;
        }
        // The point needs a decimal after it, either a "0" placeholder or digits left for a "#": 5
        // with "0.##" gives "5", 5.25 gives "5.25".
        if (lastDigit_ < 0 || (layout_.decimalPos < layout_.digitCount && HasDigit())) {
            out_ += '.';
            decimalWritten_ = true;
        }
    }

    void WriteQuoted(char quote) {
        while (src_ < format_.size() && format_[src_] != quote) {
            out_ += format_[src_++];
        }
        if (src_ < format_.size()) {
            ++src_;
        }
    }

    void WriteExponent(char letter) {
        // With no exponent in the section, or once it has been written, the letter and the sign
        // and zeros after it are copied as text.
        if (!scientific_) {
            out_ += letter;
            if (src_ < format_.size() && (format_[src_] == '+' || format_[src_] == '-')) {
                out_ += format_[src_++];
            }
            while (src_ < format_.size() && format_[src_] == '0') {
                out_ += format_[src_++];
            }
            return;
        }
        bool plusSign = false;
        // Nothing to skip for a bare "0", which the count below takes. Like "-0", it shows a sign
        // for negative exponents only.
        if (src_ < format_.size() && format_[src_] == '0') {
        } else if (src_ + 1 < format_.size() && format_[src_] == '+' && format_[src_ + 1] == '0') {
            plusSign = true;
            ++src_;
        } else if (src_ + 1 < format_.size() && format_[src_] == '-' && format_[src_ + 1] == '0') {
            ++src_;
        } else {
            out_ += letter;
            return;
        }
        int zeros = 0;
        while (src_ < format_.size() && format_[src_] == '0') {
            ++zeros;
            ++src_;
        }
        // The mantissa has decimalPos integer digits, so the exponent is what remains of the
        // scale: 1234 with "0.0E+0" has scale 4 and gives "1.2E+3".
        int exponent = number_.IsZero() ? 0 : number_.scale - layout_.decimalPos;
        AppendExponent(out_, exponent, letter, zeros > 10 ? 10 : zeros, plusSign);
        scientific_ = false;
    }

    void WriteElement(char ch) {
        switch (ch) {
            case '#':
            case '0':
                WritePlaceholder();
                return;
            case '.':
                WriteDecimalPoint();
                return;
            case ',':
                return;
            case '\'':
            case '"':
                WriteQuoted(ch);
                return;
            case '\\':
                if (src_ < format_.size()) {
                    out_ += format_[src_++];
                }
                return;
            case 'E':
            case 'e':
                WriteExponent(ch);
                return;
            default:
                out_ += ch;  // literals, "%" and the per-mille sign's bytes
                return;
        }
    }

    // The number, layout and format are referred to, not copied, so they must outlive the writer.
    const DecimalNumber& number_;
    const SectionLayout& layout_;
    std::string_view format_;
    std::size_t src_;
    bool scientific_;
    std::size_t cur_ = 0;
    int firstDigit_ = 0;
    int lastDigit_ = 0;
    // Place about to be written: 1 for the units, 0 for the first decimal, falling from left to
    // right.
    int digPos_ = 0;
    // Integer digits the pattern has no room for when positive; places the number does not reach
    // when negative.
    int adjust_ = 0;
    std::vector<int> separators_;
    int separatorIndex_ = -1;
    bool decimalWritten_ = false;
    std::string out_;
};

std::string FormatCustom(DecimalNumber number, std::string_view format) {
    std::size_t section = FindSection(format, number.IsZero() ? 2 : (number.negative ? 1 : 0));
    SectionLayout layout = ScanSection(format, section);
    if (number.IsZero()) {
        // FromDouble keeps the sign of -0.0, and without this a pattern would print it as "-0".
        number.negative = false;
        number.scale = 0;
    } else {
        // Scaling comes before rounding so that the pattern's decimals apply to the number as
        // shown.
        number.scale += layout.scaleAdjust;
        // Scientific form keeps one digit per placeholder; otherwise the integer digits plus the
        // pattern's decimals are kept, so 12.345 with "0.0" keeps 2 + 2 - 1 = 3.
        int pos = layout.scientific ? layout.digitCount
                                    : number.scale + layout.digitCount - layout.decimalPos;
        number.RoundAt(pos);
        // Rounding can leave zero: 0.001 with "0.0;-0.0;nil" starts in section 0 but is written as
        // "nil". The new section needs its own scan, as a layout describes one section.
        std::size_t zeroSection = FindSection(format, 2);
        if (number.IsZero() && zeroSection != section) {
            section = zeroSection;
            layout = ScanSection(format, section);
        }
    }
    return CustomWriter(number, layout, format, section).Write();
}

// ---- floating point ----

std::string FormatRoundTrip(double value, int precision, bool isFloat, const FormatCode& plan) {
    // Tries the default digits first and goes longer only if they read back as another value: 0.1
    // stays "0.1", while a double 1/3 needs 17 digits. Nine digits identify any float and 17 any
    // double.
    FormatCode general{true, plan.letter == 'r' ? 'g' : 'G', -1};
    std::string shortText =
        FormatStandard(DecimalNumber::FromDouble(value, precision), general, precision, "G");
    double back = 0;
    std::from_chars(shortText.data(), shortText.data() + shortText.size(), back);
    // A float arrives widened to double, so both sides are narrowed; as doubles, 0.1 and a widened
    // 0.1f differ.
    bool same = isFloat ? static_cast<float>(back) == static_cast<float>(value) : back == value;
    if (same) {
        return shortText;
    }
    int longer = isFloat ? 9 : 17;
    return FormatStandard(DecimalNumber::FromDouble(value, longer), general, longer, "G");
}

std::string FormatFloating(double value, std::string_view format, bool isFloat) {
    // FromDouble gives non-finite values no digits, so they would print as zero. Leaving before
    // the format is parsed means that they ignore it, even one that would throw.
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value > 0 ? "Infinity" : "-Infinity";
    }
    int precision = isFloat ? kFloatPrecision : kDoublePrecision;
    FormatCode plan = ParseFormatCode(format);
    if (!plan.standard) {
        return FormatCustom(DecimalNumber::FromDouble(value, precision), format);
    }
    char letter = ToUpper(plan.letter);
    if (letter == 'R') {
        return FormatRoundTrip(value, precision, isFloat, plan);
    }
    int digitsMade = precision;
    // "E" writes one digit before its decimals, hence precision - 1: "E6" on a float needs 7
    // digits and fits, "E7" does not.
    if ((letter == 'E' && plan.digits > precision - 1) ||
        (letter == 'G' && plan.digits > precision)) {
        digitsMade = isFloat ? 9 : 17;  // more digits asked than the type promises
    }
    return FormatStandard(DecimalNumber::FromDouble(value, digitsMade), plan, precision, format);
}

// A width of -1, meaning none was given, adds nothing.
std::string PadLeft(std::string digits, int width, char pad) {
    if (static_cast<int>(digits.size()) < width) {
        digits.insert(0, width - digits.size(), pad);
    }
    return digits;
}

std::string WriteHex(std::uint64_t bits, bool upper, int width) {
    const char* alphabet = upper ? "0123456789ABCDEF" : "0123456789abcdef";
    std::string digits;
    // The body runs once even for zero, which gives "0".
    do {
        digits.insert(digits.begin(), alphabet[bits & 0xF]);
        bits >>= 4;
    } while (bits != 0);
    return PadLeft(digits, width, '0');
}

}  // namespace

std::string Format(float value) {
    return FormatFloating(value, {}, true);
}
std::string Format(double value) {
    return FormatFloating(value, {}, false);
}
std::string Format(float value, std::string_view format) {
    return FormatFloating(value, format, true);
}
std::string Format(double value, std::string_view format) {
    return FormatFloating(value, format, false);
}

namespace detail {

std::string FormatInteger(const IntegerValue& value, std::string_view format) {
    DecimalNumber number = DecimalNumber::FromInteger(value.negative, value.magnitude);
    FormatCode plan = ParseFormatCode(format);
    if (!plan.standard) {
        return FormatCustom(number, format);
    }
    std::string sign = value.negative ? "-" : "";
    switch (ToUpper(plan.letter)) {
        case 'G':
            // Without a digit count an integer is written in full, with no rounding or exponent;
            // "G2" turns 1234 into "1.2E+03".
            if (plan.digits < 1) {
                return sign + std::to_string(value.magnitude);
            }
            return FormatStandard(number, plan, plan.digits, format);
        case 'D':
            return sign + PadLeft(std::to_string(value.magnitude), plan.digits, '0');
        case 'X':
            // Hex shows value.bits without a sign, and the case of the code letter sets the case
            // of the digits.
            return WriteHex(value.bits, plan.letter == 'X', plan.digits);
        case 'R':
            ThrowBadFormatCode(format);
        default:
            // The 0 goes unused: only "G" reads the default precision, and it is handled above.
            return FormatStandard(number, plan, 0, format);
    }
}

}  // namespace detail

double RoundHalfEven(double value, int digits) {
    static constexpr double kPowers[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                         1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    digits = digits < 0 ? 0 : (digits > 15 ? 15 : digits);
    // The negated test also catches NaN, for which a plain >= would be false.
    if (!(std::fabs(value) < 1e16)) {
        return value;  // already whole at this magnitude, or not a number
    }
    double power = kPowers[digits];
    double scaled = value * power;
    double floor = std::floor(scaled);
    double fraction = scaled - floor;  // exact below 2^52
    double rounded = floor;
    // An exact half goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4. With floor this holds
    // below zero too: -2.5 has floor -3, which is odd, and gives -2.
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(floor, 2.0) != 0.0)) {
        rounded = floor + 1.0;
    }
    // Keeps the sign when a negative value rounds to zero: -0.4 gives -0.0.
    return std::copysign(rounded, value) / power;
}

}  // namespace text
