#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/json/JsonNode.h"

namespace save {

// Stored values keep the order their properties were written in.
using Json = nlohmann::ordered_json;

// Stored values nest no deeper than the JSON reader allows, so that a damaged or hostile value
// cannot exhaust the stack of the recursive readers.
constexpr int MaxNesting = json::JsonNode::MaxDepth;

// A value of stored text as the serializers read it: a view into a StoredDocument, valid while
// that document lives (serializers read values and never keep them). Its kinds are those the
// writing library gives the same text, so that files written before read the same: a whole number
// from zero up is unsigned, one below zero signed, any other number a float.
class StoredValue {
public:
    using Kind = Json::value_t;

    StoredValue() = default;  // absent: as a member not there

    bool Exists() const { return kind_ != Kind::discarded; }
    Kind type() const { return kind_; }
    bool is_null() const { return kind_ == Kind::null; }
    bool is_string() const { return kind_ == Kind::string; }
    bool is_number() const { return is_number_integer() || kind_ == Kind::number_float; }
    bool is_number_integer() const {
        return kind_ == Kind::number_integer || kind_ == Kind::number_unsigned;
    }
    bool is_number_unsigned() const { return kind_ == Kind::number_unsigned; }
    bool is_number_float() const { return kind_ == Kind::number_float; }

    bool GetBool() const;
    std::int64_t GetInt64() const;
    std::uint64_t GetUint64() const;
    // Any number, as the nearest double.
    double GetDouble() const;
    std::string_view GetString() const;

    // Elements of an array or members of an object; 0 otherwise.
    std::size_t size() const;
    // The first member under the name; absent when there is none or this is not an object.
    StoredValue find(std::string_view name) const;

    // Calls fn(element) on each element of an array, in order.
    template <class Fn>
    void ForEachElement(Fn&& fn) const;
    // Calls fn(name, value) on each member of an object, in stored order.
    template <class Fn>
    void ForEachMember(Fn&& fn) const;

    // Compact text of the value, for error messages.
    std::string dump() const;

private:
    friend class StoredDocument;
    struct Element {
        alignas(void*) unsigned char bytes[2 * sizeof(void*)] = {};
    };
    // A position among a container's children and the end of them.
    struct Cursor {
        alignas(void*) unsigned char bytes[4 * sizeof(void*)] = {};
    };

    explicit StoredValue(const Element& element);

    bool First(Cursor& cursor) const;
    bool Next(Cursor& cursor) const;
    StoredValue Child(const Cursor& cursor) const;
    std::string_view ChildName(const Cursor& cursor) const;

    Element element_;
    // Worked out once: readers ask a value's kind several times.
    Kind kind_ = Kind::discarded;
};

// Stored text parsed by the JSON reader's library, with one parser per thread kept from load to
// load.
class StoredDocument {
public:
    // Nothing when the text is not JSON the library takes or nests deeper than MaxNesting.
    static std::unique_ptr<StoredDocument> Parse(std::string_view text);
    // The room past its end the parser reads text in; a string with that much spare capacity
    // is parsed where it lies (ParseInPlace), any other is first copied.
    static constexpr std::size_t Padding = 64;
    static std::unique_ptr<StoredDocument> ParseInPlace(const std::string& text);
    // The value of the writing library, for readers handed one. Its text is written
    // recursively: hand it values that RequireNesting passed.
    static std::unique_ptr<StoredDocument> Of(const Json& value);

    ~StoredDocument();
    StoredDocument(const StoredDocument&) = delete;
    StoredDocument& operator=(const StoredDocument&) = delete;

    const StoredValue& Root() const { return root_; }

private:
    struct Parser;
    StoredDocument();
    // Padded text has Padding bytes readable past its end.
    static std::unique_ptr<StoredDocument> Parse(std::string_view text, bool padded);

    std::unique_ptr<Parser> parser_;
    StoredValue root_;
};

template <class Fn>
void StoredValue::ForEachElement(Fn&& fn) const {
    if (type() != Kind::array) {
        return;
    }
    Cursor cursor;
    for (bool more = First(cursor); more; more = Next(cursor)) {
        fn(Child(cursor));
    }
}

template <class Fn>
void StoredValue::ForEachMember(Fn&& fn) const {
    if (type() != Kind::object) {
        return;
    }
    Cursor cursor;
    for (bool more = First(cursor); more; more = Next(cursor)) {
        fn(ChildName(cursor), Child(cursor));
    }
}

}  // namespace save
