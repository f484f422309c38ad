/*
 * Turns a URL-encoded form body into decoded name and value pairs, and JSON documents into reply
 * text. The pairs stay in the order sent, duplicates included, and the readers scan that list on
 * each call. Number builds on Get, and WholeNumber on Number, so both see the first field of a
 * name. Absent and empty fields come back as nothing, while text that does not parse throws
 * BadField, which lets a caller tell a missing number from a bad one.
 */
#include "dataserver/Exchange.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "platform/web/UrlEscape.h"

namespace dataserver {
namespace {

std::string DecodeComponent(std::string_view text) {
    // Plus signs are replaced before the percent codes are decoded, so an encoded plus survives:
    // "a%2Bb+c" becomes "a+b c".
    std::string spaced(text);
    std::replace(spaced.begin(), spaced.end(), '+', ' ');
    return web::UnEscapeURL(spaced);
}

// The index of "name[index]", when field is that.
std::optional<int> ArrayIndex(std::string_view field, std::string_view name) {
    // The 3 stands for two brackets and at least one digit, so "q[]" is turned away. It also keeps
    // the index of the opening bracket within the field.
    if (field.size() < name.size() + 3 || field.substr(0, name.size()) != name ||
        field[name.size()] != '[' || field.back() != ']') {
        return std::nullopt;
    }
    // For "q[12]" and "q" this starts at 2 and takes 5 - 1 - 2 = 2 characters, "12".
    const std::string_view digits = field.substr(name.size() + 1, field.size() - name.size() - 2);
    int index = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
    // from_chars stops at the first character it cannot use and accepts a minus sign, so "1x" and
    // "-1" each need their own test.
    if (error != std::errc() || end != digits.data() + digits.size() || index < 0) {
        return std::nullopt;
    }
    return index;
}

}  // namespace

std::string Dump(const Json& document) {
    return document.dump(-1, ' ', false, Json::error_handler_t::replace);
}

Form Form::Parse(std::string_view body) {
    Fields fields;
    while (!body.empty()) {
        const std::size_t amp = body.find('&');
        const std::string_view pair = body.substr(0, amp);
        // Without the npos case, amp + 1 would wrap to 0 and the same body would be parsed
        // forever.
        body = amp == std::string_view::npos ? std::string_view() : body.substr(amp + 1);
        if (pair.empty()) {
            continue;
        }
        // The split comes before decoding, so an encoded "=" or "&" stays part of its text. Only
        // the first "=" counts: "a=b=c" gives "a" the value "b=c".
        const std::size_t eq = pair.find('=');
        if (eq == std::string_view::npos) {
            fields.emplace_back(DecodeComponent(pair), std::string());
        } else {
            fields.emplace_back(DecodeComponent(pair.substr(0, eq)),
                                DecodeComponent(pair.substr(eq + 1)));
        }
    }
    return Form(std::move(fields));
}

std::optional<std::string> Form::Get(std::string_view name) const {
    for (const auto& [field, value] : fields_) {
        if (field == name) {
            return value;
        }
    }
    return std::nullopt;
}

std::optional<double> Form::Number(std::string_view name) const {
    const std::optional<std::string> text = Get(name);
    if (!text || text->empty()) {
        return std::nullopt;
    }
    double value = 0;
    const char* end = text->data() + text->size();
    const auto [stop, error] = std::from_chars(text->data(), end, value);
    if (error != std::errc() || stop != end || !std::isfinite(value)) {
        throw BadField("\"" + std::string(name) + "\" is not a number");
    }
    return value;
}

std::optional<int> Form::WholeNumber(std::string_view name) const {
    const std::optional<double> value = Number(name);
    if (!value) {
        return std::nullopt;
    }
    constexpr double lowest = std::numeric_limits<int>::min();
    constexpr double highest = std::numeric_limits<int>::max();
    // The range is tested before the cast, since converting a double that int cannot hold is
    // undefined. "1e2" gives 100; "2.5" throws.
    if (std::trunc(*value) != *value || *value < lowest || *value > highest) {
        throw BadField("\"" + std::string(name) + "\" is not a whole number in range");
    }
    return static_cast<int>(*value);
}

std::vector<std::string> Form::Array(std::string_view name) const {
    std::vector<std::pair<int, std::string>> indexed;
    for (const auto& [field, value] : fields_) {
        if (std::optional<int> index = ArrayIndex(field, name)) {
            indexed.emplace_back(*index, value);
        }
    }
    // Elements sharing an index keep the order sent, and gaps close up: q[5] and q[2] give two
    // values, that of q[2] first.
    std::stable_sort(indexed.begin(), indexed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::string> values;
    values.reserve(indexed.size());
    for (auto& entry : indexed) {
        values.push_back(std::move(entry.second));
    }
    return values;
}

}  // namespace dataserver
