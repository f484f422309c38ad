#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/json/JsonKeys.h"

namespace json {

// Why a read, a step or a parse gave no node.
enum class JsonError {
    None,
    MissingNode,           // the key or index is not there
    UnsupportedOperation,  // a key asked of a non-object, an index of a non-array
    ParseError,            // the text is not JSON
    TooDeep,               // nesting beyond JsonNode::MaxDepth
};

enum class JsonKind { Absent, Null, Bool, Number, String, Array, Object };

class JsonNode;

// A value inside a parsed document that holds no share of it: two words, copied without any
// count, for readers that pick many members at once. It reads by the same rules as JsonNode and
// is valid only while a node of its document lives.
class JsonValue {
public:
    JsonValue() = default;  // an absent value

    JsonKind Kind() const;
    bool Exists() const { return exists_; }
    bool IsNull() const { return Kind() == JsonKind::Null; }
    bool IsArray() const { return Kind() == JsonKind::Array; }
    bool IsObject() const { return Kind() == JsonKind::Object; }
    // Exists and is not null.
    bool IsPresent() const { return exists_ && !IsNull(); }

    // True when this object has the key and its value is not null.
    bool HasKey(std::string_view key) const;
    // The member under the key; absent when there is none or this is not an object.
    JsonValue operator[](std::string_view key) const;
    JsonValue operator[](const char* key) const { return (*this)[std::string_view(key)]; }

    // Elements of an array or members of an object; 0 for anything else.
    std::size_t Count() const;
    std::vector<JsonValue> Elements() const;
    // In one pass over an object's members, sets each slot to the member under the key at that
    // position of keys (the first such member, as a lookup by key finds it); absent values for the
    // keys the object lacks, and for every slot when this is not an object.
    void Pick(const JsonKeys& keys, std::span<JsonValue> slots) const;

    std::string AsString() const;
    double AsDouble() const;
    float AsFloat() const;
    int AsInt() const;
    bool AsBool() const;

private:
    friend class JsonNode;
    struct Element {
        alignas(void*) unsigned char bytes[2 * sizeof(void*)] = {};
    };

    explicit JsonValue(const Element& element) : element_(element), exists_(true) {}

    Element element_;
    bool exists_ = false;
};

struct JsonLookup;
struct JsonParseResult;

// One node of a parsed JSON document, read with the app's lenient rules: absent or null values
// read as empty text, 0 or false; numbers may come as text with "." as the decimal point. A node
// keeps its document alive, so nodes may outlive the call that parsed them.
class JsonNode {
public:
    // Levels of arrays and objects that hold values; an empty one holds nothing to read, so it
    // adds no level (the library counts nesting this way).
    static constexpr int MaxDepth = 64;

    // Never throws: malformed or too deeply nested text gives an error result.
    static JsonParseResult Parse(std::string_view text);

    JsonNode() = default;  // an absent node

    JsonKind Kind() const;
    bool Exists() const { return value_.Exists(); }
    bool IsNull() const { return Kind() == JsonKind::Null; }
    bool IsArray() const { return Kind() == JsonKind::Array; }
    bool IsObject() const { return Kind() == JsonKind::Object; }

    // True when this object has the key and its value is not null.
    bool HasKey(std::string_view key) const;

    JsonLookup Find(std::string_view key) const;
    JsonLookup Find(std::size_t index) const;
    // The same steps, giving an absent node when there is nothing there.
    JsonNode operator[](std::string_view key) const;
    JsonNode operator[](std::size_t index) const;
    JsonNode operator[](int index) const;
    JsonNode operator[](const char* key) const { return (*this)[std::string_view(key)]; }

    // Elements of an array or members of an object; 0 for anything else.
    std::size_t Count() const;
    std::vector<JsonNode> Elements() const;
    // Members in document order.
    std::vector<std::pair<std::string, JsonNode>> Members() const;
    // In one pass over an object's members, sets each slot to the member under the key at that
    // position of keys (the first such member, as a lookup by key finds it); absent nodes for the
    // keys the object lacks, and for every slot when this is not an object.
    // This node's value without a share of the document, for reading many members at once.
    const JsonValue& Value() const { return value_; }
    std::vector<std::string> Keys() const;

    // Text of a value: the string itself, "null" for JSON null, a number or flag as written;
    // empty for an absent node and for arrays and objects.
    std::string AsString() const;
    double AsDouble() const;
    float AsFloat() const;
    // Cut toward zero and held to the int range.
    int AsInt() const;
    bool AsBool() const;

private:
    struct Document;
    using Element = JsonValue::Element;

    JsonNode(std::shared_ptr<const Document> document, const Element& element);

    std::shared_ptr<const Document> document_;
    JsonValue value_;
    // Array elements, filled on the first index step so that walks by index stay linear.
    mutable std::shared_ptr<const std::vector<Element>> elements_;
};

struct JsonLookup {
    JsonNode node;
    JsonError error = JsonError::None;
    explicit operator bool() const { return error == JsonError::None; }
};

struct JsonParseResult {
    JsonNode root;
    JsonError error = JsonError::None;
    std::string message;
    bool Ok() const { return error == JsonError::None; }
};

}  // namespace json
