// The description's text filters, each case named after the edge it shows.

#include <gtest/gtest.h>

#include <string>

#include "panels/InfoPanel.h"

namespace {

using Orvenna::InfoPanel;

const std::string kLevel3 = "===\n\n\n===";
const std::string kLevel2 = "==\n\n\n==";
const std::string kFormula = "\n        ";

struct FilterCase {
    const char* name;
    std::string text;
    std::string expected;
};

TEST(InfoPanelTextFilters, RemoveSubstringCutsOnlyWhatLiesInTheText) {
    struct Cut {
        long start, end;
        std::string expected;
    };
    const Cut cuts[] = {
        {1, 3, "adef"},     // from the start up to, not including, the end
        {3, 3, "abcdef"},   // an empty cut
        {4, 2, "abcdef"},   // start past the end: unchanged
        {-1, 2, "abcdef"},  // a search that found nothing: unchanged, no throw
        {2, 99, "abcdef"},  // an end outside the text: unchanged
        {0, 6, ""},
    };
    for (const Cut& cut : cuts) {
        EXPECT_EQ(InfoPanel::RemoveSubstring("abcdef", cut.start, cut.end), cut.expected)
            << cut.start << ".." << cut.end;
    }
}

TEST(InfoPanelTextFilters, EmptyHeadingsGoOneAfterAnother) {
    const FilterCase cases[] = {
        {"an empty level-3 heading before the next heading",
         "Intro\n=== Empty ===\n\n\n=== Next ===\nBody", "Intro\n\n=== Next ===\nBody"},
        {"nested empty headings until none is left",
         "Intro\n=== A ===\n\n\n=== B ===\n\n\n=== C ===\nBody", "Intro\n\n\n=== C ===\nBody"},
        {"a heading with a body stays", "Intro\n=== A ===\nText\n=== B ===\nBody",
         "Intro\n=== A ===\nText\n=== B ===\nBody"},
        // The cut would start at -1: the text is left as it is instead of throwing.
        {"an empty heading with no line break before it", "=== A ===\n\n\n=== B ===\nBody",
         "=== A ===\n\n\n=== B ===\nBody"},
    };
    for (const FilterCase& c : cases) {
        EXPECT_EQ(InfoPanel::RemoveEmptyWikiCategories(c.text, kLevel3), c.expected) << c.name;
    }
    EXPECT_EQ(InfoPanel::RemoveEmptyWikiCategories("Intro\n== A ==\n\n\n== B ==\nBody", kLevel2),
              "Intro\n== B ==\nBody");
}

TEST(InfoPanelTextFilters, FormulaeGoFromTheFirstIndentedLineToTheLast) {
    const FilterCase cases[] = {
        {"one block of formula lines; the last indented line stays",
         "Energy is\n        E = mc2\n        p = mv\nso it goes.",
         "Energy is\n        p = mv\nso it goes."},
        {"an indented line at position 0 stops the removal",
         "\n        x = 1\nText\n        y = 2\nEnd", "\n        x = 1\nText\n        y = 2\nEnd"},
        {"a single indented line has nothing before its last occurrence",
         "Text\n        x = 1\nEnd", "Text\n        x = 1\nEnd"},
        {"no indented line", "Plain text", "Plain text"},
    };
    for (const FilterCase& c : cases) {
        EXPECT_EQ(InfoPanel::RemoveyWikiFormulae(c.text, kFormula), c.expected) << c.name;
    }
}

}  // namespace
