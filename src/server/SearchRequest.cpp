/*
 * Sends the object search's page and count requests through RequestPattern and saves what they
 * return. A page's hits are all converted before the first save, and only the first page also
 * writes the query and the total. The latest page request and its PageChain are kept outside the
 * routine that runs them, so that Abort can mark the chain and then stop the transfer; the mark is
 * what makes the resulting connection error end quietly.
 */
#include "server/SearchRequest.h"

#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "model/CoreLinks.h"
#include "model/SaveTypes.h"
#include "platform/engine/Log.h"
#include "platform/save/SaveFile.h"
#include "platform/web/WebRequest.h"
#include "server/LocalJson.h"
#include "server/RequestPattern.h"
#include "server/SystemRecordParser.h"

namespace {

using json::JsonNode;

constexpr const char* MassCenter = "Mass Center";

// The routines of one page request (the first and its resubmissions) share this, so that
// an abort by the user can be told from a lost connection.
struct PageChain {
    // Set by Abort and read by the plan's quietConnectionError once the request has ended.
    bool aborted = false;
};

// Held weakly, so the chain lives only as long as the plan's callbacks or a running Abort hold it.
// Once the page request is over, lock() gives null and there is nothing to mark.
std::weak_ptr<PageChain>& LastChain() {
    static std::weak_ptr<PageChain> chain;
    return chain;
}

void AddText(web::Form& form, const char* name, const NullableString& value) {
    // Only an absent value is skipped; one that is present but empty still adds its field.
    if (value) {
        form.AddField(name, *value);
    }
}

void AddList(web::Form& form, const char* name, const NullableList<std::string>& values) {
    if (!values) {
        return;
    }
    for (std::size_t i = 0; i < values->size(); ++i) {
        form.AddField(std::string(name) + "[" + std::to_string(i) + "]", (*values)[i]);
    }
}

void AddCount(web::Form& form, const char* name, int value) {
    // Zero means no filter, so a search for exactly zero planets or disks cannot be expressed
    // through this helper.
    if (value != 0) {
        form.AddField(name, value);
    }
}

std::vector<JsonNode> ComponentChildren(const JsonNode& component) {
    return localjson::LookInto(component, "Children").Elements();
}

void AddComponent(save::OrderedMap<std::string, std::string>& components,
                  const JsonNode& component) {
    const std::string type = component["Type"].AsString();
    // A mass center is left out before its name is read, so it may repeat a name or have none.
    // AddDescendants still goes on to its children.
    if (type == MassCenter) {
        return;
    }
    const std::string name = component["Name"].AsString();
    // TryAdd refuses a name already in the map. The exception leaves HandlePage before its first
    // save, so one such hit fails the whole page.
    if (!components.TryAdd(name, type)) {
        throw std::invalid_argument("A component name occurs twice in one hit: " + name);
    }
}

// The children of a component, each before its own, down to `levels` levels below it; the
// "Children" of the deepest level are not looked at.
void AddDescendants(save::OrderedMap<std::string, std::string>& components,
                    const JsonNode& component, int levels) {
    // Components passes 3, so children, grandchildren and great-grandchildren are added; the call
    // for a great-grandchild arrives with 0 and returns here.
    if (levels == 0) {
        return;
    }
    for (const JsonNode& child : ComponentChildren(component)) {
        AddComponent(components, child);
        AddDescendants(components, child, levels - 1);
    }
}

// A top-level component and three levels of children below it; deeper ones are not read.
save::OrderedMap<std::string, std::string> Components(const JsonNode& hit) {
    save::OrderedMap<std::string, std::string> components;
    for (const JsonNode& top : localjson::LookInto(hit, "SystemComponents").Elements()) {
        // A top-level component without a name adds nothing itself, yet its children are still
        // read. Nested components get no such check.
        if (top.HasKey("Name")) {
            AddComponent(components, top);
        }
        AddDescendants(components, top, 3);
    }
    return components;
}

std::vector<std::string> SpTypes(const JsonNode& hit) {
    std::vector<std::string> codes;
    if (!hit.HasKey("SpTypes")) {
        return codes;
    }
    // Codes outside the shared list are ignored.
    const JsonNode present = hit["SpTypes"];
    // Walking the shared list instead of the reply gives the codes in the list's order. Only the
    // presence of a key counts, not its value.
    for (const char* code : SystemRecordParser::SpectralCodes) {
        if (present.HasKey(code)) {
            codes.emplace_back(code);
        }
    }
    return codes;
}

save::OrderedMap<std::string, int> SystemSummary(const JsonNode& hit) {
    if (!hit.HasKey("SystemSummary")) {
        return {};
    }
    return SystemRecordParser::SummaryCounts(hit["SystemSummary"], &SummaryKind::searchPlace);
}

int SavedCount(const JsonNode& count) {
    // The kind is tested first, so only the string "Pending" becomes -1; any other count goes
    // through AsInt.
    if (count.Kind() == json::JsonKind::String && count.AsString() == SearchRequest::PendingCount) {
        return SearchRequest::PendingCountValue;
    }
    return count.AsInt();
}

}  // namespace

