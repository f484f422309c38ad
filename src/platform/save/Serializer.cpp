/*
 * Turns stored JSON values into plain C++ types and back, and reports a value of the wrong shape
 * as a ValueError whose path is built while it travels outwards. The readers test a value's kind
 * before calling its getter, because the getters do no checking of their own. A tree from the JSON
 * library goes through RequireNesting and DocumentOf first, and the same readers then apply to the
 * resulting document.
 */
#include "platform/save/Serializer.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

namespace save {

// The base copies the text before reason_ takes it by move, and message_ is copied from reason_,
// so reason_ has to stay declared ahead of message_.
ValueError::ValueError(std::string reason)
    : std::runtime_error(reason), reason_(std::move(reason)), message_(reason_) {}

// The innermost step arrives first, so each later one goes in front: "NAME", then "[1]", then
// "CHILDREN" give "CHILDREN[1].NAME".
void ValueError::AddContext(std::string_view step) {
    // "name" + "[1].x" joins directly; "[1]" + "name" needs a dot.
    if (path_.empty() || path_.front() == '[') {
        path_ = std::string(step) + path_;
    } else {
        path_ = std::string(step) + "." + path_;
    }
    // what() hands out a pointer into this string, so a pointer taken before this call must not be
    // used after it.
    message_ = path_ + ": " + reason_;
}

void RequireNesting(const Json& stored) {
    if (!stored.is_structured()) {
        return;
    }
    // The root counts as level 1, so a list directly inside it is at level 2.
    std::vector<std::pair<const Json*, int>> pending{{&stored, 1}};
    while (!pending.empty()) {
        // Copied rather than referenced, because pop_back destroys the entry.
        const auto [value, depth] = pending.back();
        pending.pop_back();
        // An empty container adds no level, as the reader's library counts them.
        if (depth > MaxNesting && !value->empty()) {
            throw ValueError("nesting deeper than " + std::to_string(MaxNesting) + " levels");
        }
        for (const Json& element : *value) {
            if (element.is_structured()) {
                pending.emplace_back(&element, depth + 1);
            }
        }
    }
}

// The depth check has to come first, since StoredDocument::Of writes the tree as text by
// recursion.
std::unique_ptr<StoredDocument> DocumentOf(const Json& stored) {
    RequireNesting(stored);
    auto document = StoredDocument::Of(stored);
    if (!document) {
        throw ValueError("not a value the save file can hold");
    }
    return document;
}

std::string KindName(const StoredValue& stored) {
    switch (stored.type()) {
        case StoredValue::Kind::null:
            return "null";
        case StoredValue::Kind::boolean:
            return "a flag";
        case StoredValue::Kind::number_integer:
        case StoredValue::Kind::number_unsigned:
            return "a whole number";
        case StoredValue::Kind::number_float:
            return "a number";
        case StoredValue::Kind::string:
            return "text";
        case StoredValue::Kind::array:
            return "a list";
        case StoredValue::Kind::object:
            return "an object";
        default:
            return "an unknown value";
    }
}

// Compares one exact kind, so it does not suit whole numbers, which come as either signed or
// unsigned.
void RequireKind(const StoredValue& stored, StoredValue::Kind kind, std::string_view expected) {
    if (stored.type() != kind) {
        throw ValueError("expected " + std::string(expected) + ", found " + KindName(stored));
    }
}

bool Serializer<bool>::Read(const StoredValue& stored) {
    RequireKind(stored, StoredValue::Kind::boolean, "a flag");
    return stored.GetBool();
}

int Serializer<int>::Read(const StoredValue& stored) {
    constexpr double lowest = std::numeric_limits<int>::min();
    constexpr double highest = std::numeric_limits<int>::max();
    if (stored.is_number_integer()) {
        if (stored.is_number_unsigned()) {
            const auto value = stored.GetUint64();
            // Compared as unsigned 64-bit before the cast, so 2147483648 is refused instead of
            // wrapping to a negative int.
            if (value <= static_cast<std::uint64_t>(highest)) {
                return static_cast<int>(value);
            }
        } else {
            const auto value = stored.GetInt64();
            if (value >= lowest && value <= highest) {
                return static_cast<int>(value);
            }
        }
        throw ValueError("whole number out of range: " + stored.dump());
    }
    if (stored.is_number_float()) {
        const double value = stored.GetDouble();
        // The range test precedes the cast because converting a double outside int's range is
        // undefined. 3.0 reads as 3, while 3.5 and 1e300 drop to the error below.
        if (std::trunc(value) == value && value >= lowest && value <= highest) {
            return static_cast<int>(value);
        }
    }
    throw ValueError("expected a whole number, found " + KindName(stored));
}

namespace {

void WriteDouble(double value, TextWriter& writer) {
    if (std::isnan(value)) {
        writer.String("NaN");
    } else if (std::isinf(value)) {
        writer.String(value > 0 ? "Infinity" : "-Infinity");
    } else {
        writer.Float(value);
    }
}

double ReadDouble(const StoredValue& stored) {
    if (stored.is_number()) {
        return stored.GetDouble();
    }
    // Only the three exact spellings WriteDouble produces are taken; other text, even "1.5", ends
    // in the error below.
    if (stored.is_string()) {
        const std::string_view text = stored.GetString();
        if (text == "NaN") {
            return std::numeric_limits<double>::quiet_NaN();
        }
        if (text == "Infinity") {
            return std::numeric_limits<double>::infinity();
        }
        if (text == "-Infinity") {
            return -std::numeric_limits<double>::infinity();
        }
    }
    throw ValueError("expected a number, found " + KindName(stored));
}

}  // namespace

void Serializer<float>::Write(float value, TextWriter& writer) {
    WriteDouble(value, writer);
}

float Serializer<float>::Read(const StoredValue& stored) {
    const double value = ReadDouble(stored);
    constexpr double largest = std::numeric_limits<float>::max();
    // 1e39 fits a double but not a float and is refused here. Infinities and NaN skip the test and
    // keep their meaning through the cast.
    if (std::isfinite(value) && std::fabs(value) > largest) {
        throw ValueError("number out of range: " + stored.dump());
    }
    return static_cast<float>(value);
}

void Serializer<double>::Write(double value, TextWriter& writer) {
    WriteDouble(value, writer);
}

double Serializer<double>::Read(const StoredValue& stored) {
    return ReadDouble(stored);
}

std::string Serializer<std::string>::Read(const StoredValue& stored) {
    RequireKind(stored, StoredValue::Kind::string, "text");
    return std::string(stored.GetString());
}

ImageRef Serializer<ImageRef>::Read(const StoredValue& stored) {
    RequireKind(stored, StoredValue::Kind::string, "an image name");
    return ImageRef{std::string(stored.GetString())};
}

void Serializer<std::pair<float, float>>::Write(const std::pair<float, float>& value,
                                                TextWriter& writer) {
    writer.BeginObject();
    writer.Name("key");
    Serializer<float>::Write(value.first, writer);
    writer.Name("value");
    Serializer<float>::Write(value.second, writer);
    writer.EndObject();
}

// A name stored twice counts with its last value, as the file's earlier reader took it.
std::pair<float, float> Serializer<std::pair<float, float>>::Read(const StoredValue& stored) {
    RequireKind(stored, StoredValue::Kind::object, "a pair");
    std::pair<float, float> value{0.0f, 0.0f};
    // Members under other names are skipped, and a missing or null one leaves the zero in place:
    // {"key":2} reads as 2 and 0.
    stored.ForEachMember([&](std::string_view name, const StoredValue& member) {
        if (name == "key") {
            ReadProperty(member, value.first);
        } else if (name == "value") {
            ReadProperty(member, value.second);
        }
    });
    return value;
}

int ParseIntKey(std::string_view key) {
    int value = 0;
    const char* end = key.data() + key.size();
    // from_chars takes a minus sign but no plus sign or leading space. "12x" stops before the end
    // and "3000000000" overflows int, so both throw, while "007" gives 7.
    auto [ptr, ec] = std::from_chars(key.data(), end, value);
    if (key.empty() || ec != std::errc() || ptr != end) {
        throw ValueError("expected a whole-number key, found \"" + std::string(key) + "\"");
    }
    return value;
}

}  // namespace save
