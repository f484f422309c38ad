/*
 * Parses JSON text and checks what the nodes of the resulting tree give back. Most tests go
 * through Root, which parses a document and returns its top node, then step down with the index
 * operators, where a step that leads nowhere still returns a node that can be read. Find takes the
 * same steps but reports why one failed. Owning nodes and the views that Value() returns are held
 * to the same expected results. The later tests cover documents that must be refused and the
 * nesting limit of 64 levels.
 */
#include "platform/json/JsonNode.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <string>

namespace {

using json::JsonError;
using json::JsonKind;
using json::JsonNode;

// ASSERT_TRUE can't be used in a function that returns a value, so a failed parse is recorded with
// its text and message and the test runs on with the root it got. The parse result dies on return;
// the returned node alone must keep the document.
JsonNode Root(const std::string& text) {
    auto parsed = JsonNode::Parse(text);
    EXPECT_TRUE(parsed.Ok()) << text << ": " << parsed.message;
    return parsed.root;
}

// One document and what each reader must return for it. The fields are independent: a text that is
// no number still has its text, and present is false both for a missing key and for a null.
struct ValueCase {
    const char* document;  // an object; the value under test is under "v"
    std::string text;
    float number;
    int whole;
    bool flag;
    bool present;
};

class JsonValueRules : public ::testing::TestWithParam<ValueCase> {};

// Reads the same value twice, first through an owning node and then through a view. The key may be
// missing, so these reads also show that an absent value can be read without a check beforehand.
TEST_P(JsonValueRules, ReadsValueUnderKey) {
    const ValueCase& c = GetParam();
    const JsonNode root = Root(c.document);
    EXPECT_EQ(root.HasKey("v"), c.present);
    const JsonNode v = root["v"];
    EXPECT_EQ(v.AsString(), c.text);
    EXPECT_FLOAT_EQ(v.AsFloat(), c.number);
    EXPECT_EQ(v.AsInt(), c.whole);
    EXPECT_EQ(v.AsBool(), c.flag);

    // A value without a share of the document reads by the same rules.
    EXPECT_EQ(root.Value().HasKey("v"), c.present);
    // The view holds no share of the document, so it is readable only while root is in scope.
    const json::JsonValue view = root.Value()["v"];
    EXPECT_EQ(view.IsPresent(), c.present);
    EXPECT_EQ(view.AsString(), c.text);
    EXPECT_FLOAT_EQ(view.AsFloat(), c.number);
    EXPECT_EQ(view.AsInt(), c.whole);
    EXPECT_EQ(view.AsBool(), c.flag);
}

// Numbers lose their fraction towards zero, so -3.9 reads as -3, and values too large for an int
// stop at its limits, as 1e12 does. Text is read as a number only if the whole of it is one,
// blanks around it aside: " -7.5 " gives -7.5, but "4,25" gives 0 and not 4. As a flag, a non-zero
// number is true, while the text "4.25" is false and the text "True" is true. Arrays and objects
// are present but read as empty text, 0 and false.
INSTANTIATE_TEST_SUITE_P(
    Documents, JsonValueRules,
    ::testing::Values(ValueCase{R"({"v": "Sol"})", "Sol", 0, 0, false, true},
                      ValueCase{R"({})", "", 0, 0, false, false},
                      ValueCase{R"({"v": null})", "null", 0, 0, false, false},
                      ValueCase{R"({"v": 12.75})", "12.75", 12.75f, 12, true, true},
                      ValueCase{R"({"v": -3.9})", "-3.9", -3.9f, -3, true, true},
                      ValueCase{R"({"v": 42})", "42", 42, 42, true, true},
                      ValueCase{R"({"v": "4.25"})", "4.25", 4.25f, 4, false, true},
                      ValueCase{R"({"v": " -7.5 "})", " -7.5 ", -7.5f, -7, false, true},
                      ValueCase{R"({"v": "1e3"})", "1e3", 1000, 1000, false, true},
                      ValueCase{R"({"v": "4,25"})", "4,25", 0, 0, false, true},
                      ValueCase{R"({"v": "n/a"})", "n/a", 0, 0, false, true},
                      ValueCase{R"({"v": "nan"})", "nan", 0, 0, false, true},
                      ValueCase{R"({"v": true})", "true", 1, 1, true, true},
                      ValueCase{R"({"v": false})", "false", 0, 0, false, true},
                      ValueCase{R"({"v": "True"})", "True", 0, 0, true, true},
                      ValueCase{R"({"v": 1e12})", "1000000000000.0", 1e12f,
                                std::numeric_limits<int>::max(), true, true},
                      ValueCase{R"({"v": -9000000000})", "-9000000000", -9e9f,
                                std::numeric_limits<int>::min(), true, true},
                      ValueCase{R"({"v": [1, 2]})", "", 0, 0, false, true},
                      ValueCase{R"({"v": {"a": 1}})", "", 0, 0, false, true}));

// MissingNode means that the step suits the node but nothing is there, such as index 2 in a list
// of two. UnsupportedOperation means that the node's kind has no such step, such as a key on a
// text or an index on an object.
TEST(JsonNode, StepsTellMissingNodesFromUnsupportedOnes) {
    const JsonNode root = Root(R"({"name": "Sol", "list": [10, 20], "nothing": null})");

    EXPECT_EQ(root.Find("absent").error, JsonError::MissingNode);
    EXPECT_EQ(root["name"].Find("x").error, JsonError::UnsupportedOperation);
    // The typed zero can only be an index; a bare 0 is also a null pointer constant in C++.
    EXPECT_EQ(root["name"].Find(std::size_t{0}).error, JsonError::UnsupportedOperation);
    EXPECT_EQ(root.Find(std::size_t{0}).error, JsonError::UnsupportedOperation);
    EXPECT_EQ(root["list"].Find(std::size_t{2}).error, JsonError::MissingNode);
    // A step from an absent node reports MissingNode too, so a long path keeps its first cause.
    EXPECT_EQ(root["absent"].Find("deeper").error, JsonError::MissingNode);

    // Stepping into a plain value yields no node, and reading it yields the empty defaults.
    const JsonNode inside = root["name"]["x"];
    EXPECT_FALSE(inside.Exists());
    EXPECT_EQ(inside.Kind(), JsonKind::Absent);
    EXPECT_EQ(inside.AsString(), "");
    EXPECT_EQ(root["absent"]["deeper"][3].AsInt(), 0);

    // A null value exists but does not count as present.
    EXPECT_TRUE(root["nothing"].Exists());
    EXPECT_TRUE(root["nothing"].IsNull());
    EXPECT_FALSE(root.HasKey("nothing"));
    // The list does have an element 0, but an array has no keys, and the text "0" is not turned
    // into an index.
    EXPECT_FALSE(root["list"].HasKey("0"));
}

// Slot i receives the member for key i, whatever the order in the document: "a" comes after "b" in
// the text yet fills slot 0. With "b" given twice, as 2 and then 3, slot 1 must hold 2.
TEST(JsonNode, PickTakesTheFirstMemberUnderEachKey) {
    const JsonNode root =
        Root(R"({"b": 2, "skip": 9, "a": "one", "b": 3, "n": null, "o": {"x": [5, 6]}})");
    const json::JsonKeys keys = {"a", "b", "n", "o", "missing"};
    std::array<json::JsonValue, 5> slots;
    slots[4] = root.Value()["skip"];  // a stale slot is cleared
    root.Value().Pick(keys, slots);
    EXPECT_EQ(slots[0].AsString(), "one");
    EXPECT_EQ(slots[1].AsInt(), 2);
    // A null member fills its slot, which sets it apart from slot 4, whose key is not in the
    // document.
    EXPECT_TRUE(slots[2].Exists());
    EXPECT_FALSE(slots[2].IsPresent());
    ASSERT_TRUE(slots[3].IsObject());
    const std::vector<json::JsonValue> list = slots[3]["x"].Elements();
    // Fatal on purpose: list[1] below would read past the end of a shorter vector.
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[1].AsInt(), 6);
    EXPECT_FALSE(slots[4].Exists());

