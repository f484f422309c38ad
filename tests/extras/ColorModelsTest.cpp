/*
 * Checks the HSV, Lab, CMYK and hex models that a colour can be turned into and back from. A
 * constructor fills a model's fields from a colour, and ToColor computes a colour from those
 * fields. Most tests run a small table of cases through one model; others pin down clamped
 * arguments, alpha and fields written directly. The last test sends a grid of colours through the
 * four models and back. The tests share no state and need no engine set-up.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "extras/ColorCMYK.h"
#include "extras/ColorHSV.h"
#include "extras/ColorHex.h"
#include "extras/ColorLab.h"

namespace {

using ColorPickerUtil::ColorCMYK;
using ColorPickerUtil::ColorHex;
using ColorPickerUtil::ColorHSV;
using ColorPickerUtil::ColorLab;
using engine::Color;

// Used in failure messages. Channels print with six decimals, so 0.5 reads 0.500000 and a smaller
// difference than that stays invisible.
std::string Describe(Color c) {
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) +
           ", " + std::to_string(c.a) + ")";
}

TEST(ColorModelsTest, LabOfReferenceColours) {
    struct Case {
        const char* name;
        Color rgb;
        float L, a, b;
    };
    // Greys have no chroma; red and blue as published for sRGB under D65.
    const Case cases[] = {
        {"black", {0, 0, 0, 1}, 0, 0, 0},
        {"grey", {0.5f, 0.5f, 0.5f, 1}, 53.389f, 0, 0},
        {"white", {1, 1, 1, 1}, 100, 0, 0},
        {"red", {1, 0, 0, 1}, 53.24f, 80.09f, 67.20f},
        {"blue", {0, 0, 1, 1}, 32.30f, 79.19f, -107.86f},
    };
    for (const Case& c : cases) {
        const ColorLab lab(c.rgb);
        EXPECT_NEAR(lab.L, c.L, 0.01f) << c.name;
        EXPECT_NEAR(lab.a, c.a, 0.01f) << c.name;
        EXPECT_NEAR(lab.b, c.b, 0.01f) << c.name;
    }
}

TEST(ColorModelsTest, LabToColourEndsAndGamut) {
    // Black has to come back exactly, while white gets a tolerance of 1e-4 for rounding in the
    // conversion.
    const Color black = ColorLab(0, 0, 0).ToColor();
    EXPECT_EQ(black, Color(0, 0, 0, 1)) << Describe(black);
    const Color white = ColorLab(100, 0, 0).ToColor();
    EXPECT_NEAR(white.r, 1, 1e-4f);
    EXPECT_NEAR(white.g, 1, 1e-4f);
    EXPECT_NEAR(white.b, 1, 1e-4f);
    // Far outside what sRGB can show: each channel comes back clipped to 0..1.
    ColorLab outside;
    // These values lie within the limits the constructor enforces, so it is ToColor that has to do
    // the clipping.
    outside.L = 90;
    outside.a = -128;
    outside.b = 127;
    outside.alpha = 1;
    const Color clipped = outside.ToColor();
    for (int i = 0; i < 3; ++i) {
        EXPECT_GE(clipped[i], 0) << Describe(clipped);
        EXPECT_LE(clipped[i], 1) << Describe(clipped);
    }
    // So strong a green needs less than no red. Exactly 0 shows that clipping took place, which
    // the range checks alone would not.
    EXPECT_EQ(clipped.r, 0) << Describe(clipped);
}

// Hue is in degrees, saturation and value in 0..1. For magenta red's rule gives 60 x (0 - 1) =
// -60, and adding 360 makes 300; with blue at 0.5 it is -30, hence 330.
TEST(ColorModelsTest, HueOfChannelsAndTies) {
    struct Case {
        Color rgb;
        float h, s, v;
    };
    const Case cases[] = {
        {{0.4f, 0.4f, 0.4f, 1}, 0, 0, 0.4f},  // any grey: no hue, no saturation
        {{0, 0, 0, 1}, 0, 0, 0},
        {{1, 0, 0, 1}, 0, 1, 1},
        {{1, 1, 0, 1}, 60, 1, 1},   // red and green tie: red's rule decides
        {{0, 1, 1, 1}, 180, 1, 1},  // green and blue tie: green's rule decides
        {{1, 0, 1, 1}, 300, 1, 1},  // a negative remainder wraps round
        {{1, 0, 0.5f, 1}, 330, 1, 1},
        {{0, 0, 0.5f, 1}, 240, 1, 0.5f},
    };
    for (const Case& c : cases) {
        const ColorHSV hsv(c.rgb);
        // Hue gets a wider tolerance because its numbers are larger: near 330 neighbouring floats
        // are already about 3e-5 apart.
        EXPECT_NEAR(hsv.h, c.h, 1e-4f) << Describe(c.rgb);
        EXPECT_NEAR(hsv.s, c.s, 1e-6f) << Describe(c.rgb);
        EXPECT_NEAR(hsv.v, c.v, 1e-6f) << Describe(c.rgb);
    }
}

TEST(ColorModelsTest, HueOf360IsWrittenBackAsZero) {
    ColorHSV full(360, 1, 1);
    // ToColor changes the object it is called on, so it has to run before h is read. The
    // constructor itself keeps 360.
    EXPECT_EQ(full.ToColor(), Color(1, 0, 0, 1));
    EXPECT_EQ(full.h, 0);
    // A sector's start belongs to the sector above it.
    EXPECT_EQ(ColorHSV(60, 1, 1).ToColor(), Color(1, 1, 0, 1));
    // 300 / 60 is exactly 5, so the last sector begins with fraction 0: red full, green none and
    // blue not yet falling, which is magenta.
    EXPECT_EQ(ColorHSV(300, 1, 1).ToColor(), Color(1, 0, 1, 1));
}

TEST(ColorModelsTest, CmykOfBlackIsAllKey) {
    // With k at 1 the usual division by 1 - k would be 0 / 0, so black needs its own case with the
    // three inks at 0.
    const ColorCMYK black(Color(0, 0, 0, 1));
    EXPECT_EQ(black.c, 0);
    EXPECT_EQ(black.m, 0);
    EXPECT_EQ(black.y, 0);
    EXPECT_EQ(black.k, 1);
    const ColorCMYK orange(Color(1, 0.5f, 0, 1));
    EXPECT_FLOAT_EQ(orange.m, 0.5f);
    EXPECT_FLOAT_EQ(orange.y, 1);
    EXPECT_FLOAT_EQ(orange.k, 0);
}

TEST(ColorModelsTest, HexOfOrangeRoundsHalfToEven) {
    // 0.5 x 255 = 127.5 goes to the even 128.
    EXPECT_EQ(ColorHex(Color(1, 0.5f, 0, 1)).hex, "ff8000");
    EXPECT_EQ(ColorHex(std::string("FF8000")).ToColor(), ColorHex(std::string("ff8000")).ToColor());
    const Color parsed = ColorHex(std::string("ff8000")).ToColor();
    // The byte 0x80 reads back as 128 / 255, about 0.502, so a trip through hex text does not
    // restore 0.5 exactly.
    EXPECT_EQ(parsed, Color(1, 128 / 255.0f, 0, 1));
    // Out-of-range channels are held at the ends before they become bytes.
    EXPECT_EQ(ColorHex(Color(2, -1, 0.25f, 1)).hex, "ff0040");
}

TEST(ColorModelsTest, HexTextIsNormalised) {
    struct Case {
        const char* text;
        const char* normalised;
    };
    const Case cases[] = {
        {"abc", "000abc"},                            // short texts get leading zeros
        {"", "000000"},        {"12345G", "000000"},  // not a hexadecimal digit
        {"1234567", "000000"},                        // longer texts are never cut
        {"AbCdEf", "AbCdEf"},                         // both cases are digits
        {"0x1234", "000000"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ColorHex(std::string(c.text)).hex, c.normalised) << '"' << c.text << '"';
    }
    // IsValid wants the full six digits; it refuses a five-digit text that the constructor would
    // pad.
    EXPECT_TRUE(ColorHex::IsValid("a0B9f1"));
    EXPECT_FALSE(ColorHex::IsValid("a0B9f"));
    // A text written straight into the field reads as black rather than past its end.
    ColorHex broken;
    // Writing the field skips the constructor's normalising, so ToColor has to cope with a text
    // both too short and not hexadecimal.
    broken.hex = "zz";
    broken.alpha = 1;
    EXPECT_EQ(broken.ToColor(), Color(0, 0, 0, 1));
}

TEST(ColorModelsTest, ConstructorsClampAndDefaults) {
    // A hue beyond the end is held at 360 rather than wrapped round to 40.
    const ColorHSV hsv(400, 2, -1, 5);
    EXPECT_EQ(hsv.h, 360);
    EXPECT_EQ(hsv.s, 1);
    EXPECT_EQ(hsv.v, 0);
    EXPECT_EQ(hsv.alpha, 1);
    const ColorLab lab(150, -200, 200);
    EXPECT_EQ(lab.L, 100);
    EXPECT_EQ(lab.a, -128);
    EXPECT_EQ(lab.b, 127);
    EXPECT_EQ(lab.alpha, 1);
    const ColorCMYK cmyk(-1, 2, 0.5f, 3, -2);
    EXPECT_EQ(cmyk.c, 0);
    EXPECT_EQ(cmyk.m, 1);
    EXPECT_EQ(cmyk.k, 1);
    EXPECT_EQ(cmyk.alpha, 0);
    EXPECT_EQ(ColorHex().hex, "000000");
    EXPECT_EQ(ColorHex().alpha, 0);
    EXPECT_EQ(ColorHex(std::string("abc"), 7).alpha, 1);
}

TEST(ColorModelsTest, FromColorKeepsAlpha) {
    const Color faint(0.2f, 0.6f, 0.9f, 0.3f);
    // Exact equality holds only if alpha is carried over without arithmetic.
    EXPECT_EQ(ColorHSV(faint).alpha, 0.3f);
    EXPECT_EQ(ColorLab(faint).alpha, 0.3f);
    EXPECT_EQ(ColorCMYK(faint).alpha, 0.3f);
    EXPECT_EQ(ColorHex(faint).alpha, 0.3f);
    // The six digits leave alpha out, so a faint and an opaque colour give the same text.
    EXPECT_EQ(ColorHex(faint).hex, ColorHex(Color(0.2f, 0.6f, 0.9f, 1)).hex);
    EXPECT_EQ(ColorHSV(faint).ToColor().a, 0.3f);
}

TEST(ColorModelsTest, RoundTripsStayWithinOneUnitOf255) {
    struct Model {
        const char* name;
        std::function<Color(Color)> roundTrip;
    };
    const Model models[] = {
        {"HSV", [](Color c) { return ColorHSV(c).ToColor(); }},
        {"Lab", [](Color c) { return ColorLab(c).ToColor(); }},
        {"CMYK", [](Color c) { return ColorCMYK(c).ToColor(); }},
        {"hex", [](Color c) { return ColorHex(c).ToColor(); }},
    };
    // Twelve steps give 13 levels a channel, so 2197 colours a model, among them the greys,
    // channel ties and both ends of the range.
    constexpr int kSteps = 12;
    for (const Model& model : models) {
        for (int r = 0; r <= kSteps; ++r) {
            for (int g = 0; g <= kSteps; ++g) {
                for (int b = 0; b <= kSteps; ++b) {
                    const Color c(r / float(kSteps), g / float(kSteps), b / float(kSteps), 1);
                    const Color back = model.roundTrip(c);
                    for (int i = 0; i < 4; ++i) {
                        // The hex model alone may be off by half a unit through rounding. The
                        // assertion stops at the first bad colour instead of reporting thousands.
                        ASSERT_LE(std::fabs(back[i] - c[i]) * 255, 1.0f)
                            << model.name << " of " << Describe(c) << " gave " << Describe(back);
                    }
                }
            }
        }
    }
}

}  // namespace
