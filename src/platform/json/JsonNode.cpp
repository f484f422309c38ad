/*
 * Parses JSON text with simdjson and reads it by lenient rules that give defaults for absent or
 * mismatched values. Parse takes a parser from the thread's spare list, puts it in a shared
 * Document and returns the root node; nodes reached from it share that Document, and the parser
 * returns to a spare list when the last share goes. The reading rules live in JsonValue, while
 * JsonNode forwards to them and adds the ownership. Library elements are held as raw bytes, so
 * their content is asked for only once Kind or the exists flag shows there is one.
 */
#include "platform/json/JsonNode.h"

#include <simdjson.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <type_traits>

namespace json {

namespace {

// Parsers keep the buffers they grew, so a parse reuses one whose document is gone instead of
// allocating again. Per thread, since a parser serves one parse at a time.
constexpr std::size_t kSparedParsers = 4;

std::vector<std::unique_ptr<simdjson::dom::parser>>& SpareParsers() {
    thread_local std::vector<std::unique_ptr<simdjson::dom::parser>> spare;
    return spare;
}

// Takes the parser returned last; with no spare it makes one that has no buffers yet, which Parse
// then sizes.
std::unique_ptr<simdjson::dom::parser> TakeParser() {
    auto& spare = SpareParsers();
    if (spare.empty()) {
        return std::make_unique<simdjson::dom::parser>();
    }
    std::unique_ptr<simdjson::dom::parser> parser = std::move(spare.back());
    spare.pop_back();
    return parser;
}

}  // namespace

// Holds the parser together with the root because simdjson's elements point into the parser's own
// buffers. Parsing again with the same parser would overwrite what they point to, so it is not
// reused while a node shares this Document.
struct JsonNode::Document {
    std::unique_ptr<simdjson::dom::parser> parser = TakeParser();
    simdjson::dom::element root;

    Document() = default;
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;
    // The parser joins the list of the thread that drops the last share, which need not be the
    // thread that parsed. When that list already has four, the parser is freed with its buffers.
    ~Document() {
        auto& spare = SpareParsers();
        if (parser && spare.size() < kSparedParsers) {
            spare.push_back(std::move(parser));
        }
    }
};

namespace {

using simdjson::dom::element;
using simdjson::dom::element_type;

// Load and Store copy elements byte by byte, which the language allows only for trivially copyable
// types.
static_assert(std::is_trivially_copyable_v<element>);

// The library refuses a container at depth MaxDepth + 1 that holds anything; an empty one it
// counts a level less.
constexpr std::size_t kParserDepth = JsonNode::MaxDepth + 1;

// Whether brackets outside strings open more than MaxDepth levels; asked only of text the
// library refused, so that a document cut off deep inside still counts as too deep.
bool NestsTooDeep(std::string_view text) {
    // Brackets inside strings must not count, and an escaped quote does not end a string: in "\"["
    // the bracket is still text. The 65th level open at once makes the answer true.
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (char c : text) {
        if (inString) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > JsonNode::MaxDepth) {
                return true;
            }
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

std::string_view WithoutByteOrderMark(std::string_view text) {
    constexpr std::string_view bom = "\xEF\xBB\xBF";
    if (text.substr(0, bom.size()) == bom) {
        text.remove_prefix(bom.size());
    }
    return text;
}

// Strips the four characters JSON counts as white space, whatever the locale.
std::string_view Trimmed(std::string_view text) {
    const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && isSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// Numeric text in the invariant form ("." as the decimal point); 0 when it is not a finite number.
double ParseNumber(std::string_view text) {
    // from_chars takes neither leading spaces nor a plus sign, so both are removed first: " +1.5 "
    // reads as 1.5.
    text = Trimmed(text);
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    double value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The whole text must be a number, so "12px" gives 0 rather than 12. from_chars also accepts
    // "inf" and "nan", which the finite check turns into 0.
    if (ec != std::errc() || ptr != end || !std::isfinite(value)) {
        return 0;
    }
    return value;
}

// Folds only the letters A to Z; other bytes must match exactly.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) {
            return false;
        }
    }
    return true;
}

}  // namespace

