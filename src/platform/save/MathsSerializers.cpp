/*
 * Turns vectors, colours and gradients into named properties in the save text and back. Writing
 * goes straight to the TextWriter in a fixed order; reading looks properties up by name, so their
 * stored order does not matter. Reads start from a default value and overwrite only what is found.
 * A ValueError picks up the name of each property or list element it passes on the way out, which
 * tells the caller where the bad value sits.
 */
#include "platform/save/MathsSerializers.h"

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace save {

namespace {

using Channel = std::pair<const char*, float*>;

// Channels are written in list order, so the order at the call sites below is the order in the
// file. Renaming a channel there needs the same change in the matching Read, or old and new values
// are skipped as absent.
void WriteChannels(std::initializer_list<std::pair<const char*, float>> channels,
                   TextWriter& writer) {
    writer.BeginObject();
    for (const auto& [name, value] : channels) {
        writer.Name(name);
        Serializer<float>::Write(value, writer);
    }
    writer.EndObject();
}

// A property read by name; the first member under it counts.
template <class T>
void ReadNamed(const StoredValue& stored, const char* name, T& field) {
    const StoredValue found = stored.find(name);
    // An absent property leaves the field as the caller set it; this is how defaults work
    // throughout the reads below.
    if (!found.Exists()) {
        return;
    }
    try {
        ReadProperty(found, field);
    } catch (ValueError& error) {
        error.AddContext(name);
        // Rethrows the same error object, so the context just added to it is kept.
        throw;
    }
}

// The targets point into the caller's local value and are filled in place. The kind is checked
// first, so a stored value that is not an object is refused rather than read as one with no
// channels.
void ReadChannels(const StoredValue& stored, std::string_view kind,
                  std::initializer_list<Channel> channels) {
    RequireKind(stored, StoredValue::Kind::object, kind);
    for (const auto& [name, target] : channels) {
        ReadNamed(stored, name, *target);
    }
}

}  // namespace

void Serializer<engine::Vector2>::Write(const engine::Vector2& value, TextWriter& writer) {
    WriteChannels({{"x", value.x}, {"y", value.y}}, writer);
}

engine::Vector2 Serializer<engine::Vector2>::Read(const StoredValue& stored) {
    engine::Vector2 value;
    ReadChannels(stored, "a vector", {{"x", &value.x}, {"y", &value.y}});
    return value;
}

void Serializer<engine::Vector3>::Write(const engine::Vector3& value, TextWriter& writer) {
    WriteChannels({{"x", value.x}, {"y", value.y}, {"z", value.z}}, writer);
}

engine::Vector3 Serializer<engine::Vector3>::Read(const StoredValue& stored) {
    engine::Vector3 value;
    ReadChannels(stored, "a vector", {{"x", &value.x}, {"y", &value.y}, {"z", &value.z}});
    return value;
}

void Serializer<engine::Color>::Write(const engine::Color& value, TextWriter& writer) {
    WriteChannels({{"r", value.r}, {"g", value.g}, {"b", value.b}, {"a", value.a}}, writer);
}

engine::Color Serializer<engine::Color>::Read(const StoredValue& stored) {
    engine::Color value;
    ReadChannels(stored, "a colour",
                 {{"r", &value.r}, {"g", &value.g}, {"b", &value.b}, {"a", &value.a}});
    return value;
}

namespace {

void WriteColorKeys(const std::vector<engine::GradientColorKey>& keys, TextWriter& writer) {
    writer.BeginArray();
    for (const auto& key : keys) {
        writer.BeginObject();
        writer.Name("color");
        Serializer<engine::Color>::Write(key.color, writer);
        writer.Name("time");
        Serializer<float>::Write(key.time, writer);
        writer.EndObject();
    }
    writer.EndArray();
}

void WriteAlphaKeys(const std::vector<engine::GradientAlphaKey>& keys, TextWriter& writer) {
    writer.BeginArray();
    for (const auto& key : keys) {
        writer.BeginObject();
        writer.Name("alpha");
        Serializer<float>::Write(key.alpha, writer);
        writer.Name("time");
        Serializer<float>::Write(key.time, writer);
        writer.EndObject();
    }
    writer.EndArray();
}

template <class Key, class ReadKey>
std::vector<Key> ReadKeys(const StoredValue& stored, const char* name, ReadKey readKey) {
    std::vector<Key> keys;
    const StoredValue found = stored.find(name);
    // A null list counts as an absent one and gives no keys; without this test it would reach the
    // array check below.
    if (!found.Exists() || found.is_null()) {
        return keys;
    }
    RequireKind(found, StoredValue::Kind::array, "a list of keys");
    std::size_t index = 0;
    found.ForEachElement([&](const StoredValue& key) {
        try {
            RequireKind(key, StoredValue::Kind::object, "a key");
            keys.push_back(readKey(key));
        } catch (ValueError& error) {
            // The index moves on only after a key is read, so here it is still the failing one. A
            // bad time in the second colour key collects "time" first, then "colorKeys[1]".
            error.AddContext(std::string(name) + "[" + std::to_string(index) + "]");
            throw;
        }
        ++index;
    });
    return keys;
}

// The by-value fallback doubles as the target: ReadNamed overwrites it or leaves it alone. Its
// type also picks T, so a time default must be 0.0f, not 0, to be read as a float.
template <class T>
T Property(const StoredValue& stored, const char* name, T fallback) {
    ReadNamed(stored, name, fallback);
    return fallback;
}

}  // namespace

void Serializer<engine::Gradient>::Write(const engine::Gradient& value, TextWriter& writer) {
    writer.BeginObject();
    writer.Name("colorKeys");
    WriteColorKeys(value.colorKeys(), writer);
    writer.Name("alphaKeys");
    WriteAlphaKeys(value.alphaKeys(), writer);
    writer.EndObject();
}

engine::Gradient Serializer<engine::Gradient>::Read(const StoredValue& stored) {
    RequireKind(stored, StoredValue::Kind::object, "a gradient");
    auto colorKeys =
        ReadKeys<engine::GradientColorKey>(stored, "colorKeys", [](const StoredValue& key) {
            return engine::GradientColorKey(Property(key, "color", engine::Color()),
                                            Property(key, "time", 0.0f));
        });
    auto alphaKeys =
        ReadKeys<engine::GradientAlphaKey>(stored, "alphaKeys", [](const StoredValue& key) {
            // A key without "alpha" reads as 1, and one without "time" as 0.
            return engine::GradientAlphaKey(Property(key, "alpha", 1.0f),
                                            Property(key, "time", 0.0f));
        });
    // Both lists are complete before the gradient is built, so a bad key in either one stops the
    // read before this point.
    engine::Gradient gradient;
    try {
        gradient.SetKeys(std::move(colorKeys), std::move(alphaKeys));
    } catch (const std::length_error& error) {
        // Turned into a ValueError so that a length failure from SetKeys takes the same path as
        // other bad values, including the handlers above that add context and catch only that
        // type.
        throw ValueError(std::string("gradient: ") + error.what());
    }
    return gradient;
}

}  // namespace save
