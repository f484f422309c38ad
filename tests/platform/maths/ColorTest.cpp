/*
 * Converts colours between RGB and HSV in both directions, then checks colour arithmetic and the
 * conversion to whole-number channels. Hue is a fraction of a full turn, so green is 1/3 and blue
 * 2/3. Channels above 1 are valid: V carries the intensity, and the hdr flag decides whether the
 * way back keeps it or cuts it at 1.
 */
#include "platform/maths/Color.h"

#include <gtest/gtest.h>

#include "MathsPrinters.h"
#include "platform/maths/Color32.h"

namespace engine {
namespace {

using maths_test::Near;

struct HsvCase {
    Color rgb;
    float h;
    float s;
    float v;
};

class ColorRgbToHsv : public ::testing::TestWithParam<HsvCase> {};

TEST_P(ColorRgbToHsv, Table) {
    HsvCase c = GetParam();
    // Starts outside the expected results, so an output that the conversion leaves unset fails the
    // check.
    float h = -1.0f;
    float s = -1.0f;
    float v = -1.0f;
    Color::RGBToHSV(c.rgb, h, s, v);
    EXPECT_NEAR(h, c.h, 1e-5f);
    EXPECT_NEAR(s, c.s, 1e-5f);
    EXPECT_NEAR(v, c.v, 1e-5f);
}

// For (0, 3, 1.5) the largest channel gives V = 3 and the smallest, 0, gives S = 1. Green leads,
// so the hue is (2 + 1.5 / 3) / 6 = 5/12. For (1, 0, 0.5) red leads and the hue comes to -1/12,
// which wraps to 11/12. Greys have no hue and report 0.
INSTANTIATE_TEST_SUITE_P(
    Colours, ColorRgbToHsv,
    ::testing::Values(HsvCase{Color::red(), 0.0f, 1.0f, 1.0f},
                      HsvCase{Color::green(), 1.0f / 3.0f, 1.0f, 1.0f},
                      HsvCase{Color::blue(), 2.0f / 3.0f, 1.0f, 1.0f},
                      HsvCase{Color(1, 1, 0), 1.0f / 6.0f, 1.0f, 1.0f},
                      HsvCase{Color::magenta(), 5.0f / 6.0f, 1.0f, 1.0f},
                      HsvCase{Color(0.5f, 1.0f, 1.0f), 0.5f, 0.5f, 1.0f},
                      HsvCase{Color(1.0f, 0.0f, 0.5f), 11.0f / 12.0f, 1.0f, 1.0f},
                      HsvCase{Color::gray(), 0.0f, 0.0f, 0.5f},
                      HsvCase{Color::black(), 0.0f, 0.0f, 0.0f},
                      // HDR colours keep their intensity in V.
                      HsvCase{Color(2.0f, 0.0f, 0.0f), 0.0f, 1.0f, 2.0f},
                      HsvCase{Color(0.0f, 3.0f, 1.5f), 5.0f / 12.0f, 1.0f, 3.0f}));

struct RgbCase {
    float h;
    float s;
    float v;
    bool hdr;
    Color expected;
};

class ColorHsvToRgb : public ::testing::TestWithParam<RgbCase> {};

TEST_P(ColorHsvToRgb, Table) {
    RgbCase c = GetParam();
    EXPECT_TRUE(Near(Color::HSVToRGB(c.h, c.s, c.v, c.hdr), c.expected))
        << "HSV(" << c.h << ", " << c.s << ", " << c.v << ") hdr=" << c.hdr;
}

// Hues 1.25 and -0.75 both wrap to 0.25, halfway between yellow and green. Without hdr the
// finished channels are cut at 1: HSV(0.5, 0.5, 4) works out as (2, 4, 4) and becomes white.
INSTANTIATE_TEST_SUITE_P(
    Colours, ColorHsvToRgb,
    ::testing::Values(RgbCase{0.0f, 1.0f, 1.0f, true, Color::red()},
                      RgbCase{1.0f / 3.0f, 1.0f, 1.0f, true, Color::green()},
                      RgbCase{2.0f / 3.0f, 1.0f, 1.0f, true, Color::blue()},
                      RgbCase{0.5f, 0.5f, 1.0f, true, Color(0.5f, 1.0f, 1.0f)},
                      RgbCase{0.1666f, 1.0f, 1.0f, true, Color(1.0f, 0.9996f, 0.0f)},
                      RgbCase{240.0f / 360.0f, 1.0f, 0.55f, true, Color(0, 0, 0.55f)},
                      // A full turn, or more, wraps round to the same hue.
                      RgbCase{1.0f, 1.0f, 1.0f, true, Color::red()},
                      RgbCase{1.25f, 1.0f, 1.0f, true, Color(0.5f, 1.0f, 0.0f)},
                      RgbCase{-0.75f, 1.0f, 1.0f, true, Color(0.5f, 1.0f, 0.0f)},
                      RgbCase{0.3f, 0.0f, 0.5f, true, Color(0.5f, 0.5f, 0.5f)},
                      RgbCase{0.3f, 1.0f, 0.0f, true, Color::black()},
                      RgbCase{0.0f, 1.0f, 2.0f, true, Color(2.0f, 0.0f, 0.0f)},
                      RgbCase{0.0f, 1.0f, 2.0f, false, Color::red()},
                      RgbCase{0.0f, 0.0f, 2.0f, false, Color::white()},
                      RgbCase{0.5f, 0.5f, 4.0f, false, Color::white()}));

// The last colour has a channel of 1.7, so the call without the hdr argument must leave the result
// uncut.
TEST(Color, HsvRoundTripKeepsTheColour) {
    for (Color original : {Color(0.2f, 0.4f, 0.9f), Color(0.9f, 0.1f, 0.3f),
                           Color(0.33f, 0.7f, 0.1f), Color(1.7f, 0.2f, 0.4f)}) {
        float h, s, v;
        Color::RGBToHSV(original, h, s, v);
        EXPECT_TRUE(Near(Color::HSVToRGB(h, s, v), original));
    }
}

TEST(Color, ConstructionConstantsAndArithmetic) {
    EXPECT_EQ(Color(0.1f, 0.2f, 0.3f).a, 1.0f);
    EXPECT_EQ(Color().a, 0.0f);
    // This constant is not the pure (1, 1, 0), which is why the HSV table spells that colour out.
    EXPECT_EQ(Color::yellow(), Color(1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f));
    EXPECT_EQ(Color::grey(), Color::gray());
    EXPECT_EQ(Color::clear().a, 0.0f);
    // Lerp limits the factor to 1, so 2 stops at the end colour.
    EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 2.0f), Color::white());
    EXPECT_EQ(Color::LerpUnclamped(Color::black(), Color::white(), 0.25f),
              Color(0.25f, 0.25f, 0.25f, 1.0f));
    EXPECT_EQ(Color(0.5f, 0.5f, 0.5f, 1.0f) * Color(0.5f, 1.0f, 0.0f, 1.0f),
              Color(0.25f, 0.5f, 0.0f, 1.0f));
    // Scaling covers alpha as well as the three colour channels.
    EXPECT_EQ(Color::red() * 0.8f, Color(0.8f, 0.0f, 0.0f, 0.8f));
    EXPECT_NE(Color::red(), Color(0.999f, 0.0f, 0.0f));
    EXPECT_FLOAT_EQ(Color::white().grayscale(), 1.0f);
    EXPECT_FLOAT_EQ(Color(0.2f, 3.0f, 1.0f).maxColorComponent(), 3.0f);
}