namespace {

// Rebuilds the library's element from the bytes Store wrote. The bytes of an absent value describe
// no element, so the result must not be asked for anything in that case.
template <class Storage>
element Load(const Storage& storage) {
    element value;
    std::memcpy(static_cast<void*>(&value), storage.bytes, sizeof(element));
    return value;
}

// The header sets aside two pointers' worth of bytes without including simdjson; the assertion
// stops the build if an element no longer fits there.
template <class Storage>
Storage Store(const element& value) {
    static_assert(sizeof(element) <= sizeof(Storage::bytes));
    Storage storage;
    std::memcpy(storage.bytes, static_cast<const void*>(&value), sizeof(element));
    return storage;
}

}  // namespace

JsonNode::JsonNode(std::shared_ptr<const Document> document, const Element& element)
    : document_(std::move(document)), value_(element) {}

JsonParseResult JsonNode::Parse(std::string_view text) {
    JsonParseResult result;
    text = WithoutByteOrderMark(text);
    auto document = std::make_shared<Document>();
    simdjson::dom::parser& parser = *document->parser;
    simdjson::error_code error = simdjson::SUCCESS;
    // A new parser has a different depth limit, so it is sized here on first use. A spare one
    // already has the limit and is resized only for longer text: with capacity 4096 it takes 900
    // bytes as it is. The larger of the two sizes is asked for, so a change of depth never shrinks
    // the buffers.
    if (parser.max_depth() != kParserDepth || parser.capacity() < text.size()) {
        error = parser.allocate(std::max(text.size(), parser.capacity()), kParserDepth);
    }
    if (!error) {
        // The parser copies the text into its own padded buffer, kept from parse to parse.
        error = parser.parse(text.data(), text.size(), true).get(document->root);
    }
    if (error) {
        // The library may report a cut-off text by another code before it reaches the depth limit,
        // so the brackets are counted as well. The root stays absent on either error.
        const bool deep = error == simdjson::DEPTH_ERROR || NestsTooDeep(text);
        result.error = deep ? JsonError::TooDeep : JsonError::ParseError;
        result.message = deep ? "nesting deeper than " + std::to_string(MaxDepth) + " levels"
                              : std::string(simdjson::error_message(error));
        return result;
    }
    // Copied out first, because the next line moves the document pointer away and the order in
    // which arguments are evaluated is not fixed.
    const element root = document->root;
    result.root = JsonNode(std::move(document), Store<Element>(root));
    return result;
}

// Folds the library's three number types into one kind. The return after the switch is reached
// only by a type that no case lists.
JsonKind JsonValue::Kind() const {
    if (!exists_) {
        return JsonKind::Absent;
    }
    switch (Load(element_).type()) {
        case element_type::ARRAY:
            return JsonKind::Array;
        case element_type::OBJECT:
            return JsonKind::Object;
        case element_type::INT64:
        case element_type::UINT64:
        case element_type::DOUBLE:
            return JsonKind::Number;
        case element_type::STRING:
            return JsonKind::String;
        case element_type::BOOL:
            return JsonKind::Bool;
        case element_type::NULL_VALUE:
            return JsonKind::Null;
    }
    return JsonKind::Absent;
}

bool JsonValue::HasKey(std::string_view key) const {
    return (*this)[key].IsPresent();
}

JsonValue JsonValue::operator[](std::string_view key) const {
    element child;
    // Kind is tested first, since an absent value has no element to ask. at_key compares members
    // from the start of the object, so each lookup costs more the larger the object is; any error
    // from it, such as a missing key, gives an absent value.
    if (Kind() != JsonKind::Object || Load(element_).get_object().at_key(key).get(child)) {
        return JsonValue();
    }
    return JsonValue(Store<Element>(child));
}

// Kind has already settled the type, so the unchecked access is valid here. The library keeps
// sizes in 24 bits, so a container with more than 16777215 entries reports that number.
std::size_t JsonValue::Count() const {
    switch (Kind()) {
        case JsonKind::Array:
            return Load(element_).get_array().value_unsafe().size();
        case JsonKind::Object:
            return Load(element_).get_object().value_unsafe().size();
        default:
            return 0;
    }
}

