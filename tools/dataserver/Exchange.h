#pragma once

#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace dataserver {

using Json = nlohmann::ordered_json;

// JSON text of a document; text that is not UTF-8 (a client's form value echoed back) is
// replaced rather than failing the reply.
std::string Dump(const Json& document);

// What one endpoint answers, before the transport enciphers it.
struct Reply {
    int status = 200;
    std::string body;
    // Every reply the app reads is enciphered, except the language list and error texts.
    bool enciphered = true;

    static Reply Document(const Json& document) { return {200, Dump(document), true}; }
    static Reply PlainDocument(const Json& document) { return {200, Dump(document), false}; }
    // A reply the app does not read.
    static Reply Empty() { return {200, {}, false}; }
    static Reply Error(int status, std::string message) {
        return {status, std::move(message), false};
    }
};

// A form field that should hold a number and does not; the endpoint answers 400 with its text.
class BadField : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The fields of a URL-encoded form body, decoded, in the order sent.
class Form {
public:
    using Fields = std::vector<std::pair<std::string, std::string>>;

    Form() = default;
    explicit Form(Fields fields) : fields_(std::move(fields)) {}
    Form(std::initializer_list<Fields::value_type> fields) : fields_(fields) {}

    // "a=1&b=x+y" style text; "+" is a blank, %XX a byte.
    static Form Parse(std::string_view body);

    // The first field of that name.
    std::optional<std::string> Get(std::string_view name) const;
    // The field as a finite number ("." as the decimal point); nothing when absent or empty.
    // Throws BadField for any other text, "nan" and "inf" included.
    std::optional<double> Number(std::string_view name) const;
    // The field as a whole number an int holds ("20", "1e2"); nothing when absent or empty.
    // Throws BadField for anything else, fractions and out-of-range values included.
    std::optional<int> WholeNumber(std::string_view name) const;

    // The elements of an array field sent as name[0], name[1], ..., in index order.
    std::vector<std::string> Array(std::string_view name) const;

private:
    Fields fields_;
};

}  // namespace dataserver
