#include "server/ObjectInfoRequest.h"

#include <utility>
#include <vector>

#include "model/SaveTypes.h"
#include "platform/save/SaveFile.h"
#include "server/SystemRecordParser.h"

RequestSpec ObjectInfoRequest::Spec(std::string uri) {
    RequestSpec spec;
    spec.method = RequestSpec::Method::Get;
    spec.url = std::move(uri);
    spec.timeout = Timeout;
    return spec;
}

void ObjectInfoRequest::HandleReply(const std::string& text) {
    const json::JsonNode root = SystemRecordParser::ParseDocument(text);
    std::vector<ObjectInfo> systems =
        SystemRecordParser::Systems(root, SystemRecordParser::Variant::Server);
    if (systems.empty()) {
        return;
    }
    save::Save(SaveKey, systems.back());
}
