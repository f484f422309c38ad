#include "server/LanguageListRequest.h"

#include <memory>
#include <utility>

#include "core/BuildSettings.h"
#include "core/CommonGlobals.h"
#include "model/SaveTypes.h"
#include "platform/save/SaveFile.h"
#include "platform/web/UrlEscape.h"
#include "platform/web/WebRequest.h"
#include "server/JsonReadError.h"

namespace {

json::JsonNode Require(const json::JsonNode& node, const char* key) {
    json::JsonLookup found = node.Find(key);
    if (!found) {
        throw JsonReadError(found.error, std::string("the reply has no \"") + key + "\"");
    }
    return found.node;
}

}  // namespace

engine::Routine LanguageListRequest::Run(std::string language, Callback action) {
    auto sent = std::make_shared<std::shared_ptr<web::WebRequest>>();
    // A reply that was read, well or not, ends the request without a report.
    auto read = std::make_shared<bool>(false);
    RequestPlan plan = Plan(Address(language));
    plan.onSent = [sent](const std::shared_ptr<web::WebRequest>& request) { *sent = request; };
    auto handle = [read](const std::string& text) {
        *read = true;
        HandleReply(text);
    };
    auto report = [sent, read, action](bool received) {
        if (*read) {
            return;
        }
        if (!received && (!*sent || (*sent)->GetResult() == web::Result::ConnectionError)) {
            UseFallback();
        }
        if (action) {
            action(received);
        }
    };
    return RequestPattern::Run(std::move(plan), std::move(handle), std::move(report));
}

std::string LanguageListRequest::Address(const std::string& language) {
    return BuildSettings::ServerUrl(std::string(Path) + web::EscapePathSegment(language));
}

RequestPlan LanguageListRequest::Plan(std::string uri) {
    RequestPlan plan;
    plan.method = RequestPlan::Method::Get;
    plan.url = std::move(uri);
    plan.timeout = Timeout;
    plan.enciphered = false;
    plan.logEveryFailure = true;
    return plan;
}

void LanguageListRequest::HandleReply(const std::string& text) {
    json::JsonParseResult parsed = json::JsonNode::Parse(text);
    if (!parsed.Ok()) {
        throw JsonReadError(parsed.error, parsed.message);
    }
    CommonGlobals::languageDDList = std::vector<GoogleLanguages>{};
    const json::JsonNode languages = Require(Require(parsed.root, "data"), "languages");
    if (!languages.IsArray()) {
        throw JsonReadError(json::JsonError::UnsupportedOperation, "\"languages\" is not an array");
    }
    for (const json::JsonNode& entry : languages.Elements()) {
        CommonGlobals::languageDDList->emplace_back(entry["name"].AsString(),
                                                    entry["language"].AsString());
    }
    save::Save(SaveKey, *CommonGlobals::languageDDList);
}

std::vector<GoogleLanguages> LanguageListRequest::Fallback() {
    return {{"English", "en"}, {"French", "fr"},     {"German", "de"},
            {"Spanish", "es"}, {"Portuguese", "pt"}, {"Russian", "ru"}};
}

void LanguageListRequest::UseFallback() {
    CommonGlobals::languageDDList = Fallback();
    save::Save(SaveKey, *CommonGlobals::languageDDList);
}