std::vector<JsonValue> JsonValue::Elements() const {
    std::vector<JsonValue> values;
    if (Kind() != JsonKind::Array) {
        return values;
    }
    const simdjson::dom::array array = Load(element_).get_array().value_unsafe();
    values.reserve(array.size());
    for (element child : array) {
        values.push_back(JsonValue(Store<Element>(child)));
    }
    return values;
}

void JsonValue::Pick(const JsonKeys& keys, std::span<JsonValue> slots) const {
    // Cleared first so that slots reused from one object to the next keep nothing from the earlier
    // one.
    for (JsonValue& slot : slots) {
        slot = JsonValue();
    }
    if (Kind() != JsonKind::Object) {
        return;
    }
    for (auto field : Load(element_).get_object()) {
        const int index = keys.Find(field.key);
        // Skips members nobody asked for and keys beyond the span: with five keys and three slots,
        // positions 3 and 4 are not stored.
        if (index < 0 || static_cast<std::size_t>(index) >= slots.size()) {
            continue;
        }
        // With the keys id and name, the object {"name":"a","id":7,"id":8} fills slot 0 with 7 and
        // slot 1 with "a". A null member exists too, so a later duplicate does not replace it.
        JsonValue& slot = slots[static_cast<std::size_t>(index)];
        // The first member under a key is the one a lookup by key finds.
        if (!slot.Exists()) {
            slot = JsonValue(Store<Element>(field.value));
        }
    }
}

std::string JsonValue::AsString() const {
    switch (Kind()) {
        case JsonKind::String:
            return std::string(Load(element_).get_string().value_unsafe());
        case JsonKind::Null:
            return "null";
        case JsonKind::Bool:
        case JsonKind::Number:
            // Printed from the parsed value, so 1.50 in the document comes back as 1.5.
            return simdjson::to_string(Load(element_));
        default:
            return "";
    }
}

double JsonValue::AsDouble() const {
    // For an absent value this copies bytes that no case below reads, since Kind is then Absent.
    const element value = Load(element_);
    switch (Kind()) {
        case JsonKind::Number:
            // Integers are converted as well; beyond 2 to the power 53 they become the nearest
            // double.
            return value.get_double().value_unsafe();
        case JsonKind::String:
            return ParseNumber(value.get_string().value_unsafe());
        case JsonKind::Bool:
            return value.get_bool().value_unsafe() ? 1 : 0;
        default:
            return 0;
    }
}

float JsonValue::AsFloat() const {
    const double value = AsDouble();
    constexpr double largest = std::numeric_limits<float>::max();
    // Converting a double outside the float range is undefined in C++, so such values are turned
    // into infinities before the cast: 1e39 reads as positive infinity.
    if (value > largest) {
        return std::numeric_limits<float>::infinity();
    }
    if (value < -largest) {
        return -std::numeric_limits<float>::infinity();
    }
    return static_cast<float>(value);
}

int JsonValue::AsInt() const {
    // Integers that fit in 64 bits are clamped without going through double: 3000000000 reads as
    // 2147483647.
    if (Kind() == JsonKind::Number && Load(element_).type() == element_type::INT64) {
        const std::int64_t value = Load(element_).get_int64().value_unsafe();
        constexpr std::int64_t lowest = std::numeric_limits<int>::min();
        constexpr std::int64_t highest = std::numeric_limits<int>::max();
        return static_cast<int>(value < lowest ? lowest : (value > highest ? highest : value));
    }
    // Fractions, larger integers, numeric text and flags come this way: 2.9 gives 2, -2.9 gives -2
    // and "7.8" gives 7. The limits are tested before the cast because casting a double outside
    // the int range is undefined.
    const double value = std::trunc(AsDouble());
    if (value >= static_cast<double>(std::numeric_limits<int>::max())) {
        return std::numeric_limits<int>::max();
    }
    if (value <= static_cast<double>(std::numeric_limits<int>::min())) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(value);
}

