/*
 * Checks the conversion between HTML colour strings and Color in both directions. One table of
 * strings must parse to given channels, a second must be refused with the output left as it was,
 * and a plain test covers writing hex. Parsed channels are compared through Near with a tolerance
 * of 1e-6, far below one byte step of 1/255.
 */
#include "platform/maths/ColorUtility.h"

#include <gtest/gtest.h>

#include <string>

#include "MathsPrinters.h"

namespace engine {
namespace {

using maths_test::Near;

struct ParseCase {
    std::string text;
    Color expected;
};

class ColorUtilityParse : public ::testing::TestWithParam<ParseCase> {};

// Maps a byte to the channel value the parser should give by dividing by 255, so k(0x80) is
// 128/255, about 0.502, and not 0.5.
constexpr float k(int byte) {
    return static_cast<float>(byte) / 255.0f;
}

TEST_P(ColorUtilityParse, AcceptsHexFormsAndNames) {
    ParseCase c = GetParam();
    Color color;
    ASSERT_TRUE(ColorUtility::TryParseHtmlString(c.text, color)) << c.text;
    EXPECT_TRUE(Near(color, c.expected, 1e-6f)) << c.text;
}

// A short form doubles each digit, so the 8 in "#0f08" becomes 0x88, or 136/255. Without an alpha
// part the colour is opaque. Names ignore case, as "Navy" shows, and "lime" is full green while
// "green" is 128.
INSTANTIATE_TEST_SUITE_P(
    Accepted, ColorUtilityParse,
    ::testing::Values(
        ParseCase{"#F00", Color(1, 0, 0, 1)}, ParseCase{"#0f08", Color(0, 1, 0, k(0x88))},
        ParseCase{"#FF8000", Color(1, k(0x80), 0, 1)},
        ParseCase{"#3e5d8a", Color(k(0x3E), k(0x5D), k(0x8A), 1)},
        ParseCase{"#21E0a6", Color(k(0x21), k(0xE0), k(0xA6), 1)},
        ParseCase{"#12345678", Color(k(0x12), k(0x34), k(0x56), k(0x78))},
        ParseCase{"red", Color(1, 0, 0, 1)}, ParseCase{"cyan", Color(0, 1, 1, 1)},
        ParseCase{"darkblue", Color(0, 0, k(160), 1)},
        ParseCase{"lightblue", Color(k(173), k(216), k(230), 1)},
        ParseCase{"purple", Color(k(128), 0, k(128), 1)}, ParseCase{"yellow", Color(1, 1, 0, 1)},
        ParseCase{"lime", Color(0, 1, 0, 1)}, ParseCase{"fuchsia", Color(1, 0, 1, 1)},
        ParseCase{"silver", Color(k(192), k(192), k(192), 1)},
        ParseCase{"grey", Color(k(128), k(128), k(128), 1)},
        ParseCase{"orange", Color(1, k(165), 0, 1)},
        ParseCase{"brown", Color(k(165), k(42), k(42), 1)},
        ParseCase{"maroon", Color(k(128), 0, 0, 1)}, ParseCase{"green", Color(0, k(128), 0, 1)},
        ParseCase{"olive", Color(k(128), k(128), 0, 1)}, ParseCase{"navy", Color(0, 0, k(128), 1)},
        ParseCase{"teal", Color(0, k(128), k(128), 1)}, ParseCase{"aqua", Color(0, 1, 1, 1)},
        ParseCase{"magenta", Color(1, 0, 1, 1)}, ParseCase{"black", Color(0, 0, 0, 1)},
        ParseCase{"white", Color(1, 1, 1, 1)}, ParseCase{"Navy", Color(0, 0, k(128), 1)}));

class ColorUtilityReject : public ::testing::TestWithParam<std::string> {};

TEST_P(ColorUtilityReject, LeavesTheColourAlone) {
    // Four different channel values make a partial write by a failed parse show up.
    Color color(0.1f, 0.2f, 0.3f, 0.4f);
    EXPECT_FALSE(ColorUtility::TryParseHtmlString(GetParam(), color)) << GetParam();
    EXPECT_EQ(color, Color(0.1f, 0.2f, 0.3f, 0.4f));
}

// Hex needs the leading # and 3, 4, 6 or 8 digits. Names must match whole and spaces are not
// trimmed; "gray" is refused although "grey" is accepted.
INSTANTIATE_TEST_SUITE_P(Rejected, ColorUtilityReject,
                         ::testing::Values("", "#", "#12", "#12345", "#1234567", "#123456789",
                                           "#GGG", "#FF00ZZ", "FF0000", "gray", "reddish", " red",
                                           "red ", "#FF0000 ", "##F00", "#-FF"));

TEST(ColorUtility, WritesUpperCaseHex) {
    // 0.5 * 255 is 127.5, which is written as 128, hex 80.
    EXPECT_EQ(ColorUtility::ToHtmlStringRGB(Color(1.0f, 0.5f, 0.0f)), "FF8000");
    EXPECT_EQ(ColorUtility::ToHtmlStringRGBA(Color(1.0f, 0.0f, 0.0f, 0.5f)), "FF000080");
    // Channels outside 0 to 1 are clamped before writing: 2 gives FF and -1 gives 00.
    EXPECT_EQ(ColorUtility::ToHtmlStringRGB(Color(2.0f, -1.0f, k(0xAB))), "FF00AB");
    Color parsed;
    ASSERT_TRUE(ColorUtility::TryParseHtmlString(
        "#" + ColorUtility::ToHtmlStringRGBA(Color(k(0x12), k(0xCD), k(0xEF), k(0x9A))), parsed));
    EXPECT_EQ(ColorUtility::ToHtmlStringRGBA(parsed), "12CDEF9A");
}

}  // namespace
}  // namespace engine