engine::Routine SearchRequest::Page(std::string uri, SearchFilter filter, Callback action) {
    // One chain is made for each call. The plan's callbacks hold it, and a resubmission takes the
    // plan along, so an abort is recognised whichever attempt is running.
    auto chain = std::make_shared<PageChain>();
    // No timeout: a page waits until it is answered or aborted.
    RequestPlan plan = RequestPlan::Post(std::move(uri), 0);
    plan.form = PageForm(filter);
    plan.quietConnectionError = [chain] { return chain->aborted; };
    // Runs after each send, resubmissions included, so Abort reaches the latest attempt and not
    // one that has already ended.
    plan.onSent = [chain](const std::shared_ptr<web::WebRequest>& request) {
        CoreLinks::statics.SearchWebRequest = request;
        LastChain() = chain;
    };
    // Copied for the handler, which runs after this method has returned and its filter is gone.
    const int skip = filter.skip;
    return RequestPattern::Run(
        std::move(plan), [skip](const std::string& text) { HandlePage(text, skip); },
        std::move(action));
}

engine::Routine SearchRequest::Count(std::string uri, NullableString searchString,
                                     Callback action) {
    CoreLinks::LogAnalyticsEvent("CommonGlobals", "POSTSearchString", searchString.value_or(""));
    RequestPlan plan = RequestPlan::Post(std::move(uri), CountTimeout);
    AddText(plan.form, "searchString", searchString);
    plan.logEveryFailure = true;
    engine::Routine request = RequestPattern::Run(std::move(plan), &HandleCount, std::move(action));
    // After a 401 the resubmission runs on its owner component, so this wait can end before the
    // final answer is in. Only the action tells the outcome.
    co_await std::move(request);
}

void SearchRequest::Abort() {
    CoreLinks::LogAnalyticsEvent("CommonGlobals", "AbortSearchWebRequest", "ok");
    const std::shared_ptr<web::WebRequest> request = CoreLinks::statics.SearchWebRequest;
    if (!request) {
        engine::Log::Line("SearchWebRequest - The provided reference is null!");
        return;
    }
    // A request is released when it ends; what is kept of it can no longer be aborted.
    if (request->IsDone()) {
        engine::Log::Line("SearchWebRequest - The provided reference is missing!");
        return;
    }
    // The mark has to be set before the abort, because the connection error that follows asks for
    // it; unmarked, the abort would count as a lost server.
    if (const std::shared_ptr<PageChain> chain = LastChain().lock()) {
        chain->aborted = true;
    }
    request->Abort();
}

web::Form SearchRequest::PageForm(const SearchFilter& filter) {
    web::Form form;
    form.AddField("skip", filter.skip);
    form.AddField("limit", filter.limit);
    AddList(form, "sysSummary", filter.systemSummary);
    AddList(form, "spTypes", filter.spTypes);
    AddList(form, "componentType", filter.componentType);
    AddText(form, "extConst", filter.extConst);
    AddText(form, "constellation", filter.constellation);
    AddList(form, "systemType", filter.systemType);
    AddText(form, "name", filter.name);
    // An absent flag compares unequal to "Y", so it holds the field back just as any other text
    // does.
    if (filter.tidalLockFlag == "Y") {
        AddText(form, "tidalLock", filter.tidalLock);
    }
    AddText(form, "distanceMin", filter.distanceMin);
    AddText(form, "distanceMax", filter.distanceMax);
    AddText(form, "radiusMin", filter.radiusMin);
    AddText(form, "radiusMax", filter.radiusMax);
    AddText(form, "massMin", filter.massMin);
    AddText(form, "massMax", filter.massMax);
    AddText(form, "tempMin", filter.tempMin);
    AddText(form, "tempMax", filter.tempMax);
    AddText(form, "gravityMin", filter.gravityMin);
    AddText(form, "gravityMax", filter.gravityMax);
    AddText(form, "densityMin", filter.densityMin);
    AddText(form, "densityMax", filter.densityMax);
    AddText(form, "catalog", filter.catalog);
    AddText(form, "designation", filter.designation);
    AddList(form, "planetClass", filter.planetClass);
    AddList(form, "planetType", filter.planetType);
    AddList(form, "giantType", filter.giantType);
    AddList(form, "terrestrialType", filter.terrestrialType);
    AddList(form, "zoneClass", filter.zoneClass);
    AddList(form, "Status", filter.Status);
    AddList(form, "pairType", filter.pairType);
    AddCount(form, "planetCount", filter.planetCount);
    AddCount(form, "diskCount", filter.diskCount);
    AddText(form, "eccMin", filter.eccMin);
    AddText(form, "eccMax", filter.eccMax);
    return form;
}

void SearchRequest::HandlePage(const std::string& text, int skip) {
    const JsonNode root = SystemRecordParser::ParseDocument(text);
    const JsonNode result = localjson::RequireArray(root["result"], "the reply's \"result\"");
    std::vector<SearchResults> page;
    for (const JsonNode& hit : result.Elements()) {
        page.push_back(Hit(hit));
    }
    save::Save(ResultsKey, page);
    // Later pages leave the query and count saved by the first page as they are.
    if (skip != 0) {
        return;
    }
    save::Save(QueryKey, root["query"].AsString());
    save::Save(CountKey, SavedCount(root["count"]));
}

SearchResults SearchRequest::Hit(const JsonNode& hit) {
    return SearchResults(hit["Name"].AsString(), hit["SystemName"].AsString(),
                         hit["Distance_pc"].AsFloat(), hit["SECX"].AsInt(), hit["SECY"].AsInt(),
                         hit["SECZ"].AsInt(), SystemSummary(hit), SpTypes(hit), Components(hit));
}

void SearchRequest::HandleCount(const std::string& text) {
    const JsonNode root = SystemRecordParser::ParseDocument(text);
    // Uses the same key as the first page, so the total takes the place of the -1 saved for a
    // pending count.
    save::Save(CountKey, root["count"].AsInt());
}

void SearchRequest::ResetStatics() {
    LastChain().reset();
}
