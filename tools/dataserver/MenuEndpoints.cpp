/*
 * Builds the log of discovered planets from the catalogue and keeps the flag counts of each
 * edition and country. The planet log is worked out afresh on each call: dated planets are
 * collected from the systems, sorted by year and stripped down to their events. The counts live in
 * memory in one map, which Increase and Counts reach only under the same mutex. Both check the
 * edition before they take the lock.
 */
#include "dataserver/MenuEndpoints.h"

#include <algorithm>
#include <vector>

#include "dataserver/StoredRecord.h"

namespace dataserver {
namespace {

// The year is kept beside the event because it is needed for sorting but is not part of the reply.
struct Discovery {
    int year = 0;
    Json event;
};

bool IsEdition(const std::string& appCode) {
    return appCode == "OV" || appCode == "HC" || appCode == "Vantor";
}

Json PlanetEvent(const std::string& system, const Json& planet) {
    Json event = {{"EVENT", "ADD"},
                  {"SYSTEMNAME", system},
                  {"OBJECTNAME", TextAt(planet, "Name")},
                  {"ZONECLASS", TextAt(planet, "ZoneClass")},
                  {"PLANETTYPE", TextAt(planet, "PlanetType")}};
    // At most one subtype is written, the terrestrial one first; a planet with neither key gets no
    // subtype field.
    if (planet.contains("TerrestrialType")) {
        event["TERRESTRIALTYPE"] = TextAt(planet, "TerrestrialType");
    } else if (planet.contains("GiantType")) {
        event["GIANTTYPE"] = TextAt(planet, "GiantType");
    }
    return event;
}

// The dated planets of a system; nothing below a moon counts.
void CollectPlanets(const std::string& system, const Json& list, std::vector<Discovery>& found) {
    ForEachBody(list, [&](const Json& component, bool moon) {
        const auto year = component.find("Discovered");
        // The year must be a JSON number; a planet whose year is missing or stored as text is left
        // out.
        if (!moon && TextAt(component, "Type") == "Planet" && year != component.end() &&
            year->is_number()) {
            found.push_back({year->get<int>(), PlanetEvent(system, component)});
        }
    });
}

}  // namespace

Reply NewPlanets(const Catalogue& catalogue) {
    std::vector<Discovery> found;
    for (const CatalogueSystem& system : catalogue.systems) {
        if (const Json* components = ListAt(system.record, "SystemComponents")) {
            CollectPlanets(system.Name(), *components, found);
        }
    }
    // Planets of the same year keep catalogue order: 2016, 1995, 2016 becomes 1995 followed by the
    // two of 2016 as they stood.
    std::stable_sort(found.begin(), found.end(),
                     [](const Discovery& a, const Discovery& b) { return a.year < b.year; });
    Json reply = Json::array();
    for (Discovery& discovery : found) {
        reply.push_back(std::move(discovery.event));
    }
    return Reply::Document(reply);
}

Reply Leaderboard::Increase(const Form& form) {
    const std::string appCode = form.Get("appCode").value_or("");
    const std::string country = form.Get("Country").value_or("");
    // A missing field has become an empty string, which is no edition, so it is refused here too.
    if (!IsEdition(appCode)) {
        return Reply::Error(400, "Unknown edition");
    }
    const auto& countries = catalogue_.countries;
    // Only listed countries reach the map, so its size is bounded by the editions times the
    // countries, whatever clients send.
    if (std::find(countries.begin(), countries.end(), country) == countries.end()) {
        return Reply::Error(400, "Unknown country");
    }
    std::lock_guard<std::mutex> lock(mutex_);
    // A pair not yet in the map starts at 0, so its first flag makes the count 1.
    ++flags_[{appCode, country}];
    return Reply::Empty();
}

Reply Leaderboard::Counts(const std::string& appCode) const {
    if (!IsEdition(appCode)) {
        return Reply::Error(404, "Unknown edition");
    }
    std::vector<std::pair<std::string, int>> rows;
    {
        // The lock covers only the copying of the rows; sorting and building the JSON work on the
        // copy and do not hold up Increase.
        std::lock_guard<std::mutex> lock(mutex_);
        for (const auto& [key, count] : flags_) {
            if (key.first == appCode) {
                rows.emplace_back(key.second, count);
            }
        }
    }
    // The map yields an edition's countries in name order, and the stable sort keeps that order
    // among equal counts.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    Json reply = Json::array();
    for (const auto& [country, count] : rows) {
        reply.push_back({{"Country", country}, {"count", count}});
    }
    return Reply::Document(reply);
}

}  // namespace dataserver
