#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/save/ImageRef.h"
#include "platform/save/OrderedMap.h"

namespace save {

// Stored values keep the order their properties were written in.
using Json = nlohmann::ordered_json;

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

// How a type is written to and read from a stored value. Specialised here for the plain kinds and
// collections, in MathsSerializers.h for vectors, colours and gradients, and by the app for its
// records. Each specialisation offers:
//   static Json Write(const T& value);
//   static T Read(const Json& stored);  // throws ValueError on a malformed value
template <class T, class Enable = void>
struct Serializer;

template <class T>
Json ToJson(const T& value) {
    return Serializer<T>::Write(value);
}

template <class T>
T FromJson(const Json& stored) {
    return Serializer<T>::Read(stored);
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
void ReadProperty(const Json& stored, T& field) {
    if (stored.is_null()) {
        if constexpr (IsNullable<T>::value) {
            field = T{};
        }
        return;
    }
    field = Serializer<T>::Read(stored);
}

// Name of a stored value's kind, for error messages.
std::string KindName(const Json& stored);

template <>
struct Serializer<bool> {
    static Json Write(bool value) { return value; }
    static bool Read(const Json& stored);
};

template <>
struct Serializer<int> {
    static Json Write(int value) { return value; }
    static int Read(const Json& stored);
};

// Non-finite values are written as the texts "NaN", "Infinity" and "-Infinity", which JSON
// numbers cannot hold.
template <>
struct Serializer<float> {
    static Json Write(float value);
    static float Read(const Json& stored);
};

template <>
struct Serializer<double> {
    static Json Write(double value);
    static double Read(const Json& stored);
};

template <>
struct Serializer<std::string> {
    static Json Write(const std::string& value) { return value; }
    static std::string Read(const Json& stored);
};

template <>
struct Serializer<ImageRef> {
    static Json Write(const ImageRef& value) { return value.name; }
    static ImageRef Read(const Json& stored);
};

// A pair of floats, such as a range: the key and the value.
template <>
struct Serializer<std::pair<float, float>> {
    static Json Write(const std::pair<float, float>& value);
    static std::pair<float, float> Read(const Json& stored);
};

template <class T>
struct Serializer<std::optional<T>> {
    static Json Write(const std::optional<T>& value) {
        return value ? Serializer<T>::Write(*value) : Json(nullptr);
    }
    static std::optional<T> Read(const Json& stored) {
        if (stored.is_null()) {
            return std::nullopt;
        }
        return Serializer<T>::Read(stored);
    }
};

template <class T>
struct Serializer<std::shared_ptr<T>> {
    static Json Write(const std::shared_ptr<T>& value) {
        return value ? Serializer<T>::Write(*value) : Json(nullptr);
    }
    static std::shared_ptr<T> Read(const Json& stored) {
        if (stored.is_null()) {
            return nullptr;
        }
        return std::make_shared<T>(Serializer<T>::Read(stored));
    }
};

void RequireKind(const Json& stored, Json::value_t kind, std::string_view expected);

template <class T>
struct Serializer<std::vector<T>> {
    static Json Write(const std::vector<T>& values) {
        Json stored = Json::array();
        for (const T& value : values) {
            stored.push_back(Serializer<T>::Write(value));
        }
        return stored;
    }
    static std::vector<T> Read(const Json& stored) {
        RequireKind(stored, Json::value_t::array, "a list");
        std::vector<T> values;
        values.reserve(stored.size());
        for (std::size_t i = 0; i < stored.size(); ++i) {
            try {
                values.push_back(Serializer<T>::Read(stored[i]));
            } catch (ValueError& error) {
                error.AddContext("[" + std::to_string(i) + "]");
                throw;
            }
        }
        return values;
    }
};

// Dictionaries are objects; whole-number keys are written as their decimal text.
int ParseIntKey(const std::string& key);

template <class K, class V>
struct Serializer<OrderedMap<K, V>,
                  std::enable_if_t<std::is_same_v<K, std::string> || std::is_same_v<K, int>>> {
    static Json Write(const OrderedMap<K, V>& map) {
        Json stored = Json::object();
        for (const auto& [key, value] : map) {
            stored[KeyText(key)] = Serializer<V>::Write(value);
        }
        return stored;
    }
    static OrderedMap<K, V> Read(const Json& stored) {
        RequireKind(stored, Json::value_t::object, "a dictionary");
        OrderedMap<K, V> map;
        for (const auto& [key, value] : stored.items()) {
            try {
                map.Set(KeyOf(key), Serializer<V>::Read(value));
            } catch (ValueError& error) {
                error.AddContext("[\"" + key + "\"]");
                throw;
            }
        }
        return map;
    }

private:
    static std::string KeyText(const K& key) {
        if constexpr (std::is_same_v<K, int>) {
            return std::to_string(key);
        } else {
            return key;
        }
    }
    static K KeyOf(const std::string& key) {
        if constexpr (std::is_same_v<K, int>) {
            return ParseIntKey(key);
        } else {
            return key;
        }
    }
};

}  // namespace save
