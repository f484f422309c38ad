// The JSON reader and every accessor on whatever it accepts.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/json/JsonNode.h"

namespace {

bool IsContainer(const json::JsonNode& node) {
    return node.IsArray() || node.IsObject();
}

// The levels a node adds: an empty container holds nothing, so it adds none.
int LevelOf(const json::JsonNode& node) {
    return IsContainer(node) && node.Count() > 0 ? 1 : 0;
}

// depth: the non-empty arrays and objects that hold the node, itself included.
void Walk(const json::JsonNode& node, int depth) {
    // Every accessor must answer for every kind of node, absent ones included.
    (void)node.AsString();
    (void)node.AsDouble();
    (void)node.AsFloat();
    (void)node.AsInt();
    (void)node.AsBool();
    (void)node.Count();
    (void)node.HasKey("NAME");
    (void)node["Children"].Kind();
    (void)node[0].Kind();
    (void)node.Find(node.Count()).error;
    if (depth > json::JsonNode::MaxDepth) {
        __builtin_trap();  // the reader let through more nesting than it allows
    }
    for (const json::JsonNode& element : node.Elements()) {
        Walk(element, depth + LevelOf(element));
    }
    for (const auto& [key, member] : node.Members()) {
        (void)node[key].Kind();
        Walk(member, depth + LevelOf(member));
    }
    (void)node.Keys();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const json::JsonParseResult parsed = json::JsonNode::Parse(text);
    if (parsed.Ok()) {
        Walk(parsed.root, LevelOf(parsed.root));
    }
    return 0;
}
