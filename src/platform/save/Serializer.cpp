#include "platform/save/Serializer.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace save {

ValueError::ValueError(std::string reason)
    : std::runtime_error(reason), reason_(std::move(reason)), message_(reason_) {}

void ValueError::AddContext(std::string_view step) {
    // "name" + "[1].x" joins directly; "[1]" + "name" needs a dot.
    if (path_.empty() || path_.front() == '[') {
        path_ = std::string(step) + path_;
    } else {
        path_ = std::string(step) + "." + path_;
    }
    message_ = path_ + ": " + reason_;
}

std::string KindName(const Json& stored) {
    switch (stored.type()) {
        case Json::value_t::null:
            return "null";
        case Json::value_t::boolean:
            return "a flag";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
            return "a whole number";
        case Json::value_t::number_float:
            return "a number";
        case Json::value_t::string:
            return "text";
        case Json::value_t::array:
            return "a list";
        case Json::value_t::object:
            return "an object";
        default:
            return "an unknown value";
    }
}

void RequireKind(const Json& stored, Json::value_t kind, std::string_view expected) {
    if (stored.type() != kind) {
        throw ValueError("expected " + std::string(expected) + ", found " + KindName(stored));
    }
}

bool Serializer<bool>::Read(const Json& stored) {
    RequireKind(stored, Json::value_t::boolean, "a flag");
    return stored.get<bool>();
}

int Serializer<int>::Read(const Json& stored) {
    constexpr double lowest = std::numeric_limits<int>::min();
    constexpr double highest = std::numeric_limits<int>::max();
    if (stored.is_number_integer()) {
        if (stored.is_number_unsigned()) {
            const auto value = stored.get<std::uint64_t>();
            if (value <= static_cast<std::uint64_t>(highest)) {
                return static_cast<int>(value);
            }
        } else {
            const auto value = stored.get<std::int64_t>();
            if (value >= lowest && value <= highest) {
                return static_cast<int>(value);
            }
        }
        throw ValueError("whole number out of range: " + stored.dump());
    }
    if (stored.is_number_float()) {
        const double value = stored.get<double>();
        if (std::trunc(value) == value && value >= lowest && value <= highest) {
            return static_cast<int>(value);
        }
    }
    throw ValueError("expected a whole number, found " + KindName(stored));
}

namespace {

Json WriteDouble(double value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value > 0 ? "Infinity" : "-Infinity";
    }
    return value;
}

double ReadDouble(const Json& stored) {
    if (stored.is_number()) {
        return stored.get<double>();
    }
    if (stored.is_string()) {
        const auto& text = stored.get_ref<const std::string&>();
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

Json Serializer<float>::Write(float value) {
    return WriteDouble(value);
}

float Serializer<float>::Read(const Json& stored) {
    const double value = ReadDouble(stored);
    constexpr double largest = std::numeric_limits<float>::max();
    if (std::isfinite(value) && std::fabs(value) > largest) {
        throw ValueError("number out of range: " + stored.dump());
    }
    return static_cast<float>(value);
}

Json Serializer<double>::Write(double value) {
    return WriteDouble(value);
}

double Serializer<double>::Read(const Json& stored) {
    return ReadDouble(stored);
}

std::string Serializer<std::string>::Read(const Json& stored) {
    RequireKind(stored, Json::value_t::string, "text");
    return stored.get<std::string>();
}

ImageRef Serializer<ImageRef>::Read(const Json& stored) {
    RequireKind(stored, Json::value_t::string, "an image name");
    return ImageRef{stored.get<std::string>()};
}

Json Serializer<std::pair<float, float>>::Write(const std::pair<float, float>& value) {
    Json stored = Json::object();
    stored["key"] = Serializer<float>::Write(value.first);
    stored["value"] = Serializer<float>::Write(value.second);
    return stored;
}

std::pair<float, float> Serializer<std::pair<float, float>>::Read(const Json& stored) {
    RequireKind(stored, Json::value_t::object, "a pair");
    std::pair<float, float> value{0.0f, 0.0f};
    if (auto key = stored.find("key"); key != stored.end()) {
        ReadProperty(*key, value.first);
    }
    if (auto second = stored.find("value"); second != stored.end()) {
        ReadProperty(*second, value.second);
    }
    return value;
}

int ParseIntKey(const std::string& key) {
    int value = 0;
    const char* end = key.data() + key.size();
    auto [ptr, ec] = std::from_chars(key.data(), end, value);
    if (key.empty() || ec != std::errc() || ptr != end) {
        throw ValueError("expected a whole-number key, found \"" + key + "\"");
    }
    return value;
}

}  // namespace save