    // Fewer slots than keys: the keys past the end are not read.
    std::array<json::JsonValue, 1> one;
    root.Value().Pick(keys, one);
    EXPECT_EQ(one[0].AsString(), "one");

    // Anything but an object leaves every slot absent.
    root.Value()["a"].Pick(keys, slots);
    // The slots still held the results of the first Pick, so this also shows that old values are
    // cleared.
    for (const json::JsonValue& slot : slots) {
        EXPECT_EQ(slot.Kind(), JsonKind::Absent);
    }
}

// An index outside the array gives an absent node, and -1 does not count from the end. Plain
// values and a default node have a count of 0.
TEST(JsonNode, ArraysCountAndIndex) {
    const JsonNode root = Root(R"([{"Name": "a"}, {"Name": "b"}, 3])");
    ASSERT_EQ(root.Count(), 3u);
    EXPECT_EQ(root[0]["Name"].AsString(), "a");
    EXPECT_EQ(root[std::size_t{1}]["Name"].AsString(), "b");
    EXPECT_EQ(root[2].AsInt(), 3);
    EXPECT_FALSE(root[3].Exists());
    EXPECT_FALSE(root[-1].Exists());
    EXPECT_EQ(root.Elements().size(), 3u);
    EXPECT_EQ(root[2].Count(), 0u);
    EXPECT_EQ(JsonNode().Count(), 0u);
}

