/*
 * Pins the exact text that values are saved as, and what the reader of stored text makes of it.
 * For numbers and strings the JSON library's own output is computed on the spot and compared with
 * ToText, so the two cannot drift apart; containers, maths types and quoted names are compared
 * with literal text. The remaining tests parse text and check the kinds of numbers, and that
 * incomplete text gives a null document.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/save/MathsSerializers.h"
#include "platform/save/SaveFile.h"
#include "platform/save/Serializer.h"
#include "platform/save/TextWriter.h"

namespace {

using save::Json;
using save::ToText;

// An indent of -1 makes the text compact, false leaves letters outside ASCII as they are, and
// replace puts U+FFFD for bytes that are not UTF-8, where the library would otherwise throw.
std::string LibraryText(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Values are written straight to text exactly as the JSON library wrote the same value before,
// so files stay in one form across versions.
TEST(StoredTextTest, NumbersAreWrittenAsTheJsonLibraryWritesThem) {
    // The list takes in negative zero, whose sign must survive, and the smallest and largest
    // positive doubles.
    const double doubles[] = {0.0,
                              -0.0,
                              1.0,
                              -2.5,
                              29187.0,
                              1e15,
                              1e16,
                              1e20,
                              1.5e-4,
                              1e-5,
                              0.1,
                              1.0 / 3,
                              5e-324,
                              1.7976931348623157e308,
                              123456789012.0,
                              -0.001};
    for (double value : doubles) {
        SCOPED_TRACE(value);
        EXPECT_EQ(ToText(value), LibraryText(Json(value)));
    }
    const float floats[] = {0.1f, 1.347499966621399f, 79.32f, -1.17667091f, 3.4e38f, 1e-30f};
    for (float value : floats) {
        SCOPED_TRACE(value);
        // A float is written with the digits of the double it widens to: 0.1f comes out as
        // 0.10000000149011612, not as 0.1.
        EXPECT_EQ(ToText(value), LibraryText(Json(static_cast<double>(value))));
    }
    for (int value :
         {0, -1, 42, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}) {
        EXPECT_EQ(ToText(value), LibraryText(Json(value)));
    }
}

// Whole numbers take a shorter path than the others; near the library's switch to exponents
// and across every binary exponent they must still come out as it writes them.
TEST(StoredTextTest, WholeNumbersAreWrittenAsTheJsonLibraryWritesThem) {
    const double edges[] = {999999999999999.0,  -999999999999999.0, 1e15 - 2,   1e15 + 2,
                            9007199254740992.0, 16777217.0,         -16777216.0};
    for (double value : edges) {
        SCOPED_TRACE(value);
        EXPECT_EQ(ToText(value), LibraryText(Json(value)));
    }
    for (int exponent = 0; exponent < 64; ++exponent) {
        // The last mantissa is the largest float below 2, so each binary exponent is tried at both
        // ends of its range.
        for (double mantissa : {1.0, 1.5, 1.75, 1.9999998807907104}) {
            const float value = std::ldexp(static_cast<float>(mantissa), exponent);
            SCOPED_TRACE(value);
            EXPECT_EQ(ToText(value), LibraryText(Json(static_cast<double>(value))));
            EXPECT_EQ(ToText(-value), LibraryText(Json(-static_cast<double>(value))));
            // Adding a half and cutting off the fraction rounds to a whole number at small
            // exponents, where 1.75 becomes 2; at large ones the value is whole already.
            const double whole = std::trunc(std::ldexp(mantissa, exponent) + 0.5);
            EXPECT_EQ(ToText(whole), LibraryText(Json(whole)));
        }
    }
}

TEST(StoredTextTest, TextIsEscapedAsTheJsonLibraryEscapesIt) {
    // The length 12 counts the zero byte after "nul" and the literal's own closing one, so both
    // must be escaped. The last text stops two bytes into a three-byte character.
    const std::string texts[] = {"",
                                 "plain",
                                 "quote \" and backslash \\",
                                 "tab\tnew\nline\rfeed\fback\b",
                                 std::string("nul\0 and \x01\x1f", 12),
                                 "delete \x7f",
                                 "Åland 星 ☉",
                                 "broken \xff\xfe UTF-8",
                                 "cut \xE6\x98"};
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        EXPECT_EQ(ToText(text), LibraryText(Json(text)));
    }
}

TEST(StoredTextTest, NestedValuesKeepTheirOrderAndForm) {
    save::OrderedMap<std::string, int> counts{{"Star", 2}, {"Planet", 8}, {"Moon", 0}};
    EXPECT_EQ(ToText(counts), R"({"Star":2,"Planet":8,"Moon":0})");
    // JSON has no NaN, so it is stored as the text "NaN", while an empty optional becomes null.
    // The 1.0 keeps its point, which makes it a float when read back.
    const std::vector<std::optional<float>> values{1.0f, std::nullopt,
                                                   std::numeric_limits<float>::quiet_NaN()};
    EXPECT_EQ(ToText(values), R"([1.0,null,"NaN"])");
    EXPECT_EQ(ToText(std::vector<std::vector<int>>{{}, {1}}), "[[],[1]]");
    EXPECT_EQ(ToText(engine::Vector2(0.5f, -1.0f)), R"({"x":0.5,"y":-1.0})");
    EXPECT_EQ(ToText(std::make_pair(0.25f, 4.0f)), R"({"key":0.25,"value":4.0})");
}

// Stored numbers keep the kinds the JSON library gave them, which the readers check.
TEST(StoredTextTest, StoredNumbersHaveTheKindsTheyHadBefore) {
    struct Case {
        const char* text;
        save::StoredValue::Kind kind;
    };
    // The kind follows from how a number is written, not from its value: a minus sign makes it
    // signed, and a point or an exponent makes it a float, so 5.0 and 1e2 are floats though whole
    // in value. The third case is the largest unsigned 64-bit number.
    const Case cases[] = {{"5", save::StoredValue::Kind::number_unsigned},
                          {"0", save::StoredValue::Kind::number_unsigned},
                          {"18446744073709551615", save::StoredValue::Kind::number_unsigned},
                          {"-5", save::StoredValue::Kind::number_integer},
                          {"5.0", save::StoredValue::Kind::number_float},
                          {"1e2", save::StoredValue::Kind::number_float}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto document = save::StoredDocument::Parse(c.text);
        ASSERT_NE(document, nullptr);
        EXPECT_EQ(document->Root().type(), c.kind);
        EXPECT_EQ(document->Root().type(), Json::parse(c.text).type());
    }
    EXPECT_EQ(save::StoredDocument::Parse("[1, 2"), nullptr);
}

// Names quoted once read as names written one by one, escapes and separators included.
TEST(StoredTextTest, NamesQuotedOnceAreWrittenAsTheOthers) {
    const std::vector<std::string> names{"NAME", "a \"quoted\" name", "tab\there", "RA\\DEC"};
    save::TextWriter byName;
    save::TextWriter quoted;
    for (save::TextWriter* writer : {&byName, &quoted}) {
        writer->BeginObject();
    }
    for (const std::string& name : names) {
        byName.Name(name);
        byName.Integer(1);
        quoted.NameQuoted(save::TextWriter::QuotedName(name));
        quoted.Integer(1);
    }
    for (save::TextWriter* writer : {&byName, &quoted}) {
        writer->EndObject();
    }
    EXPECT_EQ(quoted.Text(), byName.Text());
    // The literal catches the case where both writers go wrong in the same way.
    EXPECT_EQ(quoted.Text(), R"({"NAME":1,"a \"quoted\" name":1,"tab\there":1,"RA\\DEC":1})");
}

// Text parsed where it lies ends at its size, whatever the room past it holds.
TEST(StoredTextTest, TextParsedInPlaceEndsAtItsSize) {
    std::string text = "[1, 2]]]]";
    text.reserve(text.size() + save::StoredDocument::Padding);
    // Shrinking keeps the storage. The string's new closing zero byte overwrites the first bracket
    // and three more lie behind it, where a parser that ran past the size could find them.
    text.resize(5);  // "[1, 2", the closing brackets left in the room past its end
    EXPECT_EQ(save::StoredDocument::ParseInPlace(text), nullptr);

    text += ']';
    const auto document = save::StoredDocument::ParseInPlace(text);
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(document->Root().dump(), "[1,2]");
    // A string without the room is copied first, and reads the same.
    EXPECT_EQ(save::StoredDocument::ParseInPlace(std::string("[1, 2]"))->Root().dump(), "[1,2]");
}

}  // namespace
