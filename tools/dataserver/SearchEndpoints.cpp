/*
 * Answers the app's object search from the catalogue held in memory. Objects reads the form into a
 * Filter, runs Match on each system in stored order, and turns the matches that fall on the asked
 * page into hits while counting all of them. The total is stored under a new query number, and
 * Count later finds it again from the "local-N" text of that reply. System filters are tested on
 * the record itself, while body filters must be met together by one body of its component tree.
 * The mutex guards the query numbers and counts; the catalogue is only read.
 */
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
constexpr std::string_view kQueryPrefix = "local-";

// The number of a query id this server gave out ("local-12"); nothing for any other text.
std::optional<std::size_t> QueryNumber(std::string_view query) {
    // substr shortens to what is there, so a text shorter than the prefix is just unequal and does
    // not throw.
    if (query.substr(0, kQueryPrefix.size()) != kQueryPrefix) {
        return std::nullopt;
    }
    query.remove_prefix(kQueryPrefix.size());
    std::size_t number = 0;
    const char* end = query.data() + query.size();
    const auto [stop, error] = std::from_chars(query.data(), end, number);
    // The whole rest must be a number: "local-" has no digits, "local-12x" stops before the end,
    // and a value too large for size_t sets the error.
    if (query.empty() || error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return number;
}

bool Contains(const std::vector<std::string>& list, const std::string& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// One facet of a body: the values the user picked and the keys of the record holding it.
struct Facet {
    std::vector<std::string> values;
    std::vector<const char*> keys;
};

// A range of one quantity of a body: the form's bounds and where the record keeps the value.
struct Range {
    const char* group;
    const char* key;
    // An unset bound leaves that side open; FromForm keeps no range with both unset.
    std::optional<double> min, max;
};

// The quantity ranges the form may carry, with the record's group and key of each.
struct RangeField {
    const char* min;
    const char* max;
    const char* group;
    const char* key;
};
constexpr RangeField kRanges[] = {
    {"radiusMin", "radiusMax", "PhysicalQuantities", "Radius_earth"},
    {"massMin", "massMax", "PhysicalQuantities", "Mass_earth"},
    {"tempMin", "tempMax", "Temperature", "EstimatedTemperature_K"},
    {"gravityMin", "gravityMax", "PhysicalQuantities", "Gravity_earth"},
    {"densityMin", "densityMax", "PhysicalQuantities", "Density_gcm3"},
    {"eccMin", "eccMax", "OrbitalMechanics", "Eccentricity"},
};

// Everything the search request sends that the shipped data can answer. The records hold no
// constellation, so "constellation" and "extConst" are not answered.
struct Filter {
    std::string name;
    std::vector<std::string> summary, spTypes, systemTypes;
    std::vector<Facet> facets;
    std::string catalog, designation;
    std::optional<double> distanceMin, distanceMax;
    // Least counts a system must have; 0 lets a system without planets or disks pass.
    int planetCount = 0, diskCount = 0;
    std::vector<Range> ranges;
    // "true" or "false" when the tidal lock was chosen.
    std::optional<bool> tidalLock;

    // Number fields can be refused with BadField while this reads them, so Objects calls it inside
    // its try block.
    static Filter FromForm(const Form& form) {
        Filter filter;
        // The app quotes a name it wants matched as typed; here every name is a part to find.
        filter.name = text::ToLowerAscii(form.Get("name").value_or(""));
        // Quotes are dropped anywhere in the text, so "GJ 581" typed with quotes searches for gj
        // 581. The lower case matters as well: the matchers lower only the stored text.
        filter.name.erase(std::remove(filter.name.begin(), filter.name.end(), '"'),
                          filter.name.end());
        filter.summary = form.Array("sysSummary");
        filter.spTypes = form.Array("spTypes");
        filter.systemTypes = form.Array("systemType");
        const std::pair<const char*, std::vector<const char*>> facets[] = {
            {"componentType", {"Type"}},  {"planetType", {"PlanetType"}},
            {"giantType", {"GiantType"}}, {"terrestrialType", {"TerrestrialType"}},
            {"zoneClass", {"ZoneClass"}}, {"Status", {"Status"}},
            {"pairType", {"PairType"}},   {"planetClass", {"MassClass"}},
        };
        for (const auto& [field, keys] : facets) {
            std::vector<std::string> values = form.Array(field);
            // A facet without values must not be stored: no body could meet it, and BodyFilters
            // would take it for an active filter.
            if (!values.empty()) {
                filter.facets.push_back({std::move(values), keys});
            }
        }
        // The catalogue code keeps its case because it is compared exactly; the designation is
        // lowered because it is searched as a part.
        filter.catalog = form.Get("catalog").value_or("");
        filter.designation = text::ToLowerAscii(form.Get("designation").value_or(""));
        filter.distanceMin = form.Number("distanceMin");
        filter.distanceMax = form.Number("distanceMax");
        filter.planetCount = form.WholeNumber("planetCount").value_or(0);
        filter.diskCount = form.WholeNumber("diskCount").value_or(0);
        for (const RangeField& field : kRanges) {
            Range range{field.group, field.key, form.Number(field.min), form.Number(field.max)};
            // A range without bounds would still reject bodies that lack the quantity, so it is
            // left out.
            if (range.min || range.max) {
                filter.ranges.push_back(range);
            }
        }
        const std::optional<std::string> tidalLock = form.Get("tidalLock");
        // An absent field equals neither text, and any other value leaves the filter off.
        if (tidalLock == "true" || tidalLock == "false") {
            filter.tidalLock = *tidalLock == "true";
        }
        return filter;
    }
};

// The presence of a code is what counts, not the number stored under it. One code of the list is
// enough.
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

// An absent summary, an absent kind and a value that is not a number all count as 0.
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
        // Code and designation must fit the same entry. A body listed as "GJ 581" and "HIP 74995"
        // does not match code "HIP" with designation "581".
        if (code && designation) {
            return true;
        }
    }
    return false;
}

