#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/save/ImageRef.h"
#include "platform/save/OrderedMap.h"
#include "platform/save/StoredValue.h"
#include "platform/save/TextWriter.h"

namespace save {

// A stored value that does not have the shape its type needs. The path names the property or
// element inside the value ("COMPONENT[0].CHILDREN[1].NAME") where reading stopped.
class ValueError : public std::runtime_error {
public:
    explicit ValueError(std::string reason);

    // Puts one step in front of the path as the error travels out of a nested value.
    void AddContext(std::string_view step);

    const std::string& Path() const { return path_; }
    const std::string& Reason() const { return reason_; }
    const char* what() const noexcept override { return message_.c_str(); }

private:
    std::string reason_;
    std::string path_;
    std::string message_;
};

// How a type is written to stored text and read back. Specialised here for the plain kinds and
// collections, in MathsSerializers.h for vectors, colours and gradients, and by the app for its
// records. Each specialisation offers:
//   static void Write(const T& value, TextWriter& writer);
//   static T Read(const StoredValue& stored);  // throws ValueError on a malformed value
template <class T, class Enable = void>
struct Serializer;

// The stored text of a value.
template <class T>
std::string ToText(const T& value) {
    TextWriter writer;
    Serializer<T>::Write(value, writer);
    return writer.Take();
}

// The stored value as the JSON library's tree, for callers that look inside it.
template <class T>
Json ToJson(const T& value) {
    return Json::parse(ToText(value));
}

// Throws ValueError when the value holds lists or objects nested deeper than MaxNesting (an
// empty one at the next level still fits, as in the reader's library). Walks
// the value without recursion: it may be nested thousands of levels deep.
void RequireNesting(const Json& stored);

// The JSON library's tree as the readers take it; ValueError when the save file cannot hold it.
std::unique_ptr<StoredDocument> DocumentOf(const Json& stored);

// Reads a value from the JSON library's tree, as from the text it stands for.
template <class T>
T FromJson(const Json& stored) {
    const auto document = DocumentOf(stored);
    return Serializer<T>::Read(document->Root());
}

// Types whose stored null means "no value" rather than a malformed one.
template <class T>
struct IsNullable : std::false_type {};
template <class T>
struct IsNullable<std::optional<T>> : std::true_type {};
template <class T>
struct IsNullable<std::shared_ptr<T>> : std::true_type {};

// Reads one property into a field. A stored null empties a nullable field and leaves any other
// field at its default, since null stands for "absent" there.
template <class T>
void ReadProperty(const StoredValue& stored, T& field) {
    if (stored.is_null()) {
        if constexpr (IsNullable<T>::value) {
            field = T{};
        }
        return;
    }
    field = Serializer<T>::Read(stored);
}

// Name of a stored value's kind, for error messages.
std::string KindName(const StoredValue& stored);

void RequireKind(const StoredValue& stored, StoredValue::Kind kind, std::string_view expected);

template <>
struct Serializer<bool> {
    static void Write(bool value, TextWriter& writer) { writer.Bool(value); }
    static bool Read(const StoredValue& stored);
};

template <>
struct Serializer<int> {
    static void Write(int value, TextWriter& writer) { writer.Integer(value); }
    static int Read(const StoredValue& stored);
};

// Non-finite values are written as the texts "NaN", "Infinity" and "-Infinity", which JSON
// numbers cannot hold.
template <>
struct Serializer<float> {
    static void Write(float value, TextWriter& writer);
    static float Read(const StoredValue& stored);
};

template <>
struct Serializer<double> {
    static void Write(double value, TextWriter& writer);
    static double Read(const StoredValue& stored);
};

template <>
struct Serializer<std::string> {
    static void Write(const std::string& value, TextWriter& writer) { writer.String(value); }
    static std::string Read(const StoredValue& stored);
};

template <>
struct Serializer<ImageRef> {
    static void Write(const ImageRef& value, TextWriter& writer) { writer.String(value.name); }
    static ImageRef Read(const StoredValue& stored);
};

// A pair of floats, such as a range: the key and the value.
template <>
struct Serializer<std::pair<float, float>> {
    static void Write(const std::pair<float, float>& value, TextWriter& writer);
    static std::pair<float, float> Read(const StoredValue& stored);
};

template <class T>
struct Serializer<std::optional<T>> {
    static void Write(const std::optional<T>& value, TextWriter& writer) {
        if (value) {
            Serializer<T>::Write(*value, writer);
        } else {
            writer.Null();
        }
    }
    static std::optional<T> Read(const StoredValue& stored) {
        if (stored.is_null()) {
            return std::nullopt;
        }
        return Serializer<T>::Read(stored);
    }
};

template <class T>
struct Serializer<std::shared_ptr<T>> {
    static void Write(const std::shared_ptr<T>& value, TextWriter& writer) {
        if (value) {
            Serializer<T>::Write(*value, writer);
        } else {
            writer.Null();
        }
    }
    static std::shared_ptr<T> Read(const StoredValue& stored) {
        if (stored.is_null()) {
            return nullptr;
        }
        // Records are read in place: moving a large one costs as much as reading it.
        if constexpr (requires(T & value) { Serializer<T>::ReadInto(stored, value); }) {
            auto value = std::make_shared<T>();
            Serializer<T>::ReadInto(stored, *value);
            return value;
        } else {
            return std::make_shared<T>(Serializer<T>::Read(stored));
        }
    }
};

template <class T>
struct Serializer<std::vector<T>> {
    static void Write(const std::vector<T>& values, TextWriter& writer) {
        writer.BeginArray();
        for (const T& value : values) {
            Serializer<T>::Write(value, writer);
        }
        writer.EndArray();
    }
    static std::vector<T> Read(const StoredValue& stored) {
        RequireKind(stored, StoredValue::Kind::array, "a list");
        std::vector<T> values;
        values.reserve(stored.size());
        std::size_t index = 0;
        stored.ForEachElement([&](const StoredValue& element) {
            try {
                values.push_back(Serializer<T>::Read(element));
            } catch (ValueError& error) {
                error.AddContext("[" + std::to_string(index) + "]");
                throw;
            }
            ++index;
        });
        return values;
    }
};

// Dictionaries are objects; whole-number keys are written as their decimal text.
int ParseIntKey(std::string_view key);

template <class K, class V>
struct Serializer<OrderedMap<K, V>,
                  std::enable_if_t<std::is_same_v<K, std::string> || std::is_same_v<K, int>>> {
    static void Write(const OrderedMap<K, V>& map, TextWriter& writer) {
        writer.BeginObject();
        for (const auto& [key, value] : map) {
            if constexpr (std::is_same_v<K, int>) {
                writer.Name(std::to_string(key));
            } else {
                writer.Name(key);
            }
            Serializer<V>::Write(value, writer);
        }
        writer.EndObject();
    }
    static OrderedMap<K, V> Read(const StoredValue& stored) {
        RequireKind(stored, StoredValue::Kind::object, "a dictionary");
        OrderedMap<K, V> map;
        stored.ForEachMember([&](std::string_view key, const StoredValue& value) {
            try {
                map.Set(KeyOf(key), Serializer<V>::Read(value));
            } catch (ValueError& error) {
                error.AddContext("[\"" + std::string(key) + "\"]");
                throw;
            }
        });
        return map;
    }

private:
    static K KeyOf(std::string_view key) {
        if constexpr (std::is_same_v<K, int>) {
            return ParseIntKey(key);
        } else {
            return std::string(key);
        }
    }
};

}  // namespace save
