#pragma once

#include <stdexcept>
#include <string>

#include "platform/json/JsonNode.h"

// A reply or database that cannot be read as the records it should hold: text that is not
// JSON, a node that is not there or not a container where the reader must look inside, or
// nesting past the reader's limit.
class JsonReadError : public std::runtime_error {
public:
    JsonReadError(json::JsonError kind, const std::string& description)
        : std::runtime_error(description), kind_(kind) {}

    json::JsonError Kind() const { return kind_; }

    // The failures that the request log reports with "Cannot parse JSON".
    bool IsAccessFailure() const {
        return kind_ == json::JsonError::MissingNode ||
               kind_ == json::JsonError::UnsupportedOperation || kind_ == json::JsonError::TooDeep;
    }

private:
    json::JsonError kind_;
};