TEST(Color32, ConvertsByClampingAndRounding) {
    // 0.5 * 255 is 127.5 and rounds to 128, while 2 and -1 are cut to 255 and 0.
    EXPECT_EQ(Color32(Color(0.5f, 2.0f, -1.0f, 1.0f)), Color32(128, 255, 0, 255));
    EXPECT_EQ(Color32(Color(1.0f / 255.0f, 0.0f, 0.0f, 0.0f)), Color32(1, 0, 0, 0));
    Color back = Color32(51, 102, 153, 255);
    EXPECT_TRUE(Near(back, Color(0.2f, 0.4f, 0.6f, 1.0f)));
    // Lerp drops the fraction where the conversion above rounds: halfway to 255 is 127.5 and gives
    // 127.
    EXPECT_EQ(Color32::Lerp(Color32(0, 0, 0, 0), Color32(200, 100, 50, 255), 0.5f),
              Color32(100, 50, 25, 127));
    // At a factor of 3 the channels come to 600, 300, 150 and 765; those above 255 stop there and
    // don't wrap round.
    EXPECT_EQ(Color32::LerpUnclamped(Color32(0, 0, 0, 0), Color32(200, 100, 50, 255), 3.0f),
              Color32(255, 255, 150, 255));
}

}  // namespace
}  // namespace engine
