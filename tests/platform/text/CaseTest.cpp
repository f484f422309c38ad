#include "platform/text/Case.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(CaseTest, OnlyAsciiCapitalsAreLowered) {
    EXPECT_EQ(text::ToLowerAscii("Xiaomi Redmi 9"), "xiaomi redmi 9");
    EXPECT_EQ(text::ToLowerAscii("AZaz@[`{"), "azaz@[`{");
    // The bytes of "É" and "Ö" are left as they are, so the text stays valid UTF-8.
    EXPECT_EQ(text::ToLowerAscii("\xC3\x89toile \xC3\x96"), "\xC3\x89toile \xC3\x96");
    EXPECT_EQ(text::ToLowerAscii(""), "");
}

TEST(CaseTest, FoldingMatchesTextsThatDifferOnlyInCaseInAnyScript) {
    struct Case {
        std::string a;
        std::string b;
    };
    const Case same[] = {
        {"\u00C9toile filante", "\u00E9TOILE FILANTE"},  // Latin with accents
        {"\u0421\u0432\u0435\u0440\u0445\u043D\u043E\u0432\u0430\u044F",
         "\u0441\u0432\u0435\u0440\u0445\u043D\u043E\u0432\u0430\u044F"},      // Cyrillic
        {"\u0394\u03B5\u03BB\u03C4\u03B1", "\u03B4\u0395\u039B\u03A4\u0391"},  // Greek
        {"Stra\u00DFe", "STRASSE"},  // full folding: sharp s is "ss"
        {"", ""},
    };
    for (const Case& c : same) {
        EXPECT_EQ(text::FoldCase(c.a), text::FoldCase(c.b)) << c.a << " / " << c.b;
    }
    // Letters that only look alike, and marks, still tell texts apart.
    EXPECT_NE(text::FoldCase("\u00C9toile"), text::FoldCase("Etoile"));
    EXPECT_EQ(text::FoldCase("ABC 123"), "abc 123");
    EXPECT_EQ(text::FoldCase("\xFF"
                             "A"),
              "\uFFFD"
              "a");
}

TEST(CaseTest, ContainsIgnoringCaseFindsFoldedParts) {
    EXPECT_TRUE(text::ContainsIgnoringCase("N\u00C9BULEUSE du Crabe", "n\u00E9buleuse"));
    EXPECT_TRUE(text::ContainsIgnoringCase("\u041B\u0443\u043D\u0430", "\u043B\u0423\u041D"));
    EXPECT_TRUE(text::ContainsIgnoringCase("anything", ""));
    EXPECT_FALSE(text::ContainsIgnoringCase("Moon", "moons"));
    EXPECT_FALSE(text::ContainsIgnoringCase("", "a"));
}

}  // namespace
