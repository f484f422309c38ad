#include "dataserver/SearchEndpoints.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <vector>

#include "dataserver/StoredRecord.h"
#include "platform/text/Case.h"

namespace dataserver {
namespace {

constexpr int kDefaultLimit = 10;
constexpr int kMaxLimit = 100;

bool Contains(const std::vector<std::string>& list, const std::string& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

std::optional<double> Number(const std::optional<std::string>& text) {
    if (!text || text->empty()) {
        return std::nullopt;
    }
    double value = 0;
    const char* end = text->data() + text->size();
    const auto [stop, error] = std::from_chars(text->data(), end, value);
    if (error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return value;
}

int WholeNumber(const std::optional<std::string>& text, int fallback) {
    const std::optional<double> value = Number(text);
    return value ? static_cast<int>(*value) : fallback;
}

// One facet of a body: the values the user picked and the keys of the record holding it.
struct Facet {
    std::vector<std::string> values;
    std::vector<const char*> keys;
};

// Everything the search request sends that the shipped data can answer.
struct Filter {
    std::string name;
    std::vector<std::string> summary, spTypes, systemTypes;
    std::vector<Facet> facets;
    std::string catalog, designation;
    std::optional<double> distanceMin, distanceMax;
    int planetCount = 0, diskCount = 0;

    static Filter FromForm(const Form& form) {
        Filter filter;
        filter.name = text::ToLowerAscii(form.Get("name").value_or(""));
        filter.summary = form.Array("sysSummary");
        filter.spTypes = form.Array("spTypes");
        filter.systemTypes = form.Array("systemType");
        const std::pair<const char*, std::vector<const char*>> facets[] = {
            {"componentType", {"Type"}},  {"planetType", {"PlanetType"}},
            {"giantType", {"GiantType"}}, {"terrestrialType", {"TerrestrialType"}},
            {"zoneClass", {"ZoneClass"}}, {"Status", {"Status"}},
            {"pairType", {"PairType"}},
        };
        for (const auto& [field, keys] : facets) {
            std::vector<std::string> values = form.Array(field);
            if (!values.empty()) {
                filter.facets.push_back({std::move(values), keys});
            }
        }
        filter.catalog = form.Get("catalog").value_or("");
        filter.designation = text::ToLowerAscii(form.Get("designation").value_or(""));
        filter.distanceMin = Number(form.Get("distanceMin"));
        filter.distanceMax = Number(form.Get("distanceMax"));
        filter.planetCount = WholeNumber(form.Get("planetCount"), 0);
        filter.diskCount = WholeNumber(form.Get("diskCount"), 0);
        return filter;
    }
};

bool AnyKeyIn(const Json& object, const std::vector<std::string>& codes) {
    if (!object.is_object()) {
        return false;
    }
    for (const std::string& code : codes) {
        if (object.contains(code)) {
            return true;
        }
    }
    return false;
}

int SummaryCount(const Json& system, const char* kind) {
    const auto summary = system.find("SystemSummary");
    if (summary == system.end() || !summary->is_object()) {
        return 0;
    }
    const auto count = summary->find(kind);
    return count != summary->end() && count->is_number() ? count->get<int>() : 0;
}

bool MatchesCatalogue(const Json& component, const Filter& filter) {
    if (filter.catalog.empty() && filter.designation.empty()) {
        return true;
    }
    const auto catalogs = component.find("Catalogs");
    if (catalogs == component.end() || !catalogs->is_array()) {
        return false;
    }
    for (const Json& entry : *catalogs) {
        const bool code = filter.catalog.empty() || TextAt(entry, "Code") == filter.catalog;
        const bool designation =
            filter.designation.empty() ||
            text::ToLowerAscii(TextAt(entry, "Designation")).find(filter.designation) !=
                std::string::npos;
        if (code && designation) {
            return true;
        }
    }
    return false;
}

bool MatchesFacets(const Json& component, const Filter& filter) {
    for (const Facet& facet : filter.facets) {
        bool held = false;
        for (const char* key : facet.keys) {
            held = held || Contains(facet.values, TextAt(component, key));
        }
        if (!held) {
            return false;
        }
    }
    return MatchesCatalogue(component, filter);
}

bool BodyFilters(const Filter& filter) {
    return !filter.facets.empty() || !filter.catalog.empty() || !filter.designation.empty();
}

// The first body, moons included, that holds every body filter; null when none does.
const Json* MatchingBody(const Json& list, const Filter& filter) {
    return FindBody(list,
                    [&filter](const Json& body, bool) { return MatchesFacets(body, filter); });
}

bool NameMatches(const Json& list, const std::string& name) {
    const BodyTest named = [&name](const Json& body, bool) {
        return text::ToLowerAscii(TextAt(body, "Name")).find(name) != std::string::npos;
    };
    return FindBody(list, named) != nullptr;
}

const Json& Components(const Json& system) {
    static const Json none = Json::array();
    const auto found = system.find("SystemComponents");
    return found != system.end() ? *found : none;
}

// The body the hit is about: the matching one, else the system itself. Null: no match.
std::optional<std::string> Match(const CatalogueSystem& system, const Filter& filter) {
    const Json& record = system.record;
    const std::string name = system.Name();
    if (!filter.systemTypes.empty() &&
        !Contains(filter.systemTypes, TextAt(record, "SystemType"))) {
        return std::nullopt;
    }
    if (!filter.summary.empty() &&
        !AnyKeyIn(record.value("SystemSummary", Json()), filter.summary)) {
        return std::nullopt;
    }
    if (!filter.spTypes.empty() && !AnyKeyIn(record.value("SpTypes", Json()), filter.spTypes)) {
        return std::nullopt;
    }
    const double distance = NumberAt(record, "Distance_pc");
    if ((filter.distanceMin && distance < *filter.distanceMin) ||
        (filter.distanceMax && distance > *filter.distanceMax)) {
        return std::nullopt;
    }
    if (SummaryCount(record, "Planet") < filter.planetCount ||
        SummaryCount(record, "Disk") < filter.diskCount) {
        return std::nullopt;
    }
    if (!filter.name.empty() && text::ToLowerAscii(name).find(filter.name) == std::string::npos &&
        !NameMatches(Components(record), filter.name)) {
        return std::nullopt;
    }
    if (!BodyFilters(filter)) {
        return name;
    }
    const Json* body = MatchingBody(Components(record), filter);
    if (body == nullptr) {
        return std::nullopt;
    }
    return TextAt(*body, "Name");
}

// The hit's bodies as the results list shows them: names and kinds, moons left out.
Json HitComponents(const Json& list) {
    Json components = Json::array();
    if (!list.is_array()) {
        return components;
    }
    for (const Json& component : list) {
        Json entry = {{"Name", TextAt(component, "Name")}, {"Type", TextAt(component, "Type")}};
        const auto children = component.find("Children");
        if (children != component.end()) {
            entry["Children"] = HitComponents(*children);
        }
        components.push_back(std::move(entry));
    }
    return components;
}

Json Hit(const CatalogueSystem& system, const std::string& name) {
    const Json& record = system.record;
    Json hit = {{"Name", name},
                {"SystemName", system.Name()},
                {"Distance_pc", NumberAt(record, "Distance_pc")},
                {"SECX", system.sectorX},
                {"SECY", system.sectorY},
                {"SECZ", system.sectorZ}};
    hit["SpTypes"] = record.value("SpTypes", Json::object());
    hit["SystemSummary"] = record.value("SystemSummary", Json::object());
    hit["SystemComponents"] = HitComponents(Components(record));
    return hit;
}

}  // namespace

Reply Search::Objects(const Form& form) {
    const int skip = std::max(0, WholeNumber(form.Get("skip"), 0));
    const int limit = std::clamp(WholeNumber(form.Get("limit"), kDefaultLimit), 1, kMaxLimit);
    const Filter filter = Filter::FromForm(form);

    Json result = Json::array();
    int count = 0;
    for (const CatalogueSystem& system : catalogue_.systems) {
        const std::optional<std::string> name = Match(system, filter);
        if (!name) {
            continue;
        }
        if (count >= skip && count < skip + limit) {
            result.push_back(Hit(system, *name));
        }
        ++count;
    }

    std::string query;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        query = "local-" + std::to_string(nextQuery_++);
        counts_[query] = count;
    }
    return Reply::Document({{"result", std::move(result)}, {"query", query}, {"count", count}});
}

Reply Search::Count(const Form& form) const {
    const std::string query = form.Get("searchString").value_or("");
    std::lock_guard<std::mutex> lock(mutex_);
    const auto found = counts_.find(query);
    if (found == counts_.end()) {
        return Reply::Error(404, "No such query");
    }
    return Reply::Document({{"count", found->second}});
}

}  // namespace dataserver
