/*
 * Plans a GET with a timeout and turns its reply into one saved record, parsing everything before
 * the save.
 */
#include "server/ObjectInfoRequest.h"

#include <utility>
#include <vector>

#include "model/SaveTypes.h"
#include "platform/save/SaveFile.h"
#include "server/SystemRecordParser.h"

RequestPlan ObjectInfoRequest::Plan(std::string uri) {
    return RequestPlan::Get(std::move(uri), Timeout);
}

void ObjectInfoRequest::HandleReply(const std::string& text) {
    const json::JsonNode root = SystemRecordParser::ParseDocument(text);
    std::vector<ObjectInfo> systems =
        SystemRecordParser::Systems(root, SystemRecordParser::Variant::Server);
    // Calling back() on an empty vector is undefined, so an empty array has to end here.
    if (systems.empty()) {
        return;
    }
    save::Save(SaveKey, systems.back());
}