// A body without the quantity is outside every range of it.
bool InRanges(const Json& body, const std::vector<Range>& ranges) {
    for (const Range& range : ranges) {
        const auto group = body.find(range.group);
        if (group == body.end() || !group->is_object()) {
            return false;
        }
        const auto value = group->find(range.key);
        if (value == group->end() || !value->is_number()) {
            return false;
        }
        const double number = value->get<double>();
        // Both bounds are inclusive: with 1 to 2, the values 1.0 and 2.0 pass and 2.1 does not.
        if ((range.min && number < *range.min) || (range.max && number > *range.max)) {
            return false;
        }
    }
    return true;
}

bool MatchesTidalLock(const Json& body, const std::optional<bool>& tidalLock) {
    if (!tidalLock) {
        return true;
    }
    const auto lock = body.find("TidalLock");
    // A body without a boolean "TidalLock" counts as not locked, so choosing "false" finds it too.
    const bool locked = lock != body.end() && lock->is_boolean() && lock->get<bool>();
    return locked == *tidalLock;
}

// All filters are joined by "and", but the values inside one facet by "or": two planet types and
// one status ask for a body of either type that has that status.
bool MatchesFacets(const Json& component, const Filter& filter) {
    if (!InRanges(component, filter.ranges) || !MatchesTidalLock(component, filter.tidalLock)) {
        return false;
    }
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

// Must name each filter that MatchesFacets tests. One missing here would be ignored when used
// alone, as Match would return the system's name without looking at its bodies.
bool BodyFilters(const Filter& filter) {
    return !filter.facets.empty() || !filter.catalog.empty() || !filter.designation.empty() ||
           !filter.ranges.empty() || filter.tidalLock.has_value();
}

// The first star, planet or disk that holds every body filter; null when none does. Moons are
// left out, as the app's own search of the local database leaves them out, so that both find
// the same systems.
const Json* MatchingBody(const Json& list, const Filter& filter) {
    // The pointer refers into the list itself, so it is valid only as long as the record is.
    return FindBody(list, [&filter](const Json& body, bool moon) {
        return !moon && MatchesFacets(body, filter);
    });
}

// The name must already be in lower case; only the text is lowered here.
bool Holds(const std::string& text, const std::string& name) {
    return text::ToLowerAscii(text).find(name) != std::string::npos;
}

// A body's name, or one of its catalogue entries read as code and designation ("GJ 581").
bool NameMatches(const Json& list, const std::string& name) {
    // The moon flag is ignored, so unlike the body filters a name search also finds a system by
    // one of its moons.
    const BodyTest named = [&name](const Json& body, bool) {
        if (Holds(TextAt(body, "Name"), name)) {
            return true;
        }
        const Json* catalogs = ListAt(body, "Catalogs");
        if (catalogs == nullptr) {
            return false;
        }
        for (const Json& entry : *catalogs) {
            // Joining the two with a space lets a search span them: "gj 58" is found in "GJ 581",
            // which neither part holds alone.
            if (Holds(TextAt(entry, "Code") + " " + TextAt(entry, "Designation"), name)) {
                return true;
            }
        }
        return false;
    };
    return FindBody(list, named) != nullptr;
}

const Json& Components(const Json& system) {
    // Shared by all calls, so that the returned reference outlives the function when a system has
    // no components.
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
        // A record without a summary gives a null here, which AnyKeyIn rejects.
        return std::nullopt;
    }
    if (!filter.spTypes.empty() && !AnyKeyIn(record.value("SpTypes", Json()), filter.spTypes)) {
        return std::nullopt;
    }
    // An unknown distance reads as 0, so such a system passes a maximum of 0 or more but fails any
    // minimum above 0.
    const double distance = NumberAt(record, "Distance_pc");
    if ((filter.distanceMin && distance < *filter.distanceMin) ||
        (filter.distanceMax && distance > *filter.distanceMax)) {
        return std::nullopt;
    }
    if (SummaryCount(record, "Planet") < filter.planetCount ||
        SummaryCount(record, "Disk") < filter.diskCount) {
        return std::nullopt;
    }
    // The system's own name is tried first; its bodies are walked only when that does not hold the
    // text.
    if (!filter.name.empty() && text::ToLowerAscii(name).find(filter.name) == std::string::npos &&
        !NameMatches(Components(record), filter.name)) {
        return std::nullopt;
    }
    // Without body filters the hit is the system itself. This must come before MatchingBody, which
    // would otherwise pick the first body that is not a moon.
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

// "Name" is what Match chose, a body or the system, while "SystemName" is the system in either
// case.
Json Hit(const CatalogueSystem& system, const std::string& name) {
    const Json& record = system.record;
    Json hit = {{"Name", name},
                {"SystemName", system.Name()},
                {"Distance_pc", NumberAt(record, "Distance_pc")},
                {"SECX", system.sectorX},
                {"SECY", system.sectorY},
                {"SECZ", system.sectorZ}};
    // Absent parts become empty objects, so a hit has these keys for every system.
    hit["SpTypes"] = record.value("SpTypes", Json::object());
    hit["SystemSummary"] = record.value("SystemSummary", Json::object());
    hit["SystemComponents"] = HitComponents(Components(record));
    return hit;
}

}  // namespace