// The names are in neither alphabetical nor reverse order, so a sorted map would fail here. The
// null member "beta" is listed and counted like the others.
TEST(JsonNode, ObjectKeysComeInDocumentOrder) {
    const JsonNode root = Root(R"({"zeta": 1, "alpha": 2, "mid": {"x": 1}, "beta": null})");
    EXPECT_EQ(root.Keys(), (std::vector<std::string>{"zeta", "alpha", "mid", "beta"}));
    const auto members = root.Members();
    ASSERT_EQ(members.size(), 4u);
    EXPECT_EQ(members[1].first, "alpha");
    EXPECT_EQ(members[1].second.AsInt(), 2);
    EXPECT_EQ(members[2].second["x"].AsInt(), 1);
    EXPECT_EQ(root.Count(), 4u);
    EXPECT_TRUE(root["zeta"].Keys().empty());
}

TEST(JsonNode, NodesKeepTheirDocumentAlive) {
    // Declared outside the block so that it outlives everything else that refers to the document.
    JsonNode inner;
    {
        auto parsed = JsonNode::Parse(R"({"outer": {"list": ["kept"]}})");
        ASSERT_TRUE(parsed.Ok());
        inner = parsed.root["outer"]["list"];
    }
    // The parse result and root are gone; the node must still read its document.
    EXPECT_EQ(inner[0].AsString(), "kept");
}

struct BadDocument {
    std::string text;
    JsonError error;
};

class JsonParseFailures : public ::testing::TestWithParam<BadDocument> {};

// A refused document must still leave a result that can be used: an error code, a message that is
// not empty and an absent root.
TEST_P(JsonParseFailures, FailCleanly) {
    const auto parsed = JsonNode::Parse(GetParam().text);
    EXPECT_FALSE(parsed.Ok());
    EXPECT_EQ(parsed.error, GetParam().error);
    EXPECT_FALSE(parsed.message.empty());
    EXPECT_FALSE(parsed.root.Exists());
}

// Nested(2) is "[[1]]". The 1 matters, because an empty innermost array would not count as a
// level.
std::string Nested(int levels) {
    return std::string(levels, '[') + "1" + std::string(levels, ']');
}

// Nested(65) is one level over the limit. The arrays without content need 66 brackets for that,
// since the innermost empty one is not counted.
INSTANTIATE_TEST_SUITE_P(Documents, JsonParseFailures,
                         ::testing::Values(BadDocument{"", JsonError::ParseError},
                                           BadDocument{"{\"a\": ", JsonError::ParseError},
                                           BadDocument{"[1, 2,]", JsonError::ParseError},
                                           BadDocument{"{'a': 1}", JsonError::ParseError},
                                           BadDocument{"\"\xff\xfe\"", JsonError::ParseError},
                                           BadDocument{Nested(65), JsonError::TooDeep},
                                           BadDocument{Nested(100000), JsonError::TooDeep},
                                           BadDocument{std::string(66, '[') + std::string(66, ']'),
                                                       JsonError::TooDeep}));

TEST(JsonNode, AcceptsSixtyFourLevelsAndBracketsInsideText) {
    EXPECT_TRUE(JsonNode::Parse(Nested(64)).Ok());
    EXPECT_TRUE(JsonNode::Parse(std::string(64, '[') + std::string(64, ']')).Ok());
    // An empty innermost array holds nothing, so it is no level of its own.
    EXPECT_TRUE(JsonNode::Parse(std::string(65, '[') + std::string(65, ']')).Ok());
    std::string objects;
    // Objects count towards the same limit as arrays; the loop opens 64 of them, one inside the
    // other.
    for (int i = 0; i < 64; ++i) {
        objects += "{\"a\":";
    }
    objects += "1" + std::string(64, '}');
    EXPECT_TRUE(JsonNode::Parse(objects).Ok());
    // Brackets inside strings are text, not nesting.
    const auto parsed = JsonNode::Parse("{\"v\": \"" + std::string(200, '[') + "\\\"\"}");
    ASSERT_TRUE(parsed.Ok()) << parsed.message;
    // 200 brackets and one escaped quote make 201 characters. The quote also checks that an escape
    // does not end the text early, which would turn what follows into structure.
    EXPECT_EQ(parsed.root["v"].AsString().size(), 201u);
}

TEST(JsonNode, SkipsAByteOrderMark) {
    // The brace ends the last hex escape; a hex digit in its place would be taken as part of it.
    const auto parsed = JsonNode::Parse("\xEF\xBB\xBF{\"a\": 5}");
    ASSERT_TRUE(parsed.Ok()) << parsed.message;
    EXPECT_EQ(parsed.root["a"].AsInt(), 5);
}

}  // namespace
