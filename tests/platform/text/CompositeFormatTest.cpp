/*
 * Checks how a composite format string is split into literal text and numbered items, and how each
 * item's value is formatted, padded and put in place. Number items follow the rules of the number
 * formatter, and a format error from either stage surfaces as FormatError.
 */
#include "platform/text/CompositeFormat.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/text/NumberFormat.h"

namespace {

TEST(CompositeFormatTest, ItemsTakeTheirArgumentsFormats) {
    EXPECT_EQ(text::FormatComposite("{0:0.0000}", 10.0 * 3.26156), "32.6156");
    EXPECT_EQ(text::FormatComposite("{0}/{1}", 3, 10), "3/10");
    EXPECT_EQ(text::FormatComposite("{0:F2} km", 12.345), "12.35 km");
    EXPECT_EQ(text::FormatComposite("{0:0} C", 300.0 - 273.15), "27 C");
    EXPECT_EQ(text::FormatComposite("{0:00}:{1:x2}", 7, 255), "07:ff");
    EXPECT_EQ(text::FormatComposite("{1} {0} {1}", "a", "b"), "b a b");
    EXPECT_EQ(text::FormatComposite("{0} {1} {2}", true, false, std::string("x")), "True False x");
    EXPECT_EQ(text::FormatComposite("no items"), "no items");
}

TEST(CompositeFormatTest, FloatAndDoubleKeepTheirPrecision) {
    EXPECT_EQ(text::FormatComposite("{0}", 0.1f), "0.1");
    EXPECT_EQ(text::FormatComposite("{0}", static_cast<double>(0.1f)), "0.100000001490116");
    EXPECT_EQ(text::FormatComposite("{0}", 1e30f), "1E+30");
}

TEST(CompositeFormatTest, BracesAndAlignment) {
    // Without a colon the first closing brace ends the item, and the remaining two form an escaped
    // brace.
    EXPECT_EQ(text::FormatComposite("{{{0}}}", 5), "{5}");
    EXPECT_EQ(text::FormatComposite("}}{{"), "}{");
    // A positive width pads on the left and a negative one on the right.
    EXPECT_EQ(text::FormatComposite("{0,6}|{1,-4}|", 42, "ab"), "    42|ab  |");
    EXPECT_EQ(text::FormatComposite("{0 , 5:0.0}", 2.25), "  2.3");
    EXPECT_EQ(text::FormatComposite("{0,3}", "\xC3\xA9"), "  \xC3\xA9");  // one character
    EXPECT_EQ(text::FormatComposite("{0:0}}}", 5), "5}");                 // "}}" inside a format
}

TEST(CompositeFormatTest, MalformedStringsThrow) {
    // Blanks may follow the index, as in the test above, but "{ 0}" shows that they may not come
    // before it.
    const char* bad[] = {"{0", "{", "}", "a}b", "{a}", "{ 0}", "{0:{}", "{0,}", "{0,-}", "{0:0"};
    for (const char* format : bad) {
        EXPECT_THROW(text::FormatComposite(format, 1), text::FormatError) << format;
    }
    // Index 1 needs a second argument.
    EXPECT_THROW(text::FormatComposite("{1}", 1), text::FormatError);
    EXPECT_THROW(text::FormatComposite("{0}"), text::FormatError);
    EXPECT_THROW(text::FormatComposite("{0:D2}", 1.5), text::FormatError);
}

}  // namespace