bool JsonValue::AsBool() const {
    switch (Kind()) {
        case JsonKind::Bool:
            return Load(element_).get_bool().value_unsafe();
        case JsonKind::Number:
            return AsDouble() != 0;
        case JsonKind::String:
            // The word "true" is the only text that counts, in any case and with spaces around it:
            // " True " is true, "1" and "yes" are false.
            return EqualsIgnoringCase(Trimmed(Load(element_).get_string().value_unsafe()), "true");
        default:
            return false;
    }
}

JsonKind JsonNode::Kind() const {
    return value_.Kind();
}

bool JsonNode::HasKey(std::string_view key) const {
    return value_.HasKey(key);
}

// An absent node answers MissingNode, so a chain of steps that already failed does not turn into a
// type error; an existing node that is no object, null included, answers UnsupportedOperation. A
// member whose value is null is found without error.
JsonLookup JsonNode::Find(std::string_view key) const {
    if (Kind() != JsonKind::Object) {
        return {JsonNode(), Exists() ? JsonError::UnsupportedOperation : JsonError::MissingNode};
    }
    const JsonValue child = value_[key];
    if (!child.Exists()) {
        return {JsonNode(), JsonError::MissingNode};
    }
    return {JsonNode(document_, child.element_), JsonError::None};
}

JsonLookup JsonNode::Find(std::size_t index) const {
    if (Kind() != JsonKind::Array) {
        return {JsonNode(), Exists() ? JsonError::UnsupportedOperation : JsonError::MissingNode};
    }
    // The list belongs to this node and to copies made after it is filled. Writing node["a"][i] in
    // a loop makes a new node, and so a new list, each time; keep the array node in a variable
    // instead. Filling writes to a const node, so two threads must not take the first index step
    // on one node together.
    if (!elements_) {
        auto all = std::make_shared<std::vector<Element>>();
        for (element child : Load(value_.element_).get_array()) {
            all->push_back(Store<Element>(child));
        }
        elements_ = std::move(all);
    }
    if (index >= elements_->size()) {
        return {JsonNode(), JsonError::MissingNode};
    }
    return {JsonNode(document_, (*elements_)[index]), JsonError::None};
}

JsonNode JsonNode::operator[](std::string_view key) const {
    return Find(key).node;
}

JsonNode JsonNode::operator[](std::size_t index) const {
    return Find(index).node;
}

JsonNode JsonNode::operator[](int index) const {
    // Tested before the cast, which would turn -1 into a huge index.
    if (index < 0) {
        return JsonNode();
    }
    return Find(static_cast<std::size_t>(index)).node;
}

std::size_t JsonNode::Count() const {
    return value_.Count();
}

// Each returned node takes its own share of the document, so it stays readable after this one is
// gone; JsonValue::Elements avoids that cost but needs a living node.
std::vector<JsonNode> JsonNode::Elements() const {
    std::vector<JsonNode> nodes;
    if (Kind() != JsonKind::Array) {
        return nodes;
    }
    for (element child : Load(value_.element_).get_array()) {
        nodes.push_back(JsonNode(document_, Store<Element>(child)));
    }
    return nodes;
}

// Walks every member, so a key that occurs twice is listed twice, while Find gives the first.
std::vector<std::pair<std::string, JsonNode>> JsonNode::Members() const {
    std::vector<std::pair<std::string, JsonNode>> members;
    if (Kind() != JsonKind::Object) {
        return members;
    }
    for (auto field : Load(value_.element_).get_object()) {
        members.emplace_back(std::string(field.key),
                             JsonNode(document_, Store<Element>(field.value)));
    }
    return members;
}

std::vector<std::string> JsonNode::Keys() const {
    std::vector<std::string> keys;
    if (Kind() != JsonKind::Object) {
        return keys;
    }
    for (auto field : Load(value_.element_).get_object()) {
        keys.emplace_back(field.key);
    }
    return keys;
}

// The reads below need no check of their own, since an absent node holds an absent value and that
// gives the defaults.
std::string JsonNode::AsString() const {
    return value_.AsString();
}

double JsonNode::AsDouble() const {
    return value_.AsDouble();
}

float JsonNode::AsFloat() const {
    return value_.AsFloat();
}

int JsonNode::AsInt() const {
    return value_.AsInt();
}

bool JsonNode::AsBool() const {
    return value_.AsBool();
}

}  // namespace json
