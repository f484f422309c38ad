#pragma once

#include <string>
#include <utility>
#include <vector>

namespace web {

// The fields of a form post, kept in the order they were added; a name may repeat.
class Form {
public:
    using Field = std::pair<std::string, std::string>;

    void AddField(std::string name, std::string value);
    // Numbers go out as their decimal text.
    void AddField(std::string name, int value);
    // A fractional number has no single decimal text; format it first.
    void AddField(std::string name, double value) = delete;

    const std::vector<Field>& Fields() const { return fields; }
    bool Empty() const { return fields.empty(); }

    // application/x-www-form-urlencoded, UTF-8, in field order; no fields give an empty text.
    std::string Encode() const;

private:
    std::vector<Field> fields;
};

}  // namespace web
