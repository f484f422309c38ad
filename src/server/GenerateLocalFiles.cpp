#include "server/GenerateLocalFiles.h"

#include "server/SystemRecordParser.h"

std::vector<ObjectInfo> GenerateLocalFiles::ParseComponents(const engine::TextAsset& asset) const {
    const json::JsonNode root = SystemRecordParser::ParseDocument(asset.text);
    return SystemRecordParser::Systems(root, SystemRecordParser::Variant::Local);
}

std::vector<ComponentPtr> GenerateLocalFiles::component(const json::JsonNode& node) const {
    return SystemRecordParser::Components(node, SystemRecordParser::Variant::Local);
}
