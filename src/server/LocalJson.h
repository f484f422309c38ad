#pragma once

#include <string>
#include <string_view>

#include "platform/json/JsonNode.h"
#include "server/JsonReadError.h"

// Reading rules shared by the parsers of local databases and data-server replies.
namespace localjson {

// The reader can only look inside objects and arrays: anything else where a record or
// sub-object is expected ends the parse. Node is a JsonNode or a JsonValue.
// The message is only made when the read fails: this runs for every record.
template <class Node>
void RequireContainer(const Node& node, std::string_view what) {
    const json::JsonKind kind = node.Kind();
    if (kind == json::JsonKind::Object || kind == json::JsonKind::Array) {
        return;
    }
    if (kind == json::JsonKind::Absent) {
        throw JsonReadError(json::JsonError::MissingNode, std::string(what) + " is missing");
    }
    throw JsonReadError(json::JsonError::UnsupportedOperation,
                        std::string(what) + " is not a JSON object or array");
}

// A sub-object read without a presence test: absent reads as empty, a plain value fails.
template <class Node>
Node LookInto(const Node& parent, std::string_view key) {
    Node child = parent[key];
    const json::JsonKind kind = child.Kind();
    if (kind != json::JsonKind::Absent && kind != json::JsonKind::Object &&
        kind != json::JsonKind::Array) {
        RequireContainer(child, "\"" + std::string(key) + "\"");
    }
    return child;
}

// The top of a local database: always an array of records.
inline json::JsonNode RequireArray(const json::JsonNode& root, const std::string& what) {
    if (!root.IsArray()) {
        throw JsonReadError(
            root.Exists() ? json::JsonError::UnsupportedOperation : json::JsonError::MissingNode,
            what + " is not a JSON array");
    }
    return root;
}

}  // namespace localjson
