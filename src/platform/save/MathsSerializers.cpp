#include "platform/save/MathsSerializers.h"

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace save {

namespace {

using Channel = std::pair<const char*, float*>;

Json WriteChannels(std::initializer_list<std::pair<const char*, float>> channels) {
    Json stored = Json::object();
    for (const auto& [name, value] : channels) {
        stored[name] = Serializer<float>::Write(value);
    }
    return stored;
}

void ReadChannels(const Json& stored, std::string_view kind,
                  std::initializer_list<Channel> channels) {
    RequireKind(stored, Json::value_t::object, kind);
    for (const auto& [name, target] : channels) {
        auto found = stored.find(name);
        if (found == stored.end()) {
            continue;
        }
        try {
            ReadProperty(*found, *target);
        } catch (ValueError& error) {
            error.AddContext(name);
            throw;
        }
    }
}

}  // namespace

Json Serializer<engine::Vector2>::Write(const engine::Vector2& value) {
    return WriteChannels({{"x", value.x}, {"y", value.y}});
}

engine::Vector2 Serializer<engine::Vector2>::Read(const Json& stored) {
    engine::Vector2 value;
    ReadChannels(stored, "a vector", {{"x", &value.x}, {"y", &value.y}});
    return value;
}

Json Serializer<engine::Vector3>::Write(const engine::Vector3& value) {
    return WriteChannels({{"x", value.x}, {"y", value.y}, {"z", value.z}});
}

engine::Vector3 Serializer<engine::Vector3>::Read(const Json& stored) {
    engine::Vector3 value;
    ReadChannels(stored, "a vector", {{"x", &value.x}, {"y", &value.y}, {"z", &value.z}});
    return value;
}

Json Serializer<engine::Color>::Write(const engine::Color& value) {
    return WriteChannels({{"r", value.r}, {"g", value.g}, {"b", value.b}, {"a", value.a}});
}

engine::Color Serializer<engine::Color>::Read(const Json& stored) {
    engine::Color value;
    ReadChannels(stored, "a colour",
                 {{"r", &value.r}, {"g", &value.g}, {"b", &value.b}, {"a", &value.a}});
    return value;
}

namespace {

Json WriteColorKeys(const std::vector<engine::GradientColorKey>& keys) {
    Json stored = Json::array();
    for (const auto& key : keys) {
        Json entry = Json::object();
        entry["color"] = Serializer<engine::Color>::Write(key.color);
        entry["time"] = Serializer<float>::Write(key.time);
        stored.push_back(std::move(entry));
    }
    return stored;
}

Json WriteAlphaKeys(const std::vector<engine::GradientAlphaKey>& keys) {
    Json stored = Json::array();
    for (const auto& key : keys) {
        Json entry = Json::object();
        entry["alpha"] = Serializer<float>::Write(key.alpha);
        entry["time"] = Serializer<float>::Write(key.time);
        stored.push_back(std::move(entry));
    }
    return stored;
}

template <class Key, class ReadKey>
std::vector<Key> ReadKeys(const Json& stored, const char* name, ReadKey readKey) {
    std::vector<Key> keys;
    auto found = stored.find(name);
    if (found == stored.end() || found->is_null()) {
        return keys;
    }
    RequireKind(*found, Json::value_t::array, "a list of keys");
    for (std::size_t i = 0; i < found->size(); ++i) {
        try {
            RequireKind((*found)[i], Json::value_t::object, "a key");
            keys.push_back(readKey((*found)[i]));
        } catch (ValueError& error) {
            error.AddContext(std::string(name) + "[" + std::to_string(i) + "]");
            throw;
        }
    }
    return keys;
}

template <class T>
T Property(const Json& stored, const char* name, T fallback) {
    auto found = stored.find(name);
    if (found != stored.end()) {
        try {
            ReadProperty(*found, fallback);
        } catch (ValueError& error) {
            error.AddContext(name);
            throw;
        }
    }
    return fallback;
}

}  // namespace

Json Serializer<engine::Gradient>::Write(const engine::Gradient& value) {
    Json stored = Json::object();
    stored["colorKeys"] = WriteColorKeys(value.colorKeys());
    stored["alphaKeys"] = WriteAlphaKeys(value.alphaKeys());
    return stored;
}

engine::Gradient Serializer<engine::Gradient>::Read(const Json& stored) {
    RequireKind(stored, Json::value_t::object, "a gradient");
    auto colorKeys = ReadKeys<engine::GradientColorKey>(stored, "colorKeys", [](const Json& key) {
        return engine::GradientColorKey(Property(key, "color", engine::Color()),
                                        Property(key, "time", 0.0f));
    });
    auto alphaKeys = ReadKeys<engine::GradientAlphaKey>(stored, "alphaKeys", [](const Json& key) {
        return engine::GradientAlphaKey(Property(key, "alpha", 1.0f), Property(key, "time", 0.0f));
    });
    engine::Gradient gradient;
    try {
        gradient.SetKeys(std::move(colorKeys), std::move(alphaKeys));
    } catch (const std::length_error& error) {
        throw ValueError(std::string("gradient: ") + error.what());
    }
    return gradient;
}

}  // namespace save
