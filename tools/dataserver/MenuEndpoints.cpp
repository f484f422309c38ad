#include "dataserver/MenuEndpoints.h"

#include <algorithm>
#include <vector>

namespace dataserver {
namespace {

struct Discovery {
    int year = 0;
    Json event;
};

std::string Text(const Json& object, const char* key) {
    const auto found = object.find(key);
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

bool IsEdition(const std::string& appCode) {
    return appCode == "OV" || appCode == "HC" || appCode == "Vantor";
}

Json PlanetEvent(const std::string& system, const Json& planet) {
    Json event = {{"EVENT", "ADD"},
                  {"SYSTEMNAME", system},
                  {"OBJECTNAME", Text(planet, "Name")},
                  {"ZONECLASS", Text(planet, "ZoneClass")},
                  {"PLANETTYPE", Text(planet, "PlanetType")}};
    if (planet.contains("TerrestrialType")) {
        event["TERRESTRIALTYPE"] = Text(planet, "TerrestrialType");
    } else if (planet.contains("GiantType")) {
        event["GIANTTYPE"] = Text(planet, "GiantType");
    }
    return event;
}

void CollectPlanets(const std::string& system, const Json& list, std::vector<Discovery>& found) {
    if (!list.is_array()) {
        return;
    }
    for (const Json& component : list) {
        if (!component.is_object()) {
            continue;
        }
        const auto year = component.find("Discovered");
        if (Text(component, "Type") == "Planet" && year != component.end() && year->is_number()) {
            found.push_back({year->get<int>(), PlanetEvent(system, component)});
        }
        if (const auto children = component.find("Children"); children != component.end()) {
            CollectPlanets(system, *children, found);
        }
    }
}

}  // namespace

Reply NewPlanets(const Catalogue& catalogue) {
    std::vector<Discovery> found;
    for (const CatalogueSystem& system : catalogue.systems) {
        if (const auto components = system.record.find("SystemComponents");
            components != system.record.end()) {
            CollectPlanets(system.Name(), *components, found);
        }
    }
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
    if (!IsEdition(appCode)) {
        return Reply::Error(400, "Unknown edition");
    }
    const auto& countries = catalogue_.countries;
    if (std::find(countries.begin(), countries.end(), country) == countries.end()) {
        return Reply::Error(400, "Unknown country");
    }
    std::lock_guard<std::mutex> lock(mutex_);
    ++flags_[{appCode, country}];
    return Reply::Empty();
}

Reply Leaderboard::Counts(const std::string& appCode) const {
    if (!IsEdition(appCode)) {
        return Reply::Error(404, "Unknown edition");
    }
    std::vector<std::pair<std::string, int>> rows;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        for (const auto& [key, count] : flags_) {
            if (key.first == appCode) {
                rows.emplace_back(key.second, count);
            }
        }
    }
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    Json reply = Json::array();
    for (const auto& [country, count] : rows) {
        reply.push_back({{"Country", country}, {"count", count}});
    }
    return Reply::Document(reply);
}

}  // namespace dataserver
