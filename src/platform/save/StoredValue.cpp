/*
 * Implements stored values and documents on simdjson's DOM, keeping that library's types out of
 * the header by placing its elements and iterators in raw byte storage. A document borrows a
 * parser from the thread's spare list, parses into it and wraps the root; the parsed tree lives in
 * that parser, so values are good only until the document gives it back. Walking a container goes
 * First, then Child, then Next until it returns false. The getters read without checking, so a
 * caller tests the kind first.
 */
#include "platform/save/StoredValue.h"

#include <simdjson.h>

#include <algorithm>
#include <cstddef>
#include <new>
#include <type_traits>
#include <vector>

namespace save {
namespace {

using simdjson::dom::element;
using simdjson::dom::element_type;

// Element and Cursor are copied as plain bytes and run no destructor for what they hold, so the
// build has to stop if these types ever need more than that.
static_assert(std::is_trivially_copyable_v<element>);
static_assert(std::is_trivially_copyable_v<simdjson::dom::array::iterator>);
static_assert(std::is_trivially_copyable_v<simdjson::dom::object::iterator>);

// A storage holds the library's value itself, made in it by Store and used where it lies rather
// than copied out and back on every step of a walk. The values are trivially copyable, so a
// copied storage holds a copy of the value.
template <class T, class Storage>
const T& Load(const Storage& storage) {
    // T must be the type last stored here; only its size and alignment are checked. The launder is
    // needed because the object was created inside an array of bytes.
    static_assert(sizeof(T) <= sizeof(storage.bytes) && alignof(T) <= alignof(Storage));
    return *std::launder(reinterpret_cast<const T*>(storage.bytes));
}

// The writable form lets Next advance a cursor where it lies.
template <class T, class Storage>
T& Access(Storage& storage) {
    static_assert(sizeof(T) <= sizeof(storage.bytes) && alignof(T) <= alignof(Storage));
    return *std::launder(reinterpret_cast<T*>(storage.bytes));
}

template <class T, class Storage>
void Store(Storage& storage, const T& value) {
    static_assert(sizeof(T) <= sizeof(storage.bytes) && alignof(T) <= alignof(Storage));
    ::new (static_cast<void*>(storage.bytes)) T(value);
}

// A cursor holds the current position and the end, of whichever kind of container it walks.
template <class Iterator>
struct Walk {
    Iterator at;
    Iterator end;
};

// Limits the idle parsers a thread holds on to; further ones are freed with their document.
constexpr std::size_t kSparedParsers = 4;

// The library refuses a container at depth MaxNesting + 1 that holds anything, as the JSON
// reader's parser does.
constexpr std::size_t kParserDepth = MaxNesting + 1;

using Kind = StoredValue::Kind;

// The kind the writing library gives the same text.
Kind KindOf(const element& value) {
    // The library reports a whole number as INT64 when it fits and as UINT64 only above that
    // range. So 5 arrives as INT64 and becomes unsigned, -5 stays signed, and 9223372036854775808
    // arrives as UINT64.
    switch (value.type()) {
        case element_type::ARRAY:
            return Kind::array;
        case element_type::OBJECT:
            return Kind::object;
        case element_type::INT64:
            return value.get_int64().value_unsafe() >= 0 ? Kind::number_unsigned
                                                         : Kind::number_integer;
        case element_type::UINT64:
            return Kind::number_unsigned;
        case element_type::DOUBLE:
            return Kind::number_float;
        case element_type::STRING:
            return Kind::string;
        case element_type::BOOL:
            return Kind::boolean;
        case element_type::NULL_VALUE:
            return Kind::null;
    }
    return Kind::discarded;
}

}  // namespace

// The storage must already hold an element, since its kind is read from it at once.
StoredValue::StoredValue(const Element& stored)
    : element_(stored), kind_(KindOf(Load<element>(stored))) {}

bool StoredValue::GetBool() const {
    return Load<element>(element_).get_bool().value_unsafe();
}

std::int64_t StoredValue::GetInt64() const {
    const element value = Load<element>(element_);
    // Asks by the library's type, because value_unsafe gives no usable result when the type does
    // not match. A number above the signed range wraps to a negative one.
    if (value.type() == element_type::UINT64) {
        return static_cast<std::int64_t>(value.get_uint64().value_unsafe());
    }
    return value.get_int64().value_unsafe();
}

std::uint64_t StoredValue::GetUint64() const {
    const element value = Load<element>(element_);
    // The usual case for an unsigned kind: 5 is kept by the library as INT64. A negative number
    // would wrap, so callers check is_number_unsigned first.
    if (value.type() == element_type::INT64) {
        return static_cast<std::uint64_t>(value.get_int64().value_unsafe());
    }
    return value.get_uint64().value_unsafe();
}

double StoredValue::GetDouble() const {
    const element value = Load<element>(element_);
    // Whole numbers beyond 2^53 may round here, as a double cannot hold each of them.
    switch (value.type()) {
        case element_type::INT64:
            return static_cast<double>(value.get_int64().value_unsafe());
        case element_type::UINT64:
            return static_cast<double>(value.get_uint64().value_unsafe());
        default:
            return value.get_double().value_unsafe();
    }
}

// The view points into the document's memory, so text that must outlive the document has to be
// copied.
std::string_view StoredValue::GetString() const {
    return Load<element>(element_).get_string().value_unsafe();
}

// The library's count stops at 16777215, so for larger containers this is a lower bound: good for
// reserving room, not for ending a loop.
std::size_t StoredValue::size() const {
    const element value = Load<element>(element_);
    switch (type()) {
        case Kind::array:
            return value.get_array().value_unsafe().size();
        case Kind::object:
            return value.get_object().value_unsafe().size();
        default:
            return 0;
    }
}

StoredValue StoredValue::find(std::string_view name) const {
    if (type() != Kind::object) {
        return StoredValue();
    }
    element child;
    // A non-zero error code means no such member. With {"a":1,"a":2} this yields 1, whereas
    // ForEachMember visits both.
    if (Load<element>(element_).get_object().value_unsafe().at_key(name).get(child)) {
        return StoredValue();
    }
    Element stored;
    Store(stored, child);
    return StoredValue(stored);
}

std::string StoredValue::dump() const {
    // An absent value has no element in its storage, so the library must not be asked to print it.
    return Exists() ? simdjson::minify(Load<element>(element_)) : std::string();
}

// Sets the cursor and tells whether it stands on a child; an empty container gives false. Whatever
// is not an array is taken as an object, so the caller has to rule out other kinds.
bool StoredValue::First(Cursor& cursor) const {
    const element value = Load<element>(element_);
    if (type() == Kind::array) {
        const auto array = value.get_array().value_unsafe();
        const Walk<simdjson::dom::array::iterator> walk{array.begin(), array.end()};
        Store(cursor, walk);
        return !(walk.at == walk.end);
    }
    const auto object = value.get_object().value_unsafe();
    const Walk<simdjson::dom::object::iterator> walk{object.begin(), object.end()};
    Store(cursor, walk);
    return !(walk.at == walk.end);
}

// Needs a cursor that First set on this same value, since the kind decides which iterator type the
// bytes are read as. For [10,20], First and one Next return true, and the second Next returns
// false.
bool StoredValue::Next(Cursor& cursor) const {
    if (type() == Kind::array) {
        auto& walk = Access<Walk<simdjson::dom::array::iterator>>(cursor);
        ++walk.at;
        return !(walk.at == walk.end);
    }
    auto& walk = Access<Walk<simdjson::dom::object::iterator>>(cursor);
    ++walk.at;
    return !(walk.at == walk.end);
}

// Allowed only after First or Next returned true; at the end position there is nothing to read.
StoredValue StoredValue::Child(const Cursor& cursor) const {
    const element value = type() == Kind::array
                              ? *Load<Walk<simdjson::dom::array::iterator>>(cursor).at
                              : Load<Walk<simdjson::dom::object::iterator>>(cursor).at.value();
    StoredValue child;
    Store(child.element_, value);
    child.kind_ = KindOf(value);
    return child;
}

// For object cursors only, as array children have no names.
std::string_view StoredValue::ChildName(const Cursor& cursor) const {
    return Load<Walk<simdjson::dom::object::iterator>>(cursor).at.key();
}

// The inner pointer lets a parser move to and from the spare list while the parser object itself
// stays put.
struct StoredDocument::Parser {
    std::unique_ptr<simdjson::dom::parser> parser;
};

namespace {

// Parsers keep the buffers they grew; a load reuses one instead of allocating again.
std::vector<std::unique_ptr<simdjson::dom::parser>>& SpareParsers() {
    // One list per thread needs no lock. A document destroyed on another thread leaves its parser
    // in that thread's list.
    thread_local std::vector<std::unique_ptr<simdjson::dom::parser>> spare;
    return spare;
}

}  // namespace

StoredDocument::StoredDocument() : parser_(std::make_unique<Parser>()) {
    auto& spare = SpareParsers();
    if (spare.empty()) {
        parser_->parser = std::make_unique<simdjson::dom::parser>();
    } else {
        parser_->parser = std::move(spare.back());
        spare.pop_back();
    }
}

// Once the parser is handed back, the next parse may overwrite its buffers, so values taken from
// this document must be gone by then.
StoredDocument::~StoredDocument() {
    auto& spare = SpareParsers();
    if (parser_ && parser_->parser && spare.size() < kSparedParsers) {
        spare.push_back(std::move(parser_->parser));
    }
}

// The header states its padding as a plain number, so this ties it to what the library really
// reads past the end.
static_assert(StoredDocument::Padding >= simdjson::SIMDJSON_PADDING);

std::unique_ptr<StoredDocument> StoredDocument::Parse(std::string_view text) {
    return Parse(text, false);
}

std::unique_ptr<StoredDocument> StoredDocument::ParseInPlace(const std::string& text) {
    // With capacity 200, a text of 120 bytes leaves 80 spare and is parsed in place; one of 150
    // leaves 50 and is copied.
    return Parse(text, text.capacity() - text.size() >= Padding);
}

std::unique_ptr<StoredDocument> StoredDocument::Parse(std::string_view text, bool padded) {
    // The constructor is private, which puts it out of make_unique's reach.
    std::unique_ptr<StoredDocument> document(new StoredDocument());
    // Allocating for the larger of the text and the present capacity keeps a reused parser from
    // shrinking. A failed allocation returns null, just as malformed text does.
    simdjson::dom::parser& parser = *document->parser_->parser;
    // A parser keeps its depth as it grows; a new one takes the limit here.
    if (parser.max_depth() != kParserDepth &&
        parser.allocate(std::max(text.size(), parser.capacity()), kParserDepth)) {
        return nullptr;
    }
    element root;
    // The third argument asks the library to copy the text into a padded buffer first, which
    // unpadded text needs.
    if (parser.parse(text.data(), text.size(), !padded).get(root) != simdjson::SUCCESS) {
        return nullptr;
    }
    StoredValue::Element stored;
    Store(stored, root);
    document->root_ = StoredValue(stored);
    return document;
}

std::unique_ptr<StoredDocument> StoredDocument::Of(const Json& value) {
    // Invalid UTF-8 is replaced instead of raising an exception, and a non-finite number is
    // written as null. The temporary text lasts until Parse returns.
    return Parse(value.dump(-1, ' ', false, Json::error_handler_t::replace));
}

}  // namespace save
