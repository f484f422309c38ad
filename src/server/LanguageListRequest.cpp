/*
 * Fetches the language list from the data server into CoreLinks::statics.languageDDList and saves
 * it. Run hands RequestPattern a plan and two callbacks that share one flag: one reads the reply,
 * the other deals with a request that ended without one.
 */
#include "server/LanguageListRequest.h"

#include <memory>
#include <utility>

#include "model/CoreLinks.h"
#include "model/SaveTypes.h"
#include "platform/save/SaveFile.h"
#include "platform/web/UrlEscape.h"
#include "platform/web/WebRequest.h"
#include "server/BuildSettings.h"
#include "server/JsonReadError.h"
#include "server/SystemRecordParser.h"

namespace {

// Passes on the lookup's own error kind, so HandleReply can chain two levels without testing each.
json::JsonNode Require(const json::JsonNode& node, const char* key) {
    json::JsonLookup found = node.Find(key);
    if (!found) {
        throw JsonReadError(found.error, std::string("the reply has no \"") + key + "\"");
    }
    return found.node;
}

}  // namespace

engine::Routine LanguageListRequest::Run(std::string language, Callback action) {
    // A reply that was read, well or not, ends the request without a report.
    auto read = std::make_shared<bool>(false);
    RequestPlan plan = Plan(Address(language));
    // Needs the plan, so it must run before the plan is moved away in the return statement.
    std::function<bool()> endedWithoutConnection = RequestPattern::WatchConnection(plan);
    auto handle = [read](const std::string& text) {
        *read = true;
        // The flag has to be set before this call. HandleReply can throw, and a flag set
        // afterwards would stay false, so the report would run for a reply that had arrived.
        HandleReply(text);
    };
    auto report = [endedWithoutConnection, read, action](bool received) {
        if (*read) {
            return;
        }
        // The fallback goes in before action is called, so the callback already finds the six
        // languages. Other failures leave the current list alone.
        if (!received && endedWithoutConnection()) {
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
    RequestPlan plan = RequestPlan::Get(std::move(uri), Timeout);
    plan.enciphered = false;
    plan.logEveryFailure = true;
    return plan;
}

void LanguageListRequest::HandleReply(const std::string& text) {
    // Parsed before the list is cleared, so text that ParseDocument rejects leaves the old list in
    // place. A failure after the clearing leaves the list empty or partly filled and skips the
    // save.
    const json::JsonNode root = SystemRecordParser::ParseDocument(text);
    CoreLinks::statics.languageDDList = std::vector<GoogleLanguages>{};
    const json::JsonNode languages = Require(Require(root, "data"), "languages");
    if (!languages.IsArray()) {
        throw JsonReadError(json::JsonError::UnsupportedOperation, "\"languages\" is not an array");
    }
    for (const json::JsonNode& entry : languages.Elements()) {
        CoreLinks::statics.languageDDList->emplace_back(entry["name"].AsString(),
                                                        entry["language"].AsString());
    }
    save::Save(SaveKey, *CoreLinks::statics.languageDDList);
}

std::vector<GoogleLanguages> LanguageListRequest::Fallback() {
    return {{"English", "en"}, {"French", "fr"},     {"German", "de"},
            {"Spanish", "es"}, {"Portuguese", "pt"}, {"Russian", "ru"}};
}

void LanguageListRequest::UseFallback() {
    CoreLinks::statics.languageDDList = Fallback();
    save::Save(SaveKey, *CoreLinks::statics.languageDDList);
}
