#include "platform/text/RightToLeft.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Arabic letters of the cases below, in logical order.
const std::string kSalam = "\u0633\u0644\u0627\u0645";          // seen lam alef meem
const std::string kMarhaba = "\u0645\u0631\u062D\u0628\u0627";  // meem reh hah beh alef
const std::string kAdad = "\u0639\u062F\u062F";                 // ain dal dal
const std::string kShalom = "\u05E9\u05DC\u05D5\u05DD";         // shin lamed vav final mem

TEST(RightToLeftTest, DetectsRightToLeftLetters) {
    struct Case {
        std::string text;
        bool expected;
    };
    const Case cases[] = {
        {kSalam, true},       {kShalom, true},
        {"abc \u0634", true}, {"Hello 123", false},
        {"", false},          {"\u0661\u0662\u0663", false},  // Arabic-Indic digits are not letters
        {"\u200F", false},  // a right-to-left mark is not a letter
        {"\xFF\xFE", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(text::HasRightToLeftLetters(c.text), c.expected) << c.text;
    }
}

TEST(RightToLeftTest, ShapesArabicLettersIntoPresentationForms) {
    struct Case {
        std::string input;
        std::string expected;
    };
    const Case cases[] = {
        // initial seen, lam-alef ligature in final form, isolated meem (alef does not join left)
        {kSalam, "\uFEB3\uFEFC\uFEE1"},
        {kMarhaba, "\uFEE3\uFEAE\uFEA3\uFE92\uFE8E"},
        {kAdad, "\uFECB\uFEAA\uFEA9"},
        {"\u0628", "\uFE8F"},
        {"\u0628\u0628\u0628", "\uFE91\uFE92\uFE90"},
        {"\u0644\u0627", "\uFEFB"},
        {"\u067E", "\uFB56"},  // Persian peh
        // a mark inside a join takes its medial form (on a joining stroke) and keeps the join
        {"\u0628\u064E\u0628", "\uFE91\uFE77\uFE90"},
        {kShalom, kShalom},
        {"abc 123", "abc 123"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(text::ShapeArabic(c.input), c.expected) << c.input;
    }
}

TEST(RightToLeftTest, ReordersToVisualOrder) {
    EXPECT_EQ(text::ReorderVisual(kShalom, true), "\u05DD\u05D5\u05DC\u05E9");
    EXPECT_EQ(text::ReorderVisual("(" + kShalom + ")", true), "(\u05DD\u05D5\u05DC\u05E9)");
    EXPECT_EQ(text::ReorderVisual(kShalom + " world", true), "world \u05DD\u05D5\u05DC\u05E9");
    EXPECT_EQ(text::ReorderVisual("\u05E9\u05E0\u05EA 2024", true), "2024 \u05EA\u05E0\u05E9");
    EXPECT_EQ(text::ReorderVisual("\u05E9\u05E0\u05EA 2024", false), "4202 \u05EA\u05E0\u05E9");
    EXPECT_EQ(text::ReorderVisual("\u05D0\u200F\u05D1", true), "\u05D1\u05D0");  // control dropped
    EXPECT_EQ(text::ReorderVisual("", true), "");
}

TEST(RightToLeftTest, CombiningMarksStayAfterTheirBaseLetter) {
    struct Case {
        const char* what;
        std::string logical;
        std::string visual;
    };
    const Case cases[] = {
        // shin with shin dot and qamats, lamed, vav with holam, final mem
        {"pointed Hebrew", "\u05E9\u05C1\u05B8\u05DC\u05D5\u05B9\u05DD",
         "\u05DD\u05D5\u05B9\u05DC\u05E9\u05C1\u05B8"},
        // Yiddish: pasekh alef, then a cantillation mark on the last letter
        {"Yiddish", "\u05D0\u05B7\u05D9\u05D3\u0591", "\u05D3\u0591\u05D9\u05D0\u05B7"},
        // heh with the dagger alef, thal, alef
        {"dagger alef", "\u0647\u0670\u0630\u0627", "\u0627\u0630\u0647\u0670"},
        // alef with madda above and hamza below
        {"madda and hamza", "\u0627\u0653\u0628\u0627\u0655", "\u0627\u0655\u0628\u0627\u0653"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(text::ReorderVisual(c.logical, true), c.visual) << c.what;
    }
    // The Hebrew path of the rich label: no shaping, digits kept left to right.
    text::RtlOptions hebrew;
    hebrew.shapeLetters = false;
    hebrew.preserveNumbers = true;
    EXPECT_EQ(text::RtlFix("\u05E9\u05C1\u05B8\u05DC\u05D5\u05B9\u05DD 12", hebrew),
              "12 \u05DD\u05D5\u05B9\u05DC\u05E9\u05C1\u05B8");
}

TEST(RightToLeftTest, FixShapesAndReordersArabic) {
    text::RtlOptions keepNumbers;
    keepNumbers.preserveNumbers = true;
    const std::string adadShown = "\uFEA9\uFEAA\uFECB";
    EXPECT_EQ(text::RtlFix(kSalam), "\uFEE1\uFEFC\uFEB3");
    EXPECT_EQ(text::RtlFix(kAdad + " 123", keepNumbers), "123 " + adadShown);
    EXPECT_EQ(text::RtlFix(kAdad + " \u0661\u0662\u0663", keepNumbers),
              "\u0661\u0662\u0663 " + adadShown);
    EXPECT_EQ(text::RtlFix(kAdad + " 123"), "321 " + adadShown);
    EXPECT_EQ(text::RtlFix(kSalam + "\n" + kAdad), "\uFEE1\uFEFC\uFEB3\n" + adadShown);
    // Each line is its own paragraph, whatever separator ends it.
    EXPECT_EQ(text::RtlFix(kSalam + "\r\n" + kAdad + " x\ry"),
              "\uFEE1\uFEFC\uFEB3\r\nx " + adadShown + "\ry");
}

TEST(RightToLeftTest, FixOptions) {
    text::RtlOptions hebrew;
    hebrew.shapeLetters = false;
    hebrew.preserveNumbers = true;
    EXPECT_EQ(text::RtlFix("\u05E9\u05E0\u05EA 2024", hebrew), "2024 \u05EA\u05E0\u05E9");

    text::RtlOptions reshapeOnly;
    reshapeOnly.reorder = false;
    EXPECT_EQ(text::RtlFix(kSalam, reshapeOnly), "\uFEB3\uFEFC\uFEE1");

    // Without right-to-left letters a text is left alone unless the fix is forced.
    EXPECT_EQ(text::RtlFix("Hello 2024"), "Hello 2024");
    text::RtlOptions forced;
    forced.forceFix = true;
    forced.preserveNumbers = true;
    EXPECT_EQ(text::RtlFix("Hello!", forced), "!Hello");
    EXPECT_EQ(text::RtlFix("2024 abc", forced), "abc 2024");
}

TEST(RightToLeftTest, InvalidBytesBecomeReplacementCharacters) {
    EXPECT_EQ(text::RtlFix("\xFF\u0628"), "\uFE8F\uFFFD");
    EXPECT_EQ(text::ShapeArabic("\xC3"), "\uFFFD");
}

}  // namespace
