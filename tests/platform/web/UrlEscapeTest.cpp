/*
 * Checks escaping for query values and path segments, its reversal, and the form body in the same
 * encoding. The two escapers differ on a space, '+' against %20, and UnEscapeURL turns back
 * percent sequences only, so "C+star" stays as it is and a '+' written by EscapeURL does not
 * become a space again.
 */
#include "platform/web/UrlEscape.h"

#include <gtest/gtest.h>

#include "platform/web/Form.h"

namespace {

TEST(UrlEscapeTest, EscapesQueryValuesAndPathSegments) {
    struct Case {
        std::string text;
        std::string query;
        std::string segment;
    };
    const std::vector<Case> cases = {
        {"Sagittarius A*", "Sagittarius+A%2A", "Sagittarius%20A%2A"},
        {"2MASS J0523-1403", "2MASS+J0523-1403", "2MASS%20J0523-1403"},
        {"a/b?c", "a%2Fb%3Fc", "a%2Fb%3Fc"},
        {"Å", "%C3%85", "%C3%85"},
        {"a+b&c=d#e%f", "a%2Bb%26c%3Dd%23e%25f", "a%2Bb%26c%3Dd%23e%25f"},
        {"-._~", "-._~", "-._~"},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(web::EscapeURL(c.text), c.query);
        EXPECT_EQ(web::EscapePathSegment(c.text), c.segment);
    }
}

TEST(UrlEscapeTest, UnEscapeDecodesPercentSequencesOnly) {
    struct Case {
        std::string text;
        std::string plain;
    };
    const std::vector<Case> cases = {
        {"Alpha%20Centauri", "Alpha Centauri"},
        {"%C3%85land", "Åland"},
        {"%c3%85", "Å"},
        {"C+star", "C+star"},
        {"100%", "100%"},
        {"%zz%4", "%zz%4"},
        {"Sagittarius A*", "Sagittarius A*"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(web::UnEscapeURL(c.text), c.plain);
    }
}

// Without the unescape the '%' itself would be escaped, giving "Barnard%2527s+Star".
TEST(UrlEscapeTest, EscapingAnUnescapedTitleEscapesItOnce) {
    EXPECT_EQ(web::EscapeURL(web::UnEscapeURL("Barnard%27s Star")),
              web::EscapeURL("Barnard's Star"));
}

TEST(FormTest, EncodesFieldsInOrder) {
    web::Form form;
    EXPECT_EQ(form.Encode(), "");
    form.AddField("searchString", "Sagittarius A*");
    form.AddField("skip", 0);
    form.AddField("sysSummary[0]", "Å");
    form.AddField("name", "");
    // A repeated name is appended, not overwritten: both skip=0 and skip=-5 come out, in the order
    // added. Names are escaped too, and an empty value still writes "name=".
    form.AddField("skip", -5);
    EXPECT_EQ(form.Encode(),
              "searchString=Sagittarius+A%2A&skip=0&sysSummary%5B0%5D=%C3%85&name=&skip=-5");
}

}  // namespace