Reply Search::Objects(const Form& form) {
    int skip = 0;
    int limit = kDefaultLimit;
    Filter filter;
    try {
        skip = std::max(0, form.WholeNumber("skip").value_or(0));
        // A limit of 0 becomes 1 and one of 500 becomes 100; a negative skip becomes 0 on the line
        // before.
        limit = std::clamp(form.WholeNumber("limit").value_or(kDefaultLimit), 1, kMaxLimit);
        filter = Filter::FromForm(form);
    } catch (const BadField& refused) {
        return Reply::Error(400, refused.what());
    }

    Json result = Json::array();
    int count = 0;
    // The loop goes on after the page is full, because the reply needs the total of all matches.
    for (const CatalogueSystem& system : catalogue_.systems) {
        const std::optional<std::string> name = Match(system, filter);
        if (!name) {
            continue;
        }
        // Compared as a difference: skip + limit may not fit an int.
        if (count >= skip && count - skip < limit) {
            result.push_back(Hit(system, *name));
        }
        ++count;
    }

    std::size_t number = 0;
    {
        // Held only for the table; the search above runs without it, so that requests do not wait
        // for each other's scan.
        std::lock_guard<std::mutex> lock(mutex_);
        number = nextQuery_++;
        counts_[number] = count;
        // Numbers only grow and the map is sorted by them, so begin() is the oldest query. With
        // two kept, storing query 3 drops query 1.
        while (counts_.size() > keptQueries_) {
            counts_.erase(counts_.begin());
        }
    }
    const std::string query = std::string(kQueryPrefix) + std::to_string(number);
    return Reply::Document({{"result", std::move(result)}, {"query", query}, {"count", count}});
}

Reply Search::Count(const Form& form) const {
    const std::optional<std::size_t> number = QueryNumber(form.Get("searchString").value_or(""));
    // Held until the reply is built, since another request's Objects could erase the found entry.
    std::lock_guard<std::mutex> lock(mutex_);
    // Text that is not a query id takes the same path as a forgotten one and ends in the 404.
    const auto found = number ? counts_.find(*number) : counts_.end();
    if (found == counts_.end()) {
        return Reply::Error(404, "No such query");
    }
    return Reply::Document({{"count", found->second}});
}

}  // namespace dataserver
