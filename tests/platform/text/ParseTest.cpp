/*
 * Checks reading numbers from text: which spellings are accepted, where the range ends, and that
 * the process locale has no say in it. The Parse functions return an optional, while the TryParse
 * functions return a bool and write the target only on success. Too large a value is a failure,
 * but one too small for the type reads as zero.
 */
#include "platform/text/Parse.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "platform/text/NumberFormat.h"

namespace {

TEST(ParseTest, DoubleAcceptsWhiteSpaceSignsAndExponents) {
    struct Case {
        const char* text;
        double expected;
    };
    const Case cases[] = {
        {"1.5", 1.5},         {"  -2.5e3 ", -2500.0},
        {"1E-05", 1e-5},      {"+7", 7.0},
        {".5", 0.5},          {"5.", 5.0},
        {"\t42\r\n", 42.0},   {"0.1", 0.1},
        {"1e-400", 0.0},      {"-0", -0.0},
        {"3.26156", 3.26156},
    };
    for (const auto& c : cases) {
        std::optional<double> parsed = text::ParseDouble(c.text);
        // Stops the test here on a failure, since the next line reads the optional's value.
        ASSERT_TRUE(parsed.has_value()) << c.text;
        EXPECT_EQ(*parsed, c.expected) << c.text;
    }
}

TEST(ParseTest, SpecialWordsReadAsTheirValues) {
    // The words are matched as spelled here; "inf" and "nan" are among the failing inputs below.
    EXPECT_EQ(text::ParseDouble("Infinity"), std::numeric_limits<double>::infinity());
    EXPECT_EQ(text::ParseFloat(" -Infinity"), -std::numeric_limits<float>::infinity());
    std::optional<double> nan = text::ParseDouble("NaN");
    ASSERT_TRUE(nan.has_value());
    EXPECT_TRUE(std::isnan(*nan));
}

TEST(ParseTest, MalformedOrOutOfRangeTextFails) {
    const char* doubles[] = {"",    "   ", "1,5", "abc", "1.5x", "0x10",  "inf",
                             "nan", "1e",  "--1", "+-1", ". 5",  "1e400", "1 2"};
    for (const char* bad : doubles) {
        // No input in the list stands for 99, so any write to the target would show.
        double out = 99.0;
        EXPECT_FALSE(text::TryParseDouble(bad, out)) << bad;
        EXPECT_EQ(out, 99.0) << "a failed parse leaves the target alone: " << bad;
    }
    // 1e39 fits a double but lies above the largest float, near 3.4e38.
    EXPECT_FALSE(text::ParseFloat("1e39").has_value());
    EXPECT_EQ(text::ParseFloat("1e-50"), 0.0f);
}

TEST(ParseTest, FloatReadsWithFloatRounding) {
    float out = 0;
    ASSERT_TRUE(text::TryParseFloat("0.1", out));
    EXPECT_EQ(out, 0.1f);
    // This decimal lies slightly above the largest float but rounds to it, so it must not count as
    // out of range.
    ASSERT_TRUE(text::TryParseFloat("3.4028235e38", out));
    EXPECT_EQ(out, std::numeric_limits<float>::max());
}

TEST(ParseTest, IntegersAcceptOnlyDecimalDigitsInRange) {
    EXPECT_EQ(text::ParseInt("42"), 42);
    EXPECT_EQ(text::ParseInt(" -17 "), -17);
    EXPECT_EQ(text::ParseInt("+5"), 5);
    EXPECT_EQ(text::ParseInt("007"), 7);
    EXPECT_EQ(text::ParseInt("2147483647"), 2147483647);
    EXPECT_EQ(text::ParseInt("-2147483648"), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(text::ParseLong("9223372036854775807"), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(text::ParseLong("-9223372036854775808"), std::numeric_limits<std::int64_t>::min());
    // The two long numbers lie one past each end of the 32-bit range. A blank after the sign, a
    // fraction and an exponent are refused too.
    const char* bad[] = {"", "2147483648", "-2147483649", "1.0", "12a", "0x1F", "- 1", "1e3"};
    for (const char* text : bad) {
        std::int32_t out = 3;
        EXPECT_FALSE(text::TryParseInt(text, out)) << text;
        EXPECT_EQ(out, 3);
    }
    std::int64_t wide = 0;
    EXPECT_TRUE(text::TryParseLong("2147483648", wide));
    EXPECT_EQ(wide, 2147483648LL);
}

// A process locale with a decimal comma must change neither reading nor writing.
class CommaLocaleTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A null name only asks for the current locale. The text is copied because a later
        // setlocale call may overwrite it.
        saved_ = std::setlocale(LC_ALL, nullptr);
        // The first locale installed on the machine wins. "C" comes last and exists everywhere, so
        // without a comma locale the test still runs, with a decimal point.
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "C"}) {
            if (std::setlocale(LC_ALL, name) != nullptr) {
                break;
            }
        }
    }
    // The locale belongs to the whole process, so later tests would inherit it if it were not put
    // back.
    void TearDown() override { std::setlocale(LC_ALL, saved_.c_str()); }

private:
    std::string saved_;
};

TEST_F(CommaLocaleTest, DecimalPointStaysAPoint) {
    EXPECT_EQ(text::ParseDouble("1.5"), 1.5);
    EXPECT_EQ(text::ParseFloat("2.25"), 2.25f);
    EXPECT_FALSE(text::ParseDouble("1,5").has_value());
    EXPECT_EQ(text::Format(1.5), "1.5");
    // The group comma and the decimal point are both fixed; German rules would swap them.
    EXPECT_EQ(text::Format(1234.5, "N1"), "1,234.5");
    EXPECT_EQ(text::Format(0.25f, "0.00"), "0.25");
}

}  // namespace
